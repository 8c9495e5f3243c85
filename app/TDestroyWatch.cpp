// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include "TDestroyWatch.h"

#include <Numtools/TApplication.h>
#include <xcb/xcb.h>

TDestroyWatch::TDestroyWatch(Numtools::TApplication& Application)
    : FApplication(Application) {
    FApplication.installNativeEventFilter(this);
}

TDestroyWatch::~TDestroyWatch() {
    FApplication.removeNativeEventFilter(this);
}

bool TDestroyWatch::nativeEventFilter(const QByteArray& Type, void* Message, qintptr*) {
    // On other platforms the message has another type, and the casts below hold only for xcb
    // events.
    if (Type != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(Message);
    // The top bit marks an event sent with SendEvent; masked off, both kinds match.
    if ((event->response_type & ~0x80) != XCB_DESTROY_NOTIFY)
        return false;
    const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(Message);
    // internalWinId() gives 0 for a widget without a native window, where winId() would create
    // one.
    const QWidget* main = FApplication.MainForm();
    if (main && main->internalWinId() == destroyed->window)
        QCoreApplication::exit(0);
    return false;
}

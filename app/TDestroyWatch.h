// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractNativeEventFilter>

namespace Numtools {
class TApplication;
}

// Qt does not notice when another X client destroys one of its windows: the widget lives
// on, shown, with nothing on the screen. Ends the event loop when the main form's window
// goes that way, as closing it would. Installs itself for its lifetime.
class TDestroyWatch : public QAbstractNativeEventFilter {
public:
    explicit TDestroyWatch(Numtools::TApplication& Application);
    ~TDestroyWatch() override;
    TDestroyWatch(const TDestroyWatch&) = delete;
    TDestroyWatch& operator=(const TDestroyWatch&) = delete;

    bool nativeEventFilter(const QByteArray& Type, void* Message, qintptr*) override;

private:
    Numtools::TApplication& FApplication;
};

// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include "LocaleWatch.h"

#include <Numtools/LocaleSettings.h>
#include <QCoreApplication>
#include <QEvent>
#include <QLocale>
#include <QPointer>

namespace Numtools {

LocaleWatch* LocaleWatch::Instance() {
    // Owned by the application object; a later application gets a watch of its own.
    static QPointer<LocaleWatch> watch;
    if (!watch) {
        QCoreApplication* application = QCoreApplication::instance();
        watch = new LocaleWatch(application);
        if (application)
            application->installEventFilter(watch);
    }
    return watch;
}

void LocaleWatch::Use(const QString& LocaleName) {
    if (LocaleName.isEmpty())
        ReadLocaleSettings();
    else
        SetLocaleSettings(FormatSettingsOf(QLocale(LocaleName)));
    emit Changed();
}

bool LocaleWatch::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == parent() && Event->type() == QEvent::LocaleChange) {
        ReadLocaleSettings();
        emit Changed();
    }
    return QObject::eventFilter(Watched, Event);
}

} // namespace Numtools

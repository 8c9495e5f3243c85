// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include "PlatformEvents.h"

#include <QCoreApplication>
#include <QEvent>

void PlatformEvents::announceLocaleChange() const {
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
}

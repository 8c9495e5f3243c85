// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

// What the platform tells the application, sent by the QML tests.
class PlatformEvents : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Announces a change of the user's locale, as the desktop does.
    Q_INVOKABLE void announceLocaleChange() const;
};

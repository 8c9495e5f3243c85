// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>

// What assistive technology reads of an item, for the QML tests.
class AccessibleTexts : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // The item's name, value and role as its accessible interface gives them.
    Q_INVOKABLE QString name(QObject* item) const;
    Q_INVOKABLE QString value(QObject* item) const;
    Q_INVOKABLE int role(QObject* item) const;
};

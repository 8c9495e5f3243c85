// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The window's draw for QML: the program's generator and count of matches.
class LotoDraw : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    // Six distinct numbers 1..49, in the order drawn by the process-wide generator.
    Q_INVOKABLE QList<int> draw() const;
    // How many of the first six bet lines hold a drawn number; a JavaScript error with the
    // conversion message, as the message box shows it, for a line that is not an integer.
    Q_INVOKABLE int countMatches(const QList<int>& draw, const QStringList& betLines) const;
};

// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QObject>
#include <QStringList>

// What the widgets show for the same settings, so that the QML tests compare the QML
// controls with them: each call makes a widget in the named locale and reads its text.
class WidgetTexts : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // The text of a TNumLabel given the mask, the numeric type and the value.
    Q_INVOKABLE QString labelText(const QString& locale, const QString& mask, int numericType,
                                  double value) const;
    // The items of a TNumList given the mask, its sorting and the bytes.
    Q_INVOKABLE QStringList listTexts(const QString& locale, const QString& mask, bool sorted,
                                      const QList<int>& values) const;
};

// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include "WidgetTexts.h"

#include "LocaleScope.h"

#include <Numtools/TNumLabel.h>
#include <Numtools/TNumList.h>
#include <QLocale>
#include <cstdint>
#include <vector>

using namespace Numtools;

// Each call puts the named locale's settings in force, builds a new widget, sets it up and returns
// what it shows, so no widget state passes between calls. The scope is declared before the widget
// and so outlives it.
QString WidgetTexts::labelText(const QString& locale, const QString& mask, int numericType,
                               double value) const {
    const LocaleScope scope(FormatSettingsOf(QLocale(locale)));
    TNumLabel label;
    label.SetMask(mask);
    label.SetNumericType(static_cast<TNumericType>(numericType));
    label.SetValue(value);
    return label.Text();
}

QStringList WidgetTexts::listTexts(const QString& locale, const QString& mask, bool sorted,
                                   const QList<int>& values) const {
    const LocaleScope scope(FormatSettingsOf(QLocale(locale)));
    TNumList list;
    list.SetSorted(sorted);
    list.SetMask(mask);
    // Each int is narrowed to a byte modulo 256, so 300 would arrive as 44; callers should keep to
    // 0 to 255.
    std::vector<std::uint8_t> bytes(values.cbegin(), values.cend());
    list.ShowValues(bytes);
    return list.Items();
}

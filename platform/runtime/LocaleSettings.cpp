// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include <Numtools/LocaleSettings.h>
#include <QLocale>

namespace Numtools {

FormatSettings FormatSettingsOf(const QLocale& locale) {
    FormatSettings settings;
    // Qt 6 gives the separators as strings; the settings hold one character each.
    if (const QString point = locale.decimalPoint(); !point.isEmpty())
        settings.DecimalSeparator = point.front();
    if (const QString group = locale.groupSeparator(); !group.isEmpty())
        settings.ThousandSeparator = group.front();
    settings.CurrencyString = locale.currencySymbol();
    return settings;
}

FormatSettings SystemFormatSettings() {
    return FormatSettingsOf(QLocale::system());
}

FormatSettings& LocaleSettings() {
    static FormatSettings settings = SystemFormatSettings();
    return settings;
}

void ReadLocaleSettings() {
    LocaleSettings() = SystemFormatSettings();
}

} // namespace Numtools

// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include <Numtools/RuntimeExport.h>
#include <QChar>
#include <QString>

class QLocale;

namespace Numtools {

/// The locale settings that number formatting and the masks read afresh at every use.
struct FormatSettings {
    QChar DecimalSeparator = u'.';                ///< The decimal point.
    QChar ThousandSeparator = u',';               ///< The grouping mark.
    QString CurrencyString = QStringLiteral("$"); ///< The currency symbol.

    /// The same three settings.
    friend bool operator==(const FormatSettings&, const FormatSettings&) = default;
};

/// The settings of a locale: its decimal point, its grouping mark and its currency symbol.
NUMTOOLS_RUNTIME_EXPORT FormatSettings FormatSettingsOf(const QLocale& locale);

/// The settings of the user's locale (Qt's system locale) as they are now.
NUMTOOLS_RUNTIME_EXPORT FormatSettings SystemFormatSettings();

/// The process-wide settings: read from the user's locale on first use, read again by
/// ReadLocaleSettings when the platform announces a locale change. A program that follows
/// a locale of its own assigns them, for example FormatSettingsOf(QLocale(...)); the lottery
/// program never does.
NUMTOOLS_RUNTIME_EXPORT FormatSettings& LocaleSettings();

/// Reads the process-wide settings again from the user's locale.
NUMTOOLS_RUNTIME_EXPORT void ReadLocaleSettings();

} // namespace Numtools

// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include <Numtools/Exception.h>
#include <Numtools/RuntimeExport.h>
#include <QChar>
#include <QString>
#include <optional>

class QLocale;

namespace Numtools {

/// The locale settings that number formatting and the masks read afresh at every use. The
/// settings cannot change once made, so that a set that was accepted stays sound wherever
/// it is copied to.
struct NUMTOOLS_RUNTIME_EXPORT FormatSettings {
    /// Settings with these separators and currency symbol. A separator must be a character
    /// that text can hold and that no number can be mistaken for: not a control character
    /// (NUL included), not a decimal digit, not half of a surrogate pair and not a
    /// noncharacter; and the two separators must differ, or a grouped number could not be
    /// read back. A separator that cannot serve raises EInvalidSeparator, the same character
    /// for both ESameSeparators; each names the separator.
    FormatSettings(QChar decimalSeparator = u'.', QChar thousandSeparator = u',',
                   QString currencyString = QStringLiteral("$"));

    /// What the constructor would refuse in these separators; TSeparatorFault::None when
    /// it accepts them. Raises nothing.
    static TSeparatorFault Check(QChar decimalSeparator, QChar thousandSeparator) noexcept;
    /// The settings, or nullopt where the constructor would raise: for a host without
    /// exceptions.
    static std::optional<FormatSettings> TryMake(QChar decimalSeparator, QChar thousandSeparator,
                                                 QString currencyString);

    const QChar DecimalSeparator;  ///< The decimal point.
    const QChar ThousandSeparator; ///< The grouping mark.
    const QString CurrencyString;  ///< The currency symbol.

    /// The same three settings.
    friend bool operator==(const FormatSettings&, const FormatSettings&) = default;
};

/// The settings of a locale: its decimal point, its grouping mark and its currency symbol.
NUMTOOLS_RUNTIME_EXPORT FormatSettings FormatSettingsOf(const QLocale& locale);

/// The settings of the user's locale (Qt's system locale) as they are now.
NUMTOOLS_RUNTIME_EXPORT FormatSettings SystemFormatSettings();

/// The process-wide settings: read from the user's locale on first use, read again by
/// ReadLocaleSettings when the platform announces a locale change. Safe on any thread, also
/// while another one sets them: the settings before the change or after it, never a mix.
NUMTOOLS_RUNTIME_EXPORT FormatSettings LocaleSettings();

/// Replaces the process-wide settings, from any thread. A program that follows a locale of its own
/// sets them, for example to FormatSettingsOf(QLocale(...)); the lottery program never does.
NUMTOOLS_RUNTIME_EXPORT void SetLocaleSettings(const FormatSettings& settings);

/// Reads the process-wide settings again from the user's locale.
NUMTOOLS_RUNTIME_EXPORT void ReadLocaleSettings();

} // namespace Numtools

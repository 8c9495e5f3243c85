// SPDX-License-Identifier: MIT
#include <Numtools/Exception.h>
#include <Numtools/LocaleSettings.h>
#include <QLocale>
#include <optional>

namespace Numtools {

namespace {

bool canSeparate(QChar c) {
    return c.category() != QChar::Other_Control && !c.isDigit() && !c.isSurrogate() &&
           !c.isNonCharacter();
}

QChar checkedSeparator(QChar c, const QString& message) {
    if (!canSeparate(c))
        throw Exception(message, QString(c));
    return c;
}

} // namespace

FormatSettings::FormatSettings(QChar decimalSeparator, QChar thousandSeparator,
                               QString currencyString)
    : DecimalSeparator(checkedSeparator(
          decimalSeparator, QStringLiteral("'%1' ne peut pas servir de séparateur décimal")))
    , ThousandSeparator(checkedSeparator(
          thousandSeparator, QStringLiteral("'%1' ne peut pas servir de séparateur des milliers")))
    , CurrencyString(std::move(currencyString)) {
    if (DecimalSeparator == ThousandSeparator)
        throw Exception(
            QStringLiteral("'%1' ne peut pas séparer à la fois les décimales et les milliers"),
            QString(DecimalSeparator));
}

FormatSettings FormatSettingsOf(const QLocale& locale) {
    // Qt 6 gives the separators as strings; the settings hold one character each.
    const FormatSettings defaults;
    const QString point = locale.decimalPoint();
    const QString group = locale.groupSeparator();
    return {point.isEmpty() ? defaults.DecimalSeparator : point.front(),
            group.isEmpty() ? defaults.ThousandSeparator : group.front(), locale.currencySymbol()};
}

FormatSettings SystemFormatSettings() {
    return FormatSettingsOf(QLocale::system());
}

namespace {

std::optional<FormatSettings>& processSettings() {
    static std::optional<FormatSettings> settings{SystemFormatSettings()};
    return settings;
}

} // namespace

FormatSettings LocaleSettings() {
    return *processSettings();
}

void SetLocaleSettings(const FormatSettings& settings) {
    processSettings().emplace(settings);
}

void ReadLocaleSettings() {
    SetLocaleSettings(SystemFormatSettings());
}

} // namespace Numtools

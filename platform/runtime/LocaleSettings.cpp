#include <Numtools/LocaleSettings.h>
#include <QLocale>

namespace Numtools {

FormatSettings SystemFormatSettings() {
    const QLocale locale = QLocale::system();
    FormatSettings settings;
    // Qt 6 gives the separators as strings; the settings hold one character each.
    if (const QString point = locale.decimalPoint(); !point.isEmpty())
        settings.DecimalSeparator = point.front();
    if (const QString group = locale.groupSeparator(); !group.isEmpty())
        settings.ThousandSeparator = group.front();
    settings.CurrencyString = locale.currencySymbol();
    return settings;
}

FormatSettings& LocaleSettings() {
    static FormatSettings settings = SystemFormatSettings();
    return settings;
}

void ReadLocaleSettings() {
    LocaleSettings() = SystemFormatSettings();
}

} // namespace Numtools

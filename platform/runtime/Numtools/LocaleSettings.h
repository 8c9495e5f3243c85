#pragma once

#include <Numtools/RuntimeExport.h>
#include <QChar>
#include <QString>

namespace Numtools {

// The locale settings that number formatting and the masks read afresh at every use.
struct FormatSettings {
    QChar DecimalSeparator = u'.';
    QChar ThousandSeparator = u',';
    QString CurrencyString = QStringLiteral("$");

    friend bool operator==(const FormatSettings&, const FormatSettings&) = default;
};

// The settings of the user's locale (Qt's system locale) as they are now.
NUMTOOLS_RUNTIME_EXPORT FormatSettings SystemFormatSettings();

// The process-wide settings: read from the user's locale on first use, read again by
// ReadLocaleSettings when the platform announces a locale change. Tests may assign them;
// the program never does.
NUMTOOLS_RUNTIME_EXPORT FormatSettings& LocaleSettings();

NUMTOOLS_RUNTIME_EXPORT void ReadLocaleSettings();

} // namespace Numtools

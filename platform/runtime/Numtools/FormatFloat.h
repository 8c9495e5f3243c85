#pragma once

#include <Numtools/LocaleSettings.h>
#include <Numtools/RuntimeExport.h>
#include <QString>
#include <QStringView>

namespace Numtools {

// Formats an 80-bit extended value through a number picture (sections, digit places,
// grouping, scientific notation, literal text). The picture marks the decimal point with
// "." and asks for grouping with ","; the output uses the given separators. The value's
// exact binary value is rounded to 18 significant digits, then to the picture's places,
// halves away from zero both times. Not-a-number gives "NAN", the infinities "INF" and
// "-INF", whatever the picture.
NUMTOOLS_RUNTIME_EXPORT QString FormatFloat(QStringView picture, long double value,
                                            const FormatSettings& settings);

// The same with the process-wide locale settings.
NUMTOOLS_RUNTIME_EXPORT QString FormatFloat(QStringView picture, long double value);

} // namespace Numtools

#pragma once

#include "LocaleSettings.h"

#include <QString>
#include <QStringView>

// Formats an 80-bit extended value through a number picture (sections, digit places,
// grouping, scientific notation, literal text). The picture marks the decimal point with
// "." and asks for grouping with ","; the output uses the given separators.
QString FormatFloat(QStringView picture, long double value, const FormatSettings& settings);

// The same with the process-wide locale settings.
QString FormatFloat(QStringView picture, long double value);

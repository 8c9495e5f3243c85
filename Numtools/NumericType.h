#pragma once

#include <QObject>

namespace Numtools {
Q_NAMESPACE

// How the numeric label decorates its formatted value.
enum TNumericType { ntGeneral, ntCurrency, ntPercentage };
Q_ENUM_NS(TNumericType)

} // namespace Numtools

using Numtools::TNumericType;
using enum Numtools::TNumericType;

#pragma once

#include <Numtools/RuntimeExport.h>
#include <cstdint>

namespace Numtools {

// Whole-number conversions of extended values. Both raise EInvalidOp for a value that is
// not a number or whose result lies outside the signed 64-bit range.

// Nearest whole number, ties to the even one (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
NUMTOOLS_RUNTIME_EXPORT std::int64_t Round(long double value);

// Whole part, toward zero (-2.7 -> -2).
NUMTOOLS_RUNTIME_EXPORT std::int64_t Trunc(long double value);

} // namespace Numtools

// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include <Numtools/RuntimeExport.h>
#include <cstdint>

namespace Numtools {

// Whole-number conversions of extended values.

/// Nearest whole number, ties to the even one (2.5 -> 2, 3.5 -> 4, -2.5 -> -2). Raises
/// EInvalidOp for a value that is not a number or whose result lies outside the signed
/// 64-bit range.
NUMTOOLS_RUNTIME_EXPORT std::int64_t Round(long double value);

/// Whole part, toward zero (-2.7 -> -2). Raises EInvalidOp as Round does.
NUMTOOLS_RUNTIME_EXPORT std::int64_t Trunc(long double value);

} // namespace Numtools

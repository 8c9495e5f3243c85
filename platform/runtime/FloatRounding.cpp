// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include <Numtools/Exception.h>
#include <Numtools/FloatRounding.h>
#include <cmath>

namespace Numtools {

namespace {

constexpr long double twoTo63 = 9223372036854775808.0L;

std::int64_t checkedWhole(long double whole) {
    // Written so that a NaN fails the test too.
    if (!(whole >= -twoTo63 && whole < twoTo63))
        throw EInvalidOp();
    return static_cast<std::int64_t>(whole);
}

} // namespace

std::int64_t Round(long double value) {
    // The program never changes the rounding mode, so it is round-to-nearest-even.
    return checkedWhole(std::nearbyint(value));
}

std::int64_t Trunc(long double value) {
    return checkedWhole(std::trunc(value));
}

} // namespace Numtools

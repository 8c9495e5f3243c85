// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace Numtools {

// The decimal digits of an 80-bit extended value: its exact binary value rounded to 18
// significant digits, halves away from zero. The value is classified from its bits before
// anything is computed, so encodings that no arithmetic produces are never operated on:
// pseudo-denormals count as the number they stand for, unnormals, pseudo-zeros,
// pseudo-infinities and pseudo-NaNs as not a number.
struct ExtendedDecimal {
    enum class Kind { Number, NotANumber, Infinity };

    Kind kind = Kind::Number;
    bool negative = false;
    // 0 for zero, otherwise the 18 digits: 10^17 <= digits < 10^18.
    std::uint64_t digits = 0;
    // The power of ten of the first digit: the value is digits * 10^(exponent - 17).
    int exponent = 0;

    friend bool operator==(const ExtendedDecimal&, const ExtendedDecimal&) = default;

    // 128-bit integer arithmetic for magnitudes from 1e-9 up to 1e19, multi-precision
    // arithmetic elsewhere.
    static ExtendedDecimal FromValue(long double value);

    // Multi-precision arithmetic for every value: the reference for FromValue.
    static ExtendedDecimal FromValueExact(long double value);
};

} // namespace Numtools

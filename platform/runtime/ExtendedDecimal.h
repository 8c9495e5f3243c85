// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace Numtools {

// The decimal digits of a long double: its exact binary value rounded to 18 significant
// digits, halves away from zero, whatever the machine's format (LongDoubleEncoding reads it).
// The value is classified from its bits before anything is computed, so encodings that no
// arithmetic produces are never operated on.
struct ExtendedDecimal {
    enum class Kind { Number, NotANumber, Infinity };

    Kind kind = Kind::Number;
    bool negative = false;
    // 0 for zero, otherwise the 18 digits: 10^17 <= digits < 10^18.
    std::uint64_t digits = 0;
    // The power of ten of the first digit: the value is digits * 10^(exponent - 17).
    int exponent = 0;

    friend bool operator==(const ExtendedDecimal&, const ExtendedDecimal&) = default;

    // 128-bit integer arithmetic for significands of up to 64 bits and magnitudes from 1e-9
    // up to 1e19, multi-precision arithmetic elsewhere.
    static ExtendedDecimal FromValue(long double value);

    // Multi-precision arithmetic for every value: the reference for FromValue.
    static ExtendedDecimal FromValueExact(long double value);
};

} // namespace Numtools

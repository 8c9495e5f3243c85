// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include "ExtendedDecimal.h"

#include "Limbs.h"
#include "LongDoubleEncoding.h"
#include "UInt128.h"

#include <array>
#include <bit>

namespace Numtools {

namespace {

using Kind = ExtendedDecimal::Kind;
using Encoding = LongDoubleEncoding;

constexpr std::uint64_t kTen17 = 100'000'000'000'000'000ULL;
constexpr std::uint64_t kTen18 = 1'000'000'000'000'000'000ULL;
constexpr std::uint64_t kTen19 = 10'000'000'000'000'000'000ULL;

// floor(log10(2^e)) give or take one; both paths correct the guess by looking at the digits.
int guessDecimalExponent(int binaryExponent) {
    return static_cast<int>((std::int64_t{binaryExponent} * 1292913986LL) >> 32);
}

// Rounds the 19 digits q (10^18 <= q < 10^19, the first at power x) to 18. Fills the
// result field by field in place: a whole struct assembled and copied stalls on reading.
void setRounded(ExtendedDecimal& result, const Encoding& encoding, std::uint64_t q, int x) {
    result.kind = Kind::Number;
    result.negative = encoding.negative;
    result.digits = q / 10 + static_cast<std::uint64_t>(q % 10 >= 5);
    result.exponent = x;
    if (result.digits == kTen18) {
        result.digits = kTen17;
        ++result.exponent;
    }
}

// floor(significand * 2^binaryExponent * 10^scale), with 10^scale = 5^scale * 2^scale: a
// product and a shift for small values, one division by 5^-scale for large ones (the
// inner floor of a shift to the right changes no quotient).
Limbs scaled(const Limbs& significand, int binaryExponent, int scale) {
    if (scale >= 0) {
        Limbs a = multiplied(significand, powerOfFive(scale));
        shift(a, binaryExponent + scale);
        return a;
    }
    Limbs a = significand;
    shift(a, binaryExponent + scale);
    return divided(a, powerOfFive(-scale));
}

void setExactDigits(ExtendedDecimal& result, const Encoding& encoding) {
    const Limbs significand = encoding.significandLimbs();
    const int top = encoding.binaryExponent + bitLength(significand) - 1;
    // The guess asks for 19 or 20 digits; floor(floor(y) / 10) is floor(y / 10), so the
    // extra one is dropped without a loss.
    int scale = 18 - guessDecimalExponent(top);
    Limbs q = scaled(significand, encoding.binaryExponent, scale);
    while (below(q, kTen18))
        q = scaled(significand, encoding.binaryExponent, ++scale);
    while (!below(q, kTen19)) {
        divide(q, 10);
        --scale;
    }
    setRounded(result, encoding, toUInt64(q), 18 - scale);
}

constexpr int kLargestFastScale = 27; // 5^27 < 2^63

constexpr std::array<std::uint64_t, kLargestFastScale + 1> kPowersOfFive = [] {
    std::array<std::uint64_t, kLargestFastScale + 1> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i)
        powers[i] = powers[i - 1] * 5;
    return powers;
}();

// The top bit's power of two of a 64-bit significand * 2^binaryExponent.
int topBinaryExponent(const Encoding& encoding) {
    return encoding.binaryExponent + 63 - std::countl_zero(encoding.significand);
}

// floor(significand * 2^binaryExponent * 10^scale) as significand * 5^scale shifted right,
// exact in 128 bits; false for the magnitudes where it does not fit.
bool setFastDigits(ExtendedDecimal& result, const Encoding& encoding) {
    if ((encoding.significand >> 63) == 0 || encoding.binaryExponent >= 0 || !encoding.wide.empty())
        return false;
    int scale = 18 - guessDecimalExponent(topBinaryExponent(encoding));
    std::uint64_t q = 0;
    for (;;) {
        const int rightShift = -encoding.binaryExponent - scale;
        if (scale < 0 || scale > kLargestFastScale || rightShift < 0 || rightShift > 127)
            return false;
        const UInt128 product =
            multiplied(encoding.significand, kPowersOfFive[static_cast<std::size_t>(scale)]) >>
            rightShift;
        if (product >= kTen19) {
            --scale;
        } else if (product < kTen18) {
            ++scale;
        } else {
            q = static_cast<std::uint64_t>(product);
            break;
        }
    }
    setRounded(result, encoding, q, 18 - scale);
    return true;
}

bool isNonZero(const Encoding& encoding) {
    return encoding.significand != 0 || !encoding.wide.empty();
}

} // namespace

ExtendedDecimal ExtendedDecimal::FromValue(long double value) {
    const Encoding encoding = Encoding::Of(value);
    ExtendedDecimal result;
    result.kind = encoding.kind;
    result.negative = encoding.negative;
    if (encoding.kind == Kind::Number && isNonZero(encoding) && !setFastDigits(result, encoding))
        setExactDigits(result, encoding);
    return result;
}

ExtendedDecimal ExtendedDecimal::FromValueExact(long double value) {
    const Encoding encoding = Encoding::Of(value);
    ExtendedDecimal result;
    result.kind = encoding.kind;
    result.negative = encoding.negative;
    if (encoding.kind == Kind::Number && isNonZero(encoding))
        setExactDigits(result, encoding);
    return result;
}

} // namespace Numtools

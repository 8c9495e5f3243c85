// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include "ExtendedDecimal.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <vector>

namespace Numtools {

namespace {

using Kind = ExtendedDecimal::Kind;

constexpr std::uint64_t kTen17 = 100'000'000'000'000'000ULL;
constexpr std::uint64_t kTen18 = 1'000'000'000'000'000'000ULL;
constexpr std::uint64_t kTen19 = 10'000'000'000'000'000'000ULL;

// A value as its 80-bit encoding describes it: significand * 2^binaryExponent when it is a
// number (significand 0 for zero).
struct Encoding {
    Kind kind = Kind::Number;
    bool negative = false;
    std::uint64_t significand = 0;
    int binaryExponent = 0;
};

constexpr int kExponentBias = 16383;
constexpr int kSignificandBits = 63; // below the explicit integer bit

Encoding decode(long double value) {
    static_assert(sizeof(long double) >= 10, "the 80-bit extended format is required");
    // The significand in bytes 0-7, sign and exponent in bytes 8-9 (little-endian); read
    // apart, as the value was stored.
    const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
    Encoding encoding;
    std::memcpy(&encoding.significand, bytes, sizeof encoding.significand);
    std::uint16_t signAndExponent = 0;
    std::memcpy(&signAndExponent, bytes + 8, sizeof signAndExponent);
    encoding.negative = (signAndExponent & 0x8000) != 0;
    const int field = static_cast<int>(signAndExponent & 0x7FFF);
    const bool integerBit = (encoding.significand >> 63) != 0;
    if (field == 0x7FFF) {
        const bool fractionZero = (encoding.significand << 1) == 0;
        encoding.kind = integerBit && fractionZero ? Kind::Infinity : Kind::NotANumber;
    } else if (field == 0) {
        // Denormals and pseudo-denormals alike: the integer bit counts at the smallest scale.
        encoding.binaryExponent = 1 - kExponentBias - kSignificandBits;
    } else if (!integerBit) {
        encoding.kind = Kind::NotANumber;
    } else {
        encoding.binaryExponent = field - kExponentBias - kSignificandBits;
    }
    return encoding;
}

// floor(log10(2^e)) give or take one; both paths correct the guess by looking at the digits.
int guessDecimalExponent(int binaryExponent) {
    return static_cast<int>((std::int64_t{binaryExponent} * 1292913986LL) >> 32);
}

// The top bit's power of two of significand * 2^binaryExponent.
int topBinaryExponent(const Encoding& encoding) {
    return encoding.binaryExponent + 63 - std::countl_zero(encoding.significand);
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

// Natural numbers of any size, 32-bit limbs from the least significant, no leading zero limb.
using Limbs = std::vector<std::uint32_t>;

void trim(Limbs& a) {
    while (!a.empty() && a.back() == 0)
        a.pop_back();
}

void multiply(Limbs& a, std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : a) {
        const std::uint64_t product = std::uint64_t{limb} * factor + carry;
        limb = static_cast<std::uint32_t>(product);
        carry = product >> 32;
    }
    if (carry != 0)
        a.push_back(static_cast<std::uint32_t>(carry));
}

// Floor division.
void divide(Limbs& a, std::uint32_t divisor) {
    std::uint64_t remainder = 0;
    for (auto limb = a.rbegin(); limb != a.rend(); ++limb) {
        const std::uint64_t dividend = (remainder << 32) | *limb;
        *limb = static_cast<std::uint32_t>(dividend / divisor);
        remainder = dividend % divisor;
    }
    trim(a);
}

// Multiplies by 2^bits, or floor-divides by 2^-bits.
void shift(Limbs& a, int bits) {
    if (bits >= 0) {
        const int bitShift = bits % 32;
        if (bitShift != 0) {
            std::uint32_t carry = 0;
            for (std::uint32_t& limb : a) {
                const std::uint32_t next = limb >> (32 - bitShift);
                limb = (limb << bitShift) | carry;
                carry = next;
            }
            if (carry != 0)
                a.push_back(carry);
        }
        a.insert(a.begin(), static_cast<std::size_t>(bits / 32), 0);
        return;
    }
    const auto limbShift = static_cast<std::size_t>(-bits / 32);
    const int bitShift = -bits % 32;
    if (limbShift >= a.size()) {
        a.clear();
        return;
    }
    a.erase(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(limbShift));
    if (bitShift != 0) {
        for (std::size_t i = 0; i < a.size(); ++i) {
            const std::uint32_t high = i + 1 < a.size() ? a[i + 1] << (32 - bitShift) : 0;
            a[i] = (a[i] >> bitShift) | high;
        }
    }
    trim(a);
}

bool below(const Limbs& a, std::uint64_t limit) {
    if (a.size() > 2)
        return false;
    std::uint64_t value = 0;
    for (auto limb = a.rbegin(); limb != a.rend(); ++limb)
        value = (value << 32) | *limb;
    return value < limit;
}

std::uint64_t toUInt64(const Limbs& a) {
    std::uint64_t value = 0;
    for (auto limb = a.rbegin(); limb != a.rend(); ++limb)
        value = (value << 32) | *limb;
    return value;
}

// floor(significand * 2^binaryExponent * 10^scale).
Limbs scaled(const Encoding& encoding, int scale) {
    Limbs a{static_cast<std::uint32_t>(encoding.significand),
            static_cast<std::uint32_t>(encoding.significand >> 32)};
    trim(a);
    constexpr int kFiveChunk = 13; // 5^13 < 2^32
    constexpr std::uint32_t kFiveToChunk = 1'220'703'125;
    constexpr int kTenChunk = 9;
    constexpr std::uint32_t kTenToChunk = 1'000'000'000;
    if (scale >= 0) {
        // 10^scale = 5^scale * 2^scale.
        int left = scale;
        for (; left >= kFiveChunk; left -= kFiveChunk)
            multiply(a, kFiveToChunk);
        for (; left > 0; --left)
            multiply(a, 5);
        shift(a, encoding.binaryExponent + scale);
    } else {
        shift(a, encoding.binaryExponent);
        int left = -scale;
        for (; left >= kTenChunk; left -= kTenChunk)
            divide(a, kTenToChunk);
        for (; left > 0; --left)
            divide(a, 10);
    }
    return a;
}

void setExactDigits(ExtendedDecimal& result, const Encoding& encoding) {
    // Ask for a digit or two more than needed and drop them: floor(floor(y) / 10) is
    // floor(y / 10), so nothing is lost.
    int scale = 17 - guessDecimalExponent(topBinaryExponent(encoding));
    Limbs q = scaled(encoding, scale);
    while (below(q, kTen18))
        q = scaled(encoding, ++scale);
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

// floor(significand * 2^binaryExponent * 10^scale) as significand * 5^scale shifted right,
// exact in 128 bits; false for the magnitudes where it does not fit.
bool setFastDigits(ExtendedDecimal& result, const Encoding& encoding) {
    if ((encoding.significand >> 63) == 0 || encoding.binaryExponent >= 0)
        return false;
    int scale = 18 - guessDecimalExponent(topBinaryExponent(encoding));
    std::uint64_t q = 0;
    for (;;) {
        const int rightShift = -encoding.binaryExponent - scale;
        if (scale < 0 || scale > kLargestFastScale || rightShift < 0 || rightShift > 127)
            return false;
        const unsigned __int128 product = (static_cast<unsigned __int128>(encoding.significand) *
                                           kPowersOfFive[static_cast<std::size_t>(scale)]) >>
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

} // namespace

ExtendedDecimal ExtendedDecimal::FromValue(long double value) {
    const Encoding encoding = decode(value);
    ExtendedDecimal result;
    result.kind = encoding.kind;
    result.negative = encoding.negative;
    if (encoding.kind == Kind::Number && encoding.significand != 0 &&
        !setFastDigits(result, encoding))
        setExactDigits(result, encoding);
    return result;
}

ExtendedDecimal ExtendedDecimal::FromValueExact(long double value) {
    const Encoding encoding = decode(value);
    ExtendedDecimal result;
    result.kind = encoding.kind;
    result.negative = encoding.negative;
    if (encoding.kind == Kind::Number && encoding.significand != 0)
        setExactDigits(result, encoding);
    return result;
}

} // namespace Numtools

// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
// The one machine-dependent part of the formatter: how this machine stores a long double.
// Debian's architectures use four formats: the x87 80-bit extended format (amd64, i386),
// IEEE binary128 (arm64, s390x, mips64el), IBM's pair of doubles (ppc64el) and the 64-bit
// double itself (armel, armhf). Each is read here into a significand and a power of two;
// everything after that is exact integer arithmetic, the same on every machine. Inline, so
// that the fast path keeps the encoding in registers.
#pragma once

#include "ExtendedDecimal.h"
#include "Limbs.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cstdint>
#include <cstring>
#include <utility>

namespace Numtools {

// A long double as its encoding describes it: significand * 2^binaryExponent when it is a
// number (significand 0 for zero), whatever the machine's format.
struct LongDoubleEncoding {
    ExtendedDecimal::Kind kind = ExtendedDecimal::Kind::Number;
    bool negative = false;
    // The significand when it fits 64 bits: then its top bit is set for every normal value
    // (the 80-bit format's own denormals keep theirs clear, as they are stored).
    std::uint64_t significand = 0;
    // The significand when it needs more than 64 bits; empty otherwise.
    Limbs wide;
    int binaryExponent = 0;

    // The significand however it is held.
    Limbs significandLimbs() const { return wide.empty() ? limbsOf(significand) : wide; }

    // Reads the value's bytes as this machine stores a long double.
    static LongDoubleEncoding Of(long double value);
};

namespace LongDoubleFields {

using Kind = ExtendedDecimal::Kind;

// An IEEE interchange format's fields: the stored fraction below the implicit bit.
struct Fields {
    bool negative = false;
    int exponentField = 0;
    bool fractionZero = true;
};

// Classifies the fields; for a number, the power of two of the fraction's lowest bit.
inline Kind classify(const Fields& fields, int exponentMax, int bias, int fractionBits,
                     int& binaryExponent) {
    if (fields.exponentField == exponentMax)
        return fields.fractionZero ? Kind::Infinity : Kind::NotANumber;
    binaryExponent = (fields.exponentField == 0 ? 1 : fields.exponentField) - bias - fractionBits;
    return Kind::Number;
}

inline void setNarrow(LongDoubleEncoding& encoding, std::uint64_t significand, int binaryExponent) {
    if (significand == 0)
        return;
    const int free = std::countl_zero(significand);
    encoding.significand = significand << free;
    encoding.binaryExponent = binaryExponent - free;
}

// Any significand: held in 64 bits, top bit set, when its significant bits fit there.
inline void setSignificand(LongDoubleEncoding& encoding, Limbs significand, int binaryExponent) {
    if (significand.empty())
        return;
    int trailing = 0;
    for (std::size_t i = 0; significand[i] == 0; ++i)
        trailing += 32;
    trailing += std::countr_zero(significand[static_cast<std::size_t>(trailing / 32)]);
    if (bitLength(significand) - trailing <= 64) {
        shift(significand, -trailing);
        setNarrow(encoding, toUInt64(significand), binaryExponent + trailing);
        return;
    }
    encoding.wide = std::move(significand);
    encoding.binaryExponent = binaryExponent;
}

inline LongDoubleEncoding fromDouble(double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    const Fields fields{(bits >> 63) != 0, static_cast<int>((bits >> 52) & 0x7FF), fraction == 0};
    LongDoubleEncoding encoding;
    encoding.negative = fields.negative;
    int exponent = 0;
    encoding.kind = classify(fields, 0x7FF, 1023, 52, exponent);
    if (encoding.kind == Kind::Number)
        setNarrow(encoding, fraction | (fields.exponentField != 0 ? std::uint64_t{1} << 52 : 0),
                  exponent);
    return encoding;
}

} // namespace LongDoubleFields

#if LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384

// x87 extended: the significand with its explicit integer bit in bytes 0-7, sign and exponent
// in bytes 8-9, little-endian. Encodings that no arithmetic produces are classified from
// their bits: pseudo-denormals count as the number they stand for, unnormals,
// pseudo-infinities and pseudo-NaNs as not a number.
inline LongDoubleEncoding LongDoubleEncoding::Of(long double value) {
    using namespace LongDoubleFields;
    static_assert(std::endian::native == std::endian::little);
    constexpr int kExponentBias = 16383;
    constexpr int kSignificandBits = 63; // below the explicit integer bit
    const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
    LongDoubleEncoding encoding;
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

#elif LDBL_MANT_DIG == 113

// IEEE binary128: sign, 15 exponent bits and 112 fraction bits in one 128-bit word, stored in
// the machine's byte order.
inline LongDoubleEncoding LongDoubleEncoding::Of(long double value) {
    using namespace LongDoubleFields;
    static_assert(sizeof(long double) == 16);
    std::uint64_t halves[2];
    std::memcpy(halves, &value, sizeof halves);
    constexpr bool little = std::endian::native == std::endian::little;
    const std::uint64_t high = halves[little ? 1 : 0];
    const std::uint64_t low = halves[little ? 0 : 1];
    const std::uint64_t fractionHigh = high & ((std::uint64_t{1} << 48) - 1);
    const Fields fields{(high >> 63) != 0, static_cast<int>((high >> 48) & 0x7FFF),
                        fractionHigh == 0 && low == 0};
    LongDoubleEncoding encoding;
    encoding.negative = fields.negative;
    int exponent = 0;
    encoding.kind = classify(fields, 0x7FFF, 16383, 112, exponent);
    if (encoding.kind != Kind::Number)
        return encoding;
    const std::uint64_t top =
        fractionHigh | (fields.exponentField != 0 ? std::uint64_t{1} << 48 : 0);
    if (top == 0)
        setNarrow(encoding, low, exponent);
    else if (low == 0)
        setNarrow(encoding, top, exponent + 64);
    else
        setSignificand(encoding,
                       {static_cast<std::uint32_t>(low), static_cast<std::uint32_t>(low >> 32),
                        static_cast<std::uint32_t>(top), static_cast<std::uint32_t>(top >> 32)},
                       exponent);
    return encoding;
}

#elif LDBL_MANT_DIG == 106

// IBM's double-double: two doubles, the high part first in memory, whose exact sum is the
// value. The low part may have the other sign and lie far below the high one, so the sum can
// need many more than 106 bits.
inline LongDoubleEncoding LongDoubleEncoding::Of(long double value) {
    using namespace LongDoubleFields;
    static_assert(sizeof(long double) == 2 * sizeof(double));
    double parts[2];
    std::memcpy(parts, &value, sizeof parts);
    const LongDoubleEncoding high = fromDouble(parts[0]);
    LongDoubleEncoding low = fromDouble(parts[1]);
    if (high.kind != Kind::Number)
        return high;
    if (low.kind != Kind::Number) {
        low.kind = Kind::NotANumber;
        return low;
    }
    if (low.significand == 0)
        return high;
    if (high.significand == 0)
        return low;
    const int base = std::min(high.binaryExponent, low.binaryExponent);
    Limbs larger = limbsOf(high.significand);
    shift(larger, high.binaryExponent - base);
    Limbs smaller = limbsOf(low.significand);
    shift(smaller, low.binaryExponent - base);
    LongDoubleEncoding encoding;
    encoding.negative = high.negative;
    if (high.negative == low.negative) {
        add(larger, smaller);
    } else {
        if (compare(larger, smaller) < 0) {
            std::swap(larger, smaller);
            encoding.negative = low.negative;
        }
        subtract(larger, smaller);
    }
    setSignificand(encoding, std::move(larger), base);
    return encoding;
}

#elif LDBL_MANT_DIG == 53

// long double is double.
inline LongDoubleEncoding LongDoubleEncoding::Of(long double value) {
    using namespace LongDoubleFields;
    return fromDouble(static_cast<double>(value));
}

#else
#error "this long double format is not one the formatter knows"
#endif

} // namespace Numtools

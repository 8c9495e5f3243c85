// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QStringView>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>

// The test data give values as 80-bit extended encodings. Where long double is that format
// they are the value's own bytes, whatever the encoding; elsewhere the value they stand for,
// when this machine's long double holds it exactly (otherwise nullopt), NaN for the
// encodings that are not numbers.
inline std::optional<long double> fromExtended80(std::uint16_t signAndExponent,
                                                 std::uint64_t significand) {
#if LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &significand, sizeof significand);
    bytes[8] = static_cast<unsigned char>(signAndExponent);
    bytes[9] = static_cast<unsigned char>(signAndExponent >> 8);
    long double value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
#else
    const long double sign = (signAndExponent & 0x8000) != 0 ? -1.0L : 1.0L;
    const int field = signAndExponent & 0x7FFF;
    const bool integerBit = (significand >> 63) != 0;
    if (field == 0x7FFF) {
        if (integerBit && (significand << 1) == 0)
            return sign * std::numeric_limits<long double>::infinity();
        return std::numeric_limits<long double>::quiet_NaN();
    }
    if (field != 0 && !integerBit)
        return std::numeric_limits<long double>::quiet_NaN();
    if (significand == 0)
        return sign * 0.0L;
    const int trailing = std::countr_zero(significand);
    const std::uint64_t odd = significand >> trailing;
    const int lowest = (field == 0 ? 1 : field) - 16383 - 63 + trailing;
    if (std::bit_width(odd) > std::numeric_limits<long double>::digits)
        return std::nullopt;
    const long double value = std::ldexp(static_cast<long double>(odd), lowest);
    if (!std::isfinite(value) || std::ldexp(value, -lowest) != static_cast<long double>(odd))
        return std::nullopt;
    return sign * value;
#endif
}

// The same from 20 hexadecimal digits, sign and exponent first.
inline std::optional<long double> fromExtended80(QStringView hex) {
    return fromExtended80(static_cast<std::uint16_t>(hex.first(4).toUInt(nullptr, 16)),
                          hex.sliced(4, 16).toULongLong(nullptr, 16));
}

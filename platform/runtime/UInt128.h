// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include <compare>
#include <cstdint>

namespace Numtools {

// The 128-bit products that the formatter's fast paths shift: the compiler's own type where
// it has one, two 64-bit halves where it has none (32-bit targets such as armhf).
#ifdef __SIZEOF_INT128__

using UInt128 = unsigned __int128;

constexpr UInt128 multiplied(std::uint64_t a, std::uint64_t b) {
    return static_cast<UInt128>(a) * b;
}

#else

class UInt128 {
public:
    constexpr UInt128(std::uint64_t low = 0)
        : high_(0)
        , low_(low) {}
    constexpr UInt128(std::uint64_t high, std::uint64_t low)
        : high_(high)
        , low_(low) {}

    // For 0 <= bits < 128.
    friend constexpr UInt128 operator>>(UInt128 a, int bits) {
        if (bits == 0)
            return a;
        if (bits >= 64)
            return UInt128(a.high_ >> (bits - 64));
        return UInt128(a.high_ >> bits, (a.low_ >> bits) | (a.high_ << (64 - bits)));
    }
    friend constexpr auto operator<=>(const UInt128&, const UInt128&) = default;

    explicit constexpr operator std::uint64_t() const { return low_; }

private:
    std::uint64_t high_; // first: the comparison is by the high half, then the low one
    std::uint64_t low_;
};

constexpr UInt128 multiplied(std::uint64_t a, std::uint64_t b) {
    const std::uint64_t aLow = a & 0xFFFFFFFFu, aHigh = a >> 32;
    const std::uint64_t bLow = b & 0xFFFFFFFFu, bHigh = b >> 32;
    const std::uint64_t low = aLow * bLow;
    const std::uint64_t middle1 = aHigh * bLow + (low >> 32);
    const std::uint64_t middle2 = aLow * bHigh + (middle1 & 0xFFFFFFFFu);
    const std::uint64_t high = aHigh * bHigh + (middle1 >> 32) + (middle2 >> 32);
    return UInt128(high, (middle2 << 32) | (low & 0xFFFFFFFFu));
}

#endif

} // namespace Numtools

// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

// A draw as one 64-bit word, the form in which the lanes count draws and show them to the
// pairs, the bets, the full cycle and the dump. Bit n + 7 stands for number n. While a lane
// draws, the low byte holds how many numbers the draw has so far; once the draw is finished,
// bit SharedBit + k says it shares k numbers with the lane's draw before it (none for a
// lane's first draw) and bit HitsBit + k says it has k hits. A word 0 is no draw.
//
// Only constants and internal functions: the lanes' loop, compiled alone for AVX2 and for
// AVX-512, includes this, and nothing it instantiates may be shared with the baseline build.
namespace DrawWord {

inline constexpr int SharedBit = 0;
inline constexpr int NumbersBit = 8;
inline constexpr int HitsBit = 57;
inline constexpr int Bits = 64;
// Every number's bit, nothing else.
inline constexpr std::uint64_t NumbersMask = ((std::uint64_t{1} << 49) - 1) << NumbersBit;

// A word's numbers as bit n - 1 for each number n, nothing else.
static constexpr std::uint64_t Numbers(std::uint64_t word) noexcept {
    return (word & NumbersMask) >> NumbersBit;
}

// The word's bit for number n.
static constexpr std::uint64_t NumberBit(int n) noexcept {
    return std::uint64_t{1} << (NumbersBit - 1 + n);
}

} // namespace DrawWord

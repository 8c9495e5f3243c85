// SPDX-License-Identifier: MIT
#pragma once

#include <Numtools/Random.h>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

// Six distinct numbers 1..49 in the order they were drawn.
using TDraw = std::array<std::uint8_t, 6>;

// Draws six distinct numbers, throwing repeats away. Every candidate, kept or not,
// takes one step of the generator.
inline TDraw Draw(Numtools::RandomGenerator& generator) {
    TDraw draw{};
    // Bit n is set once n is kept. Every candidate is written at the next free place and
    // counts only when it is new, so a repeat is overwritten by the next candidate: no
    // branch depends on the candidates, whose repeats come at random.
    std::uint64_t kept = 0;
    std::size_t accepted = 0;
    const auto next = [&] {
        const auto candidate = static_cast<std::uint8_t>(generator.Random(49) + 1);
        const std::uint64_t bit = std::uint64_t{1} << candidate;
        draw[accepted] = candidate;
        accepted += (kept & bit) == 0;
        kept |= bit;
    };
    // Six candidates at least, with no branch between them; a repeat asks for more.
    for (std::size_t i = 0; i < draw.size(); ++i)
        next();
    while (accepted < draw.size())
        next();
    return draw;
}

// Reads bet line 0..5 as the user typed it.
using BetLineReader = std::function<QString(int line)>;

// Counts the bet lines that hold a drawn number; a line holding the same number as
// another counts again. Only lines 0..5 are read. A line that is not an integer ends the
// count with StrToInt's EConvertError.
std::int32_t CountMatches(const TDraw& draw, const BetLineReader& betLine);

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
TDraw Draw(Numtools::RandomGenerator& generator);

// Reads bet line 0..5 as the user typed it.
using BetLineReader = std::function<QString(int line)>;

// Counts the bet lines that hold a drawn number; a line holding the same number as
// another counts again. Only lines 0..5 are read. A line that is not an integer ends the
// count with StrToInt's EConvertError.
std::int32_t CountMatches(const TDraw& draw, const BetLineReader& betLine);

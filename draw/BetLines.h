// SPDX-License-Identifier: MIT
#pragma once

#include "LottoDraw.h"

#include <QStringList>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

// The most bet lines the window reads.
inline constexpr int MaxBetLines = 6;
// The longest bet line the window's memo gives, in UTF-16 code units; a longer line is cut.
inline constexpr qsizetype MaxBetLineLength = 4096;

// Converts each bet line as the window reads a memo line. The first line that is not an
// integer raises its EConvertError, so the user sees the message the window would show.
std::vector<std::int32_t> ReadBetLines(const QStringList& lines);

// How many bet lines hold each number 1..49 (index 0 unused). A number that stands on two
// lines counts twice; a number outside 1..49 never hits.
using HitTable = std::array<std::uint8_t, 50>;
HitTable HitTableOf(std::span<const std::int32_t> bet);

// The count rule: the bet lines that hold a drawn number, each line once per drawn number
// it equals. The draw holds no repeats, so a line adds at most one.
inline unsigned HitsOf(const HitTable& table, const TDraw& draw) noexcept {
    unsigned hits = 0;
    for (const std::uint8_t number : draw)
        hits += table[number];
    return hits;
}

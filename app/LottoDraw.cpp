// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include "LottoDraw.h"

#include <Numtools/StrToInt.h>
#include <algorithm>

std::int32_t CountMatches(const TDraw& draw, const BetLineReader& betLine) {
    std::int32_t count = 0;
    for (int line = 0; line < 6; ++line) {
        // Each line is fetched and converted afresh for every drawn number, so a bad line
        // fails at its first comparison.
        for (const std::uint8_t drawn : draw) {
            if (Numtools::StrToInt(betLine(line)) == drawn)
                ++count;
        }
    }
    return count;
}

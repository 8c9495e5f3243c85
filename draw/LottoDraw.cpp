// SPDX-License-Identifier: MIT
#include "LottoDraw.h"

#include "BetLines.h"

#include <Numtools/StrToInt.h>

std::int32_t CountMatches(const TDraw& draw, const BetLineReader& betLine) {
    std::array<std::int32_t, MaxBetLines> bet{};
    for (int line = 0; line < MaxBetLines; ++line) {
        // Each line is fetched and converted afresh for every drawn number, so a bad line
        // fails at its first comparison.
        for (std::size_t k = 0; k < draw.size(); ++k)
            bet[static_cast<std::size_t>(line)] = Numtools::StrToInt(betLine(line));
    }
    return static_cast<std::int32_t>(HitsOf(HitTableOf(bet), draw));
}

#include "LottoDraw.h"

#include <Numtools/StrToInt.h>
#include <algorithm>

TDraw Draw(Numtools::RandomGenerator& generator) {
    TDraw draw{};
    for (std::size_t accepted = 0; accepted < draw.size();) {
        const auto candidate = static_cast<std::uint8_t>(generator.Random(49) + 1);
        const auto kept = draw.begin() + static_cast<std::ptrdiff_t>(accepted);
        if (std::find(draw.begin(), kept, candidate) == kept)
            draw[accepted++] = candidate;
    }
    return draw;
}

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

// SPDX-License-Identifier: MIT
#include "BetLines.h"

#include <Numtools/StrToInt.h>

using Numtools::StrToInt;

std::vector<std::int32_t> ReadBetLines(const QStringList& lines) {
    std::vector<std::int32_t> bet;
    bet.reserve(static_cast<std::size_t>(lines.size()));
    // Numbers keep the order of their lines; when a line throws, those already read are dropped.
    for (const QString& line : lines)
        bet.push_back(StrToInt(line));
    return bet;
}

HitTable HitTableOf(std::span<const std::int32_t> bet) {
    HitTable table{};
    for (const std::int32_t number : bet) {
        // Also keeps the index inside the table: {7, 7, 50} gives table[7] = 2 and skips 50.
        if (number >= 1 && number <= 49)
            ++table[static_cast<std::size_t>(number)];
    }
    return table;
}

// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include "count/CycleFacts.h"
#include "engine/DrawTally.h"

#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// The most bets --bets reads.
inline constexpr qsizetype MaxBets = 1000;

// One bet of --bets: its lines as given, their values, and the draws that gave it each count
// of hits.
struct BetCounts {
    QStringList Lines;
    std::vector<std::int32_t> Bet;
    std::array<std::uint64_t, 7> Hits{};
};

// One run: what was asked and what was counted.
struct SimRun {
    QStringList BetLines; // as given
    std::vector<std::int32_t> Bet;
    std::uint32_t StartState = 0;
    std::uint64_t Skip = 0;
    std::uint64_t SkippedDraws = 0;   // Skip, or fewer when stopped before the first draw counted
    std::uint64_t RequestedDraws = 0; // 0 for --full-cycle until the period is known
    DrawTally Counts;
    std::uint32_t EndState = 0;
    // The last draw counted, where a resumed run's successions go on from.
    std::optional<TDraw> LastDraw;
    bool Partial = false;
    // With --bets: the bets, each counted on the same draws; BetLines and Bet are then empty,
    // and Counts holds the numbers and pairs of those draws.
    std::optional<std::vector<BetCounts>> Bets;
    // With --full-cycle: the counts are those of one period.
    std::optional<CycleFacts> Cycle;
};

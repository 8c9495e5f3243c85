// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include "count/SimRun.h"
#include "stats/Statistics.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// A share (observed / draws) is nothing to show without draws.
struct HitRow {
    int Hits = 0;
    std::uint64_t Observed = 0;
    std::optional<double> Share;
    std::uint64_t Combinations = 0;
    double Probability = 0;
    double Expected = 0;
    std::optional<double> Deviation;
};

struct NumberRow {
    int Number = 0;
    std::uint64_t Observed = 0;
    std::optional<double> Share;
    double Expected = 0;
    std::optional<double> Deviation;
};

struct PairRow {
    int First = 0, Second = 0; // First < Second
    std::uint64_t Observed = 0;
    double Expected = 0;
    std::optional<double> Deviation;
};

// A bet's counts of hits beside the exact odds.
struct BetSummary {
    std::vector<HitRow> Hits; // k = 0 up to the number of bet lines
    std::optional<ChiSquareTest> HitTest;
};

// The figures every output shows, computed once.
struct Summary {
    BetSummary Hits;                // the bet of the command line or --bet-file
    std::vector<BetSummary> Bets;   // the bets of --bets
    std::vector<NumberRow> Numbers; // 1..49
    std::optional<ChiSquareTest> NumberTest;
    std::vector<PairRow> Pairs; // by PairIndex
    std::optional<ChiSquareTest> PairTest;
    // The numbers successive draws share, 0..6, against the odds of a six-number bet: each
    // draw is a bet on the next.
    BetSummary Successions;
};

Summary Summarize(const SimRun& report);
BetSummary SummarizeBet(std::span<const std::int32_t> bet, const std::array<std::uint64_t, 7>& hits,
                        std::uint64_t draws);

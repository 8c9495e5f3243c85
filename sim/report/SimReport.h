// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include "count/CycleFacts.h"
#include "engine/DrawTally.h"
#include "stats/Statistics.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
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
struct SimReport {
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

Summary Summarize(const SimReport& report);
BetSummary SummarizeBet(std::span<const std::int32_t> bet, const std::array<std::uint64_t, 7>& hits,
                        std::uint64_t draws);

// The report as a table in French, as CSV (key,value rows) and as JSON; the keys of CSV and
// JSON are listed in the README.
QString TableReport(const SimReport& report);
QString CsvReport(const SimReport& report);
QString JsonReport(const SimReport& report);
// The JSON report's object, before it is written.
QJsonObject ReportObject(const SimReport& report);

// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include "stats/Summary.h"

#include "count/ExactOdds.h"

// Turns a run's raw tallies into the rows and chi-square tests to be shown. Summarize takes the
// draw total once and sets the main bet, the optional further bets, the 49 numbers and the pairs
// against it, while the successions get a total of their own. Bets and successions share
// SummarizeBet, which sets tallies by hit count beside exact odds. With zero draws the rows are
// still built, but shares, deviations and tests stay empty.
BetSummary SummarizeBet(std::span<const std::int32_t> bet, const std::array<std::uint64_t, 7>& hits,
                        std::uint64_t draws) {
    BetSummary summary;
    const double n = static_cast<double>(draws);
    const std::vector<std::uint64_t> odds = ExactOdds(bet);
    std::vector<std::uint64_t> observed;
    std::vector<double> expected;
    // The index k is the hit count itself, so the odds may have at most the seven entries that
    // hits holds.
    for (std::size_t k = 0; k < odds.size(); ++k) {
        HitRow row;
        row.Hits = static_cast<int>(k);
        row.Observed = hits[k];
        if (draws != 0)
            row.Share = static_cast<double>(row.Observed) / n;
        row.Combinations = odds[k];
        row.Probability = static_cast<double>(odds[k]) / static_cast<double>(AllCombinations);
        row.Expected = n * row.Probability;
        row.Deviation = Deviation(row.Observed, draws, row.Probability);
        observed.push_back(row.Observed);
        expected.push_back(row.Expected);
        summary.Hits.push_back(row);
    }
    // Both vectors run in step from k = 0, so the pooled classes the test reports are hit counts.
    summary.HitTest = PooledChiSquare(observed, expected);
    return summary;
}

Summary Summarize(const SimRun& report) {
    Summary summary;
    const std::uint64_t draws = report.Counts.Draws();
    const double n = static_cast<double>(draws);
    summary.Hits = SummarizeBet(report.Bet, report.Counts.Hits(), draws);
    if (report.Bets) {
        for (const BetCounts& bet : *report.Bets)
            summary.Bets.push_back(SummarizeBet(bet.Bet, bet.Hits, draws));
    }

    const double p = 6.0 / 49.0;
    const auto& numbers = report.Counts.Numbers();
    for (int number = 1; number <= 49; ++number) {
        NumberRow row;
        row.Number = number;
        row.Observed = numbers[static_cast<std::size_t>(number)];
        if (draws != 0)
            row.Share = static_cast<double>(row.Observed) / n;
        row.Expected = n * p;
        row.Deviation = Deviation(row.Observed, draws, p);
        summary.Numbers.push_back(row);
    }
    // Slot 0 belongs to no number; leaving it in would shift the classes and give 49 degrees of
    // freedom instead of 48.
    summary.NumberTest = NumberChiSquare(std::span(numbers).subspan(1), draws);

    const double pairShare = 15.0 / PairCount;
    const auto& pairs = report.Counts.Pairs();
    // PairChiSquare walks the counts in this same order, a ascending and then b above it.
    for (int a = 1; a <= 49; ++a) {
        for (int b = a + 1; b <= 49; ++b) {
            const std::uint64_t observed = pairs[static_cast<std::size_t>(PairIndex(a, b))];
            summary.Pairs.push_back(
                {a, b, observed, n * pairShare, Deviation(observed, draws, pairShare)});
        }
    }
    summary.PairTest = PairChiSquare(pairs, draws);

    const auto& successions = report.Counts.Successions();
    std::uint64_t pairsOfDraws = 0;
    for (const std::uint64_t count : successions)
        pairsOfDraws += count;
    // Six distinct numbers have the same odds whichever they are, so 1 to 6 can stand for the
    // earlier draw.
    constexpr std::int32_t SixNumbers[] = {1, 2, 3, 4, 5, 6};
    summary.Successions = SummarizeBet(SixNumbers, successions, pairsOfDraws);
    return summary;
}

// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include "engine/DrawRunner.h"
#include "engine/DrawTally.h"
#include "report/SimReport.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Runs whose figures are written down as one build gave them: the counts, the end and the
// exact odds are integer code and must come out the same on every machine, whatever walk
// (AVX2 lanes, interleaved chains) and however many threads count them. The same cases run
// natively and cross-built under an emulator.
struct KnownRun {
    const char* name;
    std::uint32_t state;
    std::uint64_t draws;
    std::vector<std::int32_t> bet;
    std::uint32_t endState;
    std::uint64_t endSteps;
    std::vector<std::uint64_t> hits;         // draws with k hits, k = 0..6
    std::array<std::uint64_t, 49> numbers;   // draws that held 1..49
    std::vector<std::uint64_t> combinations; // the exact odds, k = 0..bet lines
    double hitStatistic;
    int hitDegrees;
    double hitPValue;
    double numberStatistic;
    double numberPValue;
};

void PrintTo(const KnownRun& c, std::ostream* os) {
    *os << c.name;
}

// The statistics are floating point: the chi-square distribution is computed in long double,
// whose format differs by architecture, and compilers may fuse a multiply and an add. They
// agree far beyond the digits a report shows.
void ExpectClose(double actual, double expected, const char* what) {
    EXPECT_NEAR(actual, expected, 1e-12 * std::abs(expected)) << what;
}

class KnownRunCase : public ::testing::TestWithParam<KnownRun> {};

TEST_P(KnownRunCase, SameCountsEndAndFiguresOnEveryMachine) {
    const KnownRun& c = GetParam();
    for (const unsigned workers : {1u, 4u}) {
        SCOPED_TRACE("workers " + std::to_string(workers));
        RunSettings settings;
        settings.Workers = workers;
        const RunResult<DrawTally> run =
            RunDraws(c.state, c.draws, DrawTally(HitTableOf(c.bet)), settings);
        EXPECT_EQ(run.Draws, c.draws);
        EXPECT_EQ(run.EndState, c.endState);
        EXPECT_EQ(run.EndSteps, c.endSteps);
        EXPECT_EQ(std::vector<std::uint64_t>(run.Counts.Hits().begin(), run.Counts.Hits().end()),
                  c.hits);
        const std::array<std::uint64_t, 50>& numbers = run.Counts.Numbers();
        EXPECT_EQ(std::vector<std::uint64_t>(numbers.begin() + 1, numbers.end()),
                  std::vector<std::uint64_t>(c.numbers.begin(), c.numbers.end()));

        SimRun report;
        report.Bet = c.bet;
        report.StartState = c.state;
        report.RequestedDraws = c.draws;
        report.Counts = run.Counts;
        report.EndState = run.EndState;
        const Summary summary = Summarize(report);
        std::vector<std::uint64_t> combinations;
        for (const HitRow& row : summary.Hits.Hits)
            combinations.push_back(row.Combinations);
        EXPECT_EQ(combinations, c.combinations);
        ASSERT_TRUE(summary.Hits.HitTest);
        ExpectClose(summary.Hits.HitTest->Statistic, c.hitStatistic, "hits' chi-square");
        EXPECT_EQ(summary.Hits.HitTest->DegreesOfFreedom, c.hitDegrees);
        ExpectClose(summary.Hits.HitTest->PValue, c.hitPValue, "hits' p-value");
        ASSERT_TRUE(summary.NumberTest);
        ExpectClose(summary.NumberTest->Statistic, c.numberStatistic, "numbers' chi-square");
        EXPECT_EQ(summary.NumberTest->DegreesOfFreedom, 48);
        ExpectClose(summary.NumberTest->PValue, c.numberPValue, "numbers' p-value");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Runs, KnownRunCase,
    ::testing::Values(
        KnownRun{"million_from_zero_six_lines",
                 0,
                 1'000'000,
                 {7, 13, 21, 30, 38, 44},
                 2019670603,
                 6331911,
                 {435824, 413003, 132562, 17603, 981, 27, 0},
                 {122179, 122466, 122372, 122374, 122100, 122512, 122094, 122459, 122615, 122608,
                  122481, 122312, 122162, 122371, 122565, 122169, 122591, 122309, 122608, 122568,
                  122727, 122718, 122677, 122490, 122512, 122731, 123094, 122685, 122283, 122637,
                  122957, 122257, 122692, 122837, 122193, 122337, 122338, 122950, 121897, 122100,
                  122264, 122297, 122247, 122425, 122300, 122703, 122258, 122463, 122016},
                 {6096454, 5775588, 1851150, 246820, 13545, 258, 1},
                 4.4687267480531156,
                 5,
                 0.48407856480136024,
                 28.918906418604653,
                 0.98674242702307469},
        KnownRun{"from_a_high_state_three_lines",
                 2718281828u,
                 300'000,
                 {5, 17, 49},
                 2921818543u,
                 1899511,
                 {201037, 88147, 10525, 291, 0, 0, 0},
                 {36808, 36488, 36855, 36830, 36640, 36636, 36677, 36666, 36812, 36517,
                  37103, 36968, 36560, 36950, 36832, 36870, 36795, 36759, 36685, 36736,
                  36703, 36759, 36730, 36719, 36475, 36694, 36792, 36724, 36567, 36756,
                  36750, 36804, 36820, 36470, 36561, 36824, 36401, 37048, 37009, 36891,
                  36841, 36863, 36690, 36575, 36763, 36748, 36867, 36334, 36635},
                 {9366819, 4112262, 489555, 15180},
                 3.8384172661078666,
                 3,
                 0.2794490705842807,
                 37.930600930232551,
                 0.85094919631236476}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include "BetLines.h"
#include "EveryCombination.h"
#include "LottoDraw.h"
#include "QStringPrinter.h"
#include "count/ExactOdds.h"

#include <Numtools/Exception.h>
#include <QStringList>
#include <gtest/gtest.h>
#include <numeric>
#include <random>
#include <vector>

using namespace Numtools;

namespace {

// Counts, for every one of the 13,983,816 combinations, the hits of the bet.
std::vector<std::uint64_t> CountEveryCombination(const std::vector<std::int32_t>& bet) {
    // One lookup table serves the whole walk, so each draw costs only a lookup per number. An
    // entry holds how many lines bet on that number: 2 for the 7 in {7, 7, 8, 9, 10, 11}.
    const HitTable table = HitTableOf(bet);
    std::vector<std::uint64_t> counts(bet.size() + 1, 0);
    ForEveryCombination([&](const TDraw& draw) {
        unsigned hits = 0;
        for (const std::uint8_t number : draw)
            hits += table[number];
        // The index stays in range: a combination holds a number once, so a line adds at most one
        // hit and the sum can't pass the bet's size. An empty bet has the single slot 0.
        ++counts[hits];
    });
    return counts;
}

struct OddsCase {
    const char* name;
    std::vector<std::int32_t> bet;
    std::vector<std::uint64_t> combinations;
};

void PrintTo(const OddsCase& c, std::ostream* os) {
    *os << c.name;
}

class ExactOddsCase : public ::testing::TestWithParam<OddsCase> {};

TEST_P(ExactOddsCase, CountsTheCombinationsOfEachCount) {
    const std::vector<std::uint64_t> odds = ExactOdds(GetParam().bet);
    EXPECT_EQ(odds, GetParam().combinations);
    EXPECT_EQ(std::accumulate(odds.begin(), odds.end(), std::uint64_t{0}), AllCombinations);
    // The row's figures and the sum could share a mistake with the formula; the full walk counts
    // the same odds without it.
    EXPECT_EQ(odds, CountEveryCombination(GetParam().bet));
}

// Some figures can be checked by hand. Six lines on 43 hit together or not at all, and C(48,5) =
// 1,712,304 combinations hold 43. With 7 bet twice, six hits need all five distinct numbers and
// any one of the 44 others. 257 is there because it would become 1 if cut to a byte.
INSTANTIATE_TEST_SUITE_P(
    Bets, ExactOddsCase,
    ::testing::Values(
        OddsCase{"six_distinct",
                 {1, 2, 3, 4, 5, 6},
                 {6'096'454, 5'775'588, 1'851'150, 246'820, 13'545, 258, 1}},
        OddsCase{"repeated_number_counts_twice",
                 {7, 7, 8, 9, 10, 11},
                 {7'059'052, 4'344'032, 1'900'514, 595'980, 80'410, 3'784, 44}},
        OddsCase{"same_number_six_times",
                 {43, 43, 43, 43, 43, 43},
                 {12'271'512, 0, 0, 0, 0, 0, 1'712'304}},
        OddsCase{"outside_1_to_49_never_hits",
                 {0, 50, -3, 1, 2, 3},
                 {9'366'819, 4'112'262, 489'555, 15'180, 0, 0, 0}},
        OddsCase{
            "nothing_in_range", {0, 50, 257, -1, 100, 2147483647}, {13'983'816, 0, 0, 0, 0, 0, 0}},
        OddsCase{"three_lines", {10, 20, 30}, {9'366'819, 4'112'262, 489'555, 15'180}},
        OddsCase{"one_line", {49}, {12'271'512, 1'712'304}}, OddsCase{"no_line", {}, {13'983'816}}),
    [](const auto& info) { return std::string(info.param.name); });

// The table lookup gives the window's count for bets of every kind.
TEST(HitTable, CountsAsTheWindowCounts) {
    std::mt19937 random(2024);
    std::uniform_int_distribution<std::int32_t> value(-2, 52);
    RandomGenerator generator(99);
    for (int round = 0; round < 2000; ++round) {
        QStringList lines;
        std::vector<std::int32_t> bet;
        for (int line = 0; line < 6; ++line) {
            // Every third round the remainder squeezes the values into -2..7, so six lines often
            // repeat a number or miss the range; the other rounds spread over -2..52.
            bet.push_back(round % 3 == 0 ? value(random) % 8 : value(random));
            lines << QString::number(bet.back());
        }
        const TDraw draw = Draw(generator);
        const HitTable table = HitTableOf(bet);
        unsigned hits = 0;
        for (const std::uint8_t number : draw)
            hits += table[number];
        ASSERT_EQ(static_cast<std::int32_t>(hits),
                  CountMatches(draw, [&](int line) { return lines[line]; }));
    }
}

TEST(ReadBetLines, ReadsAsTheWindowAndStopsAtTheFirstBadLine) {
    // A leading zero stays decimal, so "043" is 43 and not octal 35, while "$" and "0x" both
    // introduce hexadecimal.
    EXPECT_EQ(ReadBetLines({" 1", "+2", "043", "$a", "0xE", "-5"}),
              (std::vector<std::int32_t>{1, 2, 43, 10, 14, -5}));
    try {
        ReadBetLines({"1", "2 ", "x", ""});
        // Reached only when nothing was thrown, which must fail the test too.
        FAIL();
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.Message(), QStringLiteral("'2 ' n'est pas une valeur entière correcte"));
    }
}

} // namespace

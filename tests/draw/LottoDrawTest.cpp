// SPDX-License-Identifier: MIT
#include "LottoDraw.h"

#include <Numtools/Exception.h>
#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

using namespace Numtools;

namespace {

// A default-constructed generator starts from a fixed state, so these draws are the same on every
// run. The three come from one generator in turn, so each also depends on how many numbers the
// draws before it used up.
TEST(Draw, SequenceFromAFreshGenerator) {
    RandomGenerator generator;
    const std::vector<TDraw> expected = {
        {1, 2, 43, 10, 14, 33},
        {16, 8, 19, 21, 5, 24},
        {4, 42, 3, 15, 45, 19},
    };
    for (const TDraw& draw : expected)
        EXPECT_EQ(Draw(generator), draw);
}

TEST(Draw, EleventhClickThrowsTheRepeatAway) {
    RandomGenerator generator;
    for (int click = 1; click < 11; ++click)
        Draw(generator);
    // Kept so that the replay below can start from the same point and count how many numbers the
    // draw consumed.
    const std::uint32_t before = generator.State();
    EXPECT_EQ(Draw(generator), (TDraw{5, 38, 25, 44, 29, 47}));
    // Seven candidates were drawn, the repeated 25 included.
    RandomGenerator replay(before);
    // The results are ignored; only the advance of the state matters. Equal states then mean six
    // numbers kept and one rejected.
    for (int i = 0; i < 7; ++i)
        replay.Random(49);
    EXPECT_EQ(generator.State(), replay.State());
}

// The fixed seed makes a failure repeatable.
TEST(Draw, AlwaysSixDistinctNumbersInRange) {
    RandomGenerator generator(987654321);
    for (int click = 0; click < 2000; ++click) {
        const TDraw draw = Draw(generator);
        for (std::size_t i = 0; i < draw.size(); ++i) {
            ASSERT_GE(draw[i], 1);
            ASSERT_LE(draw[i], 49);
            // Comparing with the earlier numbers only is enough to cover each pair once.
            for (std::size_t j = 0; j < i; ++j)
                ASSERT_NE(draw[i], draw[j]);
        }
    }
}

// A bet of lines as typed; lines past the end read as empty texts.
struct Bet {
    QStringList lines;
    std::vector<int> reads;

    // The returned reader captures this object by pointer, so the Bet has to outlive it. Each call
    // logs its line index in reads, which lets a test check the order of reading as well as the
    // result.
    BetLineReader reader() {
        return [this](int line) {
            reads.push_back(line);
            return line < lines.size() ? lines[line] : QString();
        };
    }
};

const TDraw firstDraw{1, 2, 43, 10, 14, 33};

struct CountCase {
    const char* name;
    QStringList lines;
    std::int32_t count;
};

void PrintTo(const CountCase& c, std::ostream* os) {
    *os << c.name;
}

class CountMatchesCase : public ::testing::TestWithParam<CountCase> {};

TEST_P(CountMatchesCase, CountsTheHits) {
    Bet bet{GetParam().lines, {}};
    EXPECT_EQ(CountMatches(firstDraw, bet.reader()), GetParam().count);
}

// Hits are counted for each pair of line and drawn number, so 43 typed six times counts 6. 257 and
// 258 would match the drawn 1 and 2 if only their low eight bits were compared. "$a", "0xE" and
// "X21" are hexadecimal for 10, 14 and 33.
INSTANTIATE_TEST_SUITE_P(
    Bets, CountMatchesCase,
    ::testing::Values(
        CountCase{"one_to_six", {"1", "2", "3", "4", "5", "6"}, 2},
        CountCase{"same_number_six_times", {"43", "43", "43", "43", "43", "43"}, 6},
        CountCase{"duplicates_count_twice", {"1", "1", "7", "8", "9", "11"}, 2},
        CountCase{"full_32_bits_compared", {"257", "258", "0", "50", "-3", "$FFFFFFFF"}, 0},
        CountCase{"other_forms", {" 1", "+2", "043", "$a", "0xE", "X21"}, 6},
        CountCase{"lines_beyond_the_sixth_ignored", {"1", "1", "1", "1", "1", "1", "bad"}, 6}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CountMatches, FirstBadLineEndsTheCountAtItsFirstRead) {
    Bet bet{{"1", "2", "7 ", "x"}, {}};
    try {
        CountMatches(firstDraw, bet.reader());
        FAIL();
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.Message(), QStringLiteral("'7 ' n'est pas une valeur entière correcte"));
    }
    // Lines 0 and 1 are read once per drawn number, line 2 once.
    std::vector<int> expected(6, 0);
    expected.insert(expected.end(), 6, 1);
    expected.push_back(2);
    EXPECT_EQ(bet.reads, expected);
}

TEST(CountMatches, MissingLinesAreEmptyTexts) {
    // Five lines only, so the read of index 5 falls past the end.
    Bet bet{{"1", "2", "3", "4", "5"}, {}};
    try {
        CountMatches(firstDraw, bet.reader());
        FAIL();
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.Message(), QStringLiteral("'' n'est pas une valeur entière correcte"));
    }
}

TEST(Draw, AFailedClickStillAdvancesTheGenerator) {
    RandomGenerator generator;
    Bet emptyBet{{"", "", "", "", "", ""}, {}};
    // The draw is an argument and is therefore complete before CountMatches throws, so the next
    // one is the second of the fresh sequence.
    EXPECT_THROW(CountMatches(Draw(generator), emptyBet.reader()), EConvertError);
    EXPECT_EQ(Draw(generator), (TDraw{16, 8, 19, 21, 5, 24}));
}

} // namespace

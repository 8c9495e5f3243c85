// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include "engine/InterleavedWalk.h"

#include "DrawsInOrder.h"
#include "count/BetsTally.h"
#include "engine/DrawRunner.h"
#include "engine/DrawTally.h"
#include "engine/LockstepLanes.h"
#include "engine/PairCounts.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

using namespace Numtools;

namespace {

// The draws that start within the first `length` steps, one after the other, as the window's
// clicks draw them.
struct OneChain {
    // The draws and the successions between them, without the one that leads out of the stretch.
    DrawTally Counts;
    std::uint64_t Draws = 0;
    // Steps from the start to the end of the last draw. It can exceed the stretch's length, since
    // a draw that starts inside is finished; it stays 0 for an empty stretch.
    std::uint64_t Exit = 0;
    // Counts, and the last draw's succession to the draw after the stretch, as CountSteps
    // counts a stretch for the runner.
    DrawTally WithNext;
};

// A draw belongs to the stretch if it starts before `length`: a length of 1 still gives one whole
// draw, a length of 0 gives none.
OneChain DrawOneAfterTheOther(std::uint32_t state, std::uint64_t length, const HitTable& bet) {
    DrawsInOrder inOrder(bet);
    OneChain chain;
    RandomGenerator generator(state);
    const std::uint32_t start = generator.StepsFromZero();
    while (chain.Exit < length) {
        inOrder.Add(Draw(generator));
        ++chain.Draws;
        // Cutting the difference to 32 bits keeps it right when the position wraps: from
        // 4294967290 to 4 is 10 steps. This holds for stretches shorter than 2^32 steps.
        chain.Exit = static_cast<std::uint32_t>(generator.StepsFromZero() - start);
    }
    chain.Counts = chain.WithNext = inOrder.Counts;
    // The extra draw serves only for the succession and is not counted itself. It comes after Exit
    // is taken, so Exit does not include its steps. An empty stretch has no last draw and so no
    // succession.
    if (inOrder.Last)
        chain.WithNext.AddSuccession(*inOrder.Last, Draw(generator));
    return chain;
}

// The same draws for every path, drawn once.
const OneChain& DrawnOnce(std::uint32_t state, std::uint64_t length, const std::string& betName,
                          const HitTable& bet) {
    // Kept for the whole test program. A map's entries stay in place as others are added, so the
    // references handed out remain valid. The bet is known here only by its name, so two different
    // bets must not share one.
    static std::map<std::tuple<std::uint32_t, std::uint64_t, std::string>, OneChain> drawn;
    const auto key = std::make_tuple(state, length, betName);
    // Looked up before emplace, because emplace's arguments are evaluated first and would make all
    // the draws again even for a known key.
    auto at = drawn.find(key);
    if (at == drawn.end())
        at = drawn.emplace(key, DrawOneAfterTheOther(state, length, bet)).first;
    return at->second;
}

// A way to walk a stretch and a way to count its pairs.
struct Path {
    // Also used in the tests' names, so it must be unique and hold only letters, digits and
    // underscores.
    std::string Name;
    WalkPath Walk;
    PairPath Pairs;
};

void PrintTo(const Path& path, std::ostream* os) {
    *os << path.Name;
}

// Every way with each count of pairs, whether this processor has it or not.
std::vector<Path> EveryPath() {
    const std::pair<const char*, WalkPath> walks[] = {{"one_chain", WalkPath::OneChain},
                                                      {"interleaved", WalkPath::Interleaved},
                                                      {"best", WalkPath::Best},
                                                      {"avx2", WalkPath::Avx2},
                                                      {"avx512", WalkPath::Avx512}};
    const std::pair<const char*, PairPath> counts[] = {{"table", PairPath::Table},
                                                       {"avx2", PairPath::Avx2},
                                                       {"avx512", PairPath::Avx512},
                                                       {"neon", PairPath::Neon}};
    std::vector<Path> paths;
    for (const auto& [walkName, walk] : walks) {
        for (const auto& [pairsName, pairs] : counts)
            paths.push_back({std::string(walkName) + "_" + pairsName, walk, pairs});
    }
    return paths;
}

// Chooses the path, for CountSteps and the runner, and the best again after; skips where the
// processor lacks it.
class OnPath {
public:
    explicit OnPath(const Path& path)
        : FPath(path) {}
    void SetUp() {
        if (!PathAvailable(FPath.Walk))
            GTEST_SKIP() << "not these lanes here";
        if (!PairCounts::Available(FPath.Pairs))
            GTEST_SKIP() << "not these blocks' instructions here";
        ASSERT_TRUE(SetWalkPath(FPath.Walk));
        ASSERT_TRUE(PairCounts::SetPath(FPath.Pairs));
    }
    ~OnPath() {
        SetWalkPath(WalkPath::Best);
        PairCounts::SetPath(PairPath::Best);
    }

private:
    Path FPath;
};

// Lets the bets be written as brace lists. Repeated and out-of-range numbers are passed on as they
// are, since some tests need them.
HitTable Bet(std::vector<std::int32_t> numbers) {
    return HitTableOf(numbers);
}

struct StretchCase {
    const char* name;
    // Counted in steps of the generator, not in draws.
    std::uint64_t length;
};

void PrintTo(const StretchCase& c, std::ostream* os) {
    *os << c.name;
}

// Steps that bring every lane of a path to the end of `rounds` rounds of groups.
constexpr std::uint64_t LaneRounds(int lanes, std::uint64_t rounds) {
    return static_cast<std::uint64_t>(lanes) * LaneBlock::RoundSteps * rounds;
}

// Lane lengths around the lanes' rounds of four groups of six steps, the words handed to the
// sink at a time and their counters' flush, lanes shorter than a draw (their walks never meet
// inside the lane), and long stretches.
const StretchCase Stretches[] = {
    {"empty", 0},
    {"one_step", 1},
    {"one_draw", 6},
    {"two_draws_at_most", 13},
    {"lanes_shorter_than_a_draw", 40},
    {"lanes_of_a_few_draws", 16 * 20 + 3},
    {"lanes_of_one_group", 16 * 6},
    {"avx2_lanes_of_one_round", LaneRounds(Lockstep::Avx2Lanes, 1)},
    {"avx2_lanes_past_two_rounds", LaneRounds(Lockstep::Avx2Lanes, 2) + 3},
    {"portable_lanes_past_the_sink",
     LaneRounds(Lockstep::PortableLanes, Lockstep::SinkRounds(Lockstep::PortableLanes)) + 7},
    {"portable_lanes_at_a_flush", LaneRounds(Lockstep::PortableLanes, Lockstep::MaxRounds)},
    {"avx2_lanes_at_the_sink",
     LaneRounds(Lockstep::Avx2Lanes, Lockstep::SinkRounds(Lockstep::Avx2Lanes))},
    {"avx2_lanes_at_a_flush", LaneRounds(Lockstep::Avx2Lanes, Lockstep::MaxRounds)},
    {"avx2_lanes_past_a_flush", LaneRounds(Lockstep::Avx2Lanes, Lockstep::MaxRounds + 1) + 5},
    {"avx512_lanes_at_a_flush", LaneRounds(Lockstep::Avx512Lanes, Lockstep::MaxRounds)},
    {"avx512_lanes_past_a_flush", LaneRounds(Lockstep::Avx512Lanes, Lockstep::MaxRounds + 1) + 5},
    {"long", 1'000'003},
};

class EveryPathCountsAsOneChain : public ::testing::TestWithParam<std::tuple<StretchCase, Path>> {
protected:
    void SetUp() override { FPath.SetUp(); }

    // GoogleTest builds a new fixture for each test, so each has its own choice of path and its
    // own way back.
    OnPath FPath{std::get<1>(GetParam())};
};

TEST_P(EveryPathCountsAsOneChain, SameCountsDrawsAndExit) {
    const auto& [c, path] = GetParam();
    // The last bet has no number from 1 to 49, and 257 would turn into 1 if it were cut to a byte.
    const std::vector<std::pair<const char*, HitTable>> bets{
        {"six numbers", Bet({1, 2, 3, 4, 5, 6})},
        {"the highest and lowest", Bet({49, 1, 48, 2, 47, 25})},
        {"a number on two lines", Bet({7, 7, 8, 9, 10, 49})},
        {"one number on every line", Bet({13, 13, 13, 13, 13, 13})},
        {"nothing in range", Bet({0, 50, -3, 257, 1000, -1})}};
    // The smallest and the largest 32-bit states, and one between them.
    for (const std::uint32_t state : {0u, 0xFFFFFFFFu, 2718281828u}) {
        for (const auto& [betName, bet] : bets) {
            SCOPED_TRACE("from " + std::to_string(state) + ", " + betName);
            const OneChain& expected = DrawnOnce(state, c.length, betName, bet);
            // A new tally each time, since CountSteps adds to what the tally holds.
            DrawTally tally(bet);
            // The walk is passed here by hand; the way to count pairs is the one SetUp chose.
            const StepsWalked walked = CountSteps(state, c.length, tally, path.Walk);
            EXPECT_EQ(walked.Draws, expected.Draws);
            EXPECT_EQ(walked.Exit, expected.Exit);
            // Pairs and successions are compared before the whole tally, so that a failure shows
            // which part differs.
            EXPECT_EQ(tally.Pairs(), expected.WithNext.Pairs());
            EXPECT_EQ(tally.Successions(), expected.WithNext.Successions());
            EXPECT_EQ(tally, expected.WithNext);
        }
    }
}

// Thirteen stretches with ten paths make 130 tests, named like "one_step_avx2_table".
INSTANTIATE_TEST_SUITE_P(Stretches, EveryPathCountsAsOneChain,
                         ::testing::Combine(::testing::ValuesIn(Stretches),
                                            ::testing::ValuesIn(EveryPath())),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).Name;
                         });

class RunnerOnEveryPath : public ::testing::TestWithParam<Path> {
protected:
    void SetUp() override { FPath.SetUp(); }

    OnPath FPath{GetParam()};
};

// The counts are added to what the tally holds.
TEST_P(RunnerOnEveryPath, CountStepsAddsToTheTally) {
    const HitTable bet = Bet({1, 2, 3, 4, 5, 6});
    DrawTally tally(bet);
    const StepsWalked first = CountSteps(0, 50'000, tally);
    RandomGenerator next(0);
    // The second stretch must start where the first one's last draw ended, which may be past step
    // 50,000; step 50,000 itself could lie inside a draw.
    next.Skip(first.Exit);
    const StepsWalked second = CountSteps(next.State(), 70'000, tally);
    // The expected length is measured from state 0, so it covers both stretches. The first call
    // already counted the succession across the join, and WithNext holds the one that leads out of
    // the second.
    const OneChain expected = DrawOneAfterTheOther(0, first.Exit + 70'000, bet);
    EXPECT_EQ(first.Draws + second.Draws, expected.Draws);
    EXPECT_EQ(tally.Pairs(), expected.WithNext.Pairs());
    EXPECT_EQ(tally, expected.WithNext);
}

// The runner's chunks, their joins and its stretches over the lanes' own joins; chunks whose
// entries meet late or are not tried are walked again.
TEST_P(RunnerOnEveryPath, CountsAsOneChain) {
    const HitTable bet = Bet({3, 14, 15, 9, 26, 5});
    struct Split {
        const char* name;
        unsigned workers, entries, mergeDraws;
    };
    // The first two rows differ only in the number of cores. The last two each lower one setting
    // to 1, to bring about the chunks that are walked again.
    for (const Split split :
         {Split{"one core", 1, 16, 1024}, Split{"three cores", 3, 16, 1024},
          Split{"walks meet late", 3, 16, 1}, Split{"no entry tried", 3, 1, 1024}}) {
        RunSettings settings;
        settings.Workers = split.workers;
        // An odd length, which does not divide evenly among 4, 16 or 32 lanes.
        settings.ChunkSteps = 100'003;
        settings.Entries = split.entries;
        settings.MergeDraws = split.mergeDraws;
        // A single draw has no succession, and 123,457 draws need more steps than one chunk has.
        for (const std::uint64_t draws : {1u, 1000u, 123'457u}) {
            SCOPED_TRACE(std::string(split.name) + ", " + std::to_string(draws) + " draws");
            const RunResult<DrawTally> run = RunDraws(77, draws, DrawTally(bet), settings);
            RandomGenerator generator(77);
            DrawsInOrder expected(bet);
            for (std::uint64_t i = 0; i < draws; ++i)
                expected.Add(Draw(generator));
            EXPECT_EQ(run.Draws, draws);
            EXPECT_EQ(run.Counts.Pairs(), expected.Counts.Pairs());
            EXPECT_EQ(run.Counts.Successions(), expected.Counts.Successions());
            EXPECT_EQ(run.Counts, expected.Counts);
            EXPECT_EQ(run.LastDraw, expected.Last);
            // The end state has to match as well, or a run continued from it would make other
            // draws.
            EXPECT_EQ(run.EndState, generator.State());
        }
    }
    const RunResult<DrawTally> steps = RunSteps(5, 2'000'000, DrawTally(bet), {});
    const OneChain expected = DrawOneAfterTheOther(5, 2'000'000, bet);
    // Compared with Counts and not WithNext: unlike CountSteps, RunSteps leaves out the succession
    // to the draw after the stretch.
    EXPECT_EQ(steps.Counts, expected.Counts);
    EXPECT_EQ(steps.EndSteps, expected.Exit);
}

// Many bets on the same draws, whichever path their tally may take.
TEST_P(RunnerOnEveryPath, CountsManyBetsAsOneChain) {
    // The second bet repeats a number, and the third has only four, of which 49 alone is in range.
    const std::vector<HitTable> bets{Bet({3, 14, 15, 9, 26, 5}), Bet({7, 7, 8, 9, 10, 49}),
                                     Bet({0, 50, -3, 49})};
    RunSettings settings;
    settings.Workers = 3;
    settings.ChunkSteps = 100'003;
    const RunResult<BetsTally> run = RunDraws(77, 300'001, BetsTally(bets), settings);
    std::vector<DrawsInOrder> expected;
    for (const HitTable& bet : bets)
        expected.emplace_back(bet);
    RandomGenerator generator(77);
    // Each draw is made once and given to every tally, so that all bets are counted on the same
    // draws.
    for (std::uint64_t i = 0; i < 300'001; ++i) {
        const TDraw draw = Draw(generator);
        for (DrawsInOrder& tally : expected)
            tally.Add(draw);
    }
    EXPECT_EQ(run.EndState, generator.State());
    // Numbers, pairs and successions come from the draws alone, so the first bet's tally stands
    // for all; only the hits are compared bet by bet.
    EXPECT_EQ(run.Counts.Shared().Numbers(), expected[0].Counts.Numbers());
    EXPECT_EQ(run.Counts.Shared().Pairs(), expected[0].Counts.Pairs());
    EXPECT_EQ(run.Counts.Shared().Successions(), expected[0].Counts.Successions());
    for (std::size_t b = 0; b < bets.size(); ++b)
        EXPECT_EQ(run.Counts.HitsOf(b), expected[b].Counts.Hits()) << "bet " << b;
}

INSTANTIATE_TEST_SUITE_P(Paths, RunnerOnEveryPath, ::testing::ValuesIn(EveryPath()),
                         [](const auto& info) { return info.param.Name; });

} // namespace

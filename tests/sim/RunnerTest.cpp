// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include "DrawsInOrder.h"
#include "count/BetsTally.h"
#include "engine/DrawRunner.h"
#include "engine/DrawTally.h"

#include <gtest/gtest.h>
#include <set>
#include <vector>

using namespace Numtools;

namespace {

// Checks that a run split into chunks over several workers gives the same result as one generator
// drawing in order. Sequential and SequentialDraws make that plain walk from a start state, and
// the tests compare its counts, last draw or end state with the runner's. The small tallies
// defined here are handed to RunDraws, which adds and takes back draws through them and joins them
// with +=; they list the draws, ask for a stop or count their own copies. A stopped run is
// compared with a plain walk of as many draws as it reports.
const HitTable SixNumbers = HitTableOf(std::vector<std::int32_t>{1, 2, 3, 4, 5, 6});

// One draw after the other, as the window's clicks.
struct Clicks {
    DrawTally Counts;
    std::optional<TDraw> LastDraw;
    std::uint32_t EndState;
};

// The reference for the split runs: one generator, no chunks and no joins. Its time grows with the
// number of draws, so the tests call it only for lengths that can be walked one by one.
Clicks Sequential(std::uint32_t state, std::uint64_t draws) {
    RandomGenerator generator(state);
    DrawsInOrder inOrder(SixNumbers);
    for (std::uint64_t i = 0; i < draws; ++i)
        inOrder.Add(Draw(generator));
    return {inOrder.Counts, inOrder.Last, generator.State()};
}

// The draws it is given, in any order; taking back a draw it was not given fails.
struct DrawList {
    // A multiset, because chunks may be joined in another order than they were walked and the same
    // draw may come twice.
    std::multiset<TDraw> Draws;
    void Add(const TDraw& draw, const TDraw&) { Draws.insert(draw); }
    void Remove(const TDraw& draw, const TDraw&) {
        const auto at = Draws.find(draw);
        ASSERT_NE(at, Draws.end());
        // Erasing by iterator takes back one copy; erasing by value would drop all equal draws at
        // once.
        Draws.erase(at);
    }
    DrawList& operator+=(const DrawList& other) {
        Draws.insert(other.Draws.begin(), other.Draws.end());
        return *this;
    }
};

std::multiset<TDraw> SequentialDraws(std::uint32_t state, std::uint64_t draws) {
    RandomGenerator generator(state);
    std::multiset<TDraw> list;
    for (std::uint64_t i = 0; i < draws; ++i)
        list.insert(Draw(generator));
    return list;
}

TEST(RunDraws, FirstDrawsAreTheWindowsClicks) {
    RunSettings settings;
    settings.Workers = 4;
    settings.ChunkSteps = 20; // the first clicks fall into different chunks
    const std::vector<std::pair<int, TDraw>> clicks{{1, {1, 2, 43, 10, 14, 33}},
                                                    {2, {16, 8, 19, 21, 5, 24}},
                                                    {3, {4, 42, 3, 15, 45, 19}},
                                                    {11, {5, 38, 25, 44, 29, 47}}};
    for (const auto& [click, draw] : clicks) {
        // The run of one click fewer plus the expected draw must equal the run up to that click,
        // which singles out the last draw although the list has no order. For the first click the
        // shorter run has 0 draws.
        DrawList before = RunDraws(0, click - 1, DrawList{}, settings).Counts;
        before.Add(draw, draw);
        EXPECT_EQ(RunDraws(0, click, DrawList{}, settings).Counts.Draws, before.Draws) << click;
    }
}

TEST(RunDraws, EndsWhereTheWindowIsAfterAsManyClicks) {
    for (const std::uint32_t state : {0u, 1u, 123456789u, 0xFFFFFFFFu}) {
        for (const std::uint64_t draws : {0u, 1u, 10u, 1000u}) {
            const RunResult<DrawTally> run = RunDraws(state, draws, DrawTally(SixNumbers), {});
            EXPECT_EQ(run.EndState, Sequential(state, draws).EndState) << state << " " << draws;
            // EndSteps counts from the start state, so skipping that many steps must lead to
            // EndState, also after 0 draws.
            RandomGenerator generator(state);
            generator.Skip(run.EndSteps);
            EXPECT_EQ(generator.State(), run.EndState);
        }
    }
}

// One way to split a run. The values after the draws go into RunSettings and may change the work
// done, but never the result.
struct SplitCase {
    const char* name;
    std::uint64_t draws;
    unsigned workers;
    std::uint64_t chunkSteps; // 0: the runner's choice
    unsigned entries;
    unsigned mergeDraws;
};

// GoogleTest finds this by the argument's type and prints the name instead of the raw bytes when a
// case fails.
void PrintTo(const SplitCase& c, std::ostream* os) {
    *os << c.name;
}

class AllCoresCountAsOne : public ::testing::TestWithParam<SplitCase> {};

TEST_P(AllCoresCountAsOne, SameCountsAndEnd) {
    const SplitCase& c = GetParam();
    RunSettings settings;
    settings.Workers = c.workers;
    settings.ChunkSteps = c.chunkSteps;
    settings.Entries = c.entries;
    settings.MergeDraws = c.mergeDraws;
    for (const std::uint32_t state : {0u, 2718281828u}) {
        const Clicks expected = Sequential(state, c.draws);
        const RunResult<DrawTally> run = RunDraws(state, c.draws, DrawTally(SixNumbers), settings);
        EXPECT_TRUE(run.Complete);
        EXPECT_EQ(run.Draws, c.draws);
        // Compared on its own before the whole tally, so that a failure shows whether the
        // successions, which cross the chunk borders, are to blame.
        EXPECT_EQ(run.Counts.Successions(), expected.Counts.Successions())
            << "from state " << state;
        EXPECT_EQ(run.Counts, expected.Counts) << "from state " << state;
        // The last draw in the order of the stream, not the one from the worker that finished
        // last.
        EXPECT_EQ(run.LastDraw, expected.LastDraw) << "from state " << state;
        EXPECT_EQ(run.EndState, expected.EndState) << "from state " << state;
    }
}

// The last argument names each test after its case. GoogleTest wants these names unique and made
// of letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(
    Splits, AllCoresCountAsOne,
    ::testing::Values(SplitCase{"fewer_draws_than_workers", 3, 8, 0, 16, 64},
                      SplitCase{"one_draw", 1, 15, 0, 16, 64},
                      SplitCase{"not_a_multiple_of_the_chunk", 100'003, 4, 4099, 16, 64},
                      SplitCase{"tiny_chunks", 5'000, 7, 5, 16, 64},
                      SplitCase{"chunks_of_a_draw", 5'000, 3, 7, 16, 64},
                      SplitCase{"walks_meet_late", 20'000, 5, 64, 16, 1},
                      SplitCase{"few_entries_tried", 20'000, 5, 97, 2, 64},
                      SplitCase{"no_entry_tried", 20'000, 5, 97, 1, 64},
                      SplitCase{"default_split", 3'000'017, 6, 0, 16, 64},
                      SplitCase{"long_run_several_stretches", 5'000'000, 15, 1u << 16, 16, 64}),
    [](const auto& info) { return std::string(info.param.name); });

// A truncated or re-walked chunk takes back exactly the draws it added.
TEST(RunDraws, TakesBackOnlyTheDrawsItAdded) {
    RunSettings settings;
    settings.Workers = 3;
    settings.ChunkSteps = 50;
    settings.MergeDraws = 1;
    // Chunks of 50 steps make for many joins in 1,000 draws. DrawList fails on taking back a draw
    // it does not hold, and a draw left in twice would show in the comparison.
    const RunResult<DrawList> run = RunDraws(77, 1000, DrawList{}, settings);
    EXPECT_EQ(run.Counts.Draws, SequentialDraws(77, 1000));
}

TEST(RunSteps, TakesTheDrawsThatStartInTheRange) {
    for (const std::uint64_t steps : {1u, 6u, 7u, 100u, 10'000u}) {
        RunSettings settings;
        settings.Workers = 4;
        settings.ChunkSteps = 13;
        const RunResult<DrawList> run = RunSteps(5, steps, DrawList{}, settings);
        RandomGenerator generator(5);
        std::multiset<TDraw> expected;
        std::uint64_t at = 0;
        // A draw belongs to the range if it starts before the end, even if it finishes after it.
        // So a range of 1 step still gives one whole draw, and EndSteps may exceed the steps asked
        // for.
        while (at < steps) {
            expected.insert(Draw(generator));
            // The cast keeps the difference modulo 2^32, so the distance stays right when the walk
            // passes the zero state: from 4294967290 to 4 it is 10.
            at = static_cast<std::uint32_t>(generator.StepsFromZero() -
                                            RandomGenerator(5).StepsFromZero());
        }
        EXPECT_EQ(run.Counts.Draws, expected) << steps;
        EXPECT_EQ(run.EndSteps, at);
    }
}

// Asks the run to stop once it has counted a given number of draws, on any worker.
struct StoppingTally {
    DrawTally Counts{SixNumbers};
    // Both pointers lead to atomics owned by the test, so all copies of the tally, on whatever
    // worker, share one count and one stop flag.
    std::atomic<bool>* Stop;
    std::atomic<int>* Added;
    int StopAfter;

    void Add(const TDraw& draw, const TDraw& next) {
        Counts.Add(draw, next);
        // fetch_add returns the value before the addition, so exactly one call reaches StopAfter,
        // even with several workers. Draws taken back later stay in this count.
        if (Added->fetch_add(1) + 1 == StopAfter)
            Stop->store(true);
    }
    void Remove(const TDraw& draw, const TDraw& next) { Counts.Remove(draw, next); }
    void RemoveSuccession(const TDraw& before, const TDraw& after) {
        Counts.RemoveSuccession(before, after);
    }
    // Only the counts are joined; the pointers are already the same in both tallies.
    StoppingTally& operator+=(const StoppingTally& other) {
        Counts += other.Counts;
        return *this;
    }
};

// A stop keeps the chunks joined before the first unfinished one. On one core those are the
// chunks walked before the stop; on several, the first chunk may still be unfinished when
// the others have drawn enough, so only the prefix's counts are certain.
TEST(RunDraws, StopsMidwayWithTheFirstDrawsCounted) {
    for (const unsigned workers : {1u, 4u}) {
        SCOPED_TRACE(workers);
        std::atomic<bool> stop{false};
        std::atomic<int> added{0};
        RunSettings settings;
        settings.Workers = workers;
        settings.ChunkSteps = 50'000;
        settings.Stop = &stop;
        const RunResult<StoppingTally> run = RunDraws(
            0, 10'000'000, StoppingTally{DrawTally(SixNumbers), &stop, &added, 200'000}, settings);
        EXPECT_FALSE(run.Complete);
        // The stop comes at 200,000 draws. The chunk then being walked has 50,000 steps, hence at
        // most as many draws, and only that chunk can be lost: more than 150,000 remain.
        if (workers == 1) {
            EXPECT_GT(run.Draws, 150'000u);
        }
        EXPECT_LT(run.Draws, 10'000'000u);
        EXPECT_EQ(run.Counts.Counts, Sequential(0, run.Draws).Counts);
        EXPECT_EQ(run.EndState, Sequential(0, run.Draws).EndState);
    }
}

// Counts its live copies, and asks the run to stop after a number of draws.
struct CopyCountingTally {
    // Static, so that copies made by the runner on its own threads are counted too.
    static inline std::atomic<int> Live{0}, Peak{0};
    std::atomic<bool>* Stop;
    std::atomic<int>* Added;

    CopyCountingTally(std::atomic<bool>* stop, std::atomic<int>* added)
        : Stop(stop)
        , Added(added) {
        Born();
    }
    // With a copy constructor and a destructor declared there is no implicit move, so moving a
    // tally also comes here and is counted.
    CopyCountingTally(const CopyCountingTally& other)
        : Stop(other.Stop)
        , Added(other.Added) {
        Born();
    }
    CopyCountingTally& operator=(const CopyCountingTally&) = default;
    ~CopyCountingTally() { --Live; }
    static void Born() {
        const int live = ++Live;
        // Raises Peak to live unless another thread has already set it higher. A failed exchange
        // reloads peak, so the loop compares again with the newest value and ends once that is no
        // smaller.
        for (int peak = Peak; live > peak && !Peak.compare_exchange_weak(peak, live);)
            ;
    }
    void Add(const TDraw&, const TDraw&) {
        if (Added->fetch_add(1) + 1 == 2'000'000)
            Stop->store(true);
    }
    void Remove(const TDraw&, const TDraw&) {}
    CopyCountingTally& operator+=(const CopyCountingTally&) { return *this; }
};

// However long the run, the chunks are walked a few ahead of the join: as many tallies live
// for 10^15 draws as for a few.
TEST(RunDraws, MemoryStaysTheSameHoweverManyDraws) {
    for (const unsigned workers : {1u, 4u}) {
        SCOPED_TRACE(workers);
        std::atomic<bool> stop{false};
        std::atomic<int> added{0};
        RunSettings settings;
        settings.Workers = workers;
        settings.Stop = &stop;
        // Peak outlives a pass of the loop, so it is reset; otherwise the second pass would also
        // be judged by the first one's copies.
        CopyCountingTally::Peak = 0;
        const RunResult<CopyCountingTally> run =
            RunDraws(0, 1'000'000'000'000'000, CopyCountingTally(&stop, &added), settings);
        EXPECT_FALSE(run.Complete);
        // A few slots per worker, where one per chunk would be 1.5 * 10^9.
        EXPECT_LE(CopyCountingTally::Peak, 1000);
    }
}

// The flag is set before the run begins, so the prefix may be very short or empty; the counts and
// the end state must still belong to the draws reported.
TEST(RunDraws, StopsAfterAWholePrefixWhenAsked) {
    const std::atomic<bool> stop{true};
    RunSettings settings;
    settings.Workers = 4;
    settings.Stop = &stop;
    const RunResult<DrawTally> run = RunDraws(0, 1'000'000, DrawTally(SixNumbers), settings);
    EXPECT_FALSE(run.Complete);
    EXPECT_LT(run.Draws, 1'000'000u);
    EXPECT_EQ(run.Counts, Sequential(0, run.Draws).Counts);
    EXPECT_EQ(run.EndState, Sequential(0, run.Draws).EndState);
}

} // namespace

namespace {

// Many bets at once: each bet's hits are those of a run for that bet alone, and the numbers
// and pairs those of any run, on one core or several, in small chunks that join often.
TEST(BetsTally, EachBetCountsAsItsOwnRun) {
    // The bets include repeated lines, where a drawn 7 scores three times in the third bet, and
    // lines such as 0, 50 and -3 that no draw can hit.
    const std::vector<std::vector<std::int32_t>> bets{{1, 2, 3, 4, 5, 6},
                                                      {7},
                                                      {7, 7, 7, 8, 8, 9},
                                                      {0, 50, -3, 49},
                                                      {}, // no line: every draw 0 hits
                                                      {49, 48, 47, 46, 45, 44},
                                                      {12, 12, 12, 12, 12, 12}};
    std::vector<HitTable> tables;
    for (const auto& bet : bets)
        tables.push_back(HitTableOf(bet));
    for (const unsigned workers : {1u, 3u}) {
        RunSettings settings;
        settings.Workers = workers;
        settings.ChunkSteps = 5000;
        const RunResult<BetsTally> all = RunDraws(17, 200000, BetsTally(tables), settings);
        ASSERT_EQ(all.Counts.Bets(), bets.size());
        for (std::size_t b = 0; b < bets.size(); ++b) {
            // The reference uses the default settings, so it is also split differently from the
            // run under test.
            const RunResult<DrawTally> one =
                RunDraws(17, 200000, DrawTally(tables[b]), RunSettings{});
            EXPECT_EQ(all.Counts.HitsOf(b), one.Counts.Hits()) << "bet " << b;
            // Numbers, pairs and successions do not depend on the bet, so one shared tally must
            // match the run of each bet.
            EXPECT_EQ(all.Counts.Shared().Numbers(), one.Counts.Numbers());
            EXPECT_EQ(all.Counts.Shared().Pairs(), one.Counts.Pairs());
            EXPECT_EQ(all.Counts.Shared().Successions(), one.Counts.Successions());
            EXPECT_EQ(all.EndState, one.EndState);
        }
    }
}

} // namespace

// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include "count/FullCycle.h"

#include "DrawsInOrder.h"
#include "EveryCombination.h"
#include "count/ExactOdds.h"
#include "engine/DrawRunner.h"
#include "engine/InterleavedWalk.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <thread>
#include <vector>

using namespace Numtools;

namespace {

// Checks the numbering of combinations, the counters kept per combination, the tally that fills
// them and the generator's whole cycle. The first test shows that the index is one-to-one, which
// the tally test relies on when it uses the index as a key. That test makes its draws once, one
// after the other, and holds each available lane path and chunk size to the same counts. The cycle
// test rebuilds the period from separate runs and closes it by hand, and is left out when
// LOTO_SANITIZE is defined.
const HitTable SixNumbers = HitTableOf(std::vector<std::int32_t>{1, 2, 3, 4, 5, 6});

TEST(CombinationIndex, NumbersEveryCombinationOnceInAnyOrder) {
    std::vector<bool> seen(AllCombinations, false);
    std::uint64_t count = 0;
    bool allNew = true;
    ForEveryCombination([&](const TDraw& draw) {
        const std::uint32_t index = CombinationIndex(draw);
        // The range has to be tested first, since indexing the vector is not checked. The return
        // ends only this visit; the walk goes on.
        if (index >= AllCombinations || seen[index]) {
            allNew = false;
            return;
        }
        seen[index] = true;
        ++count;
    });
    EXPECT_TRUE(allNew) << "an index out of range or given twice";
    // With no index repeated or out of range, as many new indices as there are places means that
    // every place is taken.
    EXPECT_EQ(count, AllCombinations);
    // The walk above gives numbers only in increasing order, so the same six in another order are
    // checked here.
    EXPECT_EQ(CombinationIndex({33, 14, 10, 43, 2, 1}), CombinationIndex({1, 2, 10, 14, 33, 43}));
}

// Counts past a byte's range carry exactly, from any number of workers at once, and are
// taken back through the carry as well.
TEST(CombinationCounts, CountsPastAByteExactly) {
    CombinationCounts counts;
    const auto expectSums = [&](std::uint64_t drawn, std::uint64_t most) {
        for (const unsigned workers : {1u, 4u}) {
            const CombinationSums sums = SumsOf(counts, workers);
            EXPECT_EQ(sums.Drawn, drawn) << workers << " workers";
            EXPECT_EQ(sums.Most, most) << workers << " workers";
        }
    };
    expectSums(0, 0);
    constexpr std::uint32_t Last = AllCombinations - 1;
    {
        std::vector<std::jthread> workers;
        for (int w = 0; w < 4; ++w) {
            workers.emplace_back([&counts] {
                for (int i = 0; i < 10'000; ++i)
                    counts.Add(Last);
            });
        }
    }
    EXPECT_EQ(counts.Count(Last), 40'000u);
    for (int i = 0; i < 256; ++i)
        counts.Add(7);
    EXPECT_EQ(counts.Count(7), 256u); // its byte reads 0
    counts.Remove(7);
    EXPECT_EQ(counts.Count(7), 255u);
    counts.Add(7);
    counts.Add(0);
    expectSums(3, 40'000);
    for (int i = 0; i < 40'000; ++i)
        counts.Remove(Last);
    EXPECT_EQ(counts.Count(Last), 0u);
    expectSums(2, 256);
}

// The pairs found from the table are those of its draws, for the first and the last
// combinations, counts past a byte and counts taken back.
TEST(CombinationCounts, PairsOfItsDraws) {
    CombinationCounts counts;
    DrawTally expected;
    RandomGenerator generator(99);
    const auto add = [&](const TDraw& draw, int times) {
        for (int i = 0; i < times; ++i) {
            counts.Add(CombinationIndex(draw));
            expected.Add(draw);
        }
    };
    for (int i = 0; i < 20'000; ++i)
        add(Draw(generator), 1);
    add({1, 2, 3, 4, 5, 6}, 3);
    add({44, 45, 46, 47, 48, 49}, 700);
    add({7, 19, 23, 31, 40, 41}, 256);
    counts.Remove(CombinationIndex({44, 45, 46, 47, 48, 49}));
    expected.Remove({44, 45, 46, 47, 48, 49});
    EXPECT_EQ(SumsOf(counts).Pairs, expected.Pairs());
    EXPECT_EQ(SumsOf(counts, 3).Pairs, expected.Pairs());
}

// Counts put into batches wait there until a region's batch fills or the table is settled,
// and are then all counted, on any number of workers, those taken back while they waited
// too.
TEST(CombinationCounts, CountsWhatWaitsInBatches) {
    constexpr std::uint32_t Last = AllCombinations - 1;
    // Region 0 fills its batch once and a half, the last region has a count taken back
    // before it goes in, and a count past a byte waits in two batches.
    const std::uint32_t fill = CombinationCounts::Batch::Capacity * 3 / 2;
    for (const unsigned workers : {1u, 3u}) {
        SCOPED_TRACE(std::to_string(workers) + " workers");
        CombinationCounts counts;
        CombinationCounts::Batch* first = counts.Borrow();
        CombinationCounts::Batch* second = counts.Borrow();
        ASSERT_TRUE(first && second);
        ASSERT_NE(first, second);
        for (std::uint32_t i = 0; i < fill; ++i)
            counts.Put(*first, i % 1000);
        counts.Put(*second, Last);
        counts.Remove(Last);
        for (int i = 0; i < 200; ++i) {
            counts.Put(*first, 70'000);
            counts.Put(*second, 70'000);
        }
        // Counts taken back through a batch, more than it holds, most of them before the
        // additions they take back reach the table.
        const std::uint32_t takenBack = CombinationCounts::Batch::TakenBackCapacity + 10;
        for (std::uint32_t i = 0; i < takenBack + 3; ++i)
            counts.Put(*first, 140'000);
        for (std::uint32_t i = 0; i < takenBack; ++i)
            counts.TakeBack(*second, 140'000);
        counts.GiveBack(first);
        counts.GiveBack(second);
        EXPECT_EQ(counts.Borrow(), second) << "a batch given back is lent again";
        counts.GiveBack(second);
        counts.Settle(workers);
        for (const std::uint32_t index : {0u, 499u, 999u})
            EXPECT_EQ(counts.Count(index), fill / 1000 + (index < fill % 1000)) << index;
        EXPECT_EQ(counts.Count(1000), 0u);
        EXPECT_EQ(counts.Count(Last), 0u);
        EXPECT_EQ(counts.Count(70'000), 400u);
        EXPECT_EQ(counts.Count(140'000), 3u);
        // The count taken back before its addition went below 0 and came back: no carry left.
        EXPECT_EQ(counts.Carries(),
                  (std::vector<std::pair<std::uint32_t, std::int64_t>>{{70'000, 1}}));
        EXPECT_EQ(SumsOf(counts).Drawn, 1002u);
    }
}

// On every path of the lanes, with chunks walked again and past the last draw.
TEST(CombinationTally, CountsEachCombinationOnAllCores) {
    std::map<std::uint32_t, std::uint64_t> expected;
    DrawsInOrder inOrder(SixNumbers);
    RandomGenerator generator;
    for (int i = 0; i < 200'000; ++i) {
        const TDraw draw = Draw(generator);
        ++expected[CombinationIndex(draw)];
        inOrder.Add(draw);
    }
    const DrawTally& expectedCounts = inOrder.Counts;
    std::vector<WalkPath> paths{WalkPath::OneChain, WalkPath::Interleaved};
    for (const WalkPath path : {WalkPath::Avx2, WalkPath::Avx512}) {
        if (PathAvailable(path))
            paths.push_back(path);
    }
    for (const WalkPath path : paths) {
        ASSERT_TRUE(SetWalkPath(path));
        for (const std::uint64_t chunkSteps : {1000u, 200'000u}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(path)) + ", chunks of " +
                         std::to_string(chunkSteps));
            CombinationCounts table;
            RunSettings settings;
            settings.Workers = 4;
            settings.ChunkSteps = chunkSteps;
            settings.MergeDraws = 3;
            const RunResult<CombinationTally> run =
                RunDraws(0, 200'000, CombinationTally(SixNumbers, table), settings);
            table.Settle();
            // The pairs come from the table.
            const DrawTally& counts = run.Counts.Counts();
            const CombinationSums sums = SumsOf(table, 4);
            EXPECT_EQ(sums.Pairs, expectedCounts.Pairs());
            EXPECT_EQ(DrawTally(SixNumbers, counts.Hits(), counts.Numbers(), expectedCounts.Pairs(),
                                counts.Successions()),
                      expectedCounts);
            EXPECT_EQ(sums.Drawn, expected.size());
            for (const auto& [index, count] : expected)
                EXPECT_EQ(table.Count(index), count) << index;
        }
    }
    SetWalkPath(WalkPath::Best);
}

#ifndef LOTO_SANITIZE
// The whole cycle from state 0, checked with plain runs: the state after CycleStart draws
// comes back after FirstRepeatAfter draws, and not one draw earlier.
TEST(FullCycle, RepeatsWhereTheStatesRepeat) {
    RunSettings settings;
    settings.Workers = std::max(1u, std::thread::hardware_concurrency());
    const FullCycle cycle = RunFullCycle(0, SixNumbers, settings);
    ASSERT_TRUE(cycle.Complete);
    const CycleFacts& facts = cycle.Facts;
    EXPECT_EQ(facts.FirstRepeatAfter, 678'387'915u);
    EXPECT_EQ(facts.CycleStart, 15u);
    EXPECT_EQ(facts.Period, facts.FirstRepeatAfter - facts.CycleStart);
    EXPECT_EQ(facts.CombinationsDrawn, AllCombinations);
    EXPECT_GT(facts.MostDrawn, 48u);
    EXPECT_EQ(cycle.PeriodCounts.Draws(), facts.Period);

    const auto stateAfter = [&](std::uint32_t state, std::uint64_t draws) {
        return RunDraws(state, draws, DrawTally(SixNumbers), settings).EndState;
    };
    const std::uint32_t cycleStart = stateAfter(0, facts.CycleStart);
    const std::uint32_t beforeStart = stateAfter(0, facts.CycleStart - 1);
    const RunResult<DrawTally> period =
        RunDraws(cycleStart, facts.Period - 1, DrawTally(SixNumbers), settings);
    EXPECT_NE(period.EndState, beforeStart);
    RandomGenerator last(period.EndState), first(cycleStart);
    const TDraw lastDraw = Draw(last);
    EXPECT_EQ(last.State(), cycleStart);
    EXPECT_EQ(cycle.EndState, cycleStart);
    // The period's successions go round: its last draw is followed by its first.
    DrawTally counts = period.Counts;
    counts.Add(lastDraw);
    counts.AddSuccession(*period.LastDraw, lastDraw);
    counts.AddSuccession(lastDraw, Draw(first));
    EXPECT_EQ(counts.Successions(), cycle.PeriodCounts.Successions());
    EXPECT_EQ(counts, cycle.PeriodCounts);
}
#endif

} // namespace

// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include "FullCycle.h"

#include "DrawRunner.h"
#include "EveryCombination.h"
#include "ExactOdds.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <thread>
#include <vector>

using namespace Numtools;

namespace {

const HitTable SixNumbers = HitTableOf(std::vector<std::int32_t>{1, 2, 3, 4, 5, 6});

TEST(CombinationIndex, NumbersEveryCombinationOnceInAnyOrder) {
    std::vector<bool> seen(AllCombinations, false);
    std::uint64_t count = 0;
    bool allNew = true;
    ForEveryCombination([&](const TDraw& draw) {
        const std::uint32_t index = CombinationIndex(draw);
        if (index >= AllCombinations || seen[index]) {
            allNew = false;
            return;
        }
        seen[index] = true;
        ++count;
    });
    EXPECT_TRUE(allNew) << "an index out of range or given twice";
    EXPECT_EQ(count, AllCombinations);
    EXPECT_EQ(CombinationIndex({33, 14, 10, 43, 2, 1}), CombinationIndex({1, 2, 10, 14, 33, 43}));
}

TEST(CombinationTally, CountsEachCombinationOnAllCores) {
    std::vector<std::uint32_t> table(AllCombinations, 0);
    RunSettings settings;
    settings.Workers = 4;
    settings.ChunkSteps = 1000; // many chunks, some walked again, some past the last draw
    settings.MergeDraws = 3;
    const RunResult<CombinationTally> run =
        RunDraws(0, 200'000, CombinationTally(SixNumbers, table), settings);
    std::map<std::uint32_t, std::uint32_t> expected;
    RandomGenerator generator;
    for (int i = 0; i < 200'000; ++i)
        ++expected[CombinationIndex(Draw(generator))];
    std::map<std::uint32_t, std::uint32_t> counted;
    for (std::uint32_t index = 0; index < AllCombinations; ++index) {
        if (table[index] != 0)
            counted[index] = table[index];
    }
    EXPECT_EQ(counted, expected);
    EXPECT_EQ(run.Counts.Counts().Draws(), 200'000u);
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
    RandomGenerator last(period.EndState);
    DrawTally counts = period.Counts;
    counts.Add(Draw(last));
    EXPECT_EQ(last.State(), cycleStart);
    EXPECT_EQ(cycle.EndState, cycleStart);
    EXPECT_EQ(counts, cycle.PeriodCounts);
}
#endif

} // namespace

// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include "count/CombinationCounts.h"
#include "count/CycleFacts.h"
#include "engine/DrawRunner.h"
#include "engine/DrawTally.h"
#include "engine/InterleavedWalk.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// The index of a draw's combination among all AllCombinations, whatever the order of its
// numbers: its rank in colexicographic order.
std::uint32_t CombinationIndex(const TDraw& draw) noexcept;
// The same for the six lowest bits set in `numbers`, bit n - 1 for the number n.
std::uint32_t CombinationIndexOf(std::uint64_t numbers) noexcept;

// What the settled counts of a table add up to, found on `workers` threads.
struct CombinationSums {
    // How often each pair was drawn, from the counts of the combinations that hold it.
    std::array<std::uint64_t, PairCount> Pairs{};
    std::uint64_t Drawn = 0; // the combinations drawn at least once
    std::uint64_t Most = 0;  // the most times any one was drawn
};
CombinationSums SumsOf(const CombinationCounts& table, unsigned workers = 1);

// A DrawTally that also counts each combination, in a table shared by all workers; the pairs
// are not counted draw by draw but found from the table at the end (SumsOf), where they cost
// some 21 additions a combination instead of 15 a draw. Long stretches go through the
// interleaved lanes, whose draws wait in a batch of the table's (CombinationCounts::Borrow)
// while the stretch is walked; draws counted one by one go straight into the table. The
// table is to be settled before it is read.
class CombinationTally {
public:
    static constexpr bool SharedCounts = true;

    CombinationTally(const HitTable& hits, CombinationCounts& table) noexcept
        : FCounts(hits)
        , FTable(&table) {}

    void Add(const TDraw& draw, const TDraw& next) noexcept;
    void Remove(const TDraw& draw, const TDraw& next) noexcept;
    void RemoveSuccession(const TDraw& before, const TDraw& after) noexcept {
        FCounts.RemoveSuccession(before, after);
    }
    CombinationTally& operator+=(const CombinationTally& other) noexcept {
        FCounts += other.FCounts;
        return *this;
    }
    // The pairs only of the draws counted one by one.
    const DrawTally& Counts() const noexcept { return FCounts; }

    friend StepsWalked CountSteps(std::uint32_t state, std::uint64_t length,
                                  CombinationTally& tally);

private:
    DrawTally FCounts;
    CombinationCounts* FTable;
};

// As CountSteps for a DrawTally, each draw also counted by its combination.
StepsWalked CountSteps(std::uint32_t state, std::uint64_t length, CombinationTally& tally);

// Everything the sequence of draws from `state` ever draws. The generator runs through its
// 2^32 states in one cycle, so the draws that start in the first 2^32 steps are all
// different; the first draw past them starts a few steps into the same states again, and
// its walk meets the first walk after a few draws. From there on the sequence repeats.
struct FullCycle {
    explicit FullCycle(const HitTable& hits)
        : PeriodCounts(hits) {}

    CycleFacts Facts; // time and memory are the caller's to fill in
    // The draws of one period; its successions go round the cycle, the period's last draw
    // followed by its first.
    DrawTally PeriodCounts;
    bool Complete = true; // false when stopped: PeriodCounts then holds the draws so far
    // The state after the draws counted: where the cycle starts again once complete.
    std::uint32_t EndState = 0;
};

FullCycle RunFullCycle(std::uint32_t state, const HitTable& hits, const RunSettings& settings);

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
#include <memory>
#include <optional>
#include <vector>

// The index of a draw's combination among all AllCombinations, whatever the order of its
// numbers: its rank in colexicographic order.
std::uint32_t CombinationIndex(const TDraw& draw) noexcept;
// The same for the six lowest bits set in `numbers`, bit n - 1 for the number n.
std::uint32_t CombinationIndexOf(std::uint64_t numbers) noexcept;

// How often each pair was drawn, from the counts of the combinations that hold it.
std::array<std::uint64_t, PairCount> PairsOf(const CombinationCounts& table);

// A DrawTally that also counts each combination, in a table shared by all workers; the pairs
// are not counted draw by draw but found from the table at the end (PairsOf), where they cost
// some 21 additions a combination instead of 15 a draw. The table is larger than the caches
// close to a core, so the counts wait in a bucket for each region of the table and go in a
// bucketful at a time; Flush (or the end of the tally) writes what waits. A copy starts with
// nothing waiting. Long stretches go through the interleaved lanes, which show it their draws.
class CombinationTally : private DrawSink {
public:
    static constexpr bool SharedCounts = true;

    CombinationTally(const HitTable& hits, CombinationCounts& table) noexcept
        : FCounts(hits)
        , FTable(&table) {}
    CombinationTally(const CombinationTally& other) noexcept
        : FCounts(other.FCounts)
        , FTable(other.FTable) {}
    CombinationTally& operator=(const CombinationTally& other) noexcept;
    ~CombinationTally() { Flush(); }

    void Add(const TDraw& draw, const TDraw& next) noexcept;
    void Remove(const TDraw& draw, const TDraw& next) noexcept;
    void RemoveSuccession(const TDraw& before, const TDraw& after) noexcept {
        FCounts.RemoveSuccession(before, after);
    }
    CombinationTally& operator+=(const CombinationTally& other) noexcept {
        FCounts += other.FCounts;
        return *this;
    }
    void Flush() noexcept;
    // The pairs only of the draws counted one by one.
    const DrawTally& Counts() const noexcept { return FCounts; }

    friend StepsWalked CountSteps(std::uint32_t state, std::uint64_t length,
                                  CombinationTally& tally);

private:
    // Counts a region's bucket holds: all buckets together, some 28 KB, stay near the core.
    static constexpr std::size_t BucketCounts = 128;
    struct Buckets {
        std::array<std::array<std::uint32_t, BucketCounts>, CombinationCounts::Regions> Waiting;
        std::array<std::size_t, CombinationCounts::Regions> Sizes{};
    };

    void Add(std::span<const std::uint64_t> words) override;
    void Remove(std::uint64_t word) override;
    // Inline in the loop over the lanes' words, its rare first call apart.
    void Count(std::uint32_t index) noexcept;
    [[gnu::noinline]] bool MakeBuckets() noexcept;

    DrawTally FCounts;
    CombinationCounts* FTable;
    // Made at the first count: most copies count nothing. Without memory for them, each count
    // goes straight to the table.
    std::unique_ptr<Buckets> FBuckets;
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

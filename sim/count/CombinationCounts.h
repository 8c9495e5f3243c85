// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include "count/ExactOdds.h"

#include <array>
#include <cstdint>
#include <mutex>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

// How often each of the AllCombinations combinations was drawn, counted by all workers at
// once. A byte each, so that the table (14 MB) stays in the processor's cache where 32-bit
// counts would not; a count that passes a byte's range carries into a side table, which the
// full cycle (some fifty draws a combination) never needs.
//
// The table is cut into regions of 2^18 counts, each with its own lock: a worker hands over
// many counts of one region at once (AddAll), which go in as plain additions into a part of
// the table that a core's own cache holds, where one atomic addition a count, anywhere in the
// table, costs several times as much.
class CombinationCounts {
public:
    static constexpr int RegionShift = 18;
    static constexpr std::size_t Regions = ((AllCombinations - 1) >> RegionShift) + 1;
    static constexpr std::size_t RegionOf(std::uint32_t index) noexcept {
        return index >> RegionShift;
    }

    CombinationCounts();

    void Add(std::uint32_t index) noexcept;
    // Adds one for each index, all of them in the region.
    void AddAll(std::size_t region, std::span<const std::uint32_t> indices) noexcept;
    // Takes back a count added before.
    void Remove(std::uint32_t index) noexcept;

    // Once every worker is done:
    std::uint64_t Count(std::uint32_t index) const;
    std::uint64_t CombinationsDrawn() const;
    std::uint64_t MostDrawn() const;
    // The counts modulo 256 by index, and the carries of those past a byte, in units of 256.
    std::span<const std::uint8_t> Bytes() const noexcept { return FBytes; }
    std::vector<std::pair<std::uint32_t, std::int64_t>> Carries() const;

private:
    // With the region's lock held.
    void Carry(std::uint32_t index, std::int64_t carried) noexcept;

    std::vector<std::uint8_t> FBytes;
    std::array<std::mutex, Regions> FRegionLocks;
    mutable std::mutex FCarriesLock;
    std::unordered_map<std::uint32_t, std::int64_t> FCarries; // in units of 256
};

// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <mutex>
#include <unordered_map>
#include <vector>

// How often each of the AllCombinations combinations was drawn, counted by all workers at
// once. A byte each, so that the table (14 MB) stays in the processor's cache where 32-bit
// counts would not; a count that passes a byte's range carries into a side table, which the
// full cycle (some fifty draws a combination) never needs.
class CombinationCounts {
public:
    CombinationCounts();

    void Add(std::uint32_t index) noexcept;
    // Takes back a count added before.
    void Remove(std::uint32_t index) noexcept;
    // Brings a count's place into the cache ahead of its use.
    void Prefetch(std::uint32_t index) const noexcept { __builtin_prefetch(&FBytes[index], 1); }

    // Once every worker is done:
    std::uint64_t Count(std::uint32_t index) const;
    std::uint64_t CombinationsDrawn() const;
    std::uint64_t MostDrawn() const;

private:
    std::vector<std::uint8_t> FBytes;
    mutable std::mutex FCarriesLock;
    std::unordered_map<std::uint32_t, std::int64_t> FCarries; // in units of 256
};

// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include "BetLines.h"

#include <array>
#include <cstdint>

// The 1,176 pairs of numbers 1 <= a < b <= 49, numbered 0..1175 in the order (1,2), (1,3),
// ... (1,49), (2,3), ... (48,49).
inline constexpr int PairCount = 49 * 48 / 2;

constexpr int PairIndex(int a, int b) noexcept {
    return (a - 1) * (98 - a) / 2 + (b - a - 1);
}

// PairIndex for any two distinct numbers 1..49 in either order, looked up.
inline constexpr auto PairTable = [] {
    std::array<std::array<std::uint16_t, 50>, 50> table{};
    for (int a = 1; a <= 49; ++a) {
        for (int b = a + 1; b <= 49; ++b)
            table[a][b] = table[b][a] = static_cast<std::uint16_t>(PairIndex(a, b));
    }
    return table;
}();

// The numbers 1..49 of a draw as bits 1..49.
constexpr std::uint64_t NumbersOf(const TDraw& draw) noexcept {
    std::uint64_t numbers = 0;
    for (const std::uint8_t number : draw)
        numbers |= std::uint64_t{1} << number;
    return numbers;
}

// The counts of a stretch of draws for one bet: how many draws gave each count of hits,
// how often each number 1..49 was drawn, how often each pair of numbers was drawn
// together, and how many numbers each draw shares with the one after it. Counting a draw is
// six table reads and fifteen pair counts.
//
// The runner counts every draw with the one after it, Add(draw, next), the run's last draw
// too; once the run ends, it takes that last succession back (RemoveSuccession), so that n
// draws count n - 1 successions.
class DrawTally {
public:
    explicit DrawTally(const HitTable& hits = {}) noexcept
        : FHitTable(hits) {}
    // Counts made before, by the same rules (a saved report's).
    DrawTally(const HitTable& table, const std::array<std::uint64_t, 7>& hits,
              const std::array<std::uint64_t, 50>& numbers,
              const std::array<std::uint64_t, PairCount>& pairs,
              const std::array<std::uint64_t, 7>& successions) noexcept
        : FHitTable(table)
        , FHits(hits)
        , FNumbers(numbers)
        , FPairs(pairs)
        , FSuccessions(successions) {}

    void Add(const TDraw& draw) noexcept { Count(draw, 1); }
    // Takes back a draw added before.
    void Remove(const TDraw& draw) noexcept { Count(draw, ~std::uint64_t{0}); }
    // One more pair of successive draws, by the numbers they share.
    void AddSuccession(const TDraw& before, const TDraw& after) noexcept {
        ++FSuccessions[Shared(before, after)];
    }
    void RemoveSuccession(const TDraw& before, const TDraw& after) noexcept {
        --FSuccessions[Shared(before, after)];
    }
    // A draw and its succession to the next one.
    void Add(const TDraw& draw, const TDraw& next) noexcept {
        Add(draw);
        AddSuccession(draw, next);
    }
    void Remove(const TDraw& draw, const TDraw& next) noexcept {
        Remove(draw);
        RemoveSuccession(draw, next);
    }

    DrawTally& operator+=(const DrawTally& other) noexcept {
        AddCounts(other.FHits, other.FNumbers, other.FPairs, other.FSuccessions);
        return *this;
    }

    // Adds the counts of draws counted elsewhere for the same bet.
    void AddCounts(const std::array<std::uint64_t, 7>& hits,
                   const std::array<std::uint64_t, 50>& numbers,
                   const std::array<std::uint64_t, PairCount>& pairs,
                   const std::array<std::uint64_t, 7>& successions) noexcept {
        for (std::size_t k = 0; k < FHits.size(); ++k)
            FHits[k] += hits[k];
        for (std::size_t n = 0; n < FNumbers.size(); ++n)
            FNumbers[n] += numbers[n];
        for (std::size_t p = 0; p < FPairs.size(); ++p)
            FPairs[p] += pairs[p];
        for (std::size_t k = 0; k < FSuccessions.size(); ++k)
            FSuccessions[k] += successions[k];
    }

    std::uint64_t Draws() const noexcept {
        std::uint64_t draws = 0;
        for (const std::uint64_t count : FHits)
            draws += count;
        return draws;
    }
    // Draws that gave k hits, k = 0..6.
    const std::array<std::uint64_t, 7>& Hits() const noexcept { return FHits; }
    // Draws that held the number n, n = 1..49 (index 0 unused).
    const std::array<std::uint64_t, 50>& Numbers() const noexcept { return FNumbers; }
    // Draws that held both numbers of a pair, by PairIndex.
    const std::array<std::uint64_t, PairCount>& Pairs() const noexcept { return FPairs; }
    // Pairs of successive draws that share k numbers, k = 0..6.
    const std::array<std::uint64_t, 7>& Successions() const noexcept { return FSuccessions; }
    const HitTable& Table() const noexcept { return FHitTable; }

    friend bool operator==(const DrawTally&, const DrawTally&) = default;

private:
    // Bit by bit: the baseline's std::popcount would call out.
    static std::size_t Shared(const TDraw& before, const TDraw& after) noexcept {
        const std::uint64_t numbers = NumbersOf(before);
        std::size_t shared = 0;
        for (const std::uint8_t number : after)
            shared += (numbers >> number) & 1;
        return shared;
    }

    // Adds one for the draw, or subtracts one through unsigned wrap-around.
    void Count(const TDraw& draw, std::uint64_t one) noexcept {
        FHits[HitsOf(FHitTable, draw)] += one;
        for (const std::uint8_t number : draw)
            FNumbers[number] += one;
        for (std::size_t i = 0; i < draw.size(); ++i) {
            for (std::size_t j = i + 1; j < draw.size(); ++j)
                FPairs[PairTable[draw[i]][draw[j]]] += one;
        }
    }

    HitTable FHitTable;
    std::array<std::uint64_t, 7> FHits{};
    std::array<std::uint64_t, 50> FNumbers{};
    std::array<std::uint64_t, PairCount> FPairs{};
    std::array<std::uint64_t, 7> FSuccessions{};
};

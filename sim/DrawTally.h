// SPDX-License-Identifier: MIT
#pragma once

#include "BetLines.h"

#include <array>
#include <cstdint>

// The counts of a stretch of draws for one bet: how many draws gave each count of hits,
// and how often each number 1..49 was drawn. Counting a draw is six table reads.
class DrawTally {
public:
    explicit DrawTally(const HitTable& hits = {}) noexcept
        : FHitTable(hits) {}

    void Add(const TDraw& draw) noexcept { Count(draw, 1); }
    // Takes back a draw added before.
    void Remove(const TDraw& draw) noexcept { Count(draw, ~std::uint64_t{0}); }

    DrawTally& operator+=(const DrawTally& other) noexcept {
        for (std::size_t k = 0; k < FHits.size(); ++k)
            FHits[k] += other.FHits[k];
        for (std::size_t n = 0; n < FNumbers.size(); ++n)
            FNumbers[n] += other.FNumbers[n];
        return *this;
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
    const HitTable& Table() const noexcept { return FHitTable; }

    friend bool operator==(const DrawTally&, const DrawTally&) = default;

private:
    // Adds one for the draw, or subtracts one through unsigned wrap-around.
    void Count(const TDraw& draw, std::uint64_t one) noexcept {
        FHits[HitsOf(FHitTable, draw)] += one;
        for (const std::uint8_t number : draw)
            FNumbers[number] += one;
    }

    HitTable FHitTable;
    std::array<std::uint64_t, 7> FHits{};
    std::array<std::uint64_t, 50> FNumbers{};
};

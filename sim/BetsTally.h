// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include "DrawTally.h"

#include <array>
#include <cstdint>
#include <vector>

// The counts of a stretch of draws for many bets at once: the numbers and pairs once, and
// for each bet how many draws gave each count of hits. The bets' hits of a draw are six rows
// of a table added together, the rows of the numbers drawn, a byte per bet.
class BetsTally {
public:
    explicit BetsTally(const std::vector<HitTable>& bets = {});

    void Add(const TDraw& draw) noexcept {
        FShared.Add(draw);
        CountHits(draw, 1);
    }
    // Takes back a draw added before.
    void Remove(const TDraw& draw) noexcept {
        FShared.Remove(draw);
        CountHits(draw, ~std::uint64_t{0});
    }
    BetsTally& operator+=(const BetsTally& other) noexcept;

    // The numbers and pairs; its hits count every draw as 0 hits.
    const DrawTally& Shared() const noexcept { return FShared; }
    std::size_t Bets() const noexcept { return FBets; }
    // Draws that gave k hits for the bet, k = 0..6.
    std::array<std::uint64_t, 7> HitsOf(std::size_t bet) const noexcept;

private:
    // Adds one for the draw, or subtracts one through unsigned wrap-around.
    void CountHits(const TDraw& draw, std::uint64_t one) noexcept;

    DrawTally FShared;
    std::size_t FBets;
    // Row n, bet b: FLines[n * FBets + b], the bet lines of b that hold n (row 0 unused).
    std::vector<std::uint8_t> FLines;
    std::vector<std::array<std::uint64_t, 7>> FHits;
};

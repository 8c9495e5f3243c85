// SPDX-License-Identifier: MIT
#pragma once

#include "DrawTally.h"

#include <array>
#include <cstdint>
#include <vector>

// The counts of a stretch of draws for many bets at once: the numbers and pairs once, and
// for each bet how many draws gave each count of hits. A bet's hits are a few popcounts of
// the drawn set: one for the numbers it holds, one more for those it holds on two lines, and
// so on, so that each bet costs a draw one or two instructions.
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
    std::size_t Bets() const noexcept { return FDepth.size(); }
    // Draws that gave k hits for the bet, k = 0..6.
    std::array<std::uint64_t, 7> HitsOf(std::size_t bet) const noexcept;

private:
    // Adds one for the draw, or subtracts one through unsigned wrap-around.
    void CountHits(const TDraw& draw, std::uint64_t one) noexcept;

    DrawTally FShared;
    // Per bet, six sets of numbers as bit masks (bit n for the number n): those on at least
    // one line, at least two lines, ... Only the first FDepth are used.
    std::vector<std::array<std::uint64_t, 6>> FMasks;
    std::vector<std::uint8_t> FDepth;
    std::vector<std::array<std::uint64_t, 7>> FHits;
};

// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include "DrawTally.h"
#include "InterleavedWalk.h"

#include <array>
#include <cstdint>
#include <vector>

// The counts of a stretch of draws for many bets at once: the numbers and pairs once, and
// for each bet how many draws gave each count of hits. The bets' hits of a draw are six rows
// of a table added together, the rows of the numbers drawn, a byte per bet. Long stretches go
// through the interleaved lanes, which show it their draws.
class BetsTally : private DrawSink {
public:
    explicit BetsTally(const std::vector<HitTable>& bets = {});

    // A draw, and the draw after it for the counts of successive draws.
    void Add(const TDraw& draw, const TDraw& next) noexcept {
        FShared.Add(draw, next);
        CountHits(draw, 1);
    }
    // Takes back a draw added before.
    void Remove(const TDraw& draw, const TDraw& next) noexcept {
        FShared.Remove(draw, next);
        CountHits(draw, ~std::uint64_t{0});
    }
    void RemoveSuccession(const TDraw& before, const TDraw& after) noexcept {
        FShared.RemoveSuccession(before, after);
    }
    BetsTally& operator+=(const BetsTally& other) noexcept;

    friend StepsWalked CountSteps(std::uint32_t state, std::uint64_t length, BetsTally& tally);

    // The numbers, pairs and successions; its hits count every draw as 0 hits.
    const DrawTally& Shared() const noexcept { return FShared; }
    std::size_t Bets() const noexcept { return FBets; }
    // Draws that gave k hits for the bet, k = 0..6.
    std::array<std::uint64_t, 7> HitsOf(std::size_t bet) const noexcept;

private:
    void Add(std::span<const std::uint64_t> words) override;
    void Remove(std::uint64_t word) override;
    // Adds one for the draw, or subtracts one through unsigned wrap-around.
    void CountHits(const TDraw& draw, std::uint64_t one) noexcept;

    DrawTally FShared;
    std::size_t FBets;
    // Row n, bet b: FLines[n * FBets + b], the bet lines of b that hold n (row 0 unused).
    std::vector<std::uint8_t> FLines;
    std::vector<std::array<std::uint64_t, 7>> FHits;
};

// As CountSteps for a DrawTally, each draw also counted for every bet.
StepsWalked CountSteps(std::uint32_t state, std::uint64_t length, BetsTally& tally);

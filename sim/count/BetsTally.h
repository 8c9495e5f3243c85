// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include "engine/DrawTally.h"
#include "engine/InterleavedWalk.h"

#include <array>
#include <cstdint>
#include <vector>

// The counts of a stretch of draws for many bets at once: the numbers and pairs once, and
// for each bet how many draws gave each count of hits. The bets' hits of a draw are six rows
// of a table added together, the rows of the numbers drawn, a byte per bet; each count of hits
// then adds the bets that got it into a row of byte counters, sixteen bets at a time, which
// go into the totals every 255 draws. Long stretches go through the interleaved lanes, which
// show it their draws.
class BetsTally : private DrawSink {
public:
    explicit BetsTally(const std::vector<HitTable>& bets = {});

    // A draw, and the draw after it for the counts of successive draws.
    void Add(const TDraw& draw, const TDraw& next) noexcept {
        FShared.Add(draw, next);
        AddHits(NumbersOf(draw));
    }
    // Takes back a draw added before.
    void Remove(const TDraw& draw, const TDraw& next) noexcept {
        FShared.Remove(draw, next);
        RemoveHits(NumbersOf(draw));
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
    // The numbers drawn as bits 1..49, as NumbersOf gives them.
    void AddHits(std::uint64_t numbers) noexcept;
    // Rare (the runner's joins): subtracts one through unsigned wrap-around.
    void RemoveHits(std::uint64_t numbers) noexcept;
    void MoveRecentToTotals() noexcept;

    DrawTally FShared;
    std::size_t FBets;
    std::size_t FStride; // the bets rounded up to whole blocks of sixteen
    // Row n, bet b: FLines[n * FStride + b], the bet lines of b that hold n (row 0 unused).
    std::vector<std::uint8_t> FLines;
    // Row k, bet b: FRecent[k * FStride + b], draws added since FHits last took them that gave
    // b k hits.
    std::vector<std::uint8_t> FRecent;
    unsigned FRecentDraws = 0;
    std::vector<std::array<std::uint64_t, 7>> FHits;
};

// As CountSteps for a DrawTally, each draw also counted for every bet.
StepsWalked CountSteps(std::uint32_t state, std::uint64_t length, BetsTally& tally);

// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include "count/BetsTally.h"

#include <algorithm>
#include <bit>

namespace {

// Counts each bet's hits in two stages: AddHits raises byte counters for a draw, and
// MoveRecentToTotals empties them into 64-bit totals before a byte can overflow. Removals skip the
// bytes and lower the totals at once, so only the sum of both stages, as HitsOf gives it, is a
// bet's count. Numbers arrive as bits 1..49, so a bit's position is also its row in the table.
constexpr std::size_t Block = 16;
// A byte counter takes at most this many draws before they go into the totals.
constexpr unsigned MaxRecentDraws = 255;

} // namespace

// With 17 bets the stride is (17 + 15) / 16 * 16 = 32. The 15 spare columns stay 0 in the table,
// so whole blocks can be read and written there, and their counts never reach the totals.
BetsTally::BetsTally(const std::vector<HitTable>& bets)
    : FBets(bets.size())
    , FStride((bets.size() + Block - 1) / Block * Block)
    , FLines(50 * FStride)
    , FRecent(7 * FStride)
    , FHits(bets.size()) {
    for (std::size_t b = 0; b < bets.size(); ++b) {
        for (std::size_t number = 1; number <= 49; ++number)
            FLines[number * FStride + b] = bets[b][number];
    }
}

// Both sides must hold the same bets in the same order. Reading through HitsOf takes in the
// other's bytes without emptying them.
BetsTally& BetsTally::operator+=(const BetsTally& other) noexcept {
    FShared += other.FShared;
    for (std::size_t b = 0; b < FHits.size(); ++b) {
        const std::array<std::uint64_t, 7> hits = other.HitsOf(b);
        for (std::size_t k = 0; k < hits.size(); ++k)
            FHits[b][k] += hits[k];
    }
    return *this;
}

void BetsTally::Add(std::span<const std::uint64_t> words) {
    for (const std::uint64_t word : words) {
        // A zero word has no bit to find: countr_zero would give 64, past the table's 50 rows.
        if (word != 0)
            AddHits(DrawWord::Numbers(word) << 1);
    }
}

void BetsTally::Remove(std::uint64_t word) {
    RemoveHits(DrawWord::Numbers(word) << 1);
}

StepsWalked CountSteps(std::uint32_t state, std::uint64_t length, BetsTally& tally) {
    return CountSteps(state, length, tally.FShared, &tally);
}

std::array<std::uint64_t, 7> BetsTally::HitsOf(std::size_t bet) const noexcept {
    std::array<std::uint64_t, 7> hits = FHits[bet];
    for (std::size_t k = 0; k < hits.size(); ++k)
        hits[k] += FRecent[k * FStride + bet];
    return hits;
}

void BetsTally::AddHits(std::uint64_t numbers) noexcept {
    const std::uint8_t* rows[6];
    for (const std::uint8_t*& row : rows) {
        row = FLines.data() + static_cast<std::size_t>(std::countr_zero(numbers)) * FStride;
        // Clears the lowest bit, so the six rounds need six bits set.
        numbers &= numbers - 1;
    }
    // A block of bets at a time, its hits in a local array that the counters cannot alias, so
    // that the additions and comparisons go by whole vector registers.
    for (std::size_t first = 0; first < FStride; first += Block) {
        std::uint8_t hits[Block];
        for (std::size_t i = 0; i < Block; ++i)
            hits[i] = static_cast<std::uint8_t>(rows[0][first + i] + rows[1][first + i] +
                                                rows[2][first + i] + rows[3][first + i] +
                                                rows[4][first + i] + rows[5][first + i]);
#pragma GCC unroll 7
        for (std::uint8_t k = 0; k <= 6; ++k) {
            std::uint8_t* recent = FRecent.data() + k * FStride + first;
            for (std::size_t i = 0; i < Block; ++i)
                recent[i] = static_cast<std::uint8_t>(recent[i] + (hits[i] == k));
        }
    }
    // After 255 draws a byte can stand at 255; one more would wrap it to 0.
    if (++FRecentDraws == MaxRecentDraws)
        MoveRecentToTotals();
}

void BetsTally::RemoveHits(std::uint64_t numbers) noexcept {
    for (std::size_t b = 0; b < FBets; ++b) {
        unsigned hits = 0;
        for (std::uint64_t left = numbers; left != 0; left &= left - 1)
            hits += FLines[static_cast<std::size_t>(std::countr_zero(left)) * FStride + b];
        // The draw may still be in the bytes: a total of 0 then wraps to 2^64 - 1, and HitsOf adds
        // the byte's 1 to reach 0 again.
        --FHits[b][hits];
    }
}

void BetsTally::MoveRecentToTotals() noexcept {
    for (std::size_t b = 0; b < FBets; ++b) {
        for (std::size_t k = 0; k < 7; ++k)
            FHits[b][k] += FRecent[k * FStride + b];
    }
    std::fill(FRecent.begin(), FRecent.end(), std::uint8_t{0});
    FRecentDraws = 0;
}

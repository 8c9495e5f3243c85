// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include "BetsTally.h"

#include <algorithm>
#include <bit>

BetsTally::BetsTally(const std::vector<HitTable>& bets)
    : FBets(bets.size())
    , FLines(50 * bets.size())
    , FHits(bets.size()) {
    for (std::size_t b = 0; b < bets.size(); ++b) {
        for (std::size_t number = 1; number <= 49; ++number)
            FLines[number * FBets + b] = bets[b][number];
    }
}

BetsTally& BetsTally::operator+=(const BetsTally& other) noexcept {
    FShared += other.FShared;
    for (std::size_t b = 0; b < FHits.size(); ++b) {
        for (std::size_t k = 0; k < FHits[b].size(); ++k)
            FHits[b][k] += other.FHits[b][k];
    }
    return *this;
}

namespace {

// The numbers of a lane's word (bit n + 7 for the number n), in increasing order.
TDraw NumbersOfWord(std::uint64_t word) noexcept {
    TDraw draw{};
    std::uint64_t numbers = word >> DrawSink::NumbersShift;
    for (std::uint8_t& number : draw) {
        number = static_cast<std::uint8_t>(std::countr_zero(numbers) + 1);
        numbers &= numbers - 1;
    }
    return draw;
}

} // namespace

void BetsTally::Add(std::span<const std::uint64_t> words) {
    for (const std::uint64_t word : words) {
        if (word != 0)
            CountHits(NumbersOfWord(word), 1);
    }
}

void BetsTally::Remove(std::uint64_t word) {
    CountHits(NumbersOfWord(word), ~std::uint64_t{0});
}

// The tally is also the sink that is shown the draws; DrawSink is a private base, so this
// conversion needs the friend declaration.
StepsWalked CountSteps(std::uint32_t state, std::uint64_t length, BetsTally& tally) {
    return CountSteps(state, length, tally.FShared, &tally);
}

std::array<std::uint64_t, 7> BetsTally::HitsOf(std::size_t bet) const noexcept {
    return FHits[bet];
}

void BetsTally::CountHits(const TDraw& draw, std::uint64_t one) noexcept {
    // The hits of a block of bets first, six rows of bytes added into a local array that the
    // counters cannot alias, so that the additions go by whole vector registers.
    constexpr std::size_t Block = 64;
    std::array<std::uint8_t, Block> hits;
    for (std::size_t first = 0; first < FBets; first += Block) {
        const std::size_t count = std::min(Block, FBets - first);
        const std::uint8_t* rows[6];
        for (std::size_t k = 0; k < 6; ++k)
            rows[k] = FLines.data() + draw[k] * FBets + first;
        for (std::size_t i = 0; i < count; ++i)
            hits[i] = static_cast<std::uint8_t>(rows[0][i] + rows[1][i] + rows[2][i] + rows[3][i] +
                                                rows[4][i] + rows[5][i]);
        for (std::size_t i = 0; i < count; ++i)
            FHits[first + i][hits[i]] += one;
    }
}

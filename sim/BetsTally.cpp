// SPDX-License-Identifier: MIT
#include "BetsTally.h"

#include <algorithm>
#include <bit>

BetsTally::BetsTally(const std::vector<HitTable>& bets)
    : FMasks(bets.size())
    , FDepth(bets.size())
    , FHits(bets.size()) {
    for (std::size_t b = 0; b < bets.size(); ++b) {
        for (int number = 1; number <= 49; ++number) {
            const std::uint8_t lines = bets[b][static_cast<std::size_t>(number)];
            for (std::uint8_t k = 0; k < lines; ++k)
                FMasks[b][k] |= std::uint64_t{1} << number;
            FDepth[b] = std::max(FDepth[b], lines);
        }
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

std::array<std::uint64_t, 7> BetsTally::HitsOf(std::size_t bet) const noexcept {
    return FHits[bet];
}

void BetsTally::CountHits(const TDraw& draw, std::uint64_t one) noexcept {
    std::uint64_t drawn = 0;
    for (const std::uint8_t number : draw)
        drawn |= std::uint64_t{1} << number;
    for (std::size_t b = 0; b < FDepth.size(); ++b) {
        int hits = 0;
        for (std::uint8_t k = 0; k < FDepth[b]; ++k)
            hits += std::popcount(drawn & FMasks[b][k]);
        FHits[b][static_cast<std::size_t>(hits)] += one;
    }
}

// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include "count/ExactOdds.h"

#include "BetLines.h"

#include <cstddef>

namespace {

constexpr std::uint64_t Choose(std::uint64_t n, std::uint64_t k) {
    if (k > n)
        return 0;
    std::uint64_t result = 1;
    for (std::uint64_t i = 1; i <= k; ++i)
        result = result * (n - k + i) / i;
    return result;
}

} // namespace

std::vector<std::uint64_t> ExactOdds(std::span<const std::int32_t> bet) {
    // The distinct numbers in 1..49 that the bet holds, with how many lines hold each.
    const HitTable table = HitTableOf(bet);
    std::vector<std::uint8_t> weights;
    for (const std::uint8_t lines : table) {
        if (lines != 0)
            weights.push_back(lines);
    }
    // A draw holds some subset of those numbers and the rest of its six numbers among the
    // other 49 - m; every subset of size s accounts for C(49 - m, 6 - s) draws.
    const std::size_t m = weights.size();
    std::vector<std::uint64_t> odds(bet.size() + 1, 0);
    for (std::uint32_t subset = 0; subset < (1u << m); ++subset) {
        std::uint64_t size = 0, hits = 0;
        for (std::size_t i = 0; i < m; ++i) {
            if (subset & (1u << i)) {
                ++size;
                hits += weights[i];
            }
        }
        odds[hits] += Choose(49 - m, 6 - size);
    }
    return odds;
}

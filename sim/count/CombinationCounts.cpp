// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include "count/CombinationCounts.h"

#include "count/ExactOdds.h"

#include <algorithm>

CombinationCounts::CombinationCounts()
    : FBytes(AllCombinations, 0) {}

void CombinationCounts::Add(std::uint32_t index) noexcept {
    AddAll(RegionOf(index), {&index, 1});
}

void CombinationCounts::AddAll(std::size_t region,
                               std::span<const std::uint32_t> indices) noexcept {
    const std::lock_guard lock(FRegionLocks[region]);
    for (const std::uint32_t index : indices) {
        if (++FBytes[index] == 0)
            Carry(index, 1);
    }
}

void CombinationCounts::Remove(std::uint32_t index) noexcept {
    const std::lock_guard lock(FRegionLocks[RegionOf(index)]);
    if (FBytes[index]-- == 0)
        Carry(index, -1);
}

void CombinationCounts::Carry(std::uint32_t index, std::int64_t carried) noexcept {
    const std::lock_guard lock(FCarriesLock);
    FCarries[index] += carried;
}

std::uint64_t CombinationCounts::Count(std::uint32_t index) const {
    const std::lock_guard lock(FCarriesLock);
    const auto carry = FCarries.find(index);
    const std::int64_t carried = carry == FCarries.end() ? 0 : carry->second;
    return static_cast<std::uint64_t>(FBytes[index] + 256 * carried);
}

std::uint64_t CombinationCounts::CombinationsDrawn() const {
    auto drawn = static_cast<std::uint64_t>(
        std::count_if(FBytes.begin(), FBytes.end(), [](std::uint8_t n) { return n != 0; }));
    const std::lock_guard lock(FCarriesLock);
    for (const auto& [index, carried] : FCarries) {
        if (FBytes[index] == 0 && carried != 0)
            ++drawn;
    }
    return drawn;
}

std::uint64_t CombinationCounts::MostDrawn() const {
    std::uint64_t most = FBytes.empty() ? 0 : *std::max_element(FBytes.begin(), FBytes.end());
    const std::lock_guard lock(FCarriesLock);
    for (const auto& [index, carried] : FCarries)
        most = std::max(most, static_cast<std::uint64_t>(FBytes[index] + 256 * carried));
    return most;
}

std::vector<std::pair<std::uint32_t, std::int64_t>> CombinationCounts::Carries() const {
    const std::lock_guard lock(FCarriesLock);
    return {FCarries.begin(), FCarries.end()};
}

// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include "count/CombinationCounts.h"

#include "count/ExactOdds.h"
#include "count/InParallel.h"

#include <algorithm>
#include <new>

// Adds and takes back counts by combination index, straight into the table or through batches that
// workers borrow. Both ways end in a byte changed under its region's lock; a byte that wraps moves
// a carry up or down, so byte and carry together hold the count. A batch given back keeps what
// waits in it and may be lent again like that, so Settle has to run before the counts are read.
CombinationCounts::CombinationCounts()
    : FBytes(static_cast<std::uint8_t*>(std::calloc(AllCombinations, 1))) {
    if (!FBytes)
        throw std::bad_alloc();
    FBatches.reserve(MaxBatches);
    FIdle.reserve(MaxBatches);
}

void CombinationCounts::Add(std::uint32_t index) noexcept {
    const std::uint16_t offset = OffsetOf(index);
    AddAll(RegionOf(index), {&offset, 1});
}

void CombinationCounts::AddAll(std::size_t region,
                               std::span<const std::uint16_t> offsets) noexcept {
    const std::uint32_t start = static_cast<std::uint32_t>(region) << RegionShift;
    std::uint8_t* const bytes = FBytes.get() + start;
    const std::lock_guard lock(FRegionLocks[region]);
    // At a count a cache line or more, the whole region asked for at once comes as a stream,
    // where lines missed one by one in a random order would each be waited for.
    constexpr std::size_t Line = 64;
    // The last region is shorter: 13,983,816 counts less 213 * 65,536 leave 24,648, so the
    // prefetch has to stop there, and it pays from 385 offsets instead of 1,024.
    const std::size_t length = std::min(AllCombinations - start, std::size_t{1} << RegionShift);
    if (offsets.size() >= length / Line) {
        for (std::size_t at = 0; at < length; at += Line)
            __builtin_prefetch(bytes + at, 1);
    }
    for (const std::uint16_t offset : offsets) {
        // A byte at 255 wraps to 0 and carries 1, worth 256.
        if (++bytes[offset] == 0)
            Carry(start + offset, 1);
    }
}

CombinationCounts::Batch* CombinationCounts::Borrow() noexcept {
    const std::lock_guard lock(FBatchesLock);
    if (!FIdle.empty()) {
        Batch* const batch = FIdle.back();
        FIdle.pop_back();
        return batch;
    }
    if (FBatches.size() == MaxBatches)
        return nullptr;
    Batch* const batch = new (std::nothrow) Batch;
    if (batch)
        FBatches.emplace_back(batch);
    return batch;
}

void CombinationCounts::GiveBack(Batch* batch) noexcept {
    if (!batch)
        return;
    const std::lock_guard lock(FBatchesLock);
    // Must not throw here: the reserved room is enough as long as a batch is given back once for
    // each loan.
    FIdle.push_back(batch);
}

void CombinationCounts::Settle(unsigned workers) {
    const std::lock_guard lock(FBatchesLock);
    for (const auto& batch : FBatches)
        RemoveTakenBack(*batch);
    struct Nothing {};
    InParallel(
        Regions, workers, Nothing{},
        [&](Nothing&, std::uint64_t region) {
            for (const auto& batch : FBatches) {
                AddAll(region, batch->WaitingIn(region));
                // Emptied, so that a second Settle adds nothing twice. A region's job touches only
                // its own element of Next, which therefore needs no lock.
                batch->Next[region] = batch->Waiting[region].data();
            }
        },
        [](Nothing&, std::uint64_t) {});
}

void CombinationCounts::Remove(std::uint32_t index) noexcept {
    const std::lock_guard lock(FRegionLocks[RegionOf(index)]);
    RemoveLocked(index);
}

void CombinationCounts::RemoveLocked(std::uint32_t index) noexcept {
    // A byte at 0 becomes 255 with a carry of -1, and 255 - 256 = -1; the addition that comes
    // later wraps the byte back and cancels the carry.
    if (FBytes[index]-- == 0)
        Carry(index, -1);
}

void CombinationCounts::RemoveTakenBack(Batch& batch) noexcept {
    const std::span<std::uint32_t> indices(batch.TakenBack.data(), batch.TakenBackCount);
    // Sorting brings a region's indices together, so that its lock is taken once; duplicates stay,
    // one removal each.
    std::sort(indices.begin(), indices.end());
    for (auto first = indices.begin(); first != indices.end();) {
        const std::size_t region = RegionOf(*first);
        const auto last = std::find_if(
            first, indices.end(), [&](std::uint32_t index) { return RegionOf(index) != region; });
        const std::lock_guard lock(FRegionLocks[region]);
        for (; first != last; ++first)
            RemoveLocked(*first);
    }
    batch.TakenBackCount = 0;
}

void CombinationCounts::Carry(std::uint32_t index, std::int64_t carried) noexcept {
    auto& carries = FCarries[RegionOf(index)];
    const auto at = carries.try_emplace(index, 0).first;
    at->second += carried;
    if (at->second == 0)
        carries.erase(at);
}

std::uint64_t CombinationCounts::Count(std::uint32_t index) const {
    const std::size_t region = RegionOf(index);
    const std::lock_guard lock(FRegionLocks[region]);
    const auto carry = FCarries[region].find(index);
    const std::int64_t carried = carry == FCarries[region].end() ? 0 : carry->second;
    // A byte of 44 with a carry of 1 gives 44 + 256 = 300.
    return static_cast<std::uint64_t>(FBytes[index] + 256 * carried);
}

// Regions come in order, but the indices within one come in the map's order, unsorted.
std::vector<std::pair<std::uint32_t, std::int64_t>> CombinationCounts::Carries() const {
    std::vector<std::pair<std::uint32_t, std::int64_t>> all;
    for (std::size_t region = 0; region < Regions; ++region) {
        const std::lock_guard lock(FRegionLocks[region]);
        all.insert(all.end(), FCarries[region].begin(), FCarries[region].end());
    }
    return all;
}

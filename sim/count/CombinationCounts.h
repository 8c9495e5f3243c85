// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include "count/ExactOdds.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

// How often each of the AllCombinations combinations was drawn, counted by all workers at
// once. A byte each, so that the table (14 MB) stays in the processor's cache where 32-bit
// counts would not; a count that passes a byte's range carries into a side table, which the
// full cycle (some fifty draws a combination) never needs.
//
// The table is cut into regions of 2^16 counts (64 KB, which a core's second-level cache
// holds), each with its own lock. A count added anywhere in the table misses the caches near
// the core, and when other cores write the same part of the table, fetches its line from
// them: so a worker keeps its counts in a batch, by region, and hands a region's counts over
// when they are many times the region's cache lines (AddAll), each line then fetched once for
// several counts.
class CombinationCounts {
public:
    static constexpr int RegionShift = 16;
    static constexpr std::size_t Regions = ((AllCombinations - 1) >> RegionShift) + 1;
    static constexpr std::size_t RegionOf(std::uint32_t index) noexcept {
        return index >> RegionShift;
    }
    // Where the index lies in its region.
    static constexpr std::uint16_t OffsetOf(std::uint32_t index) noexcept {
        static_assert(RegionShift <= 16);
        return static_cast<std::uint16_t>(index & ((1u << RegionShift) - 1));
    }

    // One worker's counts waiting to go into the table: by region, each as its index less
    // the region's start. Some 3.5 MB.
    struct Batch {
        // Eight counts for each of a region's 1,024 cache lines.
        static constexpr std::size_t Capacity = 8192;
        // A region's counts, aligned to their size, so that a region is full when the place
        // for its next count is aligned too.
        static constexpr std::size_t RegionBytes = Capacity * sizeof(std::uint16_t);

        Batch() noexcept {
            for (std::size_t region = 0; region < Regions; ++region)
                Next[region] = Waiting[region].data();
        }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        std::span<const std::uint16_t> WaitingIn(std::size_t region) const noexcept {
            return {Waiting[region].data(), Next[region]};
        }

        // Counts taken back, by index, until there are as many: the lanes' joins take back a
        // few draws each, which would otherwise each lock their region. Some 16 KB.
        static constexpr std::size_t TakenBackCapacity = 4096;

        alignas(RegionBytes) std::array<std::array<std::uint16_t, Capacity>, Regions> Waiting;
        std::array<std::uint16_t*, Regions> Next; // where each region's next count goes
        std::array<std::uint32_t, TakenBackCapacity> TakenBack;
        std::size_t TakenBackCount = 0;
    };
    // Batches lent at once, at most: one for each worker counting at a time.
    static constexpr std::size_t MaxBatches = 64;

    CombinationCounts();

    void Add(std::uint32_t index) noexcept;
    // Adds one for each index, given less the region's start.
    void AddAll(std::size_t region, std::span<const std::uint16_t> offsets) noexcept;
    // Takes back a count added before, or one still waiting in a batch.
    void Remove(std::uint32_t index) noexcept;

    // A batch for one worker to count into with Put, and to give back when done; its counts
    // wait until it fills or the table is settled. Null without memory or past MaxBatches:
    // the counts then go straight in.
    Batch* Borrow() noexcept;
    void GiveBack(Batch* batch) noexcept;
    void Put(Batch& batch, std::uint32_t index) noexcept {
        const std::size_t region = RegionOf(index);
        std::uint16_t*& next = batch.Next[region];
        *next++ = OffsetOf(index);
        if (reinterpret_cast<std::uintptr_t>(next) % Batch::RegionBytes == 0) {
            AddAll(region, batch.Waiting[region]);
            next = batch.Waiting[region].data();
        }
    }
    // Takes back a count added before, or one still waiting, once the batch holds
    // TakenBackCapacity of them or the table is settled.
    void TakeBack(Batch& batch, std::uint32_t index) noexcept {
        batch.TakenBack[batch.TakenBackCount++] = index;
        if (batch.TakenBackCount == Batch::TakenBackCapacity)
            RemoveTakenBack(batch);
    }
    // Once every worker is done and has given its batch back: adds what waits in them, on
    // `workers` threads. The reads below see the counts settled.
    void Settle(unsigned workers = 1);

    std::uint64_t Count(std::uint32_t index) const;
    // The counts modulo 256 by index, and the carries of those past a byte, in units of 256.
    std::span<const std::uint8_t> Bytes() const noexcept { return {FBytes.get(), AllCombinations}; }
    std::vector<std::pair<std::uint32_t, std::int64_t>> Carries() const;

private:
    // The batch's counts taken back, each region's under one hold of its lock.
    void RemoveTakenBack(Batch& batch) noexcept;
    // With the region's lock held.
    void RemoveLocked(std::uint32_t index) noexcept;
    // With the region's lock held.
    void Carry(std::uint32_t index, std::int64_t carried) noexcept;

    struct Free {
        void operator()(std::uint8_t* bytes) const noexcept { std::free(bytes); }
    };
    // From calloc: pages the system gives zeroed as the workers first touch them, where
    // zeroing 14 MB here would hold up the start.
    std::unique_ptr<std::uint8_t[], Free> FBytes;
    mutable std::array<std::mutex, Regions> FRegionLocks;
    // By region, under its lock, in units of 256, none 0. A count taken back before its
    // addition has reached the table passes below 0 for a while: such carries come and go by
    // the thousand, and one lock for them all held the workers up.
    std::array<std::unordered_map<std::uint32_t, std::int64_t>, Regions> FCarries;
    std::mutex FBatchesLock;
    std::vector<std::unique_ptr<Batch>> FBatches; // room for MaxBatches, so that none throws
    std::vector<Batch*> FIdle;
};

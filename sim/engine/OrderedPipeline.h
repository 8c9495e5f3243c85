// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

// Jobs 0 .. count - 1 done on worker threads, a few ahead of the caller that takes their
// results in order and no more, so that memory stays the same however many jobs: job i's
// result lives in slot i modulo the window until it is released. With one worker, the jobs
// are done on the caller's thread as they are asked for. A fault on a worker (no memory)
// stops the others and is raised again by Done. `Job` is called as job(slot, i) and fills the
// slot; it knows nothing of threads.
template <class Slot, class Job>
class OrderedPipeline {
public:
    // Jobs each worker may do ahead of the caller: enough that the others go on while one
    // worker is held up (a busy machine takes a core away for a few milliseconds), few
    // enough that the slots stay small.
    static constexpr unsigned AheadPerWorker = 16;

    OrderedPipeline(std::uint64_t count, unsigned workers, const Slot& empty, Job job,
                    const std::atomic<bool>* stop)
        : FCount(count)
        , FJob(std::move(job))
        , FStop(stop)
        , FWorkers(static_cast<unsigned>(std::min<std::uint64_t>(workers, count)))
        , FSlots(FWorkers > 1 ? std::uint64_t{FWorkers} * AheadPerWorker : 1, empty)
        , FDone(FSlots.size(), false) {
        if (FWorkers <= 1)
            return;
        try {
            FThreads.reserve(FWorkers);
            for (unsigned i = 0; i < FWorkers; ++i)
                FThreads.emplace_back([this] { Work(); });
        } catch (...) {
            Abort();
            throw;
        }
    }
    OrderedPipeline(const OrderedPipeline&) = delete;
    OrderedPipeline& operator=(const OrderedPipeline&) = delete;
    ~OrderedPipeline() { Abort(); }

    // Job i's slot, done (wholly, or up to a stop), asked for in order from 0; nullptr when
    // a stop came before any worker took it.
    Slot* Done(std::uint64_t i) {
        const std::size_t at = i % FSlots.size();
        if (FThreads.empty()) {
            if (Stopping())
                return nullptr;
            FJob(FSlots[at], i);
            FDone[at] = true;
            FNext = i + 1;
            return &FSlots[at];
        }
        std::unique_lock lock(FMutex);
        FChanged.wait(lock,
                      [&] { return FFault || FDone[at] || (i >= FNext && FIdle == FWorkers); });
        if (FFault)
            std::rethrow_exception(FFault);
        return FDone[at] ? &FSlots[at] : nullptr;
    }

    // Job i's result is taken: its slot may hold another.
    void Release(std::uint64_t i) {
        {
            const std::lock_guard lock(FMutex);
            FDone[i % FSlots.size()] = false;
            FReleased = i + 1;
        }
        FChanged.notify_all();
    }

    // Lets the workers go, then calls use(slot, i) on each job done from `first` on whose
    // result was not taken.
    template <class Use>
    void ForEachLeftFrom(std::uint64_t first, Use use) {
        Abort();
        for (std::uint64_t i = first; i < FNext; ++i) {
            if (FDone[i % FSlots.size()])
                use(FSlots[i % FSlots.size()], i);
        }
    }

private:
    bool Stopping() const { return FStop && FStop->load(std::memory_order_relaxed); }

    void Work() {
        std::unique_lock lock(FMutex);
        for (;;) {
            FChanged.wait(lock, [&] {
                return FAborted || Stopping() || FNext >= FCount ||
                       FNext < FReleased + FSlots.size();
            });
            if (FAborted || Stopping() || FNext >= FCount)
                break;
            const std::uint64_t i = FNext++;
            lock.unlock();
            std::exception_ptr fault;
            try {
                FJob(FSlots[i % FSlots.size()], i);
            } catch (...) {
                fault = std::current_exception();
            }
            lock.lock();
            if (fault) {
                FFault = fault;
                FAborted = true;
            }
            FDone[i % FSlots.size()] = !fault;
            FChanged.notify_all();
        }
        ++FIdle;
        FChanged.notify_all();
    }

    // Lets the workers go and waits for them.
    void Abort() {
        {
            const std::lock_guard lock(FMutex);
            FAborted = true;
        }
        FChanged.notify_all();
        FThreads.clear();
    }

    std::uint64_t FCount;
    Job FJob;
    const std::atomic<bool>* FStop;
    unsigned FWorkers;
    std::vector<Slot> FSlots;
    std::mutex FMutex;
    std::condition_variable FChanged;
    std::vector<bool> FDone;     // by slot, under the mutex
    std::uint64_t FNext = 0;     // the next job a worker takes
    std::uint64_t FReleased = 0; // the jobs before it are taken
    unsigned FIdle = 0;          // workers that take no more jobs
    bool FAborted = false;
    std::exception_ptr FFault;
    std::vector<std::jthread> FThreads; // last: they go first, while the rest is there
};

// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include "LottoDraw.h"
#include "engine/DrawChain.h"
#include "engine/InterleavedWalk.h"
#include "engine/OrderedPipeline.h"

#include <Numtools/Random.h>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

// Runs the window's draws from a given generator state and counts them on any number of
// cores, with exactly the counts one core gets.
//
// The generator's steps are cut into chunks, one worker walks each. A chunk holds the draws
// that start inside it, but where its first draw starts depends on where the previous
// chunk's last draw ends: a few steps past the chunk's start. So a worker walks from the
// chunk's first position (its main walk) and also from each of the next few positions
// until that walk meets the main walk; from there on both are the same draws. Joining the
// chunks in order then needs no draw again: the true entry's walk is the main walk with its
// first few draws exchanged. An entry whose walk has not met the main walk is walked again
// from the true entry, which only costs time.
//
// The steps of a run: its stretches (RunDraws, StretchLength), each cut into chunks
// (ChunkPlan); the chunks walked on the workers a few ahead of the join (OrderedPipeline, a
// thread pipeline that knows nothing of draws, calling WalkChunk, the per-chunk counting, for
// one chunk at a time); and the join in order (JoinChunk).
//
// What the runner counts draws into: a copy starts each chunk, and the chunks' copies are
// added up in order. Add(draw, next) counts a draw with the draw after it (for the counts of
// successive draws); Remove(draw, next) takes back one added. Every draw is added with the
// draw after it, the run's last draw too; a tally that counts successions also has
// RemoveSuccession(last, next), called once the run is over, so that a run of n draws counts
// n - 1 of them. A tally whose counts live outside it (SharedCounts) has the draws of the
// chunks that are not joined taken back.
template <class T>
concept DrawCounter = std::copyable<T> && requires(T tally, const T& other, const TDraw& draw) {
    tally.Add(draw, draw);
    tally.Remove(draw, draw);
    tally += other;
};

struct RunSettings {
    unsigned Workers = 1;
    // Generator steps per chunk; 0 chooses from the length of the run.
    std::uint64_t ChunkSteps = 0;
    // Entries tried per chunk: its first position and the next ones.
    unsigned Entries = 16;
    // Draws an entry's walk may take to meet the main walk; most meet within a hundred.
    unsigned MergeDraws = 1024;
    // Set (from a signal handler) to stop soon: the run then ends after a prefix of chunks.
    const std::atomic<bool>* Stop = nullptr;
    // Generator steps walked so far, for a progress display.
    std::atomic<std::uint64_t>* StepsDone = nullptr;
};

// Draws counted: by a run, or by one stretch of it.
template <DrawCounter Tally>
struct Counted {
    explicit Counted(Tally counts)
        : Counts(std::move(counts)) {}

    Tally Counts;
    std::uint64_t Draws = 0;
    // False when stopped: the counts are those of the first Draws draws.
    bool Complete = true;
};

template <DrawCounter Tally>
struct RunResult : Counted<Tally> {
    using Counted<Tally>::Counted;

    // The generator's state before the next draw, and the steps it took to get there.
    std::uint32_t EndState = 0;
    std::uint64_t EndSteps = 0;
    // The last draw counted; none when none was.
    std::optional<TDraw> LastDraw;
};

// Average generator steps per draw: the k-th number takes 49 / (49 - k) candidates.
inline constexpr double StepsPerDraw =
    49.0 / 49 + 49.0 / 48 + 49.0 / 47 + 49.0 / 46 + 49.0 / 45 + 49.0 / 44;

// The variance of the steps a draw takes: the k-th number's candidates are geometric with
// success 1 - k/49, of variance (k/49) / (1 - k/49)^2 = 49k / (49 - k)^2. About 0.36: a
// draw takes 6.33 steps, give or take 0.6.
inline constexpr double StepsPerDrawVariance = 49.0 * 1 / (48 * 48) + 49.0 * 2 / (47 * 47) +
                                               49.0 * 3 / (46 * 46) + 49.0 * 4 / (45 * 45) +
                                               49.0 * 5 / (44 * 44);

// The most draws one run takes. Their steps, about 6.33 * 10^18 give or take a few 10^9,
// and the margins of StretchLength stay well inside 64 bits (1.8 * 10^19), so every step
// count of the run is exact.
inline constexpr std::uint64_t MaxRunDraws = 1'000'000'000'000'000'000;

namespace DrawRunnerDetail {

// Steps for a stretch that holds the next `left` draws (at most MaxRunDraws). They take
// left * StepsPerDraw steps on average, give or take sigma = sqrt(left *
// StepsPerDrawVariance); six sigma either side is missed once in 10^9 runs, and a miss only
// costs one more stretch. A long run gets a stretch six sigma short of its draws, so that
// the cap of `left` draws almost never falls inside its long chunks (which would have one
// walked again on one core): the few thousand draws left then make a short stretch of small
// chunks. At 2^20 draws or fewer (a few milliseconds' walk) one stretch six sigma too long
// holds them all; 64 steps more, some ten draws, cover the first draw's entry into the
// stretch and the last draw's own steps, which the sigma of a few draws does not.
inline std::uint64_t StretchLength(std::uint64_t left) {
    const double mean = static_cast<double>(left) * StepsPerDraw;
    const double spread = 6 * std::sqrt(static_cast<double>(left) * StepsPerDrawVariance);
    return static_cast<std::uint64_t>(left > (1u << 20) ? mean - spread : mean + spread + 64);
}

inline constexpr std::uint64_t Unlimited = std::numeric_limits<std::uint64_t>::max();

struct WalkEnd {
    std::uint64_t Draws = 0;
    bool Stopped = false;
};

// Adds the chain's next draw to the tally (or takes it back), with the draw after it.
template <bool Remove, DrawCounter Tally>
void Apply(Tally& tally, DrawChain& chain) {
    const TDraw draw = chain.Take();
    if constexpr (Remove)
        tally.Remove(draw, chain.Next());
    else
        tally.Add(draw, chain.Next());
}

inline void Progress(std::atomic<std::uint64_t>* stepsDone, std::uint64_t steps) {
    if (stepsDone)
        stepsDone->fetch_add(steps, std::memory_order_relaxed);
}

// Draws from `steps` on while the draws start before `end`, at most `cap` of them, adding
// each to the tally (or taking it back). Draws go in blocks short enough to stay inside the
// chunk, so the position is found once per block, not once per draw.
template <bool Remove, DrawCounter Tally>
WalkEnd Walk(DrawChain& chain, std::uint32_t startSteps, std::uint64_t& steps, std::uint64_t end,
             std::uint64_t cap, Tally& tally, const std::atomic<bool>* stop = nullptr,
             std::atomic<std::uint64_t>* stepsDone = nullptr) {
    constexpr std::uint64_t MaxBlock = 1u << 16; // a stop request is seen within a moment
    constexpr std::uint64_t MinBlock = 16;
    std::uint64_t taken = 0;
    std::uint64_t divisor = 8; // a draw rarely takes more than 8 steps
    while (taken < cap && steps < end) {
        if (stop && stop->load(std::memory_order_relaxed))
            return {taken, true};
        // A tally that counts a stretch of steps itself (interleaved lanes) does, in pieces
        // that a stop request does not wait long for.
        if constexpr (!Remove && requires { CountSteps(chain.State(), end, tally); }) {
            if (cap == Unlimited) {
                const StepsWalked piece =
                    CountSteps(chain.State(), std::min(end - steps, MaxBlock * 16), tally);
                chain.Skip(piece.Exit);
                Progress(stepsDone, piece.Exit);
                steps += piece.Exit;
                taken += piece.Draws;
                continue;
            }
        }
        const std::uint64_t block = std::min({(end - steps) / divisor, cap - taken, MaxBlock});
        if (block >= MinBlock) {
            const DrawChain before = chain;
            for (std::uint64_t i = 0; i < block; ++i)
                Apply<Remove>(tally, chain);
            const std::uint64_t next = StepsSince(startSteps, chain);
            if (next < end) {
                Progress(stepsDone, next - steps);
                steps = next;
                taken += block;
                continue;
            }
            // Long draws: the block's last draws may start past the end. Take the block back
            // and go on in smaller ones.
            DrawChain replay = before;
            for (std::uint64_t i = 0; i < block; ++i)
                Apply<!Remove>(tally, replay);
            chain = before;
            divisor *= 2;
            continue;
        }
        Apply<Remove>(tally, chain);
        ++taken;
        const std::uint64_t next = StepsSince(startSteps, chain);
        Progress(stepsDone, next - steps);
        steps = next;
    }
    return {taken, false};
}

template <DrawCounter Tally>
struct Chunk {
    explicit Chunk(const Tally& empty)
        : Main(empty) {}

    // Where the walk from one entry meets the main walk: after MainDraws of the main walk's
    // draws and OwnDraws of its own.
    struct Meeting {
        bool Met = false;
        std::uint32_t MainDraws = 0;
        std::uint32_t OwnDraws = 0;
    };

    // Ready for another chunk; the buffers keep their room, so a worker allocates nothing
    // once each slot has been used.
    void Reset(const Tally& empty) {
        Main = empty;
        MainDraws = 0;
        MainExit = 0;
        Complete = false;
        Entries.clear();
        States.clear();
    }

    Tally Main;
    std::uint64_t MainDraws = 0;
    std::uint64_t MainExit = 0; // where the draw after the chunk's last one starts
    bool Complete = false;
    std::vector<Meeting> Entries; // by entry position; [0] is the main walk
    // The states where the main walk's first draws start, then the state after them, each
    // with the number of draws before it; sorted by state to be looked up.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> States;
};

// The per-chunk counting: walks the chunk of `length` steps from `startState` into
// chunk.Main, and finds where the walks from its first few entries meet the main walk.
template <DrawCounter Tally>
void WalkChunk(Chunk<Tally>& chunk, std::uint32_t startState, std::uint64_t length,
               const RunSettings& settings) {
    const std::uint32_t startSteps = Numtools::RandomGenerator(startState).StepsFromZero();
    DrawChain chain(startState);
    auto& states = chunk.States;
    states.emplace_back(startState, 0);
    std::uint64_t steps = 0;
    // A tally that counts stretches itself gets the whole chunk at once, its first draws
    // walked ahead only for their states: counted one by one, they would each be a step of
    // one chain and, in the full cycle, a lock of the table.
    constexpr bool countsStretches = requires {
        CountSteps(chain.State(), length, chunk.Main);
    };
    DrawChain ahead = chain;
    std::uint64_t aheadSteps = 0;
    for (std::uint32_t draws = 1; draws <= settings.MergeDraws && aheadSteps < length; ++draws) {
        if constexpr (countsStretches) {
            ahead.Take();
        } else {
            Apply<false>(chunk.Main, ahead);
        }
        states.emplace_back(ahead.State(), draws);
        const std::uint64_t next = StepsSince(startSteps, ahead);
        if constexpr (!countsStretches)
            Progress(settings.StepsDone, next - aheadSteps);
        aheadSteps = next;
    }
    const std::uint64_t prefixDraws = countsStretches ? 0 : states.size() - 1;
    if constexpr (!countsStretches) {
        chain = ahead;
        steps = aheadSteps;
    }
    std::sort(states.begin(), states.end());
    const WalkEnd rest = Walk<false>(chain, startSteps, steps, length, Unlimited, chunk.Main,
                                     settings.Stop, settings.StepsDone);
    chunk.MainDraws = prefixDraws + rest.Draws;
    chunk.MainExit = steps;
    if (rest.Stopped)
        return;

    chunk.Entries.resize(settings.Entries);
    for (std::uint64_t entry = 1; entry < settings.Entries && entry < length; ++entry) {
        auto& meeting = chunk.Entries[entry];
        Numtools::RandomGenerator other(startState);
        other.Skip(entry);
        std::uint64_t otherSteps = entry;
        for (;;) {
            // Equal states within a chunk are equal positions: the walks have met.
            const auto met =
                std::lower_bound(states.begin(), states.end(),
                                 std::pair<std::uint32_t, std::uint32_t>{other.State(), 0});
            if (met != states.end() && met->first == other.State()) {
                meeting.Met = true;
                meeting.MainDraws = met->second;
                break;
            }
            if (otherSteps >= length || meeting.OwnDraws >= settings.MergeDraws)
                break;
            Draw(other);
            ++meeting.OwnDraws;
            otherSteps = StepsSince(startSteps, other);
        }
    }
    chunk.Complete = true;
}

// Takes back the draws a chunk's main walk added: a chunk that is not joined must leave no
// trace in counts shared beyond its tally.
template <DrawCounter Tally>
void TakeBack(Chunk<Tally>& chunk, std::uint32_t startState) {
    DrawChain main(startState);
    for (std::uint64_t d = 0; d < chunk.MainDraws; ++d)
        Apply<true>(chunk.Main, main);
}

// How a stretch of `length` steps from `state` is cut into chunks.
struct ChunkPlan {
    ChunkPlan(std::uint32_t state, std::uint64_t length, const RunSettings& settings,
              unsigned workers)
        : State(state)
        , Length(length) {
        // About 32 chunks per worker, so that the cores finish within a small share of the
        // run of each other; at least 2^12 steps (some 650 draws), so that the entry walks,
        // which meet the main walk within a few draws, stay a small part of a chunk's work;
        // at most 2^22 steps (a few milliseconds' walk), so that a stop is seen soon and a
        // chunk walked again while joining costs little.
        Steps = settings.ChunkSteps != 0
                    ? settings.ChunkSteps
                    : std::clamp<std::uint64_t>(length / (std::uint64_t{workers} * 32), 1u << 12,
                                                1u << 22);
        Count = std::max<std::uint64_t>(1, length / Steps + (length % Steps != 0));
    }

    std::uint64_t Start(std::uint64_t i) const { return i * Steps; }
    std::uint64_t LengthOf(std::uint64_t i) const {
        return std::min(Steps, Length - std::min(Length, Start(i)));
    }
    std::uint32_t StateAt(std::uint64_t i) const { return ::StateAt(State, Start(i)); }

    std::uint32_t State;
    std::uint64_t Length;
    std::uint64_t Steps = 0;
    std::uint64_t Count = 0;
};

// The draws that start in the first `length` steps from `state`, the first of them at
// `entry`, at most `cap` of them. Exit is where the draw after the last one starts.
template <DrawCounter Tally>
struct Stretch : Counted<Tally> {
    using Counted<Tally>::Counted;

    std::uint64_t Exit = 0;
    // Where the first draw of the last chunk that gave draws starts: the run's last draw is
    // found again from there.
    std::optional<std::uint64_t> LastEntry;
};

// Joins chunk i of the plan, walked from its first position, to the stretch, whose next draw
// starts `entry` steps into the chunk. Returns where the draw after the chunk's last one
// starts, from the chunk's start.
template <DrawCounter Tally>
std::uint64_t JoinChunk(Stretch<Tally>& stretch, Chunk<Tally>& chunk, const ChunkPlan& plan,
                        std::uint64_t i, std::uint64_t entry, std::uint64_t cap) {
    const std::uint64_t length = plan.LengthOf(i);
    const bool met = entry == 0 || (entry < chunk.Entries.size() && chunk.Entries[entry].Met);
    std::uint64_t draws = chunk.MainDraws;
    std::uint64_t exit = chunk.MainExit;
    if (met && entry != 0) {
        const auto& meeting = chunk.Entries[entry];
        draws = draws - meeting.MainDraws + meeting.OwnDraws;
    }
    const std::uint32_t startState = plan.StateAt(i);
    DrawChain main(startState), own(StateAt(startState, entry));
    if (!met || stretch.Draws + draws > cap) {
        // The walk from the true entry never met the main walk, or the cap falls inside the
        // chunk: walk it again from the true entry.
        const std::uint32_t startSteps = Numtools::RandomGenerator(startState).StepsFromZero();
        std::uint64_t mainSteps = 0;
        Walk<true>(main, startSteps, mainSteps, length, Unlimited, chunk.Main);
        exit = entry;
        draws = Walk<false>(own, startSteps, exit, length, cap - stretch.Draws, chunk.Main).Draws;
    } else if (entry != 0) {
        // Exchange the main walk's first draws for the entry's own, drawn again.
        const auto& meeting = chunk.Entries[entry];
        for (std::uint32_t d = 0; d < meeting.MainDraws; ++d)
            Apply<true>(chunk.Main, main);
        for (std::uint32_t d = 0; d < meeting.OwnDraws; ++d)
            Apply<false>(chunk.Main, own);
    }
    stretch.Counts += chunk.Main;
    if (draws != 0)
        stretch.LastEntry = plan.Start(i) + entry;
    stretch.Draws += draws;
    stretch.Exit = plan.Start(i) + exit;
    return exit;
}

template <DrawCounter Tally>
Stretch<Tally> RunStretch(std::uint32_t state, std::uint64_t entry, std::uint64_t length,
                          std::uint64_t cap, const Tally& empty, const RunSettings& settings) {
    const unsigned workers = std::max(1u, settings.Workers);
    const ChunkPlan plan(state, length, settings, workers);
    const auto walk = [&](Chunk<Tally>& chunk, std::uint64_t i) {
        chunk.Reset(empty);
        WalkChunk(chunk, plan.StateAt(i), plan.LengthOf(i), settings);
    };
    OrderedPipeline<Chunk<Tally>, decltype(walk)> pipeline(plan.Count, workers, Chunk<Tally>(empty),
                                                           walk, settings.Stop);

    // Join in order: each chunk's true entry is where the previous one's last draw ends.
    Stretch<Tally> stretch(empty);
    stretch.Exit = entry;
    std::uint64_t i = 0;
    for (; i < plan.Count; ++i) {
        Chunk<Tally>* chunk = pipeline.Done(i);
        if (!chunk || !chunk->Complete) {
            stretch.Complete = false;
            break;
        }
        const std::uint64_t exit = JoinChunk(stretch, *chunk, plan, i, entry, cap);
        pipeline.Release(i);
        if (stretch.Draws == cap) {
            ++i;
            break;
        }
        entry = exit - plan.LengthOf(i);
    }
    // The chunks walked past the last one joined must leave no trace in counts shared
    // beyond their tallies.
    if constexpr (requires { Tally::SharedCounts; })
        pipeline.ForEachLeftFrom(
            i, [&](Chunk<Tally>& chunk, std::uint64_t k) { TakeBack(chunk, plan.StateAt(k)); });
    return stretch;
}

// The run's last draw, found again from `lastEntry` (steps from the run's start, where a draw
// of the run starts, a chunk or less before its end); its succession to the draw after the
// run is taken back.
template <DrawCounter Tally>
void EndWithLastDraw(RunResult<Tally>& result, std::uint32_t state,
                     std::optional<std::uint64_t> lastEntry) {
    if (!lastEntry)
        return;
    const std::uint32_t from = StateAt(state, *lastEntry);
    const std::uint32_t startSteps = Numtools::RandomGenerator(from).StepsFromZero();
    const std::uint64_t length = result.EndSteps - *lastEntry;
    DrawChain chain(from);
    TDraw last = chain.Take();
    while (StepsSince(startSteps, chain) < length)
        last = chain.Take();
    result.LastDraw = last;
    if constexpr (requires { result.Counts.RemoveSuccession(last, last); })
        result.Counts.RemoveSuccession(last, chain.Next());
}

template <DrawCounter Tally>
RunResult<Tally> Finish(Stretch<Tally>&& stretch, std::uint32_t state, std::uint64_t offset) {
    RunResult<Tally> result(std::move(stretch.Counts));
    result.Draws = stretch.Draws;
    result.EndSteps = offset + stretch.Exit;
    result.EndState = StateAt(state, result.EndSteps);
    result.Complete = stretch.Complete;
    return result;
}

} // namespace DrawRunnerDetail

// The first `draws` draws from `state`, at most MaxRunDraws. Memory stays the same
// however many: the chunks are walked a few ahead of the join and no more.
template <DrawCounter Tally>
RunResult<Tally> RunDraws(std::uint32_t state, std::uint64_t draws, const Tally& empty,
                          const RunSettings& settings) {
    using namespace DrawRunnerDetail;
    RunResult<Tally> result(empty);
    std::uint64_t offset = 0, entry = 0;
    std::optional<std::uint64_t> lastEntry;
    while (result.Draws < draws) {
        const std::uint64_t left = draws - result.Draws;
        const std::uint64_t length = StretchLength(left);
        Stretch<Tally> stretch =
            RunStretch(StateAt(state, offset), entry, length, left, empty, settings);
        result.Counts += stretch.Counts;
        result.Draws += stretch.Draws;
        if (stretch.LastEntry)
            lastEntry = offset + *stretch.LastEntry;
        if (!stretch.Complete || result.Draws == draws) {
            RunResult<Tally> end = Finish(std::move(stretch), state, offset);
            end.Counts = std::move(result.Counts);
            end.Draws = result.Draws;
            EndWithLastDraw(end, state, lastEntry);
            return end;
        }
        entry = stretch.Exit - length;
        offset += length;
    }
    return Finish(Stretch<Tally>(std::move(result.Counts)), state, offset + entry);
}

// The draws that start within the first `steps` generator steps from `state` (at most 2^32,
// the generator's period).
template <DrawCounter Tally>
RunResult<Tally> RunSteps(std::uint32_t state, std::uint64_t steps, const Tally& empty,
                          const RunSettings& settings) {
    using namespace DrawRunnerDetail;
    Stretch<Tally> stretch = RunStretch(state, 0, steps, Unlimited, empty, settings);
    const std::optional<std::uint64_t> lastEntry = stretch.LastEntry;
    RunResult<Tally> result = Finish(std::move(stretch), state, 0);
    EndWithLastDraw(result, state, lastEntry);
    return result;
}

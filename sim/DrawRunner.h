// SPDX-License-Identifier: MIT
#pragma once

#include "InterleavedWalk.h"
#include "LottoDraw.h"

#include <Numtools/Random.h>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <limits>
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
// A Tally has Add(const TDraw&), Remove(const TDraw&) (takes back an added draw) and +=.
// A tally whose counts live outside it (SharedCounts) has the draws of the chunks that are
// not joined taken back.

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

template <class Tally>
struct RunResult {
    explicit RunResult(Tally counts)
        : Counts(std::move(counts)) {}

    Tally Counts;
    std::uint64_t Draws = 0;
    // The generator's state before the next draw, and the steps it took to get there.
    std::uint32_t EndState = 0;
    std::uint64_t EndSteps = 0;
    // False when stopped: the counts are those of the first Draws draws.
    bool Complete = true;
};

// Average generator steps per draw: the k-th number takes 49 / (49 - k) candidates.
inline constexpr double StepsPerDraw =
    49.0 / 49 + 49.0 / 48 + 49.0 / 47 + 49.0 / 46 + 49.0 / 45 + 49.0 / 44;

namespace DrawRunnerDetail {

inline constexpr std::uint64_t Unlimited = std::numeric_limits<std::uint64_t>::max();

// Steps from the chunk's start to the generator's state; chunks are far shorter than the
// generator's 2^32 states.
inline std::uint64_t StepsSince(std::uint32_t startSteps,
                                const Numtools::RandomGenerator& generator) {
    return static_cast<std::uint32_t>(generator.StepsFromZero() - startSteps);
}

struct WalkEnd {
    std::uint64_t Draws = 0;
    bool Stopped = false;
};

template <bool Remove, class Tally>
void Apply(Tally& tally, const TDraw& draw) {
    if constexpr (Remove)
        tally.Remove(draw);
    else
        tally.Add(draw);
}

inline void Progress(std::atomic<std::uint64_t>* stepsDone, std::uint64_t steps) {
    if (stepsDone)
        stepsDone->fetch_add(steps, std::memory_order_relaxed);
}

// Draws from `steps` on while the draws start before `end`, at most `cap` of them, adding
// each to the tally (or taking it back). Draws go in blocks short enough to stay inside the
// chunk, so the position is found once per block, not once per draw.
template <bool Remove, class Tally>
WalkEnd Walk(Numtools::RandomGenerator& generator, std::uint32_t startSteps, std::uint64_t& steps,
             std::uint64_t end, std::uint64_t cap, Tally& tally,
             const std::atomic<bool>* stop = nullptr,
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
        if constexpr (!Remove && requires { CountSteps(generator.State(), end, tally); }) {
            if (cap == Unlimited) {
                const StepsWalked piece =
                    CountSteps(generator.State(), std::min(end - steps, MaxBlock * 16), tally);
                generator.Skip(piece.Exit);
                Progress(stepsDone, piece.Exit);
                steps += piece.Exit;
                taken += piece.Draws;
                continue;
            }
        }
        const std::uint64_t block = std::min({(end - steps) / divisor, cap - taken, MaxBlock});
        if (block >= MinBlock) {
            const Numtools::RandomGenerator before = generator;
            for (std::uint64_t i = 0; i < block; ++i)
                Apply<Remove>(tally, Draw(generator));
            const std::uint64_t next = StepsSince(startSteps, generator);
            if (next < end) {
                Progress(stepsDone, next - steps);
                steps = next;
                taken += block;
                continue;
            }
            // Long draws: the block's last draws may start past the end. Take the block back
            // and go on in smaller ones.
            Numtools::RandomGenerator replay = before;
            for (std::uint64_t i = 0; i < block; ++i)
                Apply<!Remove>(tally, Draw(replay));
            generator = before;
            divisor *= 2;
            continue;
        }
        Apply<Remove>(tally, Draw(generator));
        ++taken;
        const std::uint64_t next = StepsSince(startSteps, generator);
        Progress(stepsDone, next - steps);
        steps = next;
    }
    return {taken, false};
}

template <class Tally>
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

    Tally Main;
    std::uint64_t MainDraws = 0;
    std::uint64_t MainExit = 0; // where the draw after the chunk's last one starts
    bool Complete = false;
    std::vector<Meeting> Entries; // by entry position; [0] is the main walk
};

template <class Tally>
void WalkChunk(Chunk<Tally>& chunk, std::uint32_t startState, std::uint64_t length,
               const RunSettings& settings) {
    const std::uint32_t startSteps = Numtools::RandomGenerator(startState).StepsFromZero();
    Numtools::RandomGenerator generator(startState);
    // The states where the main walk's first draws start, then the state after them, each
    // with the number of draws before it; sorted by state to be looked up.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> states{{startState, 0}};
    std::uint64_t steps = 0;
    for (std::uint32_t draws = 1; draws <= settings.MergeDraws && steps < length; ++draws) {
        chunk.Main.Add(Draw(generator));
        states.emplace_back(generator.State(), draws);
        const std::uint64_t next = StepsSince(startSteps, generator);
        Progress(settings.StepsDone, next - steps);
        steps = next;
    }
    const std::uint64_t prefixDraws = states.size() - 1;
    std::sort(states.begin(), states.end());
    const WalkEnd rest = Walk<false>(generator, startSteps, steps, length, Unlimited, chunk.Main,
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

// The draws that start in the first `length` steps from `state`, the first of them at
// `entry`, at most `cap` of them. Exit is where the draw after the last one starts.
template <class Tally>
struct Stretch {
    explicit Stretch(Tally counts)
        : Counts(std::move(counts)) {}

    Tally Counts;
    std::uint64_t Draws = 0;
    std::uint64_t Exit = 0;
    bool Complete = true;
};

template <class Tally>
Stretch<Tally> RunStretch(std::uint32_t state, std::uint64_t entry, std::uint64_t length,
                          std::uint64_t cap, const Tally& empty, const RunSettings& settings) {
    const unsigned workers = std::max(1u, settings.Workers);
    const std::uint64_t chunkSteps =
        settings.ChunkSteps != 0
            ? settings.ChunkSteps
            : std::clamp<std::uint64_t>(length / (workers * 32u), 1u << 12, 1u << 22);
    const std::uint64_t count = std::max<std::uint64_t>(1, (length + chunkSteps - 1) / chunkSteps);
    const auto chunkStart = [&](std::uint64_t i) {
        return i * chunkSteps;
    };
    const auto chunkLength = [&](std::uint64_t i) {
        return std::min(chunkSteps, length - std::min(length, chunkStart(i)));
    };
    const auto stateAt = [state](std::uint64_t steps) {
        Numtools::RandomGenerator generator(state);
        generator.Skip(steps);
        return generator.State();
    };

    std::vector<Chunk<Tally>> chunks(count, Chunk<Tally>(empty));
    std::atomic<std::uint64_t> next{0};
    const auto work = [&] {
        for (std::uint64_t i; (i = next.fetch_add(1)) < count;) {
            if (settings.Stop && settings.Stop->load(std::memory_order_relaxed))
                return;
            WalkChunk(chunks[i], stateAt(chunkStart(i)), chunkLength(i), settings);
        }
    };
    if (workers == 1 || count == 1) {
        work();
    } else {
        std::vector<std::jthread> threads;
        for (unsigned i = 0; i < std::min<std::uint64_t>(workers, count); ++i)
            threads.emplace_back(work);
    }

    // Join in order: each chunk's true entry is where the previous one's last draw ends.
    Stretch<Tally> stretch(empty);
    stretch.Exit = entry;
    std::uint64_t i = 0;
    for (; i < count; ++i) {
        Chunk<Tally>& chunk = chunks[i];
        if (!chunk.Complete) {
            stretch.Complete = false;
            break;
        }
        const std::uint64_t chunkLen = chunkLength(i);
        const bool met = entry == 0 || (entry < chunk.Entries.size() && chunk.Entries[entry].Met);
        std::uint64_t draws = chunk.MainDraws;
        std::uint64_t exit = chunk.MainExit;
        if (met && entry != 0) {
            const auto& meeting = chunk.Entries[entry];
            draws = draws - meeting.MainDraws + meeting.OwnDraws;
        }
        const std::uint32_t startState = stateAt(chunkStart(i));
        Numtools::RandomGenerator main(startState), own(startState);
        own.Skip(entry);
        if (!met || stretch.Draws + draws > cap) {
            const std::uint32_t startSteps = Numtools::RandomGenerator(startState).StepsFromZero();
            std::uint64_t mainSteps = 0;
            Walk<true>(main, startSteps, mainSteps, chunkLen, Unlimited, chunk.Main);
            exit = entry;
            draws =
                Walk<false>(own, startSteps, exit, chunkLen, cap - stretch.Draws, chunk.Main).Draws;
        } else if (entry != 0) {
            // Exchange the main walk's first draws for the entry's own, drawn again.
            const auto& meeting = chunk.Entries[entry];
            for (std::uint32_t d = 0; d < meeting.MainDraws; ++d)
                chunk.Main.Remove(Draw(main));
            for (std::uint32_t d = 0; d < meeting.OwnDraws; ++d)
                chunk.Main.Add(Draw(own));
        }
        stretch.Counts += chunk.Main;
        stretch.Draws += draws;
        stretch.Exit = chunkStart(i) + exit;
        if (stretch.Draws == cap) {
            ++i;
            break;
        }
        entry = exit - chunkLen;
    }
    if constexpr (requires { Tally::SharedCounts; }) {
        for (; i < count; ++i) {
            Numtools::RandomGenerator main(stateAt(chunkStart(i)));
            for (std::uint64_t d = 0; d < chunks[i].MainDraws; ++d)
                chunks[i].Main.Remove(Draw(main));
        }
    }
    return stretch;
}

template <class Tally>
RunResult<Tally> Finish(Stretch<Tally>&& stretch, std::uint32_t state, std::uint64_t offset) {
    RunResult<Tally> result(std::move(stretch.Counts));
    result.Draws = stretch.Draws;
    result.EndSteps = offset + stretch.Exit;
    Numtools::RandomGenerator generator(state);
    generator.Skip(result.EndSteps);
    result.EndState = generator.State();
    result.Complete = stretch.Complete;
    return result;
}

} // namespace DrawRunnerDetail

// The first `draws` draws from `state`.
template <class Tally>
RunResult<Tally> RunDraws(std::uint32_t state, std::uint64_t draws, const Tally& empty,
                          const RunSettings& settings) {
    using namespace DrawRunnerDetail;
    // Stretches sized to hold a little fewer draws than are left; the last one a few more.
    RunResult<Tally> result(empty);
    std::uint64_t offset = 0, entry = 0;
    while (result.Draws < draws) {
        const std::uint64_t left = draws - result.Draws;
        const double spread = 6 * 0.6 * std::sqrt(static_cast<double>(left));
        const double steps = static_cast<double>(left) * StepsPerDraw;
        const auto length =
            static_cast<std::uint64_t>(left > (1u << 20) ? steps - spread : steps + spread + 64);
        Numtools::RandomGenerator start(state);
        start.Skip(offset);
        Stretch<Tally> stretch = RunStretch(start.State(), entry, length, left, empty, settings);
        result.Counts += stretch.Counts;
        result.Draws += stretch.Draws;
        if (!stretch.Complete || result.Draws == draws) {
            RunResult<Tally> end = Finish(std::move(stretch), state, offset);
            end.Counts = std::move(result.Counts);
            end.Draws = result.Draws;
            return end;
        }
        entry = stretch.Exit - length;
        offset += length;
    }
    return Finish(Stretch<Tally>(std::move(result.Counts)), state, offset + entry);
}

// The draws that start within the first `steps` generator steps from `state` (at most 2^32,
// the generator's period).
template <class Tally>
RunResult<Tally> RunSteps(std::uint32_t state, std::uint64_t steps, const Tally& empty,
                          const RunSettings& settings) {
    using namespace DrawRunnerDetail;
    return Finish(RunStretch(state, 0, steps, Unlimited, empty, settings), state, 0);
}

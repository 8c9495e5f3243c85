// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include "engine/DrawTally.h"
#include "engine/DrawWord.h"

#include <cstdint>
#include <span>

// Counts a long stretch of draws faster than one draw after the other, with the same counts.
//
// One chain of the generator waits for each multiplication before the next step. So the
// stretch is cut into lanes that walk side by side, each from its own position (found by
// jumping ahead), as the runner cuts a run into chunks. A lane counts the draws that start
// inside it, walked from its first step; its true entry is where the previous lane's last
// draw ends, a few steps further. The walk from the true entry meets the lane's walk after a
// few draws and is the same from there on, so joining the lanes in order only exchanges those
// first draws; a walk that does not meet inside the lane is walked out to the lane's end.
//
// What depends on the machine: the lanes' loop (LockstepLanes.h) runs as four chains in
// general registers anywhere (as eight lanes in Advanced SIMD registers on 64-bit ARM,
// LockstepNeon.cpp, which every such processor has), as sixteen lanes in four AVX2 registers on
// x86 processors that have AVX2 (LockstepAvx2.cpp, the only file compiled for AVX2), and as
// thirty-two lanes in four AVX-512 registers on those that have AVX-512 F and its population
// count, VPOPCNTDQ (LockstepAvx512.cpp, the only file compiled for it); each is called after
// asking the processor. AVX2 at least because a lane needs, on 64-bit lanes, the 32 by 32 bit
// multiplication (vpmuludq), a shift by a different count in each lane (vpsllvq, for the
// number's bit) and a comparison: the baseline's SSE2 lacks the last two. The pairs of the
// draws are counted by PairCounts: in a table of counters anywhere, and on x86 as population
// counts of the numbers' bit columns over blocks of draws, in AVX-512 registers on processors
// that have AVX-512 (F, BW, VBMI, VPOPCNTDQ) and GFNI (PairBlockAvx512.cpp) and in AVX2 ones
// elsewhere (PairBlockAvx2.cpp), the only files compiled for them, also called after asking
// the processor. The build itself targets the baseline instruction set, so that the program
// runs on every x86-64 processor. ComputePath.h names these paths and lets one be forced.

enum class WalkPath {
    Best,        // the widest lanes the processor has, else the interleaved chains; one
                 // chain for a short stretch
    OneChain,    // one chain, one draw after the other
    Interleaved, // chains side by side in general registers
    Avx2,        // lanes in AVX2 registers; the interleaved chains where the processor lacks it
    Avx512,      // lanes in AVX-512 registers; the same
};

struct StepsWalked {
    std::uint64_t Draws = 0;
    // Where the draw after the last one counted starts, in steps from the stretch's start.
    std::uint64_t Exit = 0;
};

// Is shown every draw counted, and every draw taken back, as its word (DrawWord.h); only the
// numbers' bits are to be read.
class DrawSink {
public:
    virtual void Add(std::span<const std::uint64_t> words) = 0;
    virtual void Remove(std::uint64_t word) = 0;

protected:
    ~DrawSink() = default;
};

// Adds to the tally the draws from `state` (where a draw starts) that start within its first
// `length` steps, each with its succession to the draw after it (the last one's too, as the
// runner counts), and shows them to the sink if there is one. The tally's bet has at most six
// lines, as its own count needs.
StepsWalked CountSteps(std::uint32_t state, std::uint64_t length, DrawTally& tally,
                       DrawSink* sink = nullptr);
StepsWalked CountSteps(std::uint32_t state, std::uint64_t length, DrawTally& tally, WalkPath path,
                       DrawSink* sink = nullptr);

// As CountSteps on the path chosen, the pairs left at 0 (the sink sees every draw), for a caller
// that finds them otherwise.
StepsWalked CountStepsWithoutPairs(std::uint32_t state, std::uint64_t length, DrawTally& tally,
                                   DrawSink& sink);

// False for a path of processor-specific lanes where the processor lacks them.
bool PathAvailable(WalkPath path) noexcept;

// The path CountSteps takes when given none, for all threads: Best unless tests or
// benchmarks choose one. False (and no change) where the path is not available.
bool SetWalkPath(WalkPath path) noexcept;

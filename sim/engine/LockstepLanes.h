// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include "engine/DrawWord.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

// The inner loop of an interleaved walk: several chains of the generator stepped side by side,
// one candidate each per step, so that their independent multiplications fill the multiplier's
// pipeline where one chain waits for each result. Each lane draws as Draw does (every
// candidate takes a step, a repeat is thrown away) and counts its finished draws from their
// set of numbers: the hits as a population count of the set with the bet, the numbers it
// shares with the lane's draw before it as a population count too, and everything in
// bit-sliced counters (one bit of every number's count per word).
//
// The same loop is compiled three times: for general registers (Ops::V is one 64-bit lane),
// in LockstepAvx2.cpp alone for AVX2 (Ops::V holds four lanes), and in LockstepAvx512.cpp
// alone for AVX-512 (eight lanes). Only Ops differs: the 32-bit multiplication, the
// comparison, the choice by sign bit, the population count (of at most fifteen bits set), the
// and-not, and how a candidate is taken where Ops do it their own way. So that no code
// compiled for AVX2 or AVX-512 is shared with the rest of the program, this header includes
// nothing that another file could also instantiate.

struct LaneBlock {
    static constexpr int MaxLanes = 32;
    // A lane finishes at most one draw in any six steps: a draw takes six candidates at least.
    static constexpr std::uint64_t GroupSteps = 6;
    // The lanes count the words of four groups at a time.
    static constexpr std::uint64_t RoundSteps = 4 * GroupSteps;

    // Steps every lane takes: a multiple of RoundSteps.
    std::uint64_t Steps = 0;
    // By lane: the generator's state (low 32 bits) and the word of the draw under way.
    std::uint64_t State[MaxLanes] = {};
    std::uint64_t Draw[MaxLanes] = {};
    // By lane: the word of the last draw finished, 0 for none.
    std::uint64_t Last[MaxLanes] = {};
    // Bet[k] holds the numbers (as a word) that stand on more than k bet lines; BetPlanes of
    // them are not empty. A draw's hits are the sum of its numbers in each.
    std::uint64_t Bet[6] = {};
    int BetPlanes = 0;
    // Added to, by bit of the finished draws' words.
    std::uint64_t Counts[DrawWord::Bits] = {};
    // When set, given the words of the draws finished (a word 0 is no draw).
    void (*Sink)(void* context, const std::uint64_t* words, std::size_t count) = nullptr;
    void* SinkContext = nullptr;
};

namespace Lockstep {

inline constexpr std::uint32_t Multiplier = 134775813u;
// Bit-sliced counters per lane, flushed before any of them can overflow.
// Deep enough that their flush, a loop over their bits set, costs little by draw.
inline constexpr int Depth = 12;
inline constexpr std::uint64_t MaxRounds = ((std::uint64_t{1} << Depth) - 1) / 4;
// The sink is given the words of this many rounds of four groups at a time, held on the stack:
// some 4,096 words, enough for the pairs to count them where they lie rather than copy them.
constexpr std::uint64_t SinkRounds(int lanes) {
    return 4096 / (4 * static_cast<std::uint64_t>(lanes));
}

// While a lane draws, its word holds the draw's numbers from bit 0 (so that the increment of the
// generator is also the base of a number's bit) and, above them, Empty plus Step for each
// number: the sixth sets the sign bit alone, so that Ops::Select takes the finished draw and
// resets the lane without a comparison, and the shift to the word's numbers drops it.
inline constexpr int StepBit = 59;
inline constexpr std::uint64_t Step = std::uint64_t{1} << StepBit;
inline constexpr std::uint64_t Empty = std::uint64_t{5} << 60;
static_assert(Empty + 6 * Step == std::uint64_t{1} << 63 && Empty % (std::uint64_t{1} << 49) == 0);

// Adds number n + 1 to a lane's draw; a draw it finishes goes to `finished` and the lane starts
// again from `empty`. Ops may do it their own way.
template <class Ops, class V>
[[gnu::always_inline]] inline void Take(V& draw, V& finished, V n, V one, V empty) {
    if constexpr (requires { Ops::Take(draw, finished, n, empty); }) {
        Ops::Take(draw, finished, n, empty);
    } else {
        const V bit = one << n;
        // Compared with the bit rather than 0, so that no register holds 0 here.
        const V fresh = Ops::Equal(Ops::AndNot(draw, bit), bit);
        draw = (draw | bit) - (fresh << StepBit);
        finished = Ops::Select(draw, finished, draw);
        draw = Ops::Select(draw, draw, empty);
    }
}

// Runs block.Steps steps on Packs packs of Ops::V's lanes, the hits summed over Planes of the
// bet's planes (BetPlanes when Planes is 0).
template <class Ops, int Packs, int Planes>
[[gnu::always_inline]] inline void WalkLanes(LaneBlock& block) {
    using V = typename Ops::V;
    constexpr int Width = sizeof(V) / sizeof(std::uint64_t);
    static_assert(Packs * Width <= LaneBlock::MaxLanes);
    const V zero{};
    const V empty = zero + Empty;
    const V one = zero + 1;
    const V sharedBase = zero + (std::uint64_t{1} << DrawWord::SharedBit);
    const V hitsBase = zero + (std::uint64_t{1} << DrawWord::HitsBit);

    // The draws under way from the block's form (the count in the low byte) to the lanes'.
    std::uint64_t lanes[Packs * Width];
    for (int j = 0; j < Packs * Width; ++j)
        lanes[j] = DrawWord::Numbers(block.Draw[j]) | (Empty + (block.Draw[j] & 0xFF) * Step);
    V state[Packs], draw[Packs], last[Packs];
    std::memcpy(state, block.State, sizeof(state));
    std::memcpy(draw, lanes, sizeof(draw));
    std::memcpy(last, block.Last, sizeof(last));
    V bet[6];
    for (int k = 0; k < 6; ++k)
        bet[k] = zero + block.Bet[k];
    const int betPlanes = Planes != 0 ? Planes : block.BetPlanes;
    // A lane's first draw is counted as sharing no number with one before it; such draws are
    // taken back at the end, where the lanes that had no last draw have one.
    int firstDraws = 0;
    for (int j = 0; j < Packs * Width; ++j)
        firstDraws -= block.Last[j] != 0;

    // The numbers and hits of the draw each lane finished in six steps, if any.
    const auto group = [&](V(&finished)[Packs]) __attribute__((always_inline)) {
#pragma GCC unroll 16
        for (int p = 0; p < Packs; ++p)
            finished[p] = zero;
#pragma GCC unroll 6
        for (std::uint64_t s = 0; s < LaneBlock::GroupSteps; ++s) {
            // Unrolled, so that the lanes' state stays in registers.
#pragma GCC unroll 16
            for (int p = 0; p < Packs; ++p) {
                state[p] = Ops::Mul32(state[p], Multiplier) + one;
                Take<Ops>(draw[p], finished[p], Ops::Mul32(state[p], 49) >> 32, one, empty);
            }
        }
#pragma GCC unroll 16
        for (int p = 0; p < Packs; ++p) {
            const V numbers = finished[p] << DrawWord::NumbersBit;
            V hits = zero;
            for (int k = 0; k < betPlanes; ++k)
                hits += Ops::Popcount(numbers & bet[k]);
            const V shared = Ops::Popcount(numbers & last[p]);
            const V word = numbers | (hitsBase << hits) | (sharedBase << shared);
            // No draw, no word.
            last[p] = Ops::Select(finished[p], last[p], word);
            finished[p] = Ops::Select(finished[p], zero, word);
        }
    };
    // Adds b and c to the counter plane `sum` of their weight; returns the carry, of twice it.
    const auto fullAdd = [](V & sum, V b, V c) __attribute__((always_inline)) {
        const V either = b ^ c;
        const V carry = (b & c) | (sum & either);
        sum ^= either;
        return carry;
    };
    for (std::uint64_t left = block.Steps / LaneBlock::RoundSteps; left != 0;) {
        const std::uint64_t rounds = left < MaxRounds ? left : MaxRounds;
        left -= rounds;
        V planes[Packs][Depth];
        for (int p = 0; p < Packs; ++p)
            for (int d = 0; d < Depth; ++d)
                planes[p][d] = zero;
        for (std::uint64_t done = 0; done < rounds;) {
            constexpr std::uint64_t sinkRounds = SinkRounds(Packs * Width);
            const std::uint64_t chunk = rounds - done < sinkRounds ? rounds - done : sinkRounds;
            done += chunk;
            // The chunk's finished words, for the sink.
            std::uint64_t words[sinkRounds][2][2][Packs * Width];
            // Two groups' words into the lowest counters; returns their carries.
            const auto twoGroups = [&](std::uint64_t(&sunk)[2][Packs * Width], V(&carries)[Packs])
                __attribute__((always_inline)) {
                V first[Packs], second[Packs];
                group(first);
                group(second);
                if (block.Sink) {
                    std::memcpy(sunk[0], first, sizeof(first));
                    std::memcpy(sunk[1], second, sizeof(second));
                }
#pragma GCC unroll 16
                for (int p = 0; p < Packs; ++p)
                    carries[p] = fullAdd(planes[p][0], first[p], second[p]);
            };
            for (std::uint64_t g = 0; g < chunk; ++g) {
                // Four words make two carries of weight 2, which make one of weight 4 to
                // ripple up: fewer operations a word than a ripple for every two.
                V twos[Packs], moreTwos[Packs];
                twoGroups(words[g][0], twos);
                // In memory while the next groups step, as the counters below.
                asm("" : "+m"(twos));
                twoGroups(words[g][1], moreTwos);
#pragma GCC unroll 16
                for (int p = 0; p < Packs; ++p) {
                    V carry = fullAdd(planes[p][1], twos[p], moreTwos[p]);
#pragma GCC unroll 16
                    for (int d = 2; d < Depth; ++d) {
                        const V over = planes[p][d] & carry;
                        planes[p][d] ^= carry;
                        carry = over;
                    }
                }
                // The counters in memory from one round to the next: kept in registers, they
                // would push the lanes' own values out of them in every step.
                asm("" : "+m"(planes));
            }
            if (block.Sink) {
                block.Sink(block.SinkContext, words[0][0][0],
                           chunk * sizeof(words[0]) / sizeof(words[0][0][0][0]));
            }
        }
        for (int p = 0; p < Packs; ++p) {
            for (int d = 0; d < Depth; ++d) {
                std::uint64_t lanes[Width];
                std::memcpy(lanes, &planes[p][d], sizeof(lanes));
                for (std::uint64_t word : lanes) {
                    for (; word != 0; word &= word - 1)
                        block.Counts[__builtin_ctzll(word)] += std::uint64_t{1} << d;
                }
            }
        }
    }

    std::memcpy(block.State, state, sizeof(state));
    std::memcpy(lanes, draw, sizeof(draw));
    for (int j = 0; j < Packs * Width; ++j)
        block.Draw[j] = ((lanes[j] << DrawWord::NumbersBit) & DrawWord::NumbersMask) |
                        (lanes[j] - Empty) >> StepBit;
    std::memcpy(block.Last, last, sizeof(last));
    for (int j = 0; j < Packs * Width; ++j)
        firstDraws += block.Last[j] != 0;
    block.Counts[DrawWord::SharedBit] -= static_cast<std::uint64_t>(firstDraws);
}

// The walk for the bet's planes: one, the common case, without a loop.
template <class Ops, int Packs>
inline void WalkLanes(LaneBlock& block) {
    if (block.BetPlanes <= 1)
        WalkLanes<Ops, Packs, 1>(block);
    else
        WalkLanes<Ops, Packs, 0>(block);
}

// The packs each path walks: four chains in general registers (on 64-bit ARM, four Advanced
// SIMD registers of two: LockstepNeon.cpp), four AVX2 registers of four (three spill less, but
// the words of sixteen lanes fill the pairs' blocks of 4,096 exactly), four AVX-512 registers
// of eight.
#if defined(__aarch64__)
inline constexpr int PortableLanes = 8;
#else
inline constexpr int PortableLanes = 4;
#endif
inline constexpr int Avx2Lanes = 16;
inline constexpr int Avx512Lanes = 32;
void WalkPortable(LaneBlock& block);
// Only where the processor has AVX2 (LockstepAvx2.cpp).
void WalkAvx2(LaneBlock& block);
// Only where the processor has AVX-512 F and VPOPCNTDQ (LockstepAvx512.cpp).
void WalkAvx512(LaneBlock& block);

} // namespace Lockstep

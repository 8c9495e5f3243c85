// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include "engine/InterleavedWalk.h"

#include "engine/DrawChain.h"
#include "engine/LockstepLanes.h"
#include "engine/PairCounts.h"

#include <Numtools/Random.h>
#include <array>
#include <atomic>
#include <bit>
#include <utility>

using Numtools::RandomGenerator;

static_assert(Lockstep::Multiplier == RandomGenerator::Multiplier &&
              RandomGenerator::Increment == 1);

namespace {

// The lanes' operations in general registers; also the chains' population count.
struct PortableOps {
    using V = std::uint64_t;
    static V Mul32(V a, std::uint32_t m) { return (a & 0xFFFFFFFFu) * m; }
    static V Equal(V a, V b) { return V{0} - static_cast<V>(a == b); }
    // Without a branch, which would miss at every draw's end: on x86-64 a conditional move
    // written out, as GCC makes a branch of the choice.
    static V Select(V m, V a, V b) {
#if defined(__x86_64__)
        asm("test %[m], %[m]\n\tcmovs %[b], %[a]" : [a] "+r"(a) : [m] "r"(m), [b] "r"(b) : "cc");
        return a;
#else
        const auto negative = static_cast<V>(static_cast<std::int64_t>(m) >> 63);
        return a ^ ((a ^ b) & negative);
#endif
    }
#if defined(__x86_64__)
    // Seven instructions where the compiler takes some twenty: bts sets the number's bit and
    // keeps the old one in the carry, the carry turned into Step adds the count, and the sign of
    // the sum moves the draw without a branch, which would miss at every draw's end.
    static void Take(V& draw, V& finished, V n, V empty) {
        V step;
        asm("bts %[n], %[draw]\n\t"
            "cmc\n\t"
            "sbb %[step], %[step]\n\t"
            "shl %[bit], %[step]\n\t"
            "sub %[step], %[draw]\n\t"
            "cmovs %[draw], %[finished]\n\t"
            "cmovs %[empty], %[draw]"
            : [draw] "+r"(draw), [finished] "+r"(finished), [step] "=&r"(step)
            : [n] "r"(n), [empty] "r"(empty), [bit] "i"(Lockstep::StepBit)
            : "cc");
    }
#endif
    // Of at most fifteen bits, as a draw's sets of numbers have: the nibbles' counts add up in
    // the top nibble without a carry. Inline, where std::popcount calls out without a
    // population count instruction.
    static V Popcount(V a) {
        a = a - ((a >> 1) & 0x5555555555555555u);
        a = (a & 0x3333333333333333u) + ((a >> 2) & 0x3333333333333333u);
        return (a * 0x1111111111111111u) >> 60;
    }
    static V AndNot(V a, V b) {
        return ~a & b;
    }
};

// Below this many steps per lane, the joins cost more than the lanes save.
constexpr std::uint64_t MinLaneSteps = 1024;

std::atomic<WalkPath> ChosenPath{WalkPath::Best};

StepsWalked WalkAndCount(std::uint32_t state, std::uint64_t length, DrawTally& tally, WalkPath path,
                         DrawSink* sink, bool pairs);

// Counts by bit of a draw's word, as LaneBlock::Counts, by pair of its numbers, and by the
// numbers it shares with the draw after it along its chain; added to and taken from in
// wrapping arithmetic, so that the sum is right once every draw taken back was added. Shows
// each draw to the sink, if any.
class WordCounts {
public:
    WordCounts(const HitTable& table, DrawSink* sink, bool pairs) noexcept
        : FSink(sink)
        , FCountPairs(pairs) {
        for (std::size_t n = 1; n < table.size(); ++n) {
            for (unsigned k = 0; k < table[n] && k < FBet.size(); ++k)
                FBet[k] |= DrawWord::NumberBit(n);
        }
    }

    const std::array<std::uint64_t, 6>& Bet() const noexcept { return FBet; }

    void Add(std::uint64_t word) noexcept {
        Count(word, 1);
        if (FCountPairs)
            FPairs.Add({&word, 1});
        if (FSink)
            FSink->Add({&word, 1});
    }
    void Remove(std::uint64_t word) noexcept {
        Count(word, ~std::uint64_t{0});
        if (FCountPairs)
            FPairs.Remove(word);
        if (FSink)
            FSink->Remove(word);
    }
    // Two successive draws along a chain, by the numbers they share, counted where the lanes
    // count them.
    void Follow(std::uint64_t before, std::uint64_t after, std::uint64_t one) noexcept {
        FCounts[DrawWord::SharedBit +
                PortableOps::Popcount(before & after & DrawWord::NumbersMask)] += one;
    }
    // The lanes' counts by bit; their words (a word 0 is no draw) are given to AddPairs.
    void Add(const std::uint64_t (&counts)[DrawWord::Bits]) noexcept {
        for (int bit = 0; bit < DrawWord::Bits; ++bit)
            FCounts[static_cast<std::size_t>(bit)] += counts[bit];
    }
    void AddPairs(std::span<const std::uint64_t> words) {
        if (FCountPairs)
            FPairs.Add(words);
        if (FSink)
            FSink->Add(words);
    }

    std::uint64_t Draws() const noexcept {
        std::uint64_t draws = 0;
        for (int hits = 0; hits <= 6; ++hits)
            draws += FCounts[static_cast<std::size_t>(DrawWord::HitsBit + hits)];
        return draws;
    }
    void AddTo(DrawTally& tally) noexcept {
        std::array<std::uint64_t, 7> hits{};
        std::array<std::uint64_t, 50> numbers{};
        for (std::size_t k = 0; k < hits.size(); ++k)
            hits[k] = FCounts[DrawWord::HitsBit + k];
        for (std::size_t n = 1; n < numbers.size(); ++n)
            numbers[n] = FCounts[DrawWord::NumbersBit - 1 + n];
        std::array<std::uint64_t, 7> successions{};
        for (std::size_t k = 0; k < successions.size(); ++k)
            successions[k] = FCounts[DrawWord::SharedBit + k];
        tally.AddCounts(hits, numbers, FPairs.Totals(), successions);
    }

private:
    void Count(std::uint64_t word, std::uint64_t one) noexcept {
        unsigned hits = 0;
        for (const std::uint64_t plane : FBet)
            hits += static_cast<unsigned>(PortableOps::Popcount(word & plane));
        FCounts[DrawWord::HitsBit + hits] += one;
        for (std::uint64_t numbers = word & ~std::uint64_t{0xFF}; numbers != 0;
             numbers &= numbers - 1)
            FCounts[static_cast<std::size_t>(std::countr_zero(numbers))] += one;
    }
    DrawSink* FSink;
    bool FCountPairs;
    std::array<std::uint64_t, 6> FBet{};
    std::array<std::uint64_t, DrawWord::Bits> FCounts{};
    PairCounts FPairs;
};

// One chain drawing one candidate at a time, as Draw does, with its draw under way as a
// lane's word.
struct Chain {
    RandomGenerator Generator;
    std::uint64_t At = 0; // steps from the stretch's start
    std::uint64_t Draw = 0;

    // Steps until the draw under way, or the next one, is finished; returns its word.
    std::uint64_t FinishDraw() noexcept {
        do {
            const std::uint64_t bit = std::uint64_t{1}
                                      << (DrawWord::NumbersBit + Generator.Random(49));
            Draw += (Draw & bit) == 0;
            Draw |= bit;
            ++At;
        } while ((Draw & 0xFF) < 6);
        return std::exchange(Draw, 0);
    }
};

// A chain whose draws are counted one by one (one: 1, or -1 to take them back), each with the
// draw after it; the draw after the last one counted is drawn ahead by End, not counted.
class CountedChain {
public:
    // `last`: the chain's draw before, already counted without its successor.
    CountedChain(WordCounts& counts, const Chain& chain, std::uint64_t one,
                 std::uint64_t last = 0) noexcept
        : FCounts(counts)
        , FChain(chain)
        , FOne(one)
        , FLast(last) {}

    std::uint64_t At() const noexcept { return FChain.At; }

    void Take() noexcept {
        const std::uint64_t word = FChain.FinishDraw();
        if (FOne == 1)
            FCounts.Add(word);
        else
            FCounts.Remove(word);
        if (FLast != 0)
            FCounts.Follow(FLast, word, FOne);
        FLast = word;
    }
    void End() noexcept {
        if (FLast == 0)
            return;
        Chain ahead = FChain;
        FCounts.Follow(FLast, ahead.FinishDraw(), FOne);
        FLast = 0;
    }

private:
    WordCounts& FCounts;
    Chain FChain;
    std::uint64_t FOne;
    std::uint64_t FLast;
};

int LanesOf(WalkPath path) noexcept {
    switch (path) {
    case WalkPath::Avx512:
        return Lockstep::Avx512Lanes;
    case WalkPath::Avx2:
        return Lockstep::Avx2Lanes;
    case WalkPath::Interleaved:
        return Lockstep::PortableLanes;
    default:
        return 1;
    }
}

void WalkLanes([[maybe_unused]] WalkPath path, LaneBlock& block) {
#ifdef LOTO_X86_LANES
    if (path == WalkPath::Avx512)
        return Lockstep::WalkAvx512(block);
    if (path == WalkPath::Avx2)
        return Lockstep::WalkAvx2(block);
#endif
    Lockstep::WalkPortable(block);
}

// The widest lanes the processor has, for a stretch long enough to fill them.
WalkPath BestPath(std::uint64_t length) noexcept {
    static const bool avx512 = PathAvailable(WalkPath::Avx512);
    static const bool avx2 = PathAvailable(WalkPath::Avx2);
    if (avx512 && length >= Lockstep::Avx512Lanes * MinLaneSteps)
        return WalkPath::Avx512;
    if (avx2 && length >= Lockstep::Avx2Lanes * MinLaneSteps)
        return WalkPath::Avx2;
    return length >= Lockstep::PortableLanes * MinLaneSteps ? WalkPath::Interleaved
                                                            : WalkPath::OneChain;
}

} // namespace

bool PathAvailable(WalkPath path) noexcept {
    // Also false where the system does not keep the AVX registers.
    switch (path) {
#ifdef LOTO_X86_LANES
    case WalkPath::Avx512:
        return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vpopcntdq");
    case WalkPath::Avx2:
        return __builtin_cpu_supports("avx2");
#else
    case WalkPath::Avx512:
    case WalkPath::Avx2:
        return false;
#endif
    default:
        return true;
    }
}

bool SetWalkPath(WalkPath path) noexcept {
    if (!PathAvailable(path))
        return false;
    ChosenPath.store(path, std::memory_order_relaxed);
    return true;
}

StepsWalked CountSteps(std::uint32_t state, std::uint64_t length, DrawTally& tally,
                       DrawSink* sink) {
    return CountSteps(state, length, tally, ChosenPath.load(std::memory_order_relaxed), sink);
}

StepsWalked CountSteps(std::uint32_t state, std::uint64_t length, DrawTally& tally, WalkPath path,
                       DrawSink* sink) {
    return WalkAndCount(state, length, tally, path, sink, true);
}

StepsWalked CountStepsWithoutPairs(std::uint32_t state, std::uint64_t length, DrawTally& tally,
                                   DrawSink& sink) {
    return WalkAndCount(state, length, tally, ChosenPath.load(std::memory_order_relaxed), &sink,
                        false);
}

namespace {

StepsWalked WalkAndCount(std::uint32_t state, std::uint64_t length, DrawTally& tally, WalkPath path,
                         DrawSink* sink, bool pairs) {
    if (!PathAvailable(path))
        path = WalkPath::Interleaved;
    if (path == WalkPath::Best)
        path = BestPath(length);
    const int lanes = LanesOf(path);
    WordCounts counts(tally.Table(), sink, pairs);
    const std::uint64_t laneSteps = length / static_cast<std::uint64_t>(lanes);
    std::array<std::uint64_t, LaneBlock::MaxLanes> begin{}, end{}, exit{};
    LaneBlock block;
    for (int lane = 0; lane < lanes; ++lane) {
        const auto j = static_cast<std::size_t>(lane);
        begin[j] = j * laneSteps;
        end[j] = lane + 1 == lanes ? length : begin[j] + laneSteps;
        block.State[j] = StateAt(state, begin[j]);
    }
    for (std::size_t k = 0; k < counts.Bet().size(); ++k) {
        block.Bet[k] = counts.Bet()[k];
        if (block.Bet[k] != 0)
            block.BetPlanes = static_cast<int>(k) + 1;
    }
    block.Sink = [](void* context, const std::uint64_t* words, std::size_t count) {
        static_cast<WordCounts*>(context)->AddPairs({words, count});
    };
    block.SinkContext = &counts;
    if (lanes > 1) {
        block.Steps = laneSteps / LaneBlock::RoundSteps * LaneBlock::RoundSteps;
        WalkLanes(path, block);
        counts.Add(block.Counts);
    }

    // Each lane's last draws, to the first that starts past its end.
    for (std::size_t j = 0; j < static_cast<std::size_t>(lanes); ++j) {
        CountedChain chain(counts,
                           {RandomGenerator(static_cast<std::uint32_t>(block.State[j])),
                            begin[j] + block.Steps, block.Draw[j]},
                           1, block.Last[j]);
        if (block.Draw[j] != 0)
            chain.Take();
        while (chain.At() < end[j])
            chain.Take();
        chain.End();
        exit[j] = chain.At();
    }

    // Join in order: a lane's draws from its true entry, in place of those from its first step
    // until both walks start a draw at the same step.
    for (std::size_t j = 1; j < static_cast<std::size_t>(lanes); ++j) {
        CountedChain lane(counts, {RandomGenerator(StateAt(state, begin[j])), begin[j]},
                          ~std::uint64_t{0});
        CountedChain entry(counts, {RandomGenerator(StateAt(state, exit[j - 1])), exit[j - 1]}, 1);
        while (lane.At() != entry.At() && (lane.At() < end[j] || entry.At() < end[j])) {
            if (lane.At() < entry.At())
                lane.Take();
            else
                entry.Take();
        }
        lane.End();
        entry.End();
        if (lane.At() != entry.At())
            exit[j] = entry.At();
    }

    counts.AddTo(tally);
    return {counts.Draws(), exit[static_cast<std::size_t>(lanes - 1)]};
}

} // namespace

#ifndef LOTO_NEON_LANES
void Lockstep::WalkPortable(LaneBlock& block) {
    WalkLanes<PortableOps, PortableLanes>(block);
}
#endif

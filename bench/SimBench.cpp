// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
// loto-sim's counting loop beside a bare loop of as many generator steps and the
// straightforward loop (without the pairs and with them), every counting path on one core (and
// the pairs, the walk and the full cycle's counting apart), and the whole run on 1, 2, 4, 8 and
// all cores, the billion draws and the full cycle on every path this processor has.
#include "BetLines.h"
#include "count/BetsTally.h"
#include "count/FullCycle.h"
#include "engine/ComputePath.h"
#include "engine/DrawRunner.h"
#include "engine/DrawTally.h"
#include "engine/InterleavedWalk.h"
#include "engine/PairCounts.h"
#include "engine/UsableProcessors.h"

#include <benchmark/benchmark.h>
#include <bit>
#include <span>
#include <vector>

using namespace Numtools;

namespace {

const HitTable SixNumbers = HitTableOf(std::vector<std::int32_t>{1, 2, 3, 4, 5, 6});

// The straightforward loop, as one writes it in C: one chain, repeats thrown away, the drawn
// numbers in a bit set, the hits as a popcount, a counter per number. The goal to beat; with
// CountPairs, it also counts the pairs as the report does: fifteen counters a draw.
template <bool CountPairs>
void StraightforwardLoop(benchmark::State& state) {
    std::uint32_t seed = 0;
    const std::uint64_t bet = 0b1111110; // 1..6
    std::uint64_t hits[7] = {}, numbers[50] = {}, pairs[50][50] = {};
    for (auto _ : state) {
        for (int i = 0; i < 1024; ++i) {
            std::uint64_t drawn = 0;
            unsigned drawnNumbers[6];
            for (int k = 0; k < 6;) {
                seed = seed * 134775813u + 1;
                const auto n = static_cast<unsigned>((std::uint64_t{seed} * 49) >> 32) + 1;
                if ((drawn >> n) & 1)
                    continue;
                drawn |= std::uint64_t{1} << n;
                ++numbers[n];
                if constexpr (CountPairs) {
                    for (int j = 0; j < k; ++j)
                        ++pairs[drawnNumbers[j]][n];
                    drawnNumbers[k] = n;
                }
                ++k;
            }
            ++hits[std::popcount(drawn & bet)];
        }
    }
    benchmark::DoNotOptimize(hits);
    benchmark::DoNotOptimize(numbers);
    if constexpr (CountPairs)
        benchmark::DoNotOptimize(pairs);
    // Shown, so that no count can be left out: the draws with no hit and those with 49 (each
    // near its expected share, 0.436 and 0.122), and the pairs with 1.
    const double draws = static_cast<double>(state.iterations()) * 1024;
    state.counters["no_hit"] = static_cast<double>(hits[0]) / draws;
    state.counters["with_49"] = static_cast<double>(numbers[49]) / draws;
    if constexpr (CountPairs) {
        std::uint64_t withOne = 0;
        for (int n = 2; n <= 49; ++n)
            withOne += pairs[1][n] + pairs[n][1];
        state.counters["pairs_with_1"] = static_cast<double>(withOne) / draws;
    }
    state.SetItemsProcessed(state.iterations() * 1024);
    state.SetLabel("draws");
}
BENCHMARK(StraightforwardLoop<false>)->Name("BM_StraightforwardLoop");
BENCHMARK(StraightforwardLoop<true>)->Name("BM_StraightforwardLoopWithPairs");

// Stretches of 2^20 steps, as the runner hands them over, by each path, the pairs counted the
// best way unless said otherwise.
void BM_CountSteps(benchmark::State& state, WalkPath path, PairPath pairs) {
    if (!PathAvailable(path) || !PairCounts::SetPath(pairs)) {
        state.SkipWithError("not on this processor");
        return;
    }
    DrawTally tally(SixNumbers);
    std::uint32_t at = 0;
    std::uint64_t draws = 0;
    for (auto _ : state) {
        const StepsWalked walked = CountSteps(at, 1u << 20, tally, path);
        RandomGenerator next(at);
        next.Skip(walked.Exit);
        at = next.State();
        draws += walked.Draws;
    }
    PairCounts::SetPath(PairPath::Best);
    benchmark::DoNotOptimize(tally);
    state.SetItemsProcessed(static_cast<std::int64_t>(draws));
    state.SetLabel("draws");
}
// The paths LOTO_SIM_PATH forces (one-chain, portable, avx2, avx512), and two mixtures.
BENCHMARK_CAPTURE(BM_CountSteps, one_chain, WalkPath::OneChain, PairPath::Table);
BENCHMARK_CAPTURE(BM_CountSteps, portable, WalkPath::Interleaved, PairPath::Table);
BENCHMARK_CAPTURE(BM_CountSteps, avx2, WalkPath::Avx2, PairPath::Avx2);
BENCHMARK_CAPTURE(BM_CountSteps, avx2_table_pairs, WalkPath::Avx2, PairPath::Table);
BENCHMARK_CAPTURE(BM_CountSteps, avx512, WalkPath::Avx512, PairPath::Best);
BENCHMARK_CAPTURE(BM_CountSteps, avx512_avx2_pairs, WalkPath::Avx512, PairPath::Avx2);

// The words the lanes give for a stretch, as they come (a word 0 is no draw).
class WordBuffer final : public DrawSink {
public:
    std::vector<std::uint64_t> Words;
    std::int64_t Draws = 0;

    void Add(std::span<const std::uint64_t> words) override {
        Words.insert(Words.end(), words.begin(), words.end());
        for (const std::uint64_t word : words)
            Draws += word != 0;
    }
    void Remove(std::uint64_t) override {}
};

// The pairs alone, counted from the words of 2^20 steps, each way.
void BM_PairCounts(benchmark::State& state, PairPath path) {
    if (!PairCounts::Available(path)) {
        state.SkipWithError("not on this processor");
        return;
    }
    static const WordBuffer buffer = [] {
        WordBuffer words;
        DrawTally tally(SixNumbers);
        CountSteps(0, 1u << 20, tally, WalkPath::Interleaved, &words);
        return words;
    }();
    for (auto _ : state) {
        PairCounts pairs(path);
        pairs.Add(buffer.Words);
        benchmark::DoNotOptimize(pairs.Totals());
    }
    state.SetItemsProcessed(state.iterations() * buffer.Draws);
    state.SetLabel("draws");
}
BENCHMARK_CAPTURE(BM_PairCounts, table, PairPath::Table);
BENCHMARK_CAPTURE(BM_PairCounts, avx2, PairPath::Avx2);
BENCHMARK_CAPTURE(BM_PairCounts, avx512, PairPath::Avx512);
BENCHMARK_CAPTURE(BM_PairCounts, neon, PairPath::Neon);

// Ignores the words it is shown.
class NoSink final : public DrawSink {
public:
    void Add(std::span<const std::uint64_t>) override {}
    void Remove(std::uint64_t) override {}
};

// The walk alone (draws, hits, numbers, successions; not the pairs) of 2^20 steps, each path.
void BM_Walk(benchmark::State& state, WalkPath path) {
    if (!SetWalkPath(path)) {
        state.SkipWithError("not on this processor");
        return;
    }
    DrawTally tally(SixNumbers);
    NoSink sink;
    std::int64_t draws = 0;
    std::uint32_t at = 0;
    for (auto _ : state) {
        draws += static_cast<std::int64_t>(CountStepsWithoutPairs(at, 1u << 20, tally, sink).Draws);
        at += 1u << 20; // about where the next stretch starts
    }
    SetWalkPath(WalkPath::Best);
    benchmark::DoNotOptimize(tally);
    state.SetItemsProcessed(draws);
    state.SetLabel("draws");
}
BENCHMARK_CAPTURE(BM_Walk, portable, WalkPath::Interleaved);
BENCHMARK_CAPTURE(BM_Walk, avx2, WalkPath::Avx2);
BENCHMARK_CAPTURE(BM_Walk, avx512, WalkPath::Avx512);

// The full cycle's counting on one core: stretches of 2^20 steps as the runner hands them over,
// on the AVX2 path (else the best one), each draw's combination counted in the table, settled
// at the end. BM_Walk/avx2 is the walk alone.
void BM_CycleCounting(benchmark::State& state) {
    SetWalkPath(PathAvailable(WalkPath::Avx2) ? WalkPath::Avx2 : WalkPath::Best);
    CombinationCounts table;
    CombinationTally tally(SixNumbers, table);
    std::uint32_t at = 0;
    std::uint64_t draws = 0;
    for (auto _ : state) {
        const StepsWalked walked = CountSteps(at, 1u << 20, tally);
        RandomGenerator next(at);
        next.Skip(walked.Exit);
        at = next.State();
        draws += walked.Draws;
    }
    table.Settle();
    benchmark::DoNotOptimize(table.Count(0));
    SetWalkPath(WalkPath::Best);
    state.SetItemsProcessed(static_cast<std::int64_t>(draws));
    state.SetLabel("draws");
}
BENCHMARK(BM_CycleCounting);

// Draw and count on one core, without the runner.
void BM_CountingLoop(benchmark::State& state) {
    RandomGenerator generator;
    DrawTally tally(SixNumbers);
    for (auto _ : state) {
        for (int i = 0; i < 1024; ++i)
            tally.Add(Draw(generator));
    }
    benchmark::DoNotOptimize(tally);
    state.SetItemsProcessed(state.iterations() * 1024);
    state.SetLabel("draws");
}
BENCHMARK(BM_CountingLoop);

// The draw alone, its numbers kept but not counted: what the counting loop is made of.
void BM_DrawOnly(benchmark::State& state) {
    RandomGenerator generator;
    unsigned mix = 0;
    for (auto _ : state) {
        for (int i = 0; i < 1024; ++i) {
            const TDraw draw = Draw(generator);
            mix += draw[0] ^ draw[5];
        }
    }
    benchmark::DoNotOptimize(mix);
    state.SetItemsProcessed(state.iterations() * 1024);
    state.SetLabel("draws");
}
BENCHMARK(BM_DrawOnly);

// As many dependent generator steps as 1024 draws take on average, and nothing else.
void BM_BareGeneratorLoop(benchmark::State& state) {
    RandomGenerator generator;
    const auto steps = static_cast<int>(1024 * StepsPerDraw);
    std::int32_t sum = 0;
    for (auto _ : state) {
        for (int i = 0; i < steps; ++i)
            sum += generator.Random(49);
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * 1024);
    state.SetLabel("draws' worth of steps");
}
BENCHMARK(BM_BareGeneratorLoop);

// The runner on one core, blocks and position checks included.
void BM_RunnerOneCore(benchmark::State& state) {
    for (auto _ : state) {
        RunSettings settings;
        benchmark::DoNotOptimize(RunDraws(0, 10'000'000, DrawTally(SixNumbers), settings));
    }
    state.SetItemsProcessed(state.iterations() * 10'000'000);
}
BENCHMARK(BM_RunnerOneCore)->Unit(benchmark::kMillisecond);

// The cores the process may use.
const int AllCores = static_cast<int>(UsableProcessors());

// Runs on the path, the best one again after; false where the processor lacks it.
bool OnPath(benchmark::State& state, ComputePath path) {
    if (!ChoosePath(NameOf(path)).Fault.empty()) {
        state.SkipWithError("not on this processor");
        return false;
    }
    return true;
}

// 10^9 draws on 1, 2, 4, 8 and all cores on the best path, and on all cores on each path;
// the speed-up is the ratio of the times.
void BM_BillionDraws(benchmark::State& state, ComputePath path) {
    if (!OnPath(state, path))
        return;
    RunSettings settings;
    settings.Workers = static_cast<unsigned>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(RunDraws(0, 1'000'000'000, DrawTally(SixNumbers), settings));
    state.SetItemsProcessed(state.iterations() * 1'000'000'000);
    ChoosePath(nullptr);
}
BENCHMARK_CAPTURE(BM_BillionDraws, best, BestPath())
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Arg(AllCores)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_BillionDraws, portable, ComputePath::Portable)
    ->Arg(AllCores)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_BillionDraws, avx2, ComputePath::Avx2)
    ->Arg(AllCores)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_BillionDraws, avx512, ComputePath::Avx512)
    ->Arg(AllCores)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

// Everything the generator can draw from state 0, on all cores, on each path.
void BM_FullCycle(benchmark::State& state, ComputePath path) {
    if (!OnPath(state, path))
        return;
    RunSettings settings;
    settings.Workers = static_cast<unsigned>(AllCores);
    for (auto _ : state)
        benchmark::DoNotOptimize(RunFullCycle(0, SixNumbers, settings));
    ChoosePath(nullptr);
}
BENCHMARK_CAPTURE(BM_FullCycle, portable, ComputePath::Portable)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_FullCycle, avx2, ComputePath::Avx2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_FullCycle, avx512, ComputePath::Avx512)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

// --bets: 1, 10 and 100 bets counted on the same 10^7 draws, on one core; the cost of a bet
// is the difference per draw.
void BM_ManyBets(benchmark::State& state) {
    std::vector<HitTable> bets;
    for (std::int64_t b = 0; b < state.range(0); ++b) {
        std::vector<std::int32_t> bet;
        for (std::int32_t line = 0; line < 6; ++line)
            bet.push_back(static_cast<std::int32_t>((b * 7 + line * 5) % 49 + 1));
        bets.push_back(HitTableOf(bet));
    }
    for (auto _ : state) {
        RunSettings settings;
        benchmark::DoNotOptimize(RunDraws(0, 10'000'000, BetsTally(bets), settings));
    }
    state.SetItemsProcessed(state.iterations() * 10'000'000);
}
BENCHMARK(BM_ManyBets)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

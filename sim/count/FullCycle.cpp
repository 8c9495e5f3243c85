// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include "count/FullCycle.h"

#include "count/ExactOdds.h"
#include "count/InParallel.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>

using Numtools::RandomGenerator;

namespace {

// Binomial[k][n] = C(n, k) for k <= 6, n < 64: by k first, so that a number's term is one
// load from the row of its rank; past 48 for any bit of a 64-bit word, so that no word reads
// outside the table.
constexpr auto Binomial = [] {
    std::array<std::array<std::uint32_t, 64>, 7> table{};
    for (std::size_t n = 0; n < 64; ++n) {
        table[0][n] = 1;
        for (std::size_t k = 1; k <= 6 && k <= n; ++k)
            table[k][n] = table[k - 1][n - 1] + table[k][n - 1];
    }
    return table;
}();

[[gnu::always_inline]] inline std::uint32_t IndexOf(std::uint64_t numbers) noexcept {
    std::uint32_t index = 0;
    // Unrolled, with a count of trailing zeros that never sees 0: the top bit is never a
    // number's, and stands in for those missing.
    numbers |= std::uint64_t{1} << 63;
#pragma GCC unroll 6
    for (std::size_t k = 1; k <= 6; ++k) {
        index += Binomial[k][static_cast<std::uint32_t>(__builtin_ctzll(numbers))];
        numbers &= numbers - 1;
    }
    return index;
}

// Each word's combination into the batch (a word 0 is no draw), compiled twice: for any
// processor, and for those with BMI1, whose tzcnt and blsr take a fifth fewer instructions.
[[gnu::always_inline]] inline void PutAll(CombinationCounts& table, CombinationCounts::Batch& batch,
                                          std::span<const std::uint64_t> words) noexcept {
    for (const std::uint64_t word : words) {
        if (word != 0)
            // The numbers are the word's six lowest bits once shifted: what lies above them
            // is never read.
            table.Put(batch, IndexOf(word >> DrawWord::NumbersBit));
    }
}
void PutAllAnywhere(CombinationCounts& table, CombinationCounts::Batch& batch,
                    std::span<const std::uint64_t> words) noexcept {
    PutAll(table, batch, words);
}
#if defined(__x86_64__)
[[gnu::target("bmi")]] void PutAllBmi(CombinationCounts& table, CombinationCounts::Batch& batch,
                                      std::span<const std::uint64_t> words) noexcept {
    PutAll(table, batch, words);
}
#endif

using PutAllFunction = void (*)(CombinationCounts&, CombinationCounts::Batch&,
                                std::span<const std::uint64_t>) noexcept;

// BMI1's where the processor has it; elsewhere, and on other architectures, the other.
PutAllFunction BestPutAll() noexcept {
#if defined(__x86_64__)
    if (__builtin_cpu_supports("bmi"))
        return PutAllBmi;
#endif
    return PutAllAnywhere;
}

} // namespace

std::uint32_t CombinationIndex(const TDraw& draw) noexcept {
    std::uint64_t numbers = 0;
    for (const std::uint8_t number : draw)
        numbers |= std::uint64_t{1} << (number - 1);
    return CombinationIndexOf(numbers);
}

std::uint32_t CombinationIndexOf(std::uint64_t numbers) noexcept {
    return IndexOf(numbers);
}

CombinationSums SumsOf(const CombinationCounts& table, unsigned workers) {
    // The combinations a < b < c < d < e < f (numbers less one) by index: a moves fastest, so
    // that the combinations of each e and f follow each other, from C(f, 6) + C(e, 5) on, and
    // a job takes a run of them, some eight a worker. For each c, d, e, f, the counts by a, by
    // b and by both, so that a combination costs three additions, and its pairs with c, d, e
    // or f are added once for every a or b.
    std::vector<std::pair<int, int>> tops; // e, f
    std::vector<std::size_t> jobStarts;    // in tops, each job's first
    const std::size_t jobSize = AllCombinations / (8 * std::max(1u, workers));
    std::size_t inJob = jobSize;
    for (int f = 5; f < 49; ++f) {
        for (int e = 4; e < f; ++e) {
            if (inJob >= jobSize) {
                jobStarts.push_back(tops.size());
                inJob = 0;
            }
            tops.emplace_back(e, f);
            inJob += Binomial[4][static_cast<std::size_t>(e)];
        }
    }
    jobStarts.push_back(tops.size());
    const std::span<const std::uint8_t> bytes = table.Bytes();
    CombinationSums sums;
    const auto pairOf = [](auto& pairs, int a, int b) -> std::uint64_t& {
        return pairs[PairTable[a + 1][b + 1]];
    };
    const auto sumTops = [&](CombinationSums& part, std::uint64_t job) {
        std::array<std::array<std::uint64_t, 49>, 49> lowest{}; // by a, b
        // Apart from the part, which the bytes read might alias.
        std::uint64_t drawn = 0, most = 0;
        for (std::size_t top = jobStarts[job]; top < jobStarts[job + 1]; ++top) {
            const auto [e, f] = tops[top];
            std::size_t index =
                Binomial[6][static_cast<std::size_t>(f)] + Binomial[5][static_cast<std::size_t>(e)];
            for (int d = 3; d < e; ++d) {
                for (int c = 2; c < d; ++c) {
                    std::array<std::uint64_t, 49> byA{}, byB{};
                    for (int b = 1; b < c; ++b) {
                        std::uint64_t withB = 0;
                        for (int a = 0; a < b; ++a) {
                            const std::uint8_t count = bytes[index++];
                            lowest[a][b] += count;
                            byA[a] += count;
                            withB += count;
                            drawn += count != 0;
                            most = std::max<std::uint64_t>(most, count);
                        }
                        byB[b] = withB;
                    }
                    std::uint64_t all = 0;
                    for (int n = 0; n < c; ++n) {
                        const std::uint64_t times = byA[n] + byB[n];
                        all += byB[n];
                        for (const int high : {c, d, e, f})
                            pairOf(part.Pairs, n, high) += times;
                    }
                    const int high[] = {c, d, e, f};
                    for (int i = 0; i < 4; ++i) {
                        for (int j = i + 1; j < 4; ++j)
                            pairOf(part.Pairs, high[i], high[j]) += all;
                    }
                }
            }
        }
        for (int a = 0; a < 49; ++a) {
            for (int b = a + 1; b < 49; ++b)
                pairOf(part.Pairs, a, b) += lowest[a][b];
        }
        part.Drawn = drawn;
        part.Most = most;
    };
    InParallel(jobStarts.size() - 1, workers, CombinationSums{}, sumTops,
               [&](const CombinationSums& part, std::uint64_t) {
                   for (std::size_t p = 0; p < PairCount; ++p)
                       sums.Pairs[p] += part.Pairs[p];
                   sums.Drawn += part.Drawn;
                   sums.Most = std::max(sums.Most, part.Most);
               });
    // The rare counts past a byte: their combinations found from their indices.
    for (const auto& [at, carried] : table.Carries()) {
        const std::uint64_t count = bytes[at] + static_cast<std::uint64_t>(carried) * 256;
        sums.Drawn += bytes[at] == 0 && count != 0;
        sums.Most = std::max(sums.Most, count);
        std::uint32_t rest = at;
        int numbers[6];
        for (int k = 6; k >= 1; --k) {
            int x = 48;
            while (Binomial[static_cast<std::size_t>(k)][static_cast<std::size_t>(x)] > rest)
                --x;
            rest -= Binomial[static_cast<std::size_t>(k)][static_cast<std::size_t>(x)];
            numbers[k - 1] = x;
        }
        for (int i = 0; i < 6; ++i) {
            for (int j = i + 1; j < 6; ++j)
                pairOf(sums.Pairs, numbers[i], numbers[j]) += count - bytes[at];
        }
    }
    return sums;
}

namespace {

// Shows the lanes' draws to the table, through a batch borrowed while the stretch is walked.
class BatchSink final : public DrawSink {
public:
    explicit BatchSink(CombinationCounts& table) noexcept
        : FTable(table)
        , FBatch(table.Borrow()) {}
    BatchSink(const BatchSink&) = delete;
    BatchSink& operator=(const BatchSink&) = delete;
    ~BatchSink() { FTable.GiveBack(FBatch); }

    void Add(std::span<const std::uint64_t> words) override {
        static const PutAllFunction putAll = BestPutAll();
        if (FBatch)
            return putAll(FTable, *FBatch, words);
        for (const std::uint64_t word : words) {
            if (word != 0)
                FTable.Add(IndexOf(DrawWord::Numbers(word)));
        }
    }
    void Remove(std::uint64_t word) override {
        const std::uint32_t index = IndexOf(DrawWord::Numbers(word));
        if (FBatch)
            FTable.TakeBack(*FBatch, index);
        else
            FTable.Remove(index);
    }

private:
    CombinationCounts& FTable;
    CombinationCounts::Batch* FBatch;
};

} // namespace

void CombinationTally::Add(const TDraw& draw, const TDraw& next) noexcept {
    FCounts.Add(draw, next);
    FTable->Add(CombinationIndex(draw));
}

void CombinationTally::Remove(const TDraw& draw, const TDraw& next) noexcept {
    FCounts.Remove(draw, next);
    FTable->Remove(CombinationIndex(draw));
}

StepsWalked CountSteps(std::uint32_t state, std::uint64_t length, CombinationTally& tally) {
    BatchSink sink(*tally.FTable);
    return CountStepsWithoutPairs(state, length, tally.FCounts, sink);
}

FullCycle RunFullCycle(std::uint32_t state, const HitTable& hits, const RunSettings& settings) {
    constexpr std::uint64_t Period = std::uint64_t{1} << 32;
    CombinationCounts table;
    RunResult<CombinationTally> lap =
        RunSteps(state, Period, CombinationTally(hits, table), settings);
    FullCycle cycle(hits);
    // The lap's counts, with the pairs of every draw the table holds.
    CombinationSums sums;
    const auto withPairs = [&] {
        table.Settle(settings.Workers);
        sums = SumsOf(table, settings.Workers);
        const DrawTally& counts = lap.Counts.Counts();
        return DrawTally(hits, counts.Hits(), counts.Numbers(), sums.Pairs, counts.Successions());
    };
    cycle.EndState = lap.EndState;
    if (!lap.Complete) {
        cycle.PeriodCounts = withPairs();
        cycle.Complete = false;
        return cycle;
    }

    // Walk the first lap again from its start and the second from its first draw, the one
    // behind, until both start a draw at the same state. Every draw is counted with the one
    // after it, so the period's last draw is followed by its first, the draw at the meeting.
    const std::uint32_t startSteps = RandomGenerator(state).StepsFromZero();
    DrawChain first(state), second(lap.EndState);
    // The lap's last draw and the second lap's first: the succession the run took back.
    const std::pair<TDraw, TDraw> lapEnd{*lap.LastDraw, second.Next()};
    std::uint64_t firstSteps = 0, secondSteps = lap.EndSteps - Period;
    // The first lap's draws before the meeting point, each with the draw after it.
    std::vector<std::pair<TDraw, TDraw>> tail;
    std::uint64_t secondDraws = 0;
    while (firstSteps != secondSteps) {
        if (firstSteps < secondSteps) {
            const TDraw draw = first.Take();
            tail.emplace_back(draw, first.Next());
            firstSteps = StepsSince(startSteps, first);
        } else {
            const TDraw draw = second.Take();
            lap.Counts.Add(draw, second.Next());
            ++secondDraws;
            secondSteps = StepsSince(startSteps, second);
        }
    }

    cycle.EndState = first.State();
    cycle.PeriodCounts = withPairs();
    CycleFacts& facts = cycle.Facts;
    facts.FirstRepeatAfter = lap.Draws + secondDraws;
    facts.CycleStart = tail.size();
    facts.Period = facts.FirstRepeatAfter - facts.CycleStart;
    facts.CombinationsDrawn = sums.Drawn;
    facts.MostDrawn = sums.Most;
    cycle.PeriodCounts.AddSuccession(lapEnd.first, lapEnd.second);
    for (const auto& [draw, next] : tail)
        cycle.PeriodCounts.Remove(draw, next);
    return cycle;
}

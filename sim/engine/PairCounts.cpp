// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include "engine/PairCounts.h"

#include "engine/DrawWord.h"
#include "engine/PairBlock.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstring>

static_assert(PairCounts::BlockWords == PairBlock::MaxWords);

namespace {

std::atomic<PairPath> ChosenPath{PairPath::Best};

using CountBlockFunction = void (*)(const std::uint64_t*, std::size_t, std::uint64_t*) noexcept;

// The block count of the path, or of the best path when the processor lacks it; null for the
// table.
CountBlockFunction CountBlockOf(PairPath path) noexcept {
    if (path == PairPath::Table)
        return nullptr;
#ifdef LOTO_X86_LANES
    if (path != PairPath::Avx2 && PairCounts::Available(PairPath::Avx512))
        return PairBlock::CountAvx512;
    if (PairCounts::Available(PairPath::Avx2))
        return PairBlock::CountAvx2;
    return nullptr;
#elif defined(LOTO_NEON_LANES)
    return PairBlock::CountNeon;
#else
    return nullptr;
#endif
}

} // namespace

PairCounts::PairCounts() noexcept
    : PairCounts(ChosenPath.load(std::memory_order_relaxed)) {}

PairCounts::PairCounts(PairPath path) noexcept
    : FCountBlock(CountBlockOf(path)) {}

void PairCounts::Add(std::span<const std::uint64_t> words) noexcept {
    if (FCountBlock == nullptr) {
        // The counters' limit is checked once a span, not once a word.
        while (!words.empty()) {
            const std::size_t count = std::min(words.size(), TableWords - FTableWords);
            AddToTable(words.first(count));
            FTableWords += count;
            words = words.subspan(count);
            if (FTableWords == TableWords)
                MoveTable();
        }
        return;
    }
    while (!words.empty()) {
        // A long span is counted where it is, with at most one vector of the block partly
        // empty.
        if (FBlockWords == 0 && words.size() >= BlockWords - PairBlock::VectorWords) {
            const std::size_t count = std::min(words.size(), BlockWords);
            FCountBlock(words.data(), count, FTotals.data());
            words = words.subspan(count);
            continue;
        }
        const std::size_t count = std::min(words.size(), BlockWords - FBlockWords);
        std::memcpy(FBlock.data() + FBlockWords, words.data(), count * sizeof(words[0]));
        FBlockWords += count;
        words = words.subspan(count);
        if (FBlockWords == BlockWords)
            CountBlock();
    }
}

void PairCounts::Remove(std::uint64_t word) noexcept {
    // Straight from the totals, which wrap until the word's own addition reaches them.
    CountInTotals(word, ~std::uint64_t{0});
}

const std::array<std::uint64_t, PairCount>& PairCounts::Totals() noexcept {
    if (FCountBlock != nullptr)
        CountBlock();
    else
        MoveTable();
    return FTotals;
}

bool PairCounts::Available(PairPath path) noexcept {
    // Also false where the system does not keep the AVX registers.
    switch (path) {
#ifdef LOTO_X86_LANES
    case PairPath::Avx512:
        return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
               __builtin_cpu_supports("avx512vbmi") && __builtin_cpu_supports("avx512vpopcntdq") &&
               __builtin_cpu_supports("gfni");
    case PairPath::Avx2:
        return __builtin_cpu_supports("avx2");
#else
    case PairPath::Avx512:
    case PairPath::Avx2:
        return false;
#endif
    case PairPath::Neon:
        // In the baseline of 64-bit ARM.
#ifdef LOTO_NEON_LANES
        return true;
#else
        return false;
#endif
    default:
        return true;
    }
}

bool PairCounts::SetPath(PairPath path) noexcept {
    if (!Available(path))
        return false;
    ChosenPath.store(path, std::memory_order_relaxed);
    return true;
}

void PairCounts::AddToTable(std::span<const std::uint64_t> words) noexcept {
    std::uint16_t* const table = FTable.data();
    for (const std::uint64_t word : words) {
        std::uint64_t numbers = DrawWord::Numbers(word);
        if (numbers == 0)
            continue;
        // Six numbers: no bit is looked for in an empty word. Unrolled, so that the positions
        // and the rows stay in registers and each addition is one instruction on a row and a
        // position.
        std::uint64_t at[6];
#pragma GCC unroll 6
        for (std::size_t k = 0; k < 6; ++k) {
            at[k] = static_cast<unsigned>(__builtin_ctzll(numbers));
            numbers &= numbers - 1;
        }
        std::uint16_t* row[5];
#pragma GCC unroll 5
        for (std::size_t i = 0; i < 5; ++i)
            row[i] = table + at[i] * TableRow;
#pragma GCC unroll 5
        for (std::size_t i = 0; i < 5; ++i) {
#pragma GCC unroll 5
            for (std::size_t j = i + 1; j < 6; ++j)
                ++row[i][at[j]];
        }
    }
}

void PairCounts::MoveTable() noexcept {
    for (int a = 1; a <= 49; ++a) {
        for (int b = a + 1; b <= 49; ++b) {
            std::uint16_t& count = FTable[static_cast<std::size_t>(a - 1) * TableRow +
                                          static_cast<std::size_t>(b - 1)];
            FTotals[static_cast<std::size_t>(PairIndex(a, b))] += count;
            count = 0;
        }
    }
    FTableWords = 0;
}

void PairCounts::CountBlock() noexcept {
    if (FBlockWords >= FewWords) {
        FCountBlock(FBlock.data(), FBlockWords, FTotals.data());
    } else {
        for (std::size_t i = 0; i < FBlockWords; ++i)
            CountInTotals(FBlock[i], 1);
    }
    FBlockWords = 0;
}

void PairCounts::CountInTotals(std::uint64_t word, std::uint64_t one) noexcept {
    for (std::uint64_t numbers = DrawWord::Numbers(word); numbers != 0; numbers &= numbers - 1) {
        const int a = std::countr_zero(numbers) + 1;
        for (std::uint64_t rest = numbers & (numbers - 1); rest != 0; rest &= rest - 1)
            FTotals[PairTable[a][std::countr_zero(rest) + 1]] += one;
    }
}

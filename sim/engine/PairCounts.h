// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include "engine/DrawTally.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

// How PairCounts counts.
enum class PairPath {
    Best,   // Avx512 where the processor has it, else Avx2 where it has that, Neon on 64-bit
            // ARM, else Table
    Table,  // fifteen additions a draw into a table of counters
    Avx2,   // blocks of draws turned into one bit column per number, a pair being the
            // population count of its two columns' and, in AVX2 registers
    Avx512, // the same in AVX-512 registers
    Neon,   // the same in Advanced SIMD registers, on 64-bit ARM alone
};

// How often each pair of numbers was drawn together, from draws' words (DrawWord.h): only
// their numbers are read; a word 0 is no draw.
//
// Table adds one to a 16-bit counter for each pair of a draw, at the bit positions a < b of its
// numbers, and moves the counters into the 64-bit totals before any could overflow. Avx512
// keeps the words until it has a block of them and transposes it: a number's column then holds
// one bit a draw, and a pair's count over 512 draws is one and of its numbers' columns, one
// population count and one addition, some 7 vector operations a draw for all 1,176 pairs
// where Table makes fifteen additions to memory. Avx2 does the same on vectors of 256 draws,
// its population counts by a table of the nibbles' counts (AVX2 has no population count).
// Neon does it on vectors of 128 draws with the byte population count of Advanced SIMD.
// A path the processor lacks counts as Best does.
class PairCounts {
public:
    // Up to this many words are kept before their pairs are counted.
    static constexpr std::size_t BlockWords = 4096;

    // On the path chosen by SetPath.
    PairCounts() noexcept;
    explicit PairCounts(PairPath path) noexcept;

    // Each word holds six numbers, or is 0.
    void Add(std::span<const std::uint64_t> words) noexcept;
    // Takes back one word added before.
    void Remove(std::uint64_t word) noexcept;
    // By PairIndex.
    const std::array<std::uint64_t, PairCount>& Totals() noexcept;

    // False for a path of blocks where the processor lacks its instructions.
    static bool Available(PairPath path) noexcept;
    // The path of the counts made after, for all threads: Best unless tests, benchmarks or the
    // user choose one. False (and no change) where the path is not available.
    static bool SetPath(PairPath path) noexcept;

private:
    // Fewer words than this are counted one by one: a block's own cost, its transposition and
    // all 1,176 pairs, is that of some 150 words' additions.
    static constexpr std::size_t FewWords = 128;
    static constexpr std::size_t TableRow = 64;
    // A counter holds at most the words counted since the last move.
    static constexpr std::size_t TableWords = 0xFFFF;

    void AddToTable(std::span<const std::uint64_t> words) noexcept;
    void MoveTable() noexcept;
    void CountBlock() noexcept;
    // Adds one, or takes one away through wrap-around, for each pair of the word.
    void CountInTotals(std::uint64_t word, std::uint64_t one) noexcept;

    // Null for Table.
    void (*FCountBlock)(const std::uint64_t* words, std::size_t count,
                        std::uint64_t* totals) noexcept;
    std::array<std::uint64_t, PairCount> FTotals{};
    // Table: by bit positions a < b of the numbers, rows of TableRow.
    std::array<std::uint16_t, 49 * TableRow> FTable{};
    std::size_t FTableWords = 0;
    // Blocks: the words not yet counted.
    std::array<std::uint64_t, BlockWords> FBlock;
    std::size_t FBlockWords = 0;
};

// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
// The pairs in Advanced SIMD registers (on 64-bit ARM alone, whose baseline has them): a block
// of words turned into one column of bits per number, 128 draws a vector, by byte
// de-interleaving loads and 8x8 bit-matrix transposes (shift-and-insert, no movemask being at
// hand), then each pair's count as the byte population count (CNT) of the and of its two
// columns. Everything here has internal linkage but the one entry, as for the x86 blocks.
#include "engine/DrawWord.h"
#include "engine/PairBlock.h"

#include <algorithm>
#include <arm_neon.h>
#include <array>
#include <bit>
#include <cstring>
#include <utility>

// The loads take a word's byte j as bits 8 j .. 8 j + 7.
static_assert(std::endian::native == std::endian::little);

namespace {

constexpr int Numbers = 49;
// Words a transposition takes: one vector of every column.
constexpr int ChunkWords = 128;
// Vectors of a column in a part of a block: a pair's byte counts then add at most 8 a vector
// and stay below 256, and all the columns (12.5 KB) fit the processor's first cache.
constexpr int MaxChunks = 16;
constexpr int PartWords = MaxChunks * ChunkWords;
static_assert(8 * MaxChunks <= 255);
// The bytes of a word that hold numbers.
constexpr int FirstByte = DrawWord::NumbersBit / 8;
constexpr int LastByte = (DrawWord::NumbersBit + Numbers - 1) / 8;

// Vector `chunk` of number n + 1's column is Columns[chunk][n]: a group of pairs (a, b ..)
// reads its columns b .. side by side.
typedef uint8x16_t ColumnVectors[MaxChunks][Numbers];

// Swaps bit `Shift` of the register index with that of the bit index in each byte, for the
// registers i and i + Shift: an 8x8 bit-matrix transposition is this for 4, 2 and 1.
template <int Shift>
[[gnu::always_inline]] inline void SwapBits(uint8x16_t (&x)[8]) {
#pragma GCC unroll 8
    for (int i = 0; i < 8; ++i) {
        if (i & Shift)
            continue;
        const uint8x16_t low = x[i], high = x[i + Shift];
        if constexpr (Shift == 4) {
            // A nibble is a whole half of the byte: one shift-and-insert a register.
            x[i] = vsliq_n_u8(low, high, 4);
            x[i + Shift] = vsriq_n_u8(high, low, 4);
        } else {
            const uint8x16_t keep = vdupq_n_u8(Shift == 2 ? 0x33 : 0x55);
            x[i] = vbslq_u8(keep, low, vshlq_n_u8(high, Shift));
            x[i + Shift] = vbslq_u8(keep, vshrq_n_u8(low, Shift), high);
        }
    }
}

// Every column's vector `chunk` from 128 words. Sixteen words give, by four-way loads, one
// register for each of bytes k and k + 4, that byte of each word; for each byte, eight such
// registers (128 words) transposed as 8x8 bit matrices give one register for each bit of the
// byte, that bit of every word. The words come out in the same order for every byte, and a
// pair's count does not depend on the order of the draws. The words are loaded again for each
// k: the bytes of all k at once would take twice the 32 registers.
[[gnu::always_inline]] inline void TransposeChunk(const std::uint64_t* words, int chunk,
                                                  ColumnVectors& columns) {
#pragma GCC unroll 4
    for (int k = 0; k < 4; ++k) {
        if (k + 4 < FirstByte || k > LastByte)
            continue;
        uint8x16_t bytes[2][8]; // [bytes k, k + 4][sixteen words g]
#pragma GCC unroll 8
        for (int g = 0; g < 8; ++g) {
            // Register k of a four-way load: bytes k and k + 4 of eight words, alternately.
            const auto* const at = reinterpret_cast<const std::uint8_t*>(words + 16 * g);
            const uint8x16_t first = vld4q_u8(at).val[k], second = vld4q_u8(at + 64).val[k];
            bytes[0][g] = vuzp1q_u8(first, second);
            bytes[1][g] = vuzp2q_u8(first, second);
        }
#pragma GCC unroll 2
        for (int h = 0; h < 2; ++h) {
            const int j = k + 4 * h;
            if (j < FirstByte || j > LastByte)
                continue;
            SwapBits<4>(bytes[h]);
            SwapBits<2>(bytes[h]);
            SwapBits<1>(bytes[h]);
#pragma GCC unroll 8
            for (int t = 0; t < 8; ++t) {
                const int n = 8 * j + t - DrawWord::NumbersBit;
                if (n >= 0 && n < Numbers)
                    columns[chunk][n] = bytes[h][t];
            }
        }
    }
}

// The counts of pairs (a, b .. b + Size - 1) over `chunks` vectors, added to `to`. The
// vectors are a loop, not unrolled, so that the Size counts stay in registers beside the
// Size columns' vectors and the row's (2 Size + 1 of the 32); the columns are read through a
// pointer to the first, so that two side by side are one load.
template <int Size>
void CountGroup(int chunks, const ColumnVectors& columns, int a, int b, std::uint64_t* to) {
    uint8x16_t counts[Size];
#pragma GCC unroll 16
    for (int j = 0; j < Size; ++j)
        counts[j] = vdupq_n_u8(0);
    const uint8x16_t* row = &columns[0][a];
    const uint8x16_t* column = &columns[0][b];
#pragma GCC unroll 1
    for (int k = 0; k < chunks; ++k, row += Numbers, column += Numbers) {
#pragma GCC unroll 16
        for (int j = 0; j < Size; ++j)
            counts[j] = vaddq_u8(counts[j], vcntq_u8(vandq_u8(*row, column[j])));
    }
#pragma GCC unroll 16
    for (int j = 0; j < Size; ++j)
        to[j] += vaddlvq_u8(counts[j]);
}

// Pairs counted together: 14 counts, 14 columns' vectors and the row take 29 of the 32
// registers; with 16, the compiler keeps a count in memory.
constexpr int Group = 14;

using CountGroupFunction = void (*)(int, const ColumnVectors&, int, int, std::uint64_t*);

template <int... Sizes>
constexpr auto GroupCounts(std::integer_sequence<int, Sizes...>) {
    return std::array<CountGroupFunction, sizeof...(Sizes)>{CountGroup<Sizes + 1>...};
}
// By size less one: a row's last group reads its last pairs and no column past them.
constexpr auto CountGroupOf = GroupCounts(std::make_integer_sequence<int, Group>{});

// Each pair's count into totals by PairIndex: the pairs of a, from (a, a + 1), follow one
// another there.
void CountPairs(int chunks, const ColumnVectors& columns, std::uint64_t* totals) {
    for (int a = 0; a < Numbers - 1; ++a) {
        const int first = a * (97 - a) / 2 - a - 1;
        for (int b = a + 1; b < Numbers; b += Group) {
            const int size = std::min(Group, Numbers - b);
            CountGroupOf[static_cast<std::size_t>(size - 1)](chunks, columns, a, b,
                                                             totals + first + b);
        }
    }
}

// Adds the pairs of `count` (at most PartWords) words to `totals`.
void CountPart(const std::uint64_t* words, int count, std::uint64_t* totals) {
    ColumnVectors columns;
    const int full = count / ChunkWords;
    for (int chunk = 0; chunk < full; ++chunk)
        TransposeChunk(words + chunk * ChunkWords, chunk, columns);
    const int rest = count - full * ChunkWords;
    if (rest > 0) {
        // The last chunk's missing words are words 0: no draw.
        std::uint64_t tail[ChunkWords] = {};
        std::memcpy(tail, words + full * ChunkWords,
                    static_cast<std::size_t>(rest) * sizeof(tail[0]));
        TransposeChunk(tail, full, columns);
    }
    CountPairs(full + (rest > 0), columns, totals);
}

} // namespace

void PairBlock::CountNeon(const std::uint64_t* words, std::size_t count,
                          std::uint64_t* totals) noexcept {
    for (std::size_t at = 0; at < count; at += PartWords) {
        CountPart(words + at, static_cast<int>(std::min<std::size_t>(count - at, PartWords)),
                  totals);
    }
}

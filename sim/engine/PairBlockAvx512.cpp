// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
// The only code compiled for AVX-512 (F, BW, VBMI, VPOPCNTDQ and GFNI; on x86 alone): a block
// of words turned into one column of bits per number, 512 draws a vector, then each pair's
// count as the population count of the and of its two columns. PairCounts calls it only once
// the processor is known to have all of them. Everything here has internal linkage but the
// one entry, so that no function compiled for AVX-512 can stand in for another file's copy.
#include "engine/DrawWord.h"
#include "engine/PairBlock.h"

// GCC 12 warns that the unmasked intrinsics' unused source, left undefined on purpose, may be
// used uninitialized.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <immintrin.h>
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

namespace {

constexpr int Numbers = 49;
// The transposition drops a word's first byte and reads the numbers from the next ones: column
// 8 b + t, number 8 b + t + 1, is bit t of the word's byte b + 1.
static_assert(DrawWord::NumbersBit == 8);
// The numbers' columns and seven empty ones, so that a row's last group of eight pairs in a
// part of a block reads columns that count nothing.
constexpr int Columns = 56;
// Words a transposition takes, and words a vector of a column holds.
constexpr int ChunkWords = 64;
constexpr int SpanWords = static_cast<int>(PairBlock::VectorWords);
constexpr int MaxSpans = static_cast<int>(PairBlock::MaxWords) / SpanWords;

typedef __m512i ColumnVectors[MaxSpans];

// Byte 8 x + q of s[r] to byte 8 r + x of s[q], for eight registers of 64 bytes: three steps,
// each of which exchanges one bit of the register's number with one of the byte's, in pairs of
// registers; the last one also puts the bytes in their final order.
struct ExchangeIndex {
    alignas(64) unsigned char low[3][64];
    alignas(64) unsigned char high[3][64];
};

inline constexpr ExchangeIndex Exchange = [] {
    ExchangeIndex e{};
    for (int k = 0; k < 3; ++k) {
        for (int j = 0; j < 64; ++j) {
            // The last step reads byte 8 x + y for its byte 8 y + x.
            const int p = k == 2 ? j % 8 * 8 + j / 8 : j;
            const int bit = 1 << k;
            // Of the two registers that differ in bit k, low takes the bytes whose bit k is 0
            // and high those whose bit k is 1 (from the second register at 64 on); a byte's
            // bit k becomes the bit k of the register it came from.
            e.low[k][j] = static_cast<unsigned char>((p & bit) != 0 ? 64 + (p & ~bit) : p);
            e.high[k][j] = static_cast<unsigned char>((p & bit) != 0 ? 64 + p : p | bit);
        }
    }
    return e;
}();

[[gnu::always_inline]] inline void TransposeBytes(__m512i (&s)[8]) {
#pragma GCC unroll 3
    for (int k = 0; k < 3; ++k) {
        const __m512i low = _mm512_load_si512(Exchange.low[k]);
        const __m512i high = _mm512_load_si512(Exchange.high[k]);
        const int bit = 1 << k;
#pragma GCC unroll 8
        for (int r = 0; r < 8; ++r) {
            if ((r & bit) != 0)
                continue;
            const __m512i a = s[r], b = s[r | bit];
            s[r] = _mm512_permutex2var_epi8(a, low, b);
            s[r | bit] = _mm512_permutex2var_epi8(a, high, b);
        }
    }
}

// The first `valid` of 64 words (the others taken as 0) transposed: byte t of lane i of
// out[b - 1] holds bit 8 b + t of words 8 i .. 8 i + 7, word 8 i + 7 - j at bit j.
[[gnu::always_inline]] inline void TransposeChunk(const std::uint64_t* words, int valid,
                                                  __m512i (&out)[7]) {
    __m512i m[8];
#pragma GCC unroll 8
    for (int i = 0; i < 8; ++i) {
        const int left = valid - 8 * i;
        const auto mask = static_cast<__mmask8>(left >= 8 ? 0xFF : left <= 0 ? 0 : (1 << left) - 1);
        // A masked load reads nothing where the mask is clear.
        m[i] = _mm512_maskz_loadu_epi64(mask, words + 8 * (left > 0 ? i : 0));
    }
    // Now lane i of m[b] holds byte b of words 8 i .. 8 i + 7; each lane's 8 x 8 bits are
    // transposed by an affine map whose matrix is the lane.
    TransposeBytes(m);
#pragma GCC unroll 8
    for (int b = 1; b < 8; ++b)
        out[b - 1] = _mm512_gf2p8affine_epi64_epi8(_mm512_set1_epi64(0x8040201008040201), m[b], 0);
}

// The columns' vector `span` from words [512 span, 512 span + 512).
void TransposeSpan(const std::uint64_t* words, std::size_t count, int span,
                   ColumnVectors (&columns)[Columns]) {
    __m512i chunks[8][7];
    for (int c = 0; c < 8; ++c) {
        const std::size_t start = static_cast<std::size_t>(span * SpanWords + c * ChunkWords);
        const int valid = count <= start                ? 0
                          : count - start >= ChunkWords ? ChunkWords
                                                        : static_cast<int>(count - start);
        TransposeChunk(words + (valid > 0 ? start : 0), valid, chunks[c]);
    }
    for (int b = 0; b < 7; ++b) {
        __m512i m[8];
#pragma GCC unroll 8
        for (int c = 0; c < 8; ++c)
            m[c] = chunks[c][b];
        TransposeBytes(m);
        // Bits 57..63 are the hits: their columns count nothing.
#pragma GCC unroll 8
        for (int t = 0; t < 8; ++t)
            columns[8 * b + t][span] = 8 * b + t < Numbers ? m[t] : _mm512_setzero_si512();
    }
}

// Lane j: the sum of the lanes of s[j].
[[gnu::always_inline]] inline __m512i SumLanes(const __m512i (&s)[8]) {
    __m512i t[4];
#pragma GCC unroll 8
    for (int q = 0; q < 4; ++q) {
        t[q] = _mm512_add_epi64(_mm512_unpacklo_epi64(s[2 * q], s[2 * q + 1]),
                                _mm512_unpackhi_epi64(s[2 * q], s[2 * q + 1]));
    }
    __m512i u[2];
#pragma GCC unroll 8
    for (int r = 0; r < 2; ++r) {
        u[r] = _mm512_add_epi64(_mm512_shuffle_i64x2(t[2 * r], t[2 * r + 1], 0x88),
                                _mm512_shuffle_i64x2(t[2 * r], t[2 * r + 1], 0xDD));
    }
    return _mm512_add_epi64(_mm512_shuffle_i64x2(u[0], u[1], 0x88),
                            _mm512_shuffle_i64x2(u[0], u[1], 0xDD));
}

// The counts of pairs (a, b .. b + Pairs - 1), with a's row of vectors, the first `kept` of
// them added to `to`.
template <int Spans, int Pairs>
[[gnu::always_inline]] inline void
CountGroup(const __m512i (&row)[Spans], const ColumnVectors* columns, int kept, std::uint64_t* to) {
    __m512i sums[8];
#pragma GCC unroll 8
    for (int j = 0; j < 8; ++j) {
        sums[j] = _mm512_setzero_si512();
        if (j >= Pairs)
            continue;
#pragma GCC unroll 8
        for (int k = 0; k < Spans; ++k) {
            sums[j] = _mm512_add_epi64(
                sums[j], _mm512_popcnt_epi64(_mm512_and_si512(row[k], columns[j][k])));
        }
    }
    const auto mask = static_cast<__mmask8>((1u << kept) - 1);
    _mm512_mask_storeu_epi64(to, mask,
                             _mm512_add_epi64(_mm512_maskz_loadu_epi64(mask, to), SumLanes(sums)));
}

// A row's last pairs, fewer than eight: a full block counts only them, a part of one reads the
// empty columns past the numbers.
template <int Spans, int Pairs = 7>
void CountLastPairs(int pairs, const __m512i (&row)[Spans], const ColumnVectors* columns,
                    std::uint64_t* to) {
    if constexpr (Spans < MaxSpans) {
        CountGroup<Spans, 8>(row, columns, pairs, to);
    } else {
        if constexpr (Pairs > 1) {
            if (pairs < Pairs)
                return CountLastPairs<Spans, Pairs - 1>(pairs, row, columns, to);
        }
        CountGroup<Spans, Pairs>(row, columns, Pairs, to);
    }
}

// Each pair's count, eight pairs (a, b .. b + 7) at a time, into totals by PairIndex: the pairs
// of a, from (a, a + 1), follow one another there.
template <int Spans>
void CountPairs(const ColumnVectors (&columns)[Columns], std::uint64_t* totals) {
    for (int a = 0; a < Numbers - 1; ++a) {
        __m512i row[Spans];
#pragma GCC unroll 8
        for (int k = 0; k < Spans; ++k)
            row[k] = columns[a][k];
        const int first = a * (97 - a) / 2 - a - 1;
        int b = a + 1;
        for (; b + 8 <= Numbers; b += 8)
            CountGroup<Spans, 8>(row, columns + b, 8, totals + first + b);
        if (b < Numbers)
            CountLastPairs(Numbers - b, row, columns + b, totals + first + b);
    }
}

// With the vectors the block fills.
template <int Spans = MaxSpans>
void CountPairsOf(int spans, const ColumnVectors (&columns)[Columns], std::uint64_t* totals) {
    if constexpr (Spans > 1) {
        if (spans < Spans)
            return CountPairsOf<Spans - 1>(spans, columns, totals);
    }
    CountPairs<Spans>(columns, totals);
}

} // namespace

void PairBlock::CountAvx512(const std::uint64_t* words, std::size_t count,
                            std::uint64_t* totals) noexcept {
    ColumnVectors columns[Columns];
    const int spans = static_cast<int>((count + SpanWords - 1) / SpanWords);
    for (int span = 0; span < spans; ++span)
        TransposeSpan(words, count, span, columns);
    CountPairsOf(spans, columns, totals);
}

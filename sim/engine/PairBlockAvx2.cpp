// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
// The only code compiled for AVX2 with the pairs (on x86 alone): a block of words turned into
// one column of bits per number, 32 draws at a time by byte shuffles and byte masks, then each
// pair's count as the population count of the and of its two columns, by a table of the
// nibbles' counts. A column is kept as its low nibbles and its high nibbles (shifted down), so
// that a pair's nibbles are two ands, one per half. PairCounts calls it only once the processor is
// known to have AVX2. Everything here has internal linkage but the one entry, so that no function
// compiled for AVX2 can stand in for another file's copy.
#include "engine/DrawWord.h"
#include "engine/PairBlock.h"

#include <algorithm>
#include <cstring>
#include <immintrin.h>

namespace {

constexpr int Numbers = 49;
constexpr int Pairs = Numbers * (Numbers - 1) / 2;
// Pairs counted together, (a, b .. b + Group - 1); the numbers' columns and Group - 1 empty
// ones, so that a row's last group reads columns that count nothing.
constexpr int Group = 8;
constexpr int Columns = Numbers + Group - 1;
// Words a transposition takes, words a vector of a column holds, and those vectors in a part
// of a block: both halves of every column then fit the processor's first cache (28 KB).
constexpr int ChunkWords = 32;
constexpr int SpanWords = 256;
constexpr int MaxSpans = 8;
constexpr int PartWords = MaxSpans * SpanWords;
// A byte of a vector's nibble counts adds at most 8 a vector: MaxSpans of them fit a byte.
static_assert(8 * MaxSpans <= 255);

// 32 bits per chunk of 32 words, the column's vector `span` being the chunks 8 span ..
// 8 span + 7: the low nibbles of every byte, then the high ones.
typedef std::uint32_t ColumnBits[2][PartWords / ChunkWords];

// Byte b of each of 32 words into one register, for every b. The words come out of order, in
// the same order for every b, and a pair's count does not depend on the order of the draws.
[[gnu::always_inline]] inline void GatherBytes(const std::uint64_t* words, __m256i (&bytes)[8]) {
    // In each 128-bit lane, the two words' bytes interleaved: 16 bits per byte index.
    const __m256i interleave =
        _mm256_setr_epi8(0, 8, 1, 9, 2, 10, 3, 11, 4, 12, 5, 13, 6, 14, 7, 15, 0, 8, 1, 9, 2, 10, 3,
                         11, 4, 12, 5, 13, 6, 14, 7, 15);
    __m256i r[8];
#pragma GCC unroll 8
    for (int i = 0; i < 8; ++i) {
        r[i] = _mm256_shuffle_epi8(
            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(words + 4 * i)), interleave);
    }
    // 32 bits per byte index (four words), then 64 (eight words), then 128 (sixteen words).
    __m256i four[8];
#pragma GCC unroll 4
    for (int i = 0; i < 4; ++i) {
        four[2 * i] = _mm256_unpacklo_epi16(r[2 * i], r[2 * i + 1]);     // bytes 0..3
        four[2 * i + 1] = _mm256_unpackhi_epi16(r[2 * i], r[2 * i + 1]); // bytes 4..7
    }
    __m256i eight[8];
#pragma GCC unroll 2
    for (int i = 0; i < 2; ++i) {
#pragma GCC unroll 2
        for (int h = 0; h < 2; ++h) {
            const __m256i a = four[4 * i + h], b = four[4 * i + 2 + h];
            eight[4 * i + 2 * h] = _mm256_unpacklo_epi32(a, b);     // bytes 4 h, 4 h + 1
            eight[4 * i + 2 * h + 1] = _mm256_unpackhi_epi32(a, b); // bytes 4 h + 2, 4 h + 3
        }
    }
#pragma GCC unroll 4
    for (int m = 0; m < 4; ++m) {
        bytes[2 * m] = _mm256_unpacklo_epi64(eight[m], eight[4 + m]);
        bytes[2 * m + 1] = _mm256_unpackhi_epi64(eight[m], eight[4 + m]);
    }
}

// The columns' chunk `chunk` from 32 words. A byte mask takes the top bit of every byte, so a
// shift left by 7 - t brings bit t of each byte there.
[[gnu::always_inline]] inline void TransposeChunk(const std::uint64_t* words, int chunk,
                                                  ColumnBits (&columns)[Columns]) {
    __m256i bytes[8];
    GatherBytes(words, bytes);
    // Number n + 1 is bit NumbersBit + n of a word: bit % 8 of its byte bit / 8.
#pragma GCC unroll 49
    for (int n = 0; n < Numbers; ++n) {
        const int bit = DrawWord::NumbersBit + n;
        columns[n][0][chunk] = static_cast<std::uint32_t>(
            _mm256_movemask_epi8(_mm256_slli_epi64(bytes[bit / 8], 7 - bit % 8)));
    }
}

// Each 64-bit lane of the result: the sum of the bytes of one of s.
[[gnu::always_inline]] inline __m256i SumFour(__m256i s0, __m256i s1, __m256i s2, __m256i s3) {
    const __m256i sums[4] = {
        _mm256_sad_epu8(s0, _mm256_setzero_si256()), _mm256_sad_epu8(s1, _mm256_setzero_si256()),
        _mm256_sad_epu8(s2, _mm256_setzero_si256()), _mm256_sad_epu8(s3, _mm256_setzero_si256())};
    const __m256i t0 = _mm256_add_epi64(_mm256_unpacklo_epi64(sums[0], sums[1]),
                                        _mm256_unpackhi_epi64(sums[0], sums[1]));
    const __m256i t1 = _mm256_add_epi64(_mm256_unpacklo_epi64(sums[2], sums[3]),
                                        _mm256_unpackhi_epi64(sums[2], sums[3]));
    // t0 holds s[0], s[1], s[0], s[1] by halves; t1 the same for s[2], s[3].
    return _mm256_add_epi64(_mm256_permute2x128_si256(t0, t1, 0x20),
                            _mm256_permute2x128_si256(t0, t1, 0x31));
}

[[gnu::always_inline]] inline __m256i Load(const std::uint32_t* bits, int span) {
    return _mm256_load_si256(reinterpret_cast<const __m256i*>(bits + 8 * span));
}

// The counts of pairs (a, b .. b + Size - 1), from a's column and the next Size, added to
// `to`; the first `kept` of them alone at the end of the totals. Elsewhere the pairs past a
// row's last read the empty columns and add 0 to the next row's first totals: a masked store
// costs more on some processors than the whole group. The vectors are a loop, not unrolled:
// unrolled, the compiler regroups the additions and keeps every lookup alive at once, in more
// registers than AVX2 has. Not inlined either: both sizes inlined in the rows' loop, the
// compiler keeps the eight counts worse (a fifth slower).
template <int Size>
[[gnu::noinline]] void CountGroup(int spans, const ColumnBits& row, const ColumnBits* columns,
                                  int kept, std::uint64_t* to) {
    const __m256i nibbles = _mm256_setr_epi8(0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4, 0, 1,
                                             1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4);
    __m256i counts[Size];
#pragma GCC unroll 8
    for (int j = 0; j < Size; ++j)
        counts[j] = _mm256_setzero_si256();
#pragma GCC unroll 1
    for (int k = 0; k < spans; ++k) {
        const __m256i rowLow = Load(row[0], k), rowHigh = Load(row[1], k);
#pragma GCC unroll 8
        for (int j = 0; j < Size; ++j) {
            counts[j] = _mm256_add_epi8(
                counts[j],
                _mm256_add_epi8(
                    _mm256_shuffle_epi8(nibbles, _mm256_and_si256(rowLow, Load(columns[j][0], k))),
                    _mm256_shuffle_epi8(nibbles,
                                        _mm256_and_si256(rowHigh, Load(columns[j][1], k)))));
            // Opaque to the compiler, so that it cannot regroup the additions across vectors.
            asm("" : "+x"(counts[j]));
        }
    }
#pragma GCC unroll 2
    for (int h = 0; h < Size / 4; ++h) {
        const __m256i sums =
            SumFour(counts[4 * h], counts[4 * h + 1], counts[4 * h + 2], counts[4 * h + 3]);
        const int left = kept - 4 * h;
        if (left >= 4) {
            auto* const at = reinterpret_cast<__m256i*>(to + 4 * h);
            _mm256_storeu_si256(at, _mm256_add_epi64(_mm256_loadu_si256(at), sums));
        } else {
            alignas(32) std::uint64_t lanes[4];
            _mm256_store_si256(reinterpret_cast<__m256i*>(lanes), sums);
            for (int j = 0; j < left; ++j)
                to[4 * h + j] += lanes[j];
        }
    }
}

// Each pair's count, Group pairs (a, b .. b + Group - 1) at a time and a row's last four or
// fewer as a group of four, into totals by PairIndex: the pairs of a, from (a, a + 1), follow
// one another there. The groups then read 1,248 pairs, 72 of them past a row's last, where
// groups of eight alone would read 1,344.
void CountPairs(int spans, const ColumnBits (&columns)[Columns], std::uint64_t* totals) {
    for (int a = 0; a < Numbers - 1; ++a) {
        const int first = a * (97 - a) / 2 - a - 1;
        for (int b = a + 1; b < Numbers; b += Group) {
            const int at = first + b;
            const int kept = std::min(Group, Pairs - at);
            if (Numbers - b <= 4)
                CountGroup<4>(spans, columns[a], columns + b, std::min(kept, 4), totals + at);
            else
                CountGroup<Group>(spans, columns[a], columns + b, kept, totals + at);
        }
    }
}

// Adds the pairs of `count` (at most PartWords) words to `totals`.
void CountPart(const std::uint64_t* words, int count, std::uint64_t* totals) {
    alignas(32) ColumnBits columns[Columns];
    const int spans = (count + SpanWords - 1) / SpanWords;
    const int chunks = spans * (SpanWords / ChunkWords);
    const int full = count / ChunkWords;
    for (int chunk = 0; chunk < full; ++chunk)
        TransposeChunk(words + chunk * ChunkWords, chunk, columns);
    // The last chunk's missing words, and the span's missing chunks, are words 0: no draw.
    alignas(32) std::uint64_t tail[ChunkWords] = {};
    std::memcpy(tail, words + full * ChunkWords,
                static_cast<std::size_t>(count - full * ChunkWords) * sizeof(tail[0]));
    for (int chunk = full; chunk < chunks; ++chunk) {
        TransposeChunk(tail, chunk, columns);
        std::memset(tail, 0, sizeof(tail));
    }
    const __m256i low = _mm256_set1_epi8(0x0F);
    for (int c = 0; c < Columns; ++c) {
        for (int k = 0; k < spans; ++k) {
            const __m256i bits = c < Numbers ? Load(columns[c][0], k) : _mm256_setzero_si256();
            _mm256_store_si256(reinterpret_cast<__m256i*>(columns[c][0] + 8 * k),
                               _mm256_and_si256(bits, low));
            _mm256_store_si256(reinterpret_cast<__m256i*>(columns[c][1] + 8 * k),
                               _mm256_and_si256(_mm256_srli_epi16(bits, 4), low));
        }
    }
    CountPairs(spans, columns, totals);
}

} // namespace

void PairBlock::CountAvx2(const std::uint64_t* words, std::size_t count,
                          std::uint64_t* totals) noexcept {
    for (std::size_t at = 0; at < count; at += PartWords) {
        CountPart(words + at, static_cast<int>(std::min<std::size_t>(count - at, PartWords)),
                  totals);
    }
}

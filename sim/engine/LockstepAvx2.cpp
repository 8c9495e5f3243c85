// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
// The only code compiled for AVX2 (with -mavx2, on x86 alone): the lanes' loop on four
// 64-bit lanes per register. InterleavedWalk calls it only once the processor is known to
// have AVX2. Everything here has internal linkage but the one entry, so that no function
// compiled for AVX2 can stand in for another file's copy of it.
#include "engine/LockstepLanes.h"

#include <immintrin.h>

namespace {

struct Avx2Ops {
    typedef std::uint64_t V __attribute__((vector_size(32)));

    // The low 32 bits of each lane times m, in 64 bits: one vpmuludq, which ignores the high
    // bits the previous step left.
    static V Mul32(V a, std::uint32_t m) {
        return reinterpret_cast<V>(
            _mm256_mul_epu32(reinterpret_cast<__m256i>(a), _mm256_set1_epi64x(m)));
    }
    static V Equal(V a, V b) { return reinterpret_cast<V>(a == b); }
    // b in the lanes whose sign bit m sets, a elsewhere: one vblendvpd, written out because
    // GCC turns the intrinsic into a comparison and a blend.
    static V Select(V m, V a, V b) {
        V chosen;
        asm("vblendvpd %3, %2, %1, %0" : "=x"(chosen) : "x"(a), "xm"(b), "x"(m));
        return chosen;
    }
    static V AndNot(V a, V b) {
        return reinterpret_cast<V>(
            _mm256_andnot_si256(reinterpret_cast<__m256i>(a), reinterpret_cast<__m256i>(b)));
    }
    // By nibbles through a table, then the bytes' sum.
    static V Popcount(V a) {
        const __m256i nibbles = _mm256_setr_epi8(0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4, 0,
                                                 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4);
        const __m256i low = _mm256_set1_epi8(0x0F);
        const auto x = reinterpret_cast<__m256i>(a);
        const __m256i counts = _mm256_add_epi8(
            _mm256_shuffle_epi8(nibbles, _mm256_and_si256(x, low)),
            _mm256_shuffle_epi8(nibbles, _mm256_and_si256(_mm256_srli_epi64(x, 4), low)));
        return reinterpret_cast<V>(_mm256_sad_epu8(counts, _mm256_setzero_si256()));
    }
};

} // namespace

void Lockstep::WalkAvx2(LaneBlock& block) {
    WalkLanes<Avx2Ops, Avx2Lanes / 4>(block);
}

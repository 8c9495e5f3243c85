// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
// The only code compiled for AVX-512 (with -mavx512f -mavx512vpopcntdq, on x86 alone): the
// lanes' loop on eight 64-bit lanes per register. InterleavedWalk calls it only once the
// processor is known to have both. Everything here has internal linkage but the one entry, so
// that no function compiled for AVX-512 can stand in for another file's copy of it.
#include "engine/LockstepLanes.h"

#include <immintrin.h>

namespace {

// The masked forms (all lanes kept, zero for none), which GCC 12 does not warn about as it does
// for the unmasked ones' undefined source.
struct Avx512Ops {
    typedef std::uint64_t V __attribute__((vector_size(64)));
    static constexpr __mmask8 All = 0xFF;

    // The low 32 bits of each lane times m, in 64 bits: one vpmuludq, which ignores the high
    // bits the previous step left.
    static V Mul32(V a, std::uint32_t m) {
        return reinterpret_cast<V>(_mm512_maskz_mul_epu32(All, reinterpret_cast<__m512i>(a),
                                                          reinterpret_cast<__m512i>(V{} + m)));
    }
    static V Equal(V a, V b) { return reinterpret_cast<V>(a == b); }
    // b in the lanes whose sign bit m sets, a elsewhere.
    static V Select(V m, V a, V b) {
        const __mmask8 negative =
            _mm512_cmplt_epi64_mask(reinterpret_cast<__m512i>(m), _mm512_setzero_si512());
        return reinterpret_cast<V>(_mm512_mask_blend_epi64(negative, reinterpret_cast<__m512i>(a),
                                                           reinterpret_cast<__m512i>(b)));
    }
    static V AndNot(V a, V b) { return ~a & b; }
    static V Popcount(V a) {
        return reinterpret_cast<V>(_mm512_maskz_popcnt_epi64(All, reinterpret_cast<__m512i>(a)));
    }
};

} // namespace

void Lockstep::WalkAvx512(LaneBlock& block) {
    WalkLanes<Avx512Ops, Avx512Lanes / 8>(block);
}

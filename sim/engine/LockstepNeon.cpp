// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
// The portable lanes' loop on 64-bit ARM, in Advanced SIMD registers of two 64-bit lanes:
// every AArch64 processor has them, so nothing is asked at run time. A lane's step takes
// about a third of the instructions it takes in a general register (the multiplication, the
// comparison and the population count each serve two lanes, the last in four instructions
// where general registers need some twelve).
#include "engine/LockstepLanes.h"

#include <arm_neon.h>

namespace {

struct NeonOps {
    typedef std::uint64_t V __attribute__((vector_size(16)));

    // The low 32 bits of each lane times m, in 64 bits: one narrowing, one umull.
    static V Mul32(V a, std::uint32_t m) {
        return reinterpret_cast<V>(
            vmull_u32(vmovn_u64(reinterpret_cast<uint64x2_t>(a)), vdup_n_u32(m)));
    }
    static V Equal(V a, V b) { return reinterpret_cast<V>(a == b); }
    // b in the lanes whose sign bit m sets, a elsewhere.
    static V Select(V m, V a, V b) {
        const auto negative = reinterpret_cast<V>(vshrq_n_s64(reinterpret_cast<int64x2_t>(m), 63));
        return (a & ~negative) | (b & negative);
    }
    static V AndNot(V a, V b) { return ~a & b; }
    // By bytes, then the bytes' sum by pairwise widening additions.
    static V Popcount(V a) {
        return reinterpret_cast<V>(
            vpaddlq_u32(vpaddlq_u16(vpaddlq_u8(vcntq_u8(reinterpret_cast<uint8x16_t>(a))))));
    }
};

} // namespace

void Lockstep::WalkPortable(LaneBlock& block) {
    WalkLanes<NeonOps, PortableLanes / 2>(block);
}

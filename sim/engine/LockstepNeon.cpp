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
    // b in the lanes whose sign bit m sets, a elsewhere: one bit insert, written out because GCC
    // makes a bit select of it, which overwrites the mask and so costs a copy of it each time.
    static V Select(V m, V a, V b) {
        const auto negative = reinterpret_cast<V>(vcltzq_s64(reinterpret_cast<int64x2_t>(m)));
        asm("bit %0.16b, %1.16b, %2.16b" : "+w"(a) : "w"(b), "w"(negative));
        return a;
    }
    // A bit test makes the repeat's mask in one instruction, and the count's step is cleared
    // from a constant by it: four instructions where the general form takes five.
    static void Take(V& draw, V& finished, V n, V empty) {
        const V bit =
            reinterpret_cast<V>(vshlq_u64(vdupq_n_u64(1), reinterpret_cast<int64x2_t>(n)));
        const V repeat = reinterpret_cast<V>(
            vtstq_u64(reinterpret_cast<uint64x2_t>(draw), reinterpret_cast<uint64x2_t>(bit)));
        draw = (draw | bit) + reinterpret_cast<V>(vbicq_u64(vdupq_n_u64(Lockstep::Step),
                                                            reinterpret_cast<uint64x2_t>(repeat)));
        finished = Select(draw, finished, draw);
        draw = Select(draw, draw, empty);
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

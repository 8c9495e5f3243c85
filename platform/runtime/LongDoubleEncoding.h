// SPDX-License-Identifier: MIT
#pragma once

#include "ExtendedDecimal.h"
#include "Limbs.h"

#include <cstdint>

namespace Numtools {

// A long double as its encoding describes it: significand * 2^binaryExponent when it is a
// number (significand 0 for zero), whatever the machine's format.
struct LongDoubleEncoding {
    ExtendedDecimal::Kind kind = ExtendedDecimal::Kind::Number;
    bool negative = false;
    // The significand when it fits 64 bits: then its top bit is set for every normal value
    // (the 80-bit format's own denormals keep theirs clear, as they are stored).
    std::uint64_t significand = 0;
    // The significand when it needs more than 64 bits; empty otherwise.
    Limbs wide;
    int binaryExponent = 0;

    // The significand however it is held.
    Limbs significandLimbs() const { return wide.empty() ? limbsOf(significand) : wide; }

    // Reads the value's bytes as this machine stores a long double.
    static LongDoubleEncoding Of(long double value);
};

} // namespace Numtools

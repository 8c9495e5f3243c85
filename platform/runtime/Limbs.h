// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <vector>

namespace Numtools {

// Natural numbers of any size for the formatter's exact arithmetic: 32-bit limbs from the
// least significant, no leading zero limb (zero has none). 32-bit limbs with 64-bit
// products need no wider type on any machine.
using Limbs = std::vector<std::uint32_t>;

Limbs limbsOf(std::uint64_t value);
int bitLength(const Limbs& a);
// Whether a < limit.
bool below(const Limbs& a, std::uint64_t limit);
// The value of a that is known to be below 2^64.
std::uint64_t toUInt64(const Limbs& a);
// -1, 0 or 1 as a is below, equal to or above b.
int compare(const Limbs& a, const Limbs& b);

void multiply(Limbs& a, std::uint32_t factor);
Limbs multiplied(const Limbs& a, const Limbs& b);
void add(Limbs& a, const Limbs& b);
// For a >= b.
void subtract(Limbs& a, const Limbs& b);
// Floor division by a single limb.
void divide(Limbs& a, std::uint32_t divisor);
// floor(u / v) for v above zero.
Limbs divided(const Limbs& u, const Limbs& v);
// Multiplies by 2^bits, or floor-divides by 2^-bits.
void shift(Limbs& a, int bits);

// 5^n, from a table built on first use.
Limbs powerOfFive(int n);

} // namespace Numtools

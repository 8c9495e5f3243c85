// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The instructions the counting uses, for the lanes and the pairs together. Unless told
// otherwise, the widest the processor has; the environment variable PathVariable forces one,
// so that a processor with AVX-512 also runs and measures the others. Every path gives the same
// counts.
enum class ComputePath {
    OneChain, // one chain of the generator, the pairs in the table: the reference
    Portable, // chains side by side in general registers, the pairs in the table; on 64-bit
              // ARM, lanes and pairs' blocks in Advanced SIMD registers
    Avx2,     // lanes and pairs' blocks in AVX2 registers
    Avx512,   // lanes and pairs' blocks in AVX-512 registers (the pairs' blocks in AVX2 ones
              // where the processor lacks VBMI, VPOPCNTDQ or GFNI)
};

inline constexpr const char* PathVariable = "LOTO_SIM_PATH";

// "one-chain", "portable", "avx2", "avx512".
const char* NameOf(ComputePath path) noexcept;
std::optional<ComputePath> PathNamed(std::string_view name) noexcept;
bool Available(ComputePath path) noexcept;
// The widest path available.
ComputePath BestPath() noexcept;

// The path taken, or a French message where the variable's value names no path or one this
// processor lacks.
struct PathChoice {
    ComputePath Path;
    std::string Fault;
};
// From the variable's value (null when unset: the best path); sets the lanes and the pairs of
// every count made after.
PathChoice ChoosePath(const char* forced);

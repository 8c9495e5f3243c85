// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>

// The pairs of a block of draws' words counted with AVX-512 (PairBlockAvx512.cpp) or with
// AVX2 (PairBlockAvx2.cpp), the only files compiled for them: PairCounts calls each once the
// processor is known to have it. So that no code compiled for AVX2 or AVX-512 is shared with
// the rest of the program, this header includes nothing that another file could also
// instantiate. On 64-bit ARM, Advanced SIMD (PairBlockNeon.cpp), which every such processor
// has.
namespace PairBlock {

inline constexpr std::size_t MaxWords = 4096;
// Words a vector of a number's column holds: a block of fewer words costs as much as one of
// as many vectors.
inline constexpr std::size_t VectorWords = 512;

// Adds the pairs of `count` (at most MaxWords) words, as PairCounts takes them, to `totals`,
// which are by PairIndex.
void CountAvx512(const std::uint64_t* words, std::size_t count, std::uint64_t* totals) noexcept;
void CountAvx2(const std::uint64_t* words, std::size_t count, std::uint64_t* totals) noexcept;
void CountNeon(const std::uint64_t* words, std::size_t count, std::uint64_t* totals) noexcept;

} // namespace PairBlock

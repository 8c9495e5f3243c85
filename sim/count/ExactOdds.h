// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>
#include <vector>

// C(49, 6): every draw of six distinct numbers 1..49, each as likely as the others.
inline constexpr std::uint64_t AllCombinations = 13'983'816;

// For each count k = 0..bet.size(), how many of the AllCombinations draws give k hits
// with the window's count rules. The entries add up to AllCombinations exactly.
std::vector<std::uint64_t> ExactOdds(std::span<const std::int32_t> bet);

// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

// A chi-square test of observed counts against expected ones.
struct ChiSquareTest {
    double Statistic = 0;
    int DegreesOfFreedom = 0;
    double PValue = 1;
    // The lower tail: how likely a sum this small or smaller is. Near 0, the counts keep
    // closer to their expectation than chance does.
    double PValueLower = 0;
    // The classes tested, in order, each the first and last index pooled into it.
    std::vector<std::pair<int, int>> Classes;
};

// Pearson's test. Classes that cannot occur (expected 0) are left out; the others are
// pooled with their neighbours, from the last (the rarest hits) down, until each expects at
// least `minExpected` draws, as the chi-square approximation needs. No test when fewer than
// two classes remain.
std::optional<ChiSquareTest> PooledChiSquare(std::span<const std::uint64_t> observed,
                                             std::span<const double> expected,
                                             double minExpected = 5);

// How often each number 1..49 was drawn (counts[0] for the number 1) against 6/49 of the
// draws. The six numbers of a draw are distinct, so the counts vary less than free
// multinomial counts: Pearson's sum is scaled by 48/43 (sampling without replacement)
// before it is read against 48 degrees of freedom. No test below 5 expected per number.
std::optional<ChiSquareTest> NumberChiSquare(std::span<const std::uint64_t> counts,
                                             std::uint64_t draws);

// How often each of the 1,176 pairs of numbers was drawn together (by PairIndex) against
// 15/1176 of the draws. A draw holds 15 pairs, so the counts are correlated: over one draw,
// two pairs sharing a number are both drawn with probability 6*5*4/(49*48*47), two
// disjoint ones with 6*5*4*3/(49*48*47*46). Their covariance has three eigenspaces: the
// constant (variance 0: every draw holds 15 pairs), the 48 directions that follow the
// numbers' counts, and the 1,127 left. Each part of the deviations is scaled by its own
// variance, so that the sum is read against 48 + 1127 = 1175 degrees of freedom; its first
// part is the numbers' scaled test. No test below 5 expected per pair.
std::optional<ChiSquareTest> PairChiSquare(std::span<const std::uint64_t> pairs,
                                           std::uint64_t draws);

// Fills in both tails of the test's statistic against its degrees of freedom.
void SetTails(ChiSquareTest& test);

// (observed - expected) in standard deviations of the binomial count of `draws` trials of
// probability p; none when that deviation is 0 (p is 0 or 1).
std::optional<double> Deviation(std::uint64_t observed, std::uint64_t draws, double p);

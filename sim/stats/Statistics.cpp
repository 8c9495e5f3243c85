// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include "stats/Statistics.h"

#include <array>
#include <boost/math/distributions/chi_squared.hpp>
#include <cmath>

void SetTails(ChiSquareTest& test) {
    const boost::math::chi_squared distribution(test.DegreesOfFreedom);
    test.PValue = boost::math::cdf(boost::math::complement(distribution, test.Statistic));
    test.PValueLower = boost::math::cdf(distribution, test.Statistic);
}

std::optional<ChiSquareTest> PooledChiSquare(std::span<const std::uint64_t> observed,
                                             std::span<const double> expected, double minExpected) {
    struct Pool {
        int First, Last;
        double Observed, Expected;
    };
    std::vector<Pool> pools; // from the last class down
    bool open = false;
    for (int k = static_cast<int>(expected.size()) - 1; k >= 0; --k) {
        const auto i = static_cast<std::size_t>(k);
        if (expected[i] <= 0)
            continue;
        if (!open) {
            pools.push_back({k, k, 0, 0});
            open = true;
        }
        Pool& pool = pools.back();
        pool.First = k;
        pool.Observed += static_cast<double>(observed[i]);
        pool.Expected += expected[i];
        open = pool.Expected < minExpected;
    }
    // What is left too rare at the common end joins its neighbour.
    if (open && pools.size() > 1) {
        const Pool rest = pools.back();
        pools.pop_back();
        pools.back().First = rest.First;
        pools.back().Observed += rest.Observed;
        pools.back().Expected += rest.Expected;
    }
    if (pools.size() < 2)
        return std::nullopt;

    ChiSquareTest test;
    for (auto pool = pools.rbegin(); pool != pools.rend(); ++pool) {
        const double difference = pool->Observed - pool->Expected;
        test.Statistic += difference * difference / pool->Expected;
        test.Classes.emplace_back(pool->First, pool->Last);
    }
    test.DegreesOfFreedom = static_cast<int>(pools.size()) - 1;
    SetTails(test);
    return test;
}

std::optional<ChiSquareTest> NumberChiSquare(std::span<const std::uint64_t> counts,
                                             std::uint64_t draws) {
    const double expected = 6.0 * static_cast<double>(draws) / 49.0;
    if (expected < 5)
        return std::nullopt;
    ChiSquareTest test;
    for (std::size_t n = 0; n < counts.size(); ++n) {
        const double difference = static_cast<double>(counts[n]) - expected;
        test.Statistic += difference * difference / expected;
        const int number = static_cast<int>(n) + 1;
        test.Classes.emplace_back(number, number);
    }
    test.Statistic *= 48.0 / 43.0;
    test.DegreesOfFreedom = static_cast<int>(counts.size()) - 1;
    SetTails(test);
    return test;
}

std::optional<ChiSquareTest> PairChiSquare(std::span<const std::uint64_t> pairs,
                                           std::uint64_t draws) {
    constexpr int Numbers = 49;
    constexpr double Pair = 6.0 * 5 / (49 * 48);             // a pair in one draw
    constexpr double Sharing = 6.0 * 5 * 4 / (49 * 48 * 47); // two pairs with one number
    constexpr double Disjoint = 6.0 * 5 * 4 * 3 / (49 * 48 * 47 * 46);
    // The per-draw covariance's eigenvalues: the matrices of "shares one number" and of
    // "shares none" act on the numbers' directions as n - 4 and -(n - 3), on the rest as
    // -2 and 1.
    constexpr double AlongNumbers = Pair + (Numbers - 4) * Sharing - (Numbers - 3) * Disjoint;
    constexpr double Rest = Pair - 2 * Sharing + Disjoint;

    const double n = static_cast<double>(draws);
    const double expected = n * Pair;
    if (expected < 5 || pairs.size() != std::size_t{Numbers * (Numbers - 1) / 2})
        return std::nullopt;
    // The deviations' sum over the pairs holding each number, and their squares' sum.
    std::array<double, Numbers + 1> byNumber{};
    double squares = 0;
    std::size_t p = 0;
    for (int a = 1; a <= Numbers; ++a) {
        for (int b = a + 1; b <= Numbers; ++b, ++p) {
            const double difference = static_cast<double>(pairs[p]) - expected;
            squares += difference * difference;
            byNumber[static_cast<std::size_t>(a)] += difference;
            byNumber[static_cast<std::size_t>(b)] += difference;
        }
    }
    // The deviations sum to 0, so their part along the numbers' directions has the squared
    // length |byNumber|^2 / (n - 2) (the incidence matrix W has W'W = (n - 2) I + J).
    double alongNumbers = 0;
    for (const double sum : byNumber)
        alongNumbers += sum * sum;
    alongNumbers /= Numbers - 2;
    ChiSquareTest test;
    test.Statistic = alongNumbers / (n * AlongNumbers) + (squares - alongNumbers) / (n * Rest);
    test.DegreesOfFreedom = Numbers * (Numbers - 1) / 2 - 1;
    SetTails(test);
    return test;
}

std::optional<double> Deviation(std::uint64_t observed, std::uint64_t draws, double p) {
    const double n = static_cast<double>(draws);
    const double spread = std::sqrt(n * p * (1 - p));
    if (!(spread > 0))
        return std::nullopt;
    return (static_cast<double>(observed) - n * p) / spread;
}

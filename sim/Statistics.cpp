// SPDX-License-Identifier: MIT
#include "Statistics.h"

#include <boost/math/distributions/chi_squared.hpp>
#include <cmath>

// Turns counts of draws into test figures: two chi-square tests, one over classes merged where
// they are rare and one over the drawn numbers, and a single count's distance from its mean in
// standard deviations. Both tests set their statistic and degrees of freedom before SetTails
// derives the two tail probabilities from them. Too little data gives nullopt.
void SetTails(ChiSquareTest& test) {
    const boost::math::chi_squared distribution(test.DegreesOfFreedom);
    // The complement computes the upper tail directly; 1 - cdf would lose a tiny p-value to
    // rounding.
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
        // With expected counts 50, 30, 3, 1 and a minimum of 5, classes 3, 2 and 1 pool to 34 and
        // class 0 stands alone.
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
    // A draw holds six different numbers, so the counts vary less than independent ones: for 49
    // fair counts the plain sum averages 43, and the factor brings it to 48, the mean for 48
    // degrees of freedom.
    test.Statistic *= 48.0 / 43.0;
    test.DegreesOfFreedom = static_cast<int>(counts.size()) - 1;
    SetTails(test);
    return test;
}

std::optional<double> Deviation(std::uint64_t observed, std::uint64_t draws, double p) {
    const double n = static_cast<double>(draws);
    const double spread = std::sqrt(n * p * (1 - p));
    // No draws, or a p of 0 or 1, leaves no spread to divide by; the negated test also catches
    // NaN.
    if (!(spread > 0))
        return std::nullopt;
    return (static_cast<double>(observed) - n * p) / spread;
}

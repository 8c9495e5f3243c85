// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include <Numtools/Exception.h>
#include <Numtools/FloatRounding.h>
#include <cfloat>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace Numtools;

namespace {

// Checks that Round takes halves to the even neighbour, that Trunc drops the fraction toward zero,
// and that both refuse values outside the signed 64-bit range. One table feeds the parameterized
// test with both expected results for each value, and a separate test covers the errors. Rows that
// need a 64-bit significand are compiled only where long double has one.
struct Case {
    const char* name;
    long double value;
    std::int64_t rounded;
    std::int64_t truncated;
};

// GoogleTest finds this overload by the argument's type and prints the name instead of the raw
// bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

const Case cases[] = {
    {"half_to_even_down", 2.5L, 2, 2},
    {"half_to_even_up", 3.5L, 4, 3},
    {"negative_half", -2.5L, -2, -2},
    {"negative_fraction", -2.7L, -3, -2},
    {"below_half", 2.4999999L, 2, 2},
#if LDBL_MANT_DIG >= 64 // the 80-bit precision
    {"largest_exact", 9223372036854775807.0L, 9223372036854775807, 9223372036854775807},
    {"just_below_limit_half", 9223372036854775806.5L, 9223372036854775806, 9223372036854775806},
#endif
    {"smallest", -9223372036854775808.0L, std::numeric_limits<std::int64_t>::min(),
     std::numeric_limits<std::int64_t>::min()},
};

class FloatRounding : public ::testing::TestWithParam<Case> {};

TEST_P(FloatRounding, RoundsAndTruncates) {
    EXPECT_EQ(Round(GetParam().value), GetParam().rounded);
    EXPECT_EQ(Trunc(GetParam().value), GetParam().truncated);
}

INSTANTIATE_TEST_SUITE_P(Values, FloatRounding, ::testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FloatRoundingErrors, OutsideTheSigned64BitRangeOrNotANumber) {
    // A power of two, so it is exact in any binary long double; the largest int64 value is one
    // less.
    const long double twoTo63 = 9223372036854775808.0L;
    // The whole number below the smallest value, where long double has the bits for it.
    const long double belowSmallest =
        -twoTo63 - 1.0L != -twoTo63 ? -twoTo63 - 1.0L : std::nextafter(-twoTo63, -twoTo63 * 2);
    // 2^63 - 0.5 rounds to the even 2^63, one past the largest value.
    for (const long double value :
         {twoTo63 - 0.5L, twoTo63, belowSmallest, std::numeric_limits<long double>::infinity(),
          std::numeric_limits<long double>::quiet_NaN()}) {
        // Caught by hand rather than with EXPECT_THROW, because the message is compared too.
        try {
            Round(value);
            ADD_FAILURE() << "no error for " << static_cast<double>(value);
        } catch (const EInvalidOp& error) {
            EXPECT_EQ(error.Message(), QStringLiteral("Opération en virgule flottante incorrecte"));
        }
    }
    if (std::numeric_limits<long double>::digits >= 64) { // 2^63 - 0.5 is 2^63 in fewer bits
        // The same value makes Round throw, since rounding carries it to 2^63, while Trunc drops
        // the half and stays in range.
        EXPECT_EQ(Trunc(twoTo63 - 0.5L), 9223372036854775807);
    }
    EXPECT_THROW(Trunc(twoTo63), EInvalidOp);
}

} // namespace

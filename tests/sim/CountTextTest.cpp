// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include "cli/CountText.h"

#include "report/FrenchFigures.h"

#include <gtest/gtest.h>
#include <limits>
#include <ostream>

namespace {

using Fault = CountText::Fault;

// Checks how typed text becomes a count and how a count is written back in groups of three digits.
// Each row of the table pairs a text with the value or the fault expected from ReadCount, and one
// parameterized test runs once for each row. A separate test compares Grouped with fixed texts.
// The tests share no changing state, so they can run in any order.
struct CountCase {
    const char* name;
    const char16_t* text;
    // Compared only when the fault is None; the 0 in the other rows is a filler that nothing
    // checks.
    std::uint64_t value;
    Fault fault;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CountCase; without it a failure would show the row's raw bytes.
void PrintTo(const CountCase& c, std::ostream* os) {
    *os << c.name;
}

class ReadCountCase : public ::testing::TestWithParam<CountCase> {};

// The largest count accepted, itself included. It lies well below the 64-bit maximum of about
// 1.8e19, so a text can be too large and still fit the type, as 3e18 does.
constexpr std::uint64_t Max = 1'000'000'000'000'000'000;

TEST_P(ReadCountCase, ReadsExactlyOrSaysWhyNot) {
    const CountText count = ReadCount(GetParam().text, Max);
    EXPECT_EQ(count.Error, GetParam().fault);
    // After a fault the value is left unchecked, so these tests promise nothing about what it
    // holds.
    if (GetParam().fault == Fault::None) {
        EXPECT_EQ(count.Value, GetParam().value);
    }
}

// Wholeness is judged after the exponent is applied: 1.000_5e4 is 10,005 and 1500e-2 is 15, but
// 2.55e1 is 25.5 and so NotWhole. A huge exponent is TooLarge after 1 yet harmless after 0. Row
// names become part of the test names, so each must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadCountCase,
    ::testing::Values(CountCase{"plain", u"1000000", 1'000'000, Fault::None},
                      CountCase{"leading_zeros_not_octal", u"010", 10, Fault::None},
                      CountCase{"zero", u"0", 0, Fault::None},
                      CountCase{"underscores", u"1_000_000", 1'000'000, Fault::None},
                      CountCase{"exponent", u"1e9", 1'000'000'000, Fault::None},
                      CountCase{"capital_exponent_with_sign", u"1E+9", 1'000'000'000, Fault::None},
                      CountCase{"fraction_and_exponent", u"2.5e6", 2'500'000, Fault::None},
                      CountCase{"trailing_zeros_of_fraction", u"7.000", 7, Fault::None},
                      CountCase{"negative_exponent_whole", u"1500e-2", 15, Fault::None},
                      CountCase{"underscores_in_fraction", u"1.000_5e4", 10'005, Fault::None},
                      CountCase{"zero_with_huge_exponent", u"0e999999999999", 0, Fault::None},
                      CountCase{"hexadecimal", u"0x1F", 31, Fault::None},
                      CountCase{"the_limit", u"1e18", Max, Fault::None},
                      CountCase{"the_limit_in_digits", u"1000000000000000000", Max, Fault::None},
                      CountCase{"fraction", u"2.5", 0, Fault::NotWhole},
                      CountCase{"small_exponent", u"2.55e1", 0, Fault::NotWhole},
                      CountCase{"negative_exponent", u"1e-3", 0, Fault::NotWhole},
                      CountCase{"one_past_the_limit", u"1000000000000000001", 0, Fault::TooLarge},
                      CountCase{"three_e_eighteen", u"3e18", 0, Fault::TooLarge},
                      CountCase{"two_to_the_62", u"4611686018427387904", 0, Fault::TooLarge},
                      CountCase{"beyond_64_bits", u"18446744073709551616", 0, Fault::TooLarge},
                      CountCase{"huge_exponent", u"1e999999999999", 0, Fault::TooLarge},
                      CountCase{"hexadecimal_beyond_64_bits", u"0x10000000000000000", 0,
                                Fault::TooLarge},
                      CountCase{"empty", u"", 0, Fault::NotANumber},
                      CountCase{"word", u"many", 0, Fault::NotANumber},
                      CountCase{"sign", u"-5", 0, Fault::NotANumber},
                      CountCase{"plus", u"+5", 0, Fault::NotANumber},
                      CountCase{"double_underscore", u"1__000", 0, Fault::NotANumber},
                      CountCase{"leading_underscore", u"_1000", 0, Fault::NotANumber},
                      CountCase{"trailing_underscore", u"1000_", 0, Fault::NotANumber},
                      CountCase{"underscore_before_point", u"1_.5", 0, Fault::NotANumber},
                      CountCase{"point_alone", u".", 0, Fault::NotANumber},
                      CountCase{"exponent_alone", u"e9", 0, Fault::NotANumber},
                      CountCase{"exponent_without_digits", u"1e", 0, Fault::NotANumber},
                      CountCase{"space", u" 1", 0, Fault::NotANumber},
                      CountCase{"comma", u"1,000", 0, Fault::NotANumber},
                      CountCase{"hexadecimal_without_digits", u"0x", 0, Fault::NotANumber}),
    [](const auto& info) { return std::string(info.param.name); });

// Counts are grouped in threes from the right, past the 18 digits a picture can write.
TEST(Grouped, WritesEveryDigitInGroupsOfThree) {
    struct Row {
        std::uint64_t value;
        const char16_t* text;
    };
    // 999 and 1,000 stand on either side of the first separator. The last two rows have 19 and 20
    // digits, so their leading groups are one and two digits long.
    for (const Row& row :
         {Row{0, u"0"}, Row{999, u"999"}, Row{1'000, u"1 000"}, Row{123'456'789, u"123 456 789"},
          Row{1'000'000'000'000'000'000, u"1 000 000 000 000 000 000"},
          Row{std::numeric_limits<std::uint64_t>::max(), u"18 446 744 073 709 551 615"}}) {
        // The separator must match too, character for character; the number is printed on failure
        // to tell which row it was.
        EXPECT_EQ(Grouped(row.value), QString::fromUtf16(row.text)) << row.value;
    }
}

} // namespace

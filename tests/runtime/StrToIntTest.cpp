// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include <Numtools/Exception.h>
#include <Numtools/StrToInt.h>
#include <QString>
#include <gtest/gtest.h>

using namespace Numtools;

namespace {

// Checks which texts convert to a 32-bit signed integer and which are refused, through the
// throwing StrToInt and the optional-returning TryStrToInt alike. Two tables drive two
// parameterised suites: an accepted text must give the same value from both functions, a refused
// one an EConvertError from the first and no value from the second. A last test pins that the
// message quotes the text literally. A new rule of the grammar is covered by a new row in one of
// the tables.
struct Accepted {
    const char* name;
    const char16_t* text;
    std::int32_t value;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure
// instead of the bytes of the struct.
void PrintTo(const Accepted& c, std::ostream* os) {
    *os << c.name;
}

// Hexadecimal digits give the 32 bits as they stand, so $FFFFFFFF is -1. The smallest value is
// written -2147483647 - 1 because 2147483648 does not fit an int.
const Accepted acceptedCases[] = {
    {"plain", u"7", 7},
    {"leading_spaces", u"   7", 7},
    {"plus_sign", u"+7", 7},
    {"leading_zeros", u"007", 7},
    {"minus_zero", u"-0", 0},
    {"negative", u"-3", -3},
    {"largest", u"2147483647", 2147483647},
    {"smallest", u"-2147483648", -2147483647 - 1},
    {"many_leading_zeros", u"-000000000000002147483648", -2147483647 - 1},
    {"dollar_hex", u"$31", 49},
    {"lower_x_hex", u"x1f", 31},
    {"upper_x_hex", u"X1F", 31},
    {"zero_x_hex", u"0x1f", 31},
    {"zero_upper_x_hex", u"0X1F", 31},
    {"spaces_before_hex", u"  $a", 10},
    {"hex_all_ones_is_minus_one", u"$FFFFFFFF", -1},
    {"hex_sign_bit", u"$80000000", -2147483647 - 1},
    {"hex_leading_zeros_not_counted", u"$000000000FFFFFFFF", -1},
};

class StrToIntAccepts : public ::testing::TestWithParam<Accepted> {};

TEST_P(StrToIntAccepts, GivesTheValue) {
    EXPECT_EQ(StrToInt(GetParam().text), GetParam().value);
    EXPECT_EQ(TryStrToInt(GetParam().text), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Grammar, StrToIntAccepts, ::testing::ValuesIn(acceptedCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct Rejected {
    const char* name;
    const char16_t* text;
};

void PrintTo(const Rejected& c, std::ostream* os) {
    *os << c.name;
}

// Spaces are accepted before the digits but not after them. 4294967295 is refused although
// $FFFFFFFF, the same bits, is accepted.
const Rejected rejectedCases[] = {
    {"empty", u""},
    {"spaces_only", u"   "},
    {"trailing_space", u"7 "},
    {"tab_before", u"\t7"},
    {"plus_alone", u"+"},
    {"minus_alone", u"-"},
    {"dollar_alone", u"$"},
    {"zero_x_alone", u"0x"},
    {"sign_before_hex", u"-$1"},
    {"sign_before_zero_x", u"+0x1"},
    {"space_after_sign", u"- 1"},
    {"double_sign", u"--1"},
    {"above_largest", u"2147483648"},
    {"below_smallest", u"-2147483649"},
    {"unsigned_max", u"4294967295"},
    {"nine_hex_digits", u"$100000000"},
    {"letters", u"abc"},
    {"decimal_point", u"1.5"},
    {"hex_letter_in_decimal", u"1f"},
    {"arabic_indic_digit", u"\u0663"},
    {"fullwidth_digit", u"\uFF17"},
};

class StrToIntRejects : public ::testing::TestWithParam<Rejected> {};

TEST_P(StrToIntRejects, WithTheTextInTheMessage) {
    const QString text = QString::fromUtf16(GetParam().text);
    try {
        StrToInt(text);
        // FAIL returns from the test, so the TryStrToInt check below runs just when StrToInt has
        // thrown.
        FAIL() << "no error for '" << text.toStdString() << "'";
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.Message(), QStringLiteral("'") + text +
                                       QStringLiteral("' n'est pas une valeur entière correcte"));
    }
    EXPECT_EQ(TryStrToInt(text), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Grammar, StrToIntRejects, ::testing::ValuesIn(rejectedCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StrToIntMessage, KeepsTheTextExactlyAsGiven) {
    try {
        // The %1 would be lost if the message went through another QString::arg after the text was
        // put in, and the tags if it were escaped as markup.
        StrToInt(u" <b>%1</b> é");
        FAIL();
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.Message(),
                  QStringLiteral("' <b>%1</b> é' n'est pas une valeur entière correcte"));
        EXPECT_STREQ(error.what(), "' <b>%1</b> é' n'est pas une valeur entière correcte");
    }
}

} // namespace

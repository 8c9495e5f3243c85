// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include "QStringPrinter.h"

#include <Numtools/CleanNumStr.h>
#include <QString>
#include <gtest/gtest.h>
#include <ostream>

using namespace Numtools;

namespace {

// The allowed text is a set of characters. Minus signs and the exponent letter have rules of their
// own, so they can survive without being in it.
struct CleanCase {
    const char* name;
    QString text;
    QString allowed;
    QString result;
};

void PrintTo(const CleanCase& c, std::ostream* os) {
    *os << c.name;
}

// Has to stay above the case table: objects at namespace scope are initialised from top to bottom,
// and the table copies these strings.
const QString digits = QStringLiteral("0123456789");
const QString digitsAndPoint = digits + u'.';

// A minus at either end gives one in front, and elsewhere it is dropped unless it is allowed or
// follows an exponent. Both rules can apply to the same sign: in "2.5E3-" it stays in place and
// also puts one in front, giving "-2.5E3-". An "E" that is not allowed counts as an exponent only
// after something has been kept, so "E5" gives "5". A surrogate pair is kept only when the allowed
// text contains the whole pair.
const CleanCase cases[] = {
    {"trailing_minus_moves_front", "12-", digits, "-12"},
    {"leading_minus_kept_once", "-12", digits, "-12"},
    {"minus_at_both_ends_gives_one", "-12-", digits, "-12"},
    {"inner_minus_dropped", "1-2", digits, "12"},
    {"currency_and_minus_dropped", "$-2.50", digitsAndPoint, "2.50"},
    {"parentheses_dropped", "(12.50)", digitsAndPoint, "12.50"},
    {"exponent_first_dropped", "E5", digits, "5"},
    {"exponent_sign_kept", "1.5E-3", digitsAndPoint, "1.5E-3"},
    {"every_sign_after_exponent_kept", "2.5E3-", digitsAndPoint, "-2.5E3-"},
    {"sign_before_exponent_dropped", "+1E+2", digits, "1E+2"},
    {"lower_case_e_dropped", "1e5", digits, "15"},
    {"allowed_test_comes_first", "E-5", digits + u'E', "E-5"},
    {"allowed_minus_always_kept", "1-2", digits + u'-', "1-2"},
    {"french_grouping_and_comma", QStringLiteral("1\u202F234,50 €"),
     digits + QStringLiteral(",\u202F"), QStringLiteral("1\u202F234,50")},
    {"empty_text", "", digits, ""},
    {"lone_minus", "-", digits, "-"},
    {"pair_allowed_as_a_whole", QStringLiteral("1\U0001F6002"),
     digits + QStringLiteral("\U0001F600"), QStringLiteral("1\U0001F6002")},
    {"lone_surrogates_never_join", QStringLiteral("1") + QChar(0xD800) + u'2' + QChar(0xDE00),
     digits + QChar(0xD800) + QChar(0xDE00), "12"},
    {"half_of_pair_not_enough", QStringLiteral("1\U0001F6002"), digits + QChar(0xD83D), "12"},
};

class CleanNumStrCases : public ::testing::TestWithParam<CleanCase> {};

TEST_P(CleanNumStrCases, KeepsTheCharactersOfANumber) {
    EXPECT_EQ(CleanNumStr(GetParam().text, GetParam().allowed), GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(Cases, CleanNumStrCases, ::testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

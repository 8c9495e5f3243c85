// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include "LocaleScope.h"
#include "QStringPrinter.h"

#include <Numtools/Exception.h>
#include <Numtools/TNumLabel.h>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <vector>

using namespace Numtools;

namespace {

FormatSettings settingsFor(bool french) {
    return french ? FrenchSettings() : EnglishSettings();
}

// The text expected from one value, after the mask and the numeric type have both been applied.
struct TextCase {
    const char* name;
    bool french;
    QString mask;
    TNumericType type;
    long double value;
    QString text;
};

void PrintTo(const TextCase& c, std::ostream* os) {
    *os << c.name;
}

// Static objects in one file are initialised in order of definition, so this stays above the table
// that copies it.
const long double infinity = std::numeric_limits<long double>::infinity();

// A percentage is multiplied by 100 before the mask applies: 0.125 gives 12.5, then "12,50%". For
// 1e4931 the product would exceed the range of an 80-bit long double, so the expected text shows
// the value unscaled. The currency sign follows the finished text, outside the parentheses of a
// negative section: "(2.50)$". With the mask "0", 2.5 becomes "3", while AsRounded takes the same
// tie to the even 2.
const TextCase textCases[] = {
    {"en_general", false, "0.00", ntGeneral, 2.5L, "2.50"},
    {"en_percentage_scaled", false, "0.00", ntPercentage, 2.5L, "250.00%"},
    {"en_currency_appended", false, "0.00", ntCurrency, 2.5L, "2.50$"},
    {"fr_general", true, "0,00", ntGeneral, 2.5L, "2,50"},
    {"fr_currency_without_blank", true, "0,00", ntCurrency, 2.5L, QStringLiteral("2,50€")},
    {"fr_percentage", true, "0,00", ntPercentage, 0.125L, "12,50%"},
    {"fr_grouping_after_point", true, "0.00,", ntGeneral, 1234567.5L,
     QStringLiteral("1\u202F234\u202F567,50")},
    {"en_negative_one_section", false, "0.00", ntGeneral, -2.5L, "-2.50"},
    {"en_negative_section", false, "0.00;(0.00)", ntCurrency, -2.5L, "(2.50)$"},
    {"en_hundredfold_past_range_unscaled", false, "0.00", ntPercentage, 1e4931L, "1E4931%"},
    {"en_infinite_percentage", false, "0.00", ntPercentage, infinity, "INF%"},
    {"en_whole_mask_rounds", false, "0", ntGeneral, 2.5L, "3"},
};

class NumLabelText : public ::testing::TestWithParam<TextCase> {};

TEST_P(NumLabelText, FormatsThroughTheMaskAndTheType) {
    const TextCase& c = GetParam();
    const LocaleScope locale(settingsFor(c.french));
    TNumLabel label;
    label.SetMask(c.mask);
    label.SetNumericType(c.type);
    // Set last, so the text is formatted with the mask and type already in place. Each value in
    // the table differs from the initial 0, which matters because setting an equal value does not
    // reformat.
    label.SetValue(c.value);
    EXPECT_EQ(label.Text(), c.text);
}

INSTANTIATE_TEST_SUITE_P(Cases, NumLabelText, ::testing::ValuesIn(textCases),
                         [](const auto& info) { return std::string(info.param.name); });

// What the three conversions give for one value. A 0 in a row marks a value at or past that
// conversion's bounds, not an error.
struct ConversionCase {
    const char* name;
    long double value;
    bool rounding;
    std::int32_t smallInt;
    std::int32_t longInt;
    double real;
};

void PrintTo(const ConversionCase& c, std::ostream* os) {
    *os << c.name;
}

const ConversionCase conversionCases[] = {
    {"truncates", 2.9L, false, 2, 2, 2.9},
    {"rounds", 2.9L, true, 3, 3, 2.9},
    {"tie_to_even_down", 2.5L, true, 2, 2, 2.5},
    {"tie_to_even_up", 3.5L, true, 4, 4, 3.5},
    {"negative_tie", -2.5L, true, -2, -2, -2.5},
    {"truncates_toward_zero", -2.7L, false, -2, -2, -2.7},
    {"range_test_before_rounding", 32766.6L, true, 32767, 32767, 32766.6},
    {"negative_tie_at_small_bound", -32767.5L, true, -32768, -32768, -32767.5},
    {"small_upper_bound_excluded", 32767.0L, true, 0, 32767, 32767.0},
    {"small_lower_bound_excluded", -32768.0L, true, 0, -32768, -32768.0},
    {"long_tie_below_bound", 2147483646.5L, true, 0, 2147483646, 2147483646.5},
    {"long_upper_bound_excluded", 2147483647.0L, true, 0, 0, 2147483647.0},
    {"long_lower_bound_excluded", -2147483647.0L, true, 0, 0, -2147483647.0},
    {"real_inside", 1.6e38L, true, 0, 0, 1.6e38},
    {"real_bound_excluded", 1.7e38L, true, 0, 0, 0.0},
    {"real_lower_bound_excluded", -1.7e38L, false, 0, 0, 0.0},
};

class NumLabelConversion : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(NumLabelConversion, KeepsValuesInsideTheBounds) {
    const ConversionCase& c = GetParam();
    TNumLabel label;
    label.SetUseRounding(c.rounding);
    label.SetValue(c.value);
    EXPECT_EQ(label.AsSmallInt(), c.smallInt);
    EXPECT_EQ(label.AsLongInt(), c.longInt);
    // UseRounding does not touch this conversion: 2.9 stays 2.9 in both the truncating and the
    // rounding row.
    EXPECT_EQ(label.AsReal(), c.real);
}

INSTANTIATE_TEST_SUITE_P(Cases, NumLabelConversion, ::testing::ValuesIn(conversionCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NumLabelRounded, AlwaysRoundsAndFailsPastTheSigned64BitRange) {
    TNumLabel label;
    // Both settings must give the same results, 2.5 to 2 and -3.5 to -4, since AsRounded takes
    // ties to even whatever UseRounding says.
    for (const bool rounding : {true, false}) {
        label.SetUseRounding(rounding);
        label.SetValue(2.5L);
        EXPECT_EQ(label.AsRounded(), 2.0);
        label.SetValue(-3.5L);
        EXPECT_EQ(label.AsRounded(), -4.0);
    }
    // There are two distinct outcomes for large values: at the bound 1.7e308 the result is 0
    // without an exception, while a value below it that rounds past the signed 64-bit range
    // throws.
    label.SetValue(1.7e308L);
    EXPECT_EQ(label.AsRounded(), 0.0) << "the bound is excluded";
    // The value needs 64 significant bits, which an 80-bit long double holds exactly. A double
    // literal would already be 2^63 before any rounding took place.
    label.SetValue(9223372036854775807.5L); // 2^63 - 0.5 rounds to the even 2^63
    // A try block instead of EXPECT_THROW, because the message is checked as well as the type.
    try {
        label.AsRounded();
        ADD_FAILURE() << "no error past the signed 64-bit range";
    } catch (const EInvalidOp& error) {
        EXPECT_EQ(error.Message(), QStringLiteral("Opération en virgule flottante incorrecte"));
    }
}

// `strip` is the label's text after StripText, `plain` the string that PlainText returns without
// changing the label.
struct StripCase {
    const char* name;
    bool french;
    QString mask;
    TNumericType type;
    std::vector<long double> values; // set in turn
    QString strip;
    QString plain;
};

void PrintTo(const StripCase& c, std::ostream* os) {
    *os << c.name;
}

// The sign comes from the value and is written once in front, whatever the mask did with it:
// "2.50-" and "(2.50)" both end as "-2.50". Negative zero is set after 1.0 because it compares
// equal to the initial 0 and would otherwise be ignored as no change. The grouping row is the one
// where the two results differ, as PlainText also removes the U+202F marks.
const StripCase stripCases[] = {
    {"en_minus_first_gives_one_sign", false, "0.00", ntGeneral, {-2.5L}, "-2.50", "-2.50"},
    {"en_minus_last_gives_one_sign", false, "0.00;0.00-", ntGeneral, {-2.5L}, "-2.50", "-2.50"},
    {"en_parentheses_signed_by_value", false, "0.00;(0.00)", ntGeneral, {-2.5L}, "-2.50", "-2.50"},
    {"en_currency_dropped", false, "0.00", ntCurrency, {2.5L}, "2.50", "2.50"},
    {"en_percent_dropped", false, "0.00", ntPercentage, {0.5L}, "50.00", "50.00"},
    {"en_negative_zero_unsigned", false, "0.00", ntGeneral, {1.0L, -0.0L}, "0.00", "0.00"},
    {"en_exponent_kept", false, "0.00E+00", ntGeneral, {-12345.0L}, "-1.23E+04", "-1.23E+04"},
    {"fr_grouping_kept_by_strip_only",
     true,
     "0.00,",
     ntCurrency,
     {-1234567.5L},
     QStringLiteral("-1\u202F234\u202F567,50"),
     "-1234567,50"},
};

class NumLabelStrip : public ::testing::TestWithParam<StripCase> {};

TEST_P(NumLabelStrip, ReducesTheTextToANumberSignedOnce) {
    const StripCase& c = GetParam();
    const LocaleScope locale(settingsFor(c.french));
    TNumLabel label;
    label.SetMask(c.mask);
    label.SetNumericType(c.type);
    for (const long double value : c.values)
        label.SetValue(value);
    // Saved before either call, so that PlainText can be shown to leave the text alone. StripText
    // has to run last because it replaces that text.
    const QString shown = label.Text();
    EXPECT_EQ(label.PlainText(), c.plain) << "from " << shown.toStdString();
    EXPECT_EQ(label.Text(), shown) << "PlainText changed the text";
    label.StripText();
    EXPECT_EQ(label.Text(), c.strip);
}

INSTANTIATE_TEST_SUITE_P(Cases, NumLabelStrip, ::testing::ValuesIn(stripCases),
                         [](const auto& info) { return std::string(info.param.name); });

// SetText clears the text but leaves the value at -2.5, so a lone "-" remains. With 2.5 there is
// no sign to add and the result is empty.
TEST(NumLabelStripEmpty, ClearedTextGetsOnlyTheValuesSign) {
    TNumLabel label;
    label.SetValue(-2.5L);
    label.SetText(QString());
    EXPECT_EQ(label.PlainText(), QStringLiteral("-"));
    label.StripText();
    EXPECT_EQ(label.Text(), QStringLiteral("-"));
    label.SetValue(2.5L);
    label.SetText(QString());
    EXPECT_EQ(label.PlainText(), QString());
}

TEST(NumLabelState, NewLabelIsADisabledDisplayOfZero) {
    for (const bool french : {false, true}) {
        // A fresh scope on each pass, opened before the label is constructed, since the default
        // mask is fixed at construction: "0,00" in French and "0.00" in English.
        const LocaleScope locale(settingsFor(french));
        TNumLabel label;
        EXPECT_EQ(label.Text(), french ? QStringLiteral("0,00") : QStringLiteral("0.00"));
        EXPECT_EQ(label.Mask(), label.Text());
        EXPECT_EQ(label.Decimals(), 2);
        EXPECT_EQ(label.Value(), 0.0L);
        EXPECT_FALSE(label.isEnabled());
        EXPECT_EQ(label.width(), 85);
        EXPECT_EQ(label.Color(), clBtnFace);
        EXPECT_EQ(label.BorderStyle(), bsSingle);
        EXPECT_EQ(int{label.Alignment()}, taRightJustify);
        EXPECT_EQ(label.NumericType(), ntGeneral);
        EXPECT_TRUE(label.UseRounding());
        EXPECT_TRUE(label.AutoSelect());
    }
}

// "typed" is a marker that formatting could not produce. If it survives the second SetValue(3),
// the text was not rebuilt, and SetValue(4) then overwrites it.
TEST(NumLabelValue, AnEqualValueDoesNotReformat) {
    TNumLabel label;
    label.SetMask(QStringLiteral("0"));
    label.SetValue(3);
    label.SetText(QStringLiteral("typed"));
    label.SetValue(3);
    EXPECT_EQ(label.Text(), QStringLiteral("typed"));
    label.SetValue(4);
    EXPECT_EQ(label.Text(), QStringLiteral("4"));
}

TEST(NumLabelValue, NotANumberIsRefusedAndChangesNothing) {
    const LocaleScope locale(EnglishSettings());
    TNumLabel label;
    // A value other than the initial 0, so that keeping the old state can be told apart from a
    // reset.
    label.SetValue(1.5L);
    EXPECT_THROW(label.SetValue(std::numeric_limits<long double>::quiet_NaN()), EInvalidOp);
    EXPECT_EQ(label.Value(), 1.5L);
    EXPECT_EQ(label.Text(), QStringLiteral("1.50"));
}

// The mask rules end in a new text for the label, even when only the decimals change.
TEST(NumLabelMask, MaskAndDecimalsReformatTheText) {
    const LocaleScope locale(EnglishSettings());
    TNumLabel label;
    label.SetValue(2.5L);
    // Rebuilds the default mask "0.00" as "0.000", which turns 2.5 into "2.500".
    label.SetDecimals(3);
    EXPECT_EQ(label.Text(), QStringLiteral("2.500"));
    label.SetMask(QStringLiteral("0.0e+00"));
    EXPECT_EQ(label.Text(), QStringLiteral("2.5E+00"));
    label.SetMask(QStringLiteral("0"));
    label.SetText(QStringLiteral("typed"));
    label.SetDecimals(5); // no separator: only Decimals changes, the text is formatted again
    EXPECT_EQ(label.Text(), QStringLiteral("3"));
}

} // namespace

// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include "LocaleScope.h"
#include "QStringPrinter.h"

#include <Numtools/NumberMask.h>
#include <QString>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

using namespace Numtools;

namespace {

using TChange = TNumberMask::TChange;

// One call on the mask: SetMask if `isMask` is set, otherwise SetDecimals. The field that the call
// does not use stays empty or 0, and `change` is the outcome the call must report.
struct Step {
    bool isMask;
    QString mask;
    quint16 decimals;
    TChange change;
};

// Expects a changed mask unless told otherwise, so a step that must be ignored has to pass
// TChange::None.
Step M(const QString& mask, TChange change = TChange::Mask) {
    return {true, mask, 0, change};
}

// The outcome has no default here, because SetDecimals may rebuild the mask, change only the
// decimals or do nothing.
Step D(quint16 decimals, TChange change) {
    return {false, {}, decimals, change};
}

// The last four fields describe the state after all the steps, not after each one.
struct MaskCase {
    const char* name;
    bool french;
    std::vector<Step> steps;
    QString mask;
    quint16 decimals;
    QString fractional;
    QString whole;
};

void PrintTo(const MaskCase& c, std::ostream* os) {
    *os << c.name;
}

// The table below copies these constants while it is initialised, and objects in one file are
// initialised in order of definition, so they must stay above it.
const QString zeros18(18, u'0');
const QString mask30 = QStringLiteral("0.000000000000000000000000000"); // 30 characters
const QString emoji = QStringLiteral("\U0001F600");

// Decimals are the characters between the first separator and an "E", whatever they are: in
// "0,00;(0.00)" nine follow the comma. A rebuild keeps the text up to the separator, writes zeros
// and puts back the tail from "E", then cuts at 25. For "###,###,##0." that leaves 25 - 12 = 13
// zeros. When 25 decimals are asked for twice, the first call stores 18 zeros and counts 18. The
// second builds the same text and so only records 25, which is past 20 and makes the request for 2
// do nothing.
const MaskCase cases[] = {
    // A new control, before any rule has run.
    {"fr_initial", true, {}, "0,00", 2, "0.00", "0"},
    {"en_initial", false, {}, "0.00", 2, "0.00", "0"},

    // Normalisation: the first point becomes the locale's separator, the first "e" an "E".
    {"fr_point_stored_as_comma", true, {M("0.00")}, "0,00", 2, "0.00", "0"},
    {"fr_grouping_mark_taken_as_point", true, {M("#,##0.00")}, "#,##0,00", 6, "#.##0,00", "#"},
    {"fr_only_first_point_converted",
     true,
     {M("0.00;(0.00)"), D(3, TChange::Mask)},
     "0,000",
     3,
     "0.000",
     "0"},
    {"fr_sections_counted_as_decimals",
     true,
     {M("0.00;(0.00)")},
     "0,00;(0.00)",
     9,
     "0.00;(0.00)",
     "0"},
    {"en_exponent_upper_case", false, {M("0.00e+00")}, "0.00E+00", 2, "0.00E+00", "0"},
    {"en_first_e_of_literal_text", false, {M("0.00 pence")}, "0.00 pEnce", 4, "0.00 pEnce", "0"},
    {"en_only_first_e", false, {M("e0.0e")}, "E0.0e", 0, "E0.0e", "E0"},

    // Rebuilding for a number of decimals.
    {"en_rebuild_keeps_exponent",
     false,
     {M("0.00e+00"), D(4, TChange::Mask)},
     "0.0000E+00",
     4,
     "0.0000E+00",
     "0"},
    {"en_rebuild_keeps_lone_E", false, {M("0.00E"), D(1, TChange::Mask)}, "0.0E", 1, "0.0E", "0"},
    {"en_zero_decimals_keep_point", false, {D(0, TChange::Mask)}, "0.", 0, "0.", "0"},
    {"en_optional_places_become_zeros",
     false,
     {M("0.0#"), D(3, TChange::Mask)},
     "0.000",
     3,
     "0.000",
     "0"},
    {"en_suffix_without_E_dropped",
     false,
     {M("0.00 kg"), D(1, TChange::Mask)},
     "0.0",
     1,
     "0.0",
     "0"},
    {"fr_rebuild_uses_comma", true, {D(4, TChange::Mask)}, "0,0000", 4, "0.0000", "0"},

    // Limits: 25 characters, 18 zeros, and no rebuild past 20 decimals.
    {"en_cut_to_25", false, {M(mask30)}, mask30.first(25), 23, mask30.first(25), "0"},
    {"en_at_most_18_zeros", false, {D(25, TChange::Mask)}, "0." + zeros18, 18, "0." + zeros18, "0"},
    {"en_same_rebuild_keeps_request_then_ignores",
     false,
     {D(25, TChange::Mask), D(25, TChange::Decimals), D(2, TChange::None)},
     "0." + zeros18,
     25,
     "0." + zeros18,
     "0"},
    {"en_cut_takes_zeros",
     false,
     {M("###,###,##0.00"), D(25, TChange::Mask)},
     "###,###,##0." + QString(13, u'0'),
     13,
     "###,###,##0." + QString(13, u'0'),
     "###,###,##0"},
    {"en_cut_takes_tail_first",
     false,
     {M("0.0E+0000000"), D(25, TChange::Mask)},
     "0." + zeros18 + "E+000",
     18,
     "0." + zeros18 + "E+000",
     "0"},
    {"en_twenty_decimals_still_rebuilt",
     false,
     {M("0." + QString(20, u'0')), D(2, TChange::Mask)},
     "0.00",
     2,
     "0.00",
     "0"},
    {"en_over_twenty_decimals_never_rebuilt",
     false,
     {M("0." + QString(21, u'0')), D(2, TChange::None)},
     "0." + QString(21, u'0'),
     21,
     "0." + QString(21, u'0'),
     "0"},

    // A mask without a separator keeps its text; only the decimals follow the request.
    {"no_separator_decimals_only",
     false,
     {M("0"), D(5, TChange::Decimals), M("0", TChange::None)},
     "0",
     5,
     "0",
     "0"},
    {"no_separator_recomputed_by_other_mask",
     false,
     {M("0"), D(5, TChange::Decimals), M("#0")},
     "#0",
     0,
     "#0",
     "#0"},
    {"en_same_request_ignored", false, {D(2, TChange::None)}, "0.00", 2, "0.00", "0"},

    // The stored text decides what is a change, not the normalised one.
    {"fr_stored_mask_again", true, {M("0,00", TChange::None)}, "0,00", 2, "0.00", "0"},
    {"fr_point_over_stored_comma_is_a_change",
     true,
     {M("0"), D(7, TChange::Decimals), M("0,00"), M("0.00")},
     "0,00",
     2,
     "0.00",
     "0"},

    {"fr_leading_separator_empty_whole_picture", true, {M(",00")}, ",00", 2, ".00", ""},

    // An "E" before the separator: no decimals, and the mask is never rebuilt.
    {"en_exponent_before_point",
     false,
     {M("0E+0.00"), D(3, TChange::None)},
     "0E+0.00",
     0,
     "0E+0.00",
     "0E+0"},

    // Characters, not code units: a surrogate pair counts once and is never split.
    {"pair_counts_as_one_decimal",
     false,
     {M("0." + emoji + emoji)},
     "0." + emoji + emoji,
     2,
     "0." + emoji + emoji,
     "0"},
    {"cut_keeps_pair_whole",
     false,
     {M(QString(24, u'#') + emoji + "00")},
     QString(24, u'#') + emoji,
     0,
     QString(24, u'#') + emoji,
     QString(24, u'#') + emoji},
};

class MaskRules : public ::testing::TestWithParam<MaskCase> {};

TEST_P(MaskRules, StoresDerivesAndRebuilds) {
    const MaskCase& c = GetParam();
    // Opened before the mask is constructed, since the cases without steps expect the initial mask
    // to have the locale's separator.
    const LocaleScope locale(c.french ? FrenchSettings() : EnglishSettings());
    TNumberMask mask;
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        const Step& step = c.steps[i];
        // SetMask only reports whether something changed, so its bool is mapped to TChange to be
        // compared in the same way as the result of SetDecimals.
        const TChange change = step.isMask
                                   ? (mask.SetMask(step.mask) ? TChange::Mask : TChange::None)
                                   : mask.SetDecimals(step.decimals);
        EXPECT_EQ(change, step.change) << "step " << i;
    }
    // The stored mask keeps the locale's separator, while the fractional picture has a point in
    // its place: "0,00" is stored in French and "0.00" is the picture. The whole picture is the
    // text before the separator, or the entire mask if it has none.
    EXPECT_EQ(mask.Mask().Text(), c.mask);
    EXPECT_EQ(mask.Decimals(), c.decimals);
    EXPECT_EQ(mask.FractionalPicture(), c.fractional);
    EXPECT_EQ(mask.WholePicture(), c.whole);
}

INSTANTIATE_TEST_SUITE_P(Cases, MaskRules, ::testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });

// Stored masks are not converted when the separator changes; they lose their separator.
TEST(MaskRulesLocaleChange, StoredMaskKeepsItsTextAndDecimals) {
    // Declared outside the block so that it outlives the French scope, which has to end before the
    // English one begins.
    TNumberMask mask;
    {
        const LocaleScope french(FrenchSettings());
        mask.SetMask(QStringLiteral("0.000"));
    }
    const LocaleScope english(EnglishSettings());
    EXPECT_EQ(mask.Mask().Text(), QStringLiteral("0,000"));
    EXPECT_EQ(mask.Decimals(), 3);
    // The English separator does not occur in "0,000", so both pictures are now the entire text.
    // The 3 decimals remain because they were counted when the mask was set, not when they are
    // read.
    EXPECT_EQ(mask.FractionalPicture(), QStringLiteral("0,000"));
    EXPECT_EQ(mask.WholePicture(), QStringLiteral("0,000"));
    // With no separator to rebuild around, the call changes the number of decimals alone, just as
    // for the mask "0".
    EXPECT_EQ(mask.SetDecimals(1), TChange::Decimals);
    EXPECT_EQ(mask.Mask().Text(), QStringLiteral("0,000"));
}

} // namespace

// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include "LocaleScope.h"
#include "QStringPrinter.h"

#include <Numtools/FormatFloat.h>
#include <Numtools/TNumList.h>
#include <QCoreApplication>
#include <QScrollBar>
#include <QStringList>
#include <cstdint>
#include <gtest/gtest.h>
#include <ostream>
#include <random>
#include <vector>

using namespace Numtools;

namespace {

// `items` is the list's content from top to bottom, after sorting if `sorted` is set.
struct ShowCase {
    const char* name;
    bool french;
    QString mask;
    bool sorted;
    std::vector<std::uint8_t> values;
    QStringList items;
};

void PrintTo(const ShowCase& c, std::ostream* os) {
    *os << c.name;
}

// Values are formatted with the part of the mask before the locale's separator. In French "0,00"
// leaves "0", so 7 is "7". In English it has no point, so the whole mask is the picture and its
// three zeros give "007". Sorting compares texts, not numbers: "10" comes before "2", and "No 10"
// before "No 9". Leading zeros of equal width make the text order match the numeric one. A mask
// starting with the separator leaves an empty picture, which shows 7 and 200 plainly.
const ShowCase showCases[] = {
    {"fr_integer_part_of_mask", true, "0,00", true, {7}, {"7"}},
    {"en_whole_mask_forces_three_digits", false, "0,00", true, {7}, {"007"}},
    {"fr_leading_separator_general_form", true, ",00", true, {7, 200}, {"200", "7"}},
    {"en_two_places", false, "00.0", true, {7, 12, 3}, {"03", "07", "12"}},
    {"fr_sorted_as_texts",
     true,
     "0,00",
     true,
     {1, 2, 43, 10, 14, 33},
     {"1", "10", "14", "2", "33", "43"}},
    {"en_sorted_numerically_by_leading_zeros",
     false,
     "0,00",
     true,
     {1, 2, 43, 10, 14, 33},
     {"001", "002", "010", "014", "033", "043"}},
    {"unsorted_keeps_given_order", true, "0,00", false, {43, 2, 10}, {"43", "2", "10"}},
    {"sorted_keeps_duplicates", true, "0,00", true, {5, 1, 5}, {"1", "5", "5"}},
    {"literal_text_in_picture", false, "No 0.00", true, {9, 10}, {"No 10", "No 9"}},
    {"empty_clears", true, "0,00", true, {}, {}},
};

class NumListShow : public ::testing::TestWithParam<ShowCase> {};

TEST_P(NumListShow, ReplacesTheItemsWithFormattedValues) {
    const ShowCase& c = GetParam();
    const LocaleScope locale(c.french ? FrenchSettings() : EnglishSettings());
    TNumList list;
    list.SetSorted(c.sorted);
    list.SetMask(c.mask);
    // Shown first so that the second call has something to replace. Without it the empty case
    // would pass on a list that had never been filled.
    const std::uint8_t earlier[] = {99, 98};
    list.ShowValues(earlier);
    list.ShowValues(c.values);
    EXPECT_EQ(list.Items(), c.items);
    // Stops before the loop if the counts differ, as the loop indexes `c.items` by model row. The
    // model is checked apart from Items because the view draws from it.
    ASSERT_EQ(list.model()->rowCount(), c.items.size());
    for (int row = 0; row < list.model()->rowCount(); ++row)
        EXPECT_EQ(list.model()->index(row, 0).data().toString(), c.items[row]) << "row " << row;
}

INSTANTIATE_TEST_SUITE_P(Cases, NumListShow, ::testing::ValuesIn(showCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Showing many values at once orders them exactly as adding them one by one would.
TEST(NumListOrder, SameAsAddingTheTextsOneByOne) {
    const LocaleScope locale(FrenchSettings());
    // The fixed seed repeats the same sequence on each run.
    std::mt19937 generator(7);
    // Draws ints, because the standard does not allow uint8_t as the type of this distribution.
    std::uniform_int_distribution<int> byte(0, 255);
    // With 2000 draws from 256 possible bytes, many texts are bound to repeat, so the placing of
    // duplicates is covered too.
    std::vector<std::uint8_t> values(2000);
    for (std::uint8_t& v : values)
        v = static_cast<std::uint8_t>(byte(generator));

    TNumList shown;
    shown.SetSorted(true);
    shown.SetMask(QStringLiteral("#0"));
    shown.ShowValues(values);

    // The reference list: it sorts on each insertion, while the other gets all its values in one
    // call. The mask "#0" has no separator, so both use the same picture.
    TCustomListBox oneByOne;
    oneByOne.SetSorted(true);
    for (const std::uint8_t v : values)
        oneByOne.AddItem(FormatFloat(u"#0", v));
    ASSERT_EQ(shown.Items().size(), 2000);
    EXPECT_EQ(shown.Items(), oneByOne.Items());
}

// Case is ignored first, and between equal letters the capital comes first: "A", "a", "a", "B",
// "b". Inserting into a sorted list and sorting a filled one must agree.
TEST(NumListOrder, TextOrderIgnoresCaseAndThenBreaksTies) {
    TCustomListBox list;
    list.SetSorted(true);
    for (const char* item : {"b", "A", "10", "a", "B", "9", "a"})
        list.AddItem(QString::fromLatin1(item));
    const QStringList ordered{"10", "9", "A", "a", "a", "B", "b"};
    EXPECT_EQ(list.Items(), ordered);

    TCustomListBox unsorted;
    unsorted.SetItems({"b", "A", "10", "a", "B", "9", "a"});
    unsorted.SetSorted(true);
    EXPECT_EQ(unsorted.Items(), ordered);
}

TEST(NumListMask, NewMaskShowsOnlyAtTheNextShowValues) {
    const LocaleScope locale(EnglishSettings());
    TNumList list;
    const std::uint8_t values[] = {7};
    list.SetMask(QStringLiteral("0.0"));
    list.ShowValues(values);
    // The list keeps texts, so "7" stays until the values are shown again. Then the whole part
    // "000" gives "007".
    list.SetMask(QStringLiteral("000.0"));
    EXPECT_EQ(list.Items(), QStringList{"7"});
    list.ShowValues(values);
    EXPECT_EQ(list.Items(), QStringList{"007"});
}

} // namespace

namespace {

// A text wider than the list is cut at the list's edge, as it stands: no ellipsis, and no
// horizontal scroll bar taking the place of a row.
TEST(NumListDisplay, ClipsTextsWiderThanTheList) {
    LocaleScope english(EnglishSettings());
    TNumList list;
    list.resize(30, 120);
    // Ten zeros turn 43 into "0000000043", far too wide for 30 pixels.
    list.SetMask("0000000000");
    const std::vector<std::uint8_t> values{43};
    list.ShowValues(values);
    list.show();
    // Lets the pending show and layout events run, so the scroll bar has its final state before it
    // is checked.
    QCoreApplication::processEvents();
    EXPECT_FALSE(list.horizontalScrollBar()->isVisible());
    // Confirms that the text really is wider than the viewport. Otherwise the missing scroll bar
    // would prove nothing.
    EXPECT_GT(list.fontMetrics().horizontalAdvance(list.Items().front()), list.viewport()->width());
    EXPECT_EQ(list.textElideMode(), Qt::ElideNone);
}

} // namespace

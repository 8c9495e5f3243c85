// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include "LocaleScope.h"
#include "QStringPrinter.h"

#include <Numtools/FormatFloat.h>
#include <Numtools/TextOrder.h>
#include <Numtools/WholeValueTexts.h>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <vector>

using namespace Numtools;

namespace {

// The sorted list ordered by counting must be the list that sorting the texts themselves
// gives, for pictures whose texts sort as numbers, as texts, with case only, or all alike.
TEST(WholeValueTexts, SortedByCountingEqualsSortingTheTexts) {
    const LocaleScope locale(EnglishSettings());
    std::mt19937 generator(7);
    std::uniform_int_distribution<int> byte(0, 255);
    std::vector<std::uint8_t> values(5000);
    for (std::uint8_t& v : values)
        v = static_cast<std::uint8_t>(byte(generator));
    for (const char* mask : {"0", "000", "'No '0", "'x'0;;'X'", "abc", "", ".00"}) {
        SCOPED_TRACE(mask);
        TNumberMask numberMask;
        numberMask.SetMask(QString::fromUtf8(mask));
        const QStringList given = WholeValueTexts(numberMask, values, false);
        ASSERT_EQ(given.size(), qsizetype(values.size()));
        for (std::size_t i = 0; i < values.size(); i += 997)
            EXPECT_EQ(given[qsizetype(i)], FormatFloat(numberMask.WholePicture(), values[i]));
        QStringList expected = given;
        std::stable_sort(expected.begin(), expected.end(),
                         [](const QString& a, const QString& b) { return TextLess(a, b); });
        EXPECT_EQ(WholeValueTexts(numberMask, values, true), expected);
    }
}

TEST(WholeValueTexts, NoValuesGiveNoItems) {
    const TNumberMask mask;
    EXPECT_TRUE(WholeValueTexts(mask, {}, true).isEmpty());
    EXPECT_TRUE(WholeValueTexts(mask, {}, false).isEmpty());
}

} // namespace

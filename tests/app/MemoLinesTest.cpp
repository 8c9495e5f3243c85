// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include "QStringPrinter.h"

#include <Numtools/TMemo.h>
#include <QTest>
#include <gtest/gtest.h>
#include <ostream>

using namespace Numtools;

namespace {

// One case: the lines set in the memo, the index asked for and the exact text expected back.
struct LineCase {
    const char* name;
    QStringList lines;
    int index;
    QString read;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LineCase; failures then print the case name.
void PrintTo(const LineCase& c, std::ostream* os) {
    *os << c.name;
}

class MemoLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(MemoLine, ReadsTheLineAsTyped) {
    TMemo memo;
    // Far too narrow for forty digits, so that case wraps and shows that an index counts typed
    // lines, not screen rows.
    memo.resize(41, 161);
    memo.SetLines(GetParam().lines);
    EXPECT_EQ(memo.Line(GetParam().index), GetParam().read);
}

// Takes two UTF-16 units: after 4095 digits it would end at unit 4097, so it is dropped whole;
// after 4094 it ends at 4096 and stays, and only the following 1 is cut.
const QString emoji = QStringLiteral("\U0001F600");

// Each name becomes part of a test name, so it must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Lines, MemoLine,
    ::testing::Values(
        LineCase{"NoBreakSpaceKept", {"1", u"\u00A07"_qs}, 1, u"\u00A07"_qs},
        LineCase{"WrappedOnScreenReadWhole", {QString(40, u'1')}, 0, QString(40, u'1')},
        LineCase{"CutAtTheLineLimit", {QString(5000, u'7')}, 0, QString(4096, u'7')},
        LineCase{"CutNeverSplitsACharacter", {QString(4095, u'7') + emoji}, 0, QString(4095, u'7')},
        LineCase{"PairEndingAtTheLimitKept",
                 {QString(4094, u'7') + emoji + u'1'},
                 0,
                 QString(4094, u'7') + emoji},
        LineCase{"MissingLineIsEmpty", {"1", "2"}, 5, QString()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MemoKeys, ShiftEnterStartsANewLine) {
    TMemo memo;
    memo.show();
    QTest::keyClicks(&memo, "12");
    // Qt's text editors normally answer Shift+Enter with a line separator inside the same
    // paragraph, so splitting by paragraph alone would give one line.
    QTest::keyClick(&memo, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(&memo, "3");
    EXPECT_EQ(memo.Lines(), QStringList({"12", "3"}));
    EXPECT_EQ(memo.Line(0), "12");
}

} // namespace

// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include "QStringPrinter.h"

#include <Numtools/TMemo.h>
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

using namespace Numtools;

namespace {

// One row of the table for reading a single line: the lines go in through SetLines, Line is asked
// for the one at the index, and the result must equal read exactly.
struct LineCase {
    const char* name;
    QStringList lines;
    // Counted from zero, and may lie past the last line: 5 with two lines expects an empty string.
    int index;
    QString read;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// LineCase. It makes a failure show the case name.
void PrintTo(const LineCase& c, std::ostream* os) {
    *os << c.name;
}

class MemoLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(MemoLine, ReadsTheLineAsTyped) {
    TMemo memo;
    // Narrow enough that forty digits wrap over several rows, so a Line that counted rows on
    // screen would return only a piece of them.
    memo.resize(41, 161);
    memo.SetLines(GetParam().lines);
    EXPECT_EQ(memo.Line(GetParam().index), GetParam().read);
}

// One character outside the basic plane, held by QString as a surrogate pair, so it adds 2 to
// size().
const QString emoji = QStringLiteral("\U0001F600");

// The pair is tried on both sides of the 4096 limit. After 4095 sevens it would end at 4097, and a
// plain cut would keep half of it, so 4095 units are expected. After 4094 it ends exactly at 4096
// and stays, while the 1 behind it is dropped.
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

// What the memo holds after a paste, a drop, SetLines or typing that would pass its most.
struct FillCase {
    const char* name;
    QString before;                  // the text at first, the cursor at its end
    std::function<void(TMemo&)> act; // what then comes
    QString after;
};

void PrintTo(const FillCase& c, std::ostream* os) {
    *os << c.name;
}

class MemoFill : public ::testing::TestWithParam<FillCase> {};

TEST_P(MemoFill, StopsAtTheMostItHolds) {
    TMemo memo;
    memo.resize(41, 161);
    memo.show();
    memo.SetLines({GetParam().before});
    // Typed or pasted text must land after the text already there, as the expected results assume;
    // an act that needs another position moves the cursor itself.
    memo.moveCursor(QTextCursor::End);
    GetParam().act(memo);
    EXPECT_EQ(memo.toPlainText(), GetParam().after);
}

// Goes through the application's clipboard and replaces what it held, so each case sets its own
// text just before pasting.
void Paste(TMemo& Memo, const QString& Text) {
    QGuiApplication::clipboard()->setText(Text);
    Memo.paste();
}

constexpr qsizetype most = TMemo::MaxLength;
// Ten million characters, as each line break counts as one beside its digit; the expected text is
// cut by the same count.
const QString sevens = QStringLiteral("7\n").repeated(5'000'000);

INSTANTIATE_TEST_SUITE_P(
    Fills, MemoFill,
    ::testing::Values(FillCase{"PasteOfTenMegabytesOfLinesIsCut",
                               {},
                               [](TMemo& m) { Paste(m, sevens); },
                               sevens.left(most)},
                      FillCase{"PasteOfOneLongLineIsCut",
                               {},
                               [](TMemo& m) { Paste(m, QString(most * 100, u'8')); },
                               QString(most, u'8')},
                      FillCase{"PasteFillsWhatIsLeft", QString(most - 2, u'1'),
                               [](TMemo& m) { Paste(m, "234"); }, QString(most - 2, u'1') + "23"},
                      FillCase{"PasteReplacesTheSelection", QString(most, u'1'),
                               [](TMemo& m) {
                                   // Selects just the first character of a full memo. Replacing it
                                   // frees one place, so of "23" only the 2 fits.
                                   m.moveCursor(QTextCursor::Start);
                                   m.moveCursor(QTextCursor::Right, QTextCursor::KeepAnchor);
                                   Paste(m, "23");
                               },
                               "2" + QString(most - 1, u'1')},
                      FillCase{"PasteNeverSplitsACharacter", QString(most - 1, u'1'),
                               [](TMemo& m) { Paste(m, emoji); }, QString(most - 1, u'1')},
                      FillCase{"SetLinesIsCut",
                               {},
                               [](TMemo& m) {
                                   // The first line alone fills the memo, so neither the line
                                   // break nor the 6 may appear in the result.
                                   m.SetLines({QString(most, u'5'), "6"});
                               },
                               QString(most, u'5')},
                      FillCase{"TypingStopsAtTheMost", QString(most - 1, u'1'),
                               [](TMemo& m) { QTest::keyClicks(&m, "23"); },
                               QString(most - 1, u'1') + "2"},
                      FillCase{"EnterStopsAtTheMost", QString(most, u'1'),
                               [](TMemo& m) { QTest::keyClick(&m, Qt::Key_Return); },
                               QString(most, u'1')},
                      FillCase{"BackspaceStillErasesInAFullMemo", QString(most, u'1'),
                               [](TMemo& m) { QTest::keyClick(&m, Qt::Key_Backspace); },
                               QString(most - 1, u'1')}),
    [](const auto& info) { return std::string(info.param.name); });

// Qt's text editors by default answer Shift+Enter with a line separator inside the same block, so
// both Lines and Line are checked to see two lines.
TEST(MemoKeys, ShiftEnterStartsANewLine) {
    TMemo memo;
    memo.show();
    QTest::keyClicks(&memo, "12");
    QTest::keyClick(&memo, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(&memo, "3");
    EXPECT_EQ(memo.Lines(), QStringList({"12", "3"}));
    EXPECT_EQ(memo.Line(0), "12");
}

} // namespace

// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include "ExceptionBox.h"
#include "LocaleScope.h"
#include "QStringPrinter.h"

#include <Numtools/Exception.h>
#include <Numtools/Numtools.h>
#include <QMouseEvent>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <stdexcept>
#include <vector>

using namespace Numtools;

namespace {

// The object whose methods the events are bound to, as a form's are.
class THandlers : public QObject {
    Q_OBJECT

public:
    int Calls = 0;
    QObject* LastSender = nullptr;

public slots:
    // Looked up by its name as a string, so renaming this slot means changing the Find calls that
    // ask for "Count".
    void Count(QObject* Sender) {
        ++Calls;
        LastSender = Sender;
    }
    void Fail(QObject*) { throw EConvertError(QStringLiteral("'x' n'est pas un entier correct")); }
};

// How often a writer changes the shown text: the Qt signal and the bound handler both
// count, and must agree.
struct ChangeCase {
    const char* name;
    // Runs before the signal and the handler are attached, so the changes it makes are not
    // counted. Left empty when the label's initial state, the text "0.00", will do.
    std::function<void(TNumLabel&)> prepare;
    std::function<void(TNumLabel&)> write;
    int changes;
    QString text;
};

void PrintTo(const ChangeCase& c, std::ostream* os) {
    *os << c.name;
}

// A disabled widget drops key events, so the label is enabled before the keys are sent.
void Type(TNumLabel& label, const QString& keys) {
    label.setEnabled(true);
    QTest::keyClicks(&label, keys);
}

// What counts is the text, not the value or the mask: 0.001 under the mask "0.00" still shows
// "0.00", so the value is written and nothing fires. Typing "12" appends to "0.00" one key at a
// time, which makes two changes.
const ChangeCase changeCases[] = {
    {"SetValueNewText", {}, [](TNumLabel& l) { l.SetValue(2.5L); }, 1, "2.50"},
    {"SetValueEqual", {}, [](TNumLabel& l) { l.SetValue(0); }, 0, "0.00"},
    {"SetValueSameText", {}, [](TNumLabel& l) { l.SetValue(0.001L); }, 0, "0.00"},
    {"SetMaskNew", {}, [](TNumLabel& l) { l.SetMask("0.000"); }, 1, "0.000"},
    {"SetMaskEqual", {}, [](TNumLabel& l) { l.SetMask("0.00"); }, 0, "0.00"},
    {"SetDecimalsNew", {}, [](TNumLabel& l) { l.SetDecimals(3); }, 1, "0.000"},
    {"SetDecimalsWithoutSeparatorReformatsTheSameText", [](TNumLabel& l) { l.SetMask("0"); },
     [](TNumLabel& l) { l.SetDecimals(3); }, 0, "0"},
    {"SetNumericType", {}, [](TNumLabel& l) { l.SetNumericType(ntPercentage); }, 1, "0.00%"},
    {"SetNumericTypeEqual", {}, [](TNumLabel& l) { l.SetNumericType(ntGeneral); }, 0, "0.00"},
    {"FormatTextAfterAnEdit", [](TNumLabel& l) { l.SetText("abc"); },
     [](TNumLabel& l) { l.FormatText(); }, 1, "0.00"},
    {"FormatTextUnchanged", {}, [](TNumLabel& l) { l.FormatText(); }, 0, "0.00"},
    {"SetTextIdentical", {}, [](TNumLabel& l) { l.SetText("0.00"); }, 0, "0.00"},
    {"StripTextPositiveAlreadyClean", [](TNumLabel& l) { l.SetValue(2.5L); },
     [](TNumLabel& l) { l.StripText(); }, 0, "2.50"},
    {"StripTextPositiveCurrency",
     [](TNumLabel& l) {
         l.SetNumericType(ntCurrency);
         l.SetValue(2.5L);
     },
     [](TNumLabel& l) { l.StripText(); }, 1, "2.50"},
    {"StripTextNegativeCleanedThenSigned",
     [](TNumLabel& l) {
         // The second section of the mask shows negatives in parentheses, so the text starts as
         // "(2.50)". StripText first assigns "2.50" and then "-2.50", hence two changes.
         l.SetMask("0.00;(0.00)");
         l.SetValue(-2.5L);
     },
     [](TNumLabel& l) { l.StripText(); }, 2, "-2.50"},
    {"StripTextNegativeCleanTextSignedOnly",
     [](TNumLabel& l) {
         // The order matters: SetText replaces the "-2.50" that SetValue wrote, while the value
         // stays negative. The text is then clean already, and only the assignment that adds the
         // sign changes it.
         l.SetValue(-2.5L);
         l.SetText("2.50");
     },
     [](TNumLabel& l) { l.StripText(); }, 1, "-2.50"},
    {"StripTextNegativeCarryingItsMinus",
     [](TNumLabel& l) {
         // Here the minus is already in the text, so removing the currency decoration gives
         // "-2.50" in one change, with no second assignment to add a sign.
         l.SetNumericType(ntCurrency);
         l.SetValue(-2.5L);
     },
     [](TNumLabel& l) { l.StripText(); }, 1, "-2.50"},
    {"StripTextNegativeUnchanged", [](TNumLabel& l) { l.SetValue(-2.5L); },
     [](TNumLabel& l) { l.StripText(); }, 0, "-2.50"},
    {"TypingEachKey", {}, [](TNumLabel& l) { Type(l, "12"); }, 2, "0.0012"},
    {"TypingBackspace",
     {},
     [](TNumLabel& l) {
         l.setEnabled(true);
         QTest::keyClick(&l, Qt::Key_Backspace);
     },
     1,
     "0.0"},
};

class NumLabelChange : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(NumLabelChange, FiresOnceForEveryChangeOfTheShownText) {
    const ChangeCase& c = GetParam();
    // Fixes the decimal separator before the label formats its first text, because the expected
    // texts are written with a point.
    const LocaleScope locale(EnglishSettings());
    THandlers handlers;
    TNumLabel label;
    if (c.prepare)
        c.prepare(label);
    int emitted = 0;
    QObject::connect(&label, &TCustomEdit::Changed, [&] { ++emitted; });
    // setProperty returns true only for a declared property that accepts the value; an unknown
    // name would merely create a dynamic property and return false. The assertion thus proves that
    // OnChange can be bound by name.
    ASSERT_TRUE(
        label.setProperty("OnChange", QVariant::fromValue(TNotifyEvent::Find(handlers, "Count"))));
    c.write(label);
    EXPECT_EQ(label.Text(), c.text);
    EXPECT_EQ(handlers.Calls, c.changes);
    EXPECT_EQ(emitted, c.changes);
    // With no change expected the handler has not run, and LastSender is still null.
    if (c.changes > 0) {
        EXPECT_EQ(handlers.LastSender, &label);
    }
}

INSTANTIATE_TEST_SUITE_P(Writers, NumLabelChange, ::testing::ValuesIn(changeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// What the user does to a list, and how many clicks it makes in all so far.
struct ClickStep {
    const char* what;
    std::function<void(TNumList&)> act;
    // A running total, since the counters are not reset between steps; a step that repeats the
    // previous number must make no click.
    int clicks;
};

QPoint RowCentre(TNumList& list, int row) {
    return list.visualRect(list.model()->index(row, 0)).center();
}

// The events go to the viewport because visualRect, and so RowCentre, gives viewport coordinates.
void ClickRow(TNumList& list, int row) {
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, RowCentre(list, row));
}

TEST(NumListClick, AnswersTheUsersChoiceNeverCode) {
    const LocaleScope locale(EnglishSettings());
    THandlers handlers;
    TNumList list;
    list.resize(60, 160);
    const std::uint8_t values[] = {3, 1, 2};
    list.ShowValues(values);
    list.show();
    // Lets the list be shown and laid out before row positions are asked for.
    QCoreApplication::processEvents();
    int emitted = 0;
    QObject::connect(&list, &TCustomListBox::Clicked, [&] { ++emitted; });
    ASSERT_TRUE(
        list.setProperty("OnClick", QVariant::fromValue(TNotifyEvent::Find(handlers, "Count"))));

    // The steps share one list and depend on their order: the second Down makes no click only
    // because the first one already reached the last item.
    const ClickStep steps[] = {
        {"a click on the first item", [](TNumList& l) { ClickRow(l, 0); }, 1},
        {"a click on the item already chosen", [](TNumList& l) { ClickRow(l, 0); }, 2},
        {"a click below the items",
         [](TNumList& l) {
             // Three pixels above the viewport's bottom edge, which is below the third row only
             // while the list is tall enough for its items.
             QTest::mouseClick(l.viewport(), Qt::LeftButton, {},
                               QPoint(5, l.viewport()->height() - 3));
         },
         2},
        {"a drag from the first item onto the third",
         [](TNumList& l) {
             // Press and release fall on different rows, yet the whole drag adds one click, from 2
             // to 3.
             QTest::mousePress(l.viewport(), Qt::LeftButton, {}, RowCentre(l, 0));
             QTest::mouseMove(l.viewport(), RowCentre(l, 2));
             QTest::mouseRelease(l.viewport(), Qt::LeftButton, {}, RowCentre(l, 2));
         },
         3},
        {"a double click on the second item",
         [](TNumList& l) {
             // As the platform delivers it: press, release, double click, release.
             ClickRow(l, 1);
             const QPoint at = RowCentre(l, 1);
             QMouseEvent second(QEvent::MouseButtonDblClick, at, l.viewport()->mapToGlobal(at),
                                Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
             // The first click of the pair has already been counted by ClickRow, so this event and
             // the release after it must add nothing.
             QApplication::sendEvent(l.viewport(), &second);
             QTest::mouseRelease(l.viewport(), Qt::LeftButton, {}, at);
         },
         4},
        {"Down to the third item", [](TNumList& l) { QTest::keyClick(l.viewport(), Qt::Key_Down); },
         5},
        {"Down at the last item", [](TNumList& l) { QTest::keyClick(l.viewport(), Qt::Key_Down); },
         5},
        {"Home to the first item", [](TNumList& l) { QTest::keyClick(l.viewport(), Qt::Key_Home); },
         6},
        {"ShowValues",
         [](TNumList& l) {
             // Replacing the items from code may move the current item, but the total must stay at
             // 6.
             const std::uint8_t others[] = {9, 8};
             l.ShowValues(others);
         },
         6},
        {"Items",
         [](TNumList& l) {
             l.SetItems({"a", "b"});
         },
         6},
    };
    for (const ClickStep& step : steps) {
        step.act(list);
        EXPECT_EQ(handlers.Calls, step.clicks) << "after " << step.what;
        EXPECT_EQ(emitted, step.clicks) << "after " << step.what;
    }
    EXPECT_EQ(handlers.LastSender, &list);
}

// A handler that raises stops at the layer: the application shows the message, and the
// writer or the click goes on as it would.
TEST(ControlEventDispatch, AHandlersExceptionReachesTheApplicationsHandler) {
    const LocaleScope locale(EnglishSettings());
    THandlers handlers;
    // One bound event serves both the label and the list, so their failures add up in the same
    // watcher.
    const TNotifyEvent fail = TNotifyEvent::Find(handlers, "Fail");

    ExceptionBoxWatch watch;
    TNumLabel label;
    label.SetOnChange(fail);
    // From "0.00" to "-2.50" is the first change, and the new mask turning that into "(2.50)" is
    // the second; each one raises and opens a box.
    label.SetValue(-2.5L);
    label.SetMask("0.00;(0.00)");
    EXPECT_EQ(watch.Box.Count, 2) << "the value and the mask each change the text";
    label.StripText();
    EXPECT_EQ(watch.Box.Count, 4) << "both assignments of StripText reach the handler";
    // The final text shows that StripText went on to its second assignment although the handler
    // raised during the first.
    EXPECT_EQ(label.Text(), "-2.50");
    EXPECT_EQ(watch.Box.Text, "'x' n'est pas un entier correct.");
    EXPECT_EQ(watch.Box.Icon, QMessageBox::Critical);

    TNumList list;
    list.resize(60, 160);
    list.SetItems({"1", "2"});
    list.show();
    QCoreApplication::processEvents();
    // Bound once the list is filled and shown, so that the fifth box can come only from the click
    // on the second row.
    list.SetOnClick(fail);
    ClickRow(list, 1);
    EXPECT_EQ(watch.Box.Count, 5);
    // The row becomes current even though the handler raised.
    EXPECT_EQ(list.currentIndex().row(), 1);
}

} // namespace

#include "ControlEventsTest.moc"

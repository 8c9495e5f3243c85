// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include "LocaleScope.h"
#include "QStringPrinter.h"

#include <Numtools/ELayoutError.h>
#include <Numtools/Numtools.h>
#include <Numtools/TButton.h>
#include <Numtools/TComponentClasses.h>
#include <Numtools/TControlCanvas.h>
#include <Numtools/TControlProperties.h>
#include <Numtools/TForm.h>
#include <Numtools/TLabel.h>
#include <Numtools/TLayoutReader.h>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

using namespace Numtools;

namespace {

// A form with one handler, for layouts that bind events.
class TTestForm : public TForm {
    Q_OBJECT

public:
    // Googletest builds a new fixture, and with it a new form, for each test, so the count starts
    // at zero and tests can compare it with exact numbers.
    int Clicks = 0;

public slots:
    // Being a public slot that takes a QObject* is what lets a layout name it as a handler. The
    // argument is not used, so one slot can serve a button's OnClick, a list's OnClick and a
    // number label's OnChange.
    void ButtonClick(QObject*) { ++Clicks; }

signals:
    // Takes the same argument as ButtonClick, so a layout that names it can be refused only
    // because it is a signal. Nothing here emits it.
    void Announced(QObject*);

private slots:
    // Differs from ButtonClick only in its access, so the case that binds it tests the access rule
    // and nothing else.
    void Hidden(QObject*) {}
};

// A control that holds others, as a program of its own may add one.
class TTestPanel : public QWidget, public TControlProperties {
    Q_OBJECT
    NUMTOOLS_CONTROL_PROPERTIES
    Q_PROPERTY(Numtools::ControlTypes::TAlign Align READ Align WRITE SetAlign)

public:
    // QWidget is listed as the first base and so is built first; the second base then receives a
    // reference to a widget that already exists. Swapping the two bases would hand over a
    // reference to an unbuilt widget.
    explicit TTestPanel(QWidget* AOwner = nullptr)
        : QWidget(AOwner)
        , TControlProperties(static_cast<QWidget&>(*this)) {}
};

// Each test starts from an empty form and fills it with Read, then looks its components up by name
// with findChild. Nothing carries over from one test's form to the next.
class LayoutReading : public ::testing::Test {
protected:
    // Makes a reader for this one text and returns the controls in tab order. "Test.layout" is
    // only a label for messages: the fault cases expect it at the start of each error text, so
    // changing it here breaks them all. A reading error is not caught here and leaves as an
    // exception, which LayoutFault relies on.
    QList<QWidget*> Read(const QString& text) {
        return TLayoutReader(QStringLiteral("Test.layout"), text).Read(Form);
    }

    // Masks read in locale form: these tests write them with English separators.
    LocaleScope FLocale{EnglishSettings()};
    // Declared after the locale scope on purpose of order: members are built from top to bottom
    // and destroyed in reverse, so the form lives entirely within the English settings.
    TTestForm Form;
};

TEST_F(LayoutReading, AssignsPropertiesInStoredOrderAndBindsHandlers) {
    // The raw string passes the backslash in the caption through to the reader, which has to undo
    // the escape itself. Go is stored first but has TabOrder 1, and Numbers is stored second with
    // TabOrder 0, so the returned order must differ from the stored one.
    const QList<QWidget*> tabOrder = Read(QStringLiteral(R"(# a comment
Main: TTestForm
    Caption = "Fen\"être"

Go: TButton
    Left = 3
    Top = 4
    Width = 50
    Height = 20
    TabOrder = 1
    OnClick = ButtonClick
Numbers: TNumList
    TabOrder = 0
    Font.Name = "No Such Font Anywhere"
    Font.Height = -15
    Font.Style = [fsBold, fsItalic]
    Decimals = 3
    Mask = "0.0"
    Items = ["b", "a"]
    AccessibleName = "Nombres"
    AccessibleDescription = "Les nombres tirés"
)"));
    // The form takes its object name from the first component line, whose class must be the form's
    // own; another class there is a fault.
    EXPECT_EQ(Form.objectName(), "Main");
    EXPECT_EQ(Form.windowTitle(), "Fen\"être");
    auto* go = Form.findChild<TButton*>("Go");
    auto* numbers = Form.findChild<TNumList*>("Numbers");
    // An ASSERT leaves the test at once, which keeps the lines below from dereferencing a null
    // pointer.
    ASSERT_TRUE(go && numbers);
    EXPECT_EQ(go->geometry(), QRect(3, 4, 50, 20));
    EXPECT_EQ(tabOrder, QList<QWidget*>({numbers, go}));

    // click() works on a button that was never shown, so this checks the binding of the handler
    // alone.
    go->click();
    EXPECT_EQ(Form.Clicks, 1);

    // The mask given after the decimals wins: assignments run in stored order.
    EXPECT_EQ(numbers->Mask(), "0.0");
    // The items stay as stored, "b" before "a": reading them does not sort them.
    EXPECT_EQ(numbers->Items(), QStringList({"b", "a"}));
    // QFontInfo reports the family really used, not the one asked for. Both sides are resolved
    // this way because the stored family does not exist and has to end up as the system's general
    // font.
    EXPECT_EQ(QFontInfo(numbers->font()).family(),
              QFontInfo(QFontDatabase::systemFont(QFontDatabase::GeneralFont)).family());
    // A stored height of -15 gives a pixel size of 15; the FontHeight tests below cover the rule
    // for both signs.
    EXPECT_EQ(numbers->font().pixelSize(), 15);
    EXPECT_TRUE(numbers->font().bold() && numbers->font().italic());
    EXPECT_EQ(numbers->accessibleName(), "Nombres");
    EXPECT_EQ(numbers->accessibleDescription(), "Les nombres tirés");
}

// A control's later TabOrder replaces its earlier one; -1 takes it out of the order.
TEST_F(LayoutReading, ALaterTabOrderReplacesTheEarlierOne) {
    // A ends at 0 after 5, B has 1, C leaves with -1 and D has 0, so the result is A, D, B. If A's
    // first value still counted, A would come last; if C's did, the list would hold four controls.
    const QList<QWidget*> tabOrder = Read(QStringLiteral("Main: TTestForm\n"
                                                         "A: TButton\n    TabOrder = 5\n"
                                                         "    TabOrder = 0\n"
                                                         "B: TButton\n    TabOrder = 1\n"
                                                         "C: TButton\n    TabOrder = 2\n"
                                                         "    TabOrder = -1\n"
                                                         "D: TButton\n    TabOrder = 0\n"));
    EXPECT_EQ(tabOrder,
              QList<QWidget*>({Form.findChild<QWidget*>("A"), Form.findChild<QWidget*>("D"),
                               Form.findChild<QWidget*>("B")}))
        << "equal positions keep the stored order";
}

// Every control property a layout may carry: those with a meaning here take effect, the
// others are kept as written. Each case reads its components into a form of 300 x 200 with
// ShowHint on, colour clWindow and a font of 11 pixels, then checks them.
struct PropertyCase {
    // Also becomes the last part of the test's name, so it must be unique within its table and
    // hold only letters, digits and underscores, as googletest requires.
    const char* name;
    // Appended straight after the form's own properties, so it has to begin with a component line
    // and not with a property.
    QString components;
    // Runs once the layout has been read. It returns void because the ASSERT macros inside it need
    // that; a failed one leaves the check only, which is enough as the test does nothing after it.
    std::function<void(TTestForm&)> check;
};

// Googletest finds this overload through the namespace of its argument, so it must stay in the
// same namespace as the struct. Without it a failing case would be printed as raw bytes.
void PrintTo(const PropertyCase& c, std::ostream* os) {
    *os << c.name;
}

// Matches both name and class, so a component of the right name but another class counts as
// missing too. Callers must still test the result before using it.
template <class T>
T* Find(const TTestForm& Form, const char* Name) {
    // Without options findChild searches the whole tree below the form, not just its direct
    // children.
    T* found = Form.findChild<T*>(QLatin1StringView(Name));
    if (!found)
        ADD_FAILURE() << "no component " << Name;
    // Null is returned after a recorded failure, because a fatal assertion is allowed only in
    // functions that return void.
    return found;
}

// Needed before checks on visibility or on geometry set by the form, since a child of a hidden
// window is never visible. A timeout is recorded as a failure but does not stop the caller.
void Show(TTestForm& Form) {
    Form.show();
    if (!QTest::qWaitForWindowExposed(&Form))
        ADD_FAILURE() << "the form was not shown";
}

// LayoutReading is already a test fixture, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second copy of the Test base.
class ControlProperty : public LayoutReading, public ::testing::WithParamInterface<PropertyCase> {};

TEST_P(ControlProperty, TakesEffectOrIsKept) {
    // The form's values are the reference for the checks: the right edge at 300, the height of 200
    // and the 11 pixel font all appear there as expected numbers. Changing one here means changing
    // them too.
    Read(QStringLiteral("Main: TTestForm\n"
                        "    Width = 300\n    Height = 200\n    Color = clWindow\n"
                        "    ShowHint = true\n    Font.Height = -11\n") +
         GetParam().components);
    GetParam().check(Form);
}

// Most checks compare two or three controls from one layout: one that carries the setting and
// another that lacks it or has a different value, so that a setting leaking from one control to
// the next would show.
const PropertyCase propertyCases[] = {
    {"KeptWithoutEffect",
     "Count: TNumLabel\n    Ctl3D = false\n    ParentCtl3D = false\n    DragCursor = crNoDrop\n"
     "    DragMode = dmAutomatic\n    HelpType = htKeyword\n    HelpKeyword = \"nombre\"\n"
     "    HelpContext = 12\n    PopupMenu = PopupMenu1\n"
     "Numbers: TNumList\n    Ctl3D = true\n    ParentCtl3D = true\n    HelpContext = 3\n"
     "    PopupMenu = Menu2\n",
     [](TTestForm& form) {
         auto* count = Find<TNumLabel>(form, "Count");
         auto* numbers = Find<TNumList>(form, "Numbers");
         ASSERT_TRUE(count && numbers);
         EXPECT_FALSE(count->Ctl3D());
         EXPECT_FALSE(count->ParentCtl3D());
         EXPECT_EQ(count->DragCursor(), crNoDrop);
         EXPECT_EQ(count->DragMode(), dmAutomatic);
         EXPECT_EQ(count->HelpType(), htKeyword);
         EXPECT_EQ(count->HelpKeyword(), "nombre");
         EXPECT_EQ(count->HelpContext(), 12);
         // The layout has no component called PopupMenu1 or Menu2. The property keeps just the
         // name, so reading must not fail on a menu that does not exist.
         EXPECT_EQ(count->PopupMenu().Name, "PopupMenu1");
         EXPECT_TRUE(numbers->Ctl3D() && numbers->ParentCtl3D());
         EXPECT_EQ(numbers->HelpContext(), 3);
         EXPECT_EQ(numbers->PopupMenu().Name, "Menu2");
         // Numbers stores neither drag property, so these two lines also show that the values
         // given to Count stayed with Count.
         EXPECT_EQ(numbers->DragCursor(), crDrag) << "the default";
         EXPECT_EQ(numbers->DragMode(), dmManual) << "the default";
     }},
    {"Tag", "Count: TNumLabel\n    Tag = -7\nNumbers: TNumList\n    Tag = 9000000000\n",
     [](TTestForm& form) {
         auto* count = Find<TNumLabel>(form, "Count");
         auto* numbers = Find<TNumList>(form, "Numbers");
         ASSERT_TRUE(count && numbers);
         EXPECT_EQ(count->Tag(), -7);
         // 9000000000 does not fit in 32 bits, so the value survives only if it is parsed and kept
         // in a wider type.
         EXPECT_EQ(numbers->Tag(), 9000000000);
     }},
    {"Cursor",
     "Count: TNumLabel\n    Cursor = crHandPoint\nNumbers: TNumList\n    Cursor = crIBeam\n"
     "Plain: TNumLabel\n",
     [](TTestForm& form) {
         auto* count = Find<TNumLabel>(form, "Count");
         auto* numbers = Find<TNumList>(form, "Numbers");
         auto* plain = Find<TNumLabel>(form, "Plain");
         ASSERT_TRUE(count && numbers && plain);
         EXPECT_EQ(count->cursor().shape(), Qt::PointingHandCursor);
         EXPECT_EQ(numbers->cursor().shape(), Qt::IBeamCursor);
         // Plain has no stored cursor and gives the baseline that the crDefault check below
         // returns to.
         EXPECT_EQ(plain->cursor().shape(), Qt::IBeamCursor) << "an edit's own pointer";
         // Count has a hand pointer at this point. Setting crDefault must bring back the I-beam of
         // an edit, not the plain arrow.
         count->SetCursor(crDefault);
         EXPECT_EQ(count->cursor().shape(), Qt::IBeamCursor) << "crDefault gives the edit's own";
     }},
    // The hint is the tool tip while ShowHint is on, the form's where the control follows it.
    {"HintWhileShowHint",
     "Count: TNumLabel\n    ParentShowHint = true\n    Hint = \"Bons numéros\"\n"
     "Numbers: TNumList\n    Hint = \"Tirage\"\n    ParentShowHint = false\n    ShowHint = true\n"
     "Fixed: TNumLabel\n    Hint = \"jamais\"\n    ShowHint = false\n",
     [](TTestForm& form) {
         auto* count = Find<TNumLabel>(form, "Count");
         auto* numbers = Find<TNumList>(form, "Numbers");
         auto* fixed = Find<TNumLabel>(form, "Fixed");
         ASSERT_TRUE(count && numbers && fixed);
         // Count has no ShowHint of its own; its tip shows because the form's ShowHint is on.
         EXPECT_EQ(count->toolTip(), "Bons numéros");
         EXPECT_TRUE(count->ShowHint() && count->ParentShowHint());
         EXPECT_EQ(numbers->toolTip(), "Tirage");
         EXPECT_FALSE(numbers->ParentShowHint());
         // The hint is stored and stays set, yet the tip must be empty, because ShowHint = false
         // follows it in the layout.
         EXPECT_EQ(fixed->toolTip(), QString());
         EXPECT_FALSE(fixed->ParentShowHint()) << "a ShowHint of its own ends ParentShowHint";
         // Only the form's switch changes here. Count follows it and loses its tip, while Numbers
         // has a ShowHint of its own and keeps "Tirage".
         form.SetShowHint(false);
         EXPECT_EQ(count->toolTip(), QString());
         EXPECT_EQ(numbers->toolTip(), "Tirage");
     }},
    // The parent's colour, now and when it changes; a colour of its own ends that.
    {"ParentColor", "Count: TNumLabel\n    ParentColor = true\nNumbers: TNumList\n",
     [](TTestForm& form) {
         auto* count = Find<TNumLabel>(form, "Count");
         auto* numbers = Find<TNumList>(form, "Numbers");
         ASSERT_TRUE(count && numbers);
         EXPECT_TRUE(count->ParentColor());
         // Numbers also has clWindow without following anything, so this line alone does not prove
         // that Count follows the form; the change of colour below does.
         EXPECT_EQ(count->Color(), clWindow);
         form.SetColor(clBtnFace);
         EXPECT_EQ(count->Color(), clBtnFace);
         // The two roles differ on purpose of painting: an edit fills its background with Base and
         // a window with Window, so the same colour has to arrive in different roles.
         EXPECT_EQ(count->palette().color(QPalette::Base), form.palette().color(QPalette::Window));
         EXPECT_EQ(numbers->Color(), clWindow);
         // The assignment goes through the setter after loading, which shows that the rule holds
         // at run time as well as for stored properties.
         count->SetColor(clWindow);
         EXPECT_FALSE(count->ParentColor());
     }},
    // ParentFont drops the font of its own and follows the form's; off keeps the font.
    {"ParentFont",
     "Count: TNumLabel\n    Font.Height = -20\n    ParentFont = true\n"
     "Tall: TNumLabel\n    Font.Height = -20\nNumbers: TNumList\n    ParentFont = false\n",
     [](TTestForm& form) {
         auto* count = Find<TNumLabel>(form, "Count");
         auto* tall = Find<TNumLabel>(form, "Tall");
         auto* numbers = Find<TNumList>(form, "Numbers");
         ASSERT_TRUE(count && tall && numbers);
         EXPECT_TRUE(count->ParentFont());
         // Count's own 20 pixels are given up for the form's 11, as ParentFont = true comes after
         // Font.Height in the layout.
         EXPECT_EQ(count->font().pixelSize(), 11);
         EXPECT_FALSE(tall->ParentFont()) << "a font of its own";
         EXPECT_FALSE(numbers->ParentFont());
         // A changed copy is set on the form, so its family and style stay the same and only the
         // size can make the difference.
         QFont larger = form.font();
         larger.setPixelSize(15);
         form.setFont(larger);
         EXPECT_EQ(count->font().pixelSize(), 15);
         // Numbers never stored a size: its 11 came from the form before, and turning ParentFont
         // off froze it there. It therefore stays at 11 when the form goes to 15.
         EXPECT_EQ(numbers->font().pixelSize(), 11);
         EXPECT_EQ(tall->font().pixelSize(), 20);
     }},
    // AutoSize: the height follows the font, whatever the stored height before it.
    {"AutoSizeFollowsTheFont",
     "Count: TNumLabel\n    Height = 40\n    Font.Height = -20\n    ParentFont = true\n"
     "Tall: TNumLabel\n    Height = 40\n    Font.Height = -20\n"
     "Fixed: TNumLabel\n    AutoSize = false\n    Height = 40\n    Font.Height = -20\n",
     [](TTestForm& form) {
         auto* count = Find<TNumLabel>(form, "Count");
         auto* tall = Find<TNumLabel>(form, "Tall");
         auto* fixed = Find<TNumLabel>(form, "Fixed");
         ASSERT_TRUE(count && tall && fixed);
         // The stored 40 must give way to the height computed from the 20 pixel font.
         EXPECT_EQ(tall->height(), TControlCanvas::TextHeight(tall->font()) + 8);
         // Count ends with the form's 11 pixel font, so its height must be computed again after
         // ParentFont and not left at the value for 20 pixels.
         EXPECT_EQ(count->height(), TControlCanvas::TextHeight(count->font()) + 8);
         // AutoSize = false stands before Height in the layout, so the 40 is kept and the later
         // font change does not touch it.
         EXPECT_EQ(fixed->height(), 40);
     }},
    {"Visible", "Count: TNumLabel\n    Visible = true\nTall: TNumLabel\n    Visible = false\n",
     [](TTestForm& form) {
         auto* count = Find<TNumLabel>(form, "Count");
         auto* tall = Find<TNumLabel>(form, "Tall");
         ASSERT_TRUE(count && tall);
         Show(form);
         EXPECT_TRUE(count->isVisible() && count->Visible());
         // Either one being true is a failure: the widget's real state and the stored property
         // have to agree.
         EXPECT_FALSE(tall->isVisible() || tall->Visible());
     }},
    // Along the right edge, over the whole height, also when the form is resized.
    {"AlignRight", "Numbers: TNumList\n    Width = 60\n    Height = 50\n    Align = alRight\n",
     [](TTestForm& form) {
         auto* numbers = Find<TNumList>(form, "Numbers");
         ASSERT_TRUE(numbers);
         Show(form);
         // The left edge is 300 - 60 = 240. The stored width is kept, while the stored height of
         // 50 is replaced by the form's 200.
         EXPECT_EQ(numbers->geometry(), QRect(240, 0, 60, 200));
         form.resize(400, 250);
         // With the form at 400 x 250 the left edge moves to 400 - 60 = 340 and the height becomes
         // 250, without any call on the list.
         EXPECT_EQ(numbers->geometry(), QRect(340, 0, 60, 250));
         // Of the new size only the width counts: the left edge becomes 400 - 80 = 320, and the
         // height of 10 is put back to 250.
         numbers->resize(80, 10);
         EXPECT_EQ(numbers->geometry(), QRect(320, 0, 80, 250)) << "a new width, the same side";
     }},
    // The items run down the first column, then on into the second.
    {"Columns", "Numbers: TNumList\n    Width = 80\n    Height = 150\n    Columns = 2\n",
     [](TTestForm& form) {
         auto* numbers = Find<TNumList>(form, "Numbers");
         ASSERT_TRUE(numbers);
         Show(form);
         QStringList items;
         // Forty items have to be more than one column of this list can hold, or the loop below
         // finds no second column.
         for (int i = 0; i < 40; ++i)
             items.append(QString::number(i));
         numbers->SetItems(items);
         // Lets pending events run first, so that the rectangles asked for below describe the new
         // items.
         QCoreApplication::processEvents();
         const int column = numbers->viewport()->width() / 2;
         const QRect first = numbers->visualRect(numbers->model()->index(0, 0));
         EXPECT_EQ(first.left(), 0);
         // Counts the items whose left edge is still 0, which makes row the index of the first
         // item in the second column. The bound on items ends the loop when everything sits in one
         // column, and the ASSERT then reports it.
         int row = 1;
         while (row < items.size() &&
                numbers->visualRect(numbers->model()->index(row, 0)).left() == 0)
             ++row;
         ASSERT_LT(row, items.size()) << "one column only";
         // The second column starts at half the viewport's width and at the height of item 0, not
         // below the first column's last item.
         EXPECT_EQ(numbers->visualRect(numbers->model()->index(row, 0)).topLeft(),
                   QPoint(column, first.top()));
         // QRect::bottom() is the last row of pixels inside the rectangle, so the next item starts
         // at bottom + 1 when there is no gap.
         EXPECT_EQ(numbers->visualRect(numbers->model()->index(1, 0)).top(), first.bottom() + 1);
     }},
    // The events a layout assigns, each bound to the form's handler.
    {"Events",
     "Count: TNumLabel\n    OnChange = ButtonClick\n"
     "Numbers: TNumList\n    Top = 30\n    Width = 60\n    Height = 100\n    OnClick = "
     "ButtonClick\n",
     [](TTestForm& form) {
         auto* count = Find<TNumLabel>(form, "Count");
         auto* numbers = Find<TNumList>(form, "Numbers");
         ASSERT_TRUE(count && numbers);
         Show(form);
         // A change made by code is enough to raise OnChange; no key press is needed.
         count->SetValue(3);
         EXPECT_EQ(form.Clicks, 1);
         numbers->SetItems({"1", "2"});
         QCoreApplication::processEvents();
         const QRect first = numbers->visualRect(numbers->model()->index(0, 0));
         // The click goes to the viewport, which receives a scroll area's mouse events and whose
         // coordinates visualRect uses.
         QTest::mouseClick(numbers->viewport(), Qt::LeftButton, {}, first.center());
         // Exactly 2 also shows that SetItems above raised no OnClick of its own.
         EXPECT_EQ(form.Clicks, 2);
     }},
};

// The function turns each case's name into the test's name; without it the tests would just be
// numbered.
INSTANTIATE_TEST_SUITE_P(Properties, ControlProperty, ::testing::ValuesIn(propertyCases),
                         [](const auto& info) { return std::string(info.param.name); });

// What sizing to the contents reaches stays within the largest extent: a caption far wider
// than any screen, a form fitted to a control at the farthest place.
TEST_F(LayoutReading, SizingToTheContentsStopsAtTheLargestExtent) {
    // The %1 in Wide's caption is replaced by 10000 letters. Far sits at 32767, the farthest place
    // accepted, and Big asks for 8192, the largest size accepted; one more in either is a fault in
    // the table below.
    Read(QStringLiteral("Main: TTestForm\n"
                        "Far: TLabel\n    Left = 32767\n    Top = 32767\n    Caption = \"x\"\n"
                        "Wide: TLabel\n    Caption = \"%1\"\n"
                        "Big: TButton\n    Width = 8192\n    Height = 8192\n")
             .arg(QString(10000, u'W')));
    auto* wide = Form.findChild<TLabel*>("Wide");
    auto* big = Form.findChild<TButton*>("Big");
    ASSERT_TRUE(wide && big);
    EXPECT_EQ(wide->width(), ControlTypes::MaxExtent);
    EXPECT_EQ(big->size(), QSize(8192, 8192));
    // To hold Far the form would have to be more than 32767 wide and high, so both sides must stop
    // at the limit.
    Form.SetAutoSize(true);
    EXPECT_EQ(Form.size(), QSize(ControlTypes::MaxExtent, ControlTypes::MaxExtent));
}

TEST_F(LayoutReading, ReadsALineOfTheLongestLength) {
    // The line is the indentation, "Caption = ", the caption and two quotes.
    const QString caption(65536 - 16, u'x');
    // The line is 4 + 10 + 65520 + 2 = 65536 characters long, exactly the limit. The fault case
    // LineBeyondTheLongest has one letter more and is refused.
    Read("Main: TTestForm\nL: TLabel\n    Caption = \"" + caption + "\"\n");
    EXPECT_EQ(Form.findChild<TLabel*>("L")->text(), caption);
}

// A negative font height is the character height; a positive one the largest font whose
// cell, leading included, is no higher; at both ends of the range.
class FontHeight : public LayoutReading, public ::testing::WithParamInterface<int> {};

// A negative height is checked directly. A positive one is checked from both sides: the chosen
// size fits, and the next size up does not. The size itself depends on the font in use, so no
// fixed number is expected.
TEST_P(FontHeight, GivesThePixelSizeOrTheLargestCellThatFits) {
    const int height = GetParam();
    Read(QStringLiteral("Main: TTestForm\nL: TLabel\n    Font.Height = %1\n").arg(height));
    const QFont font = Form.findChild<TLabel*>("L")->font();
    if (height < 0) {
        // For -11 the pixel size is 11, and for -1024 it is 1024.
        EXPECT_EQ(font.pixelSize(), -height);
        return;
    }
    EXPECT_LE(QFontMetrics(font).height(), height);
    // One pixel is the smallest size QFont accepts; the comparison with the next size is made only
    // for fonts above it.
    if (font.pixelSize() == 1)
        return;
    QFont larger = font;
    larger.setPixelSize(font.pixelSize() + 1);
    // Together with the check above this proves the size is the largest: a cell at most the height
    // asked for, and one over it with a single pixel more.
    EXPECT_GT(QFontMetrics(larger).height(), height);
}

// Both ends of the accepted range and the smallest positive height; 0, -1025 and 16000 are refused
// in the fault cases. There is no naming function, since a minus sign is not allowed in a test's
// name.
INSTANTIATE_TEST_SUITE_P(Heights, FontHeight, ::testing::Values(-1024, -11, 1, 13, 20, 1024));

// A class the program registers is read like the library's own; an aligned control that
// holds aligned controls places them whenever it is placed itself.
TEST_F(LayoutReading, NestedAlignedParentsEachPlaceTheirControls) {
    // Must come before Read, which otherwise stops at the Panel line with an unknown class.
    TComponentClasses::Register<TTestPanel>();
    Read(QStringLiteral("Main: TTestForm\n    Width = 300\n    Height = 200\n"
                        "Panel: TTestPanel\n    Align = alClient\n"));
    auto* panel = Form.findChild<TTestPanel*>("Panel");
    ASSERT_TRUE(panel);
    // Top and right are locals with the panel as parent. They are destroyed when the test ends,
    // before the fixture's form, and a QWidget then leaves its parent, so the panel does not
    // delete them a second time.
    TNumList top(panel);
    top.resize(10, 50);
    top.SetAlign(alTop);
    TNumList right(panel);
    right.resize(40, 10);
    right.SetAlign(alRight);
    Form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form));
    EXPECT_EQ(panel->geometry(), QRect(0, 0, 300, 200));
    EXPECT_EQ(top.geometry(), QRect(0, 0, 300, 50));
    // The top control takes 50 of the 200 pixels first, so this one is 150 high and starts at y =
    // 50. Its left edge is 300 - 40 = 260.
    EXPECT_EQ(right.geometry(), QRect(260, 50, 40, 150));

    // Only the form is resized. The panel's children can reach their new places only if the panel
    // places them again: left at 400 - 40 = 360, height 250 - 50 = 200.
    Form.resize(400, 250);
    EXPECT_EQ(panel->geometry(), QRect(0, 0, 400, 250));
    EXPECT_EQ(top.geometry(), QRect(0, 0, 400, 50));
    EXPECT_EQ(right.geometry(), QRect(360, 50, 40, 200));
}

// A renamed component gives up its name, which a later component may take.
TEST_F(LayoutReading, ARenamedComponentFreesItsName) {
    // The second Name = "M" repeats the component's own current name, which must not count as
    // taken. After it L is free, and the next line uses it.
    Read(QStringLiteral("Main: TTestForm\nL: TLabel\n    Name = \"M\"\n    Name = \"M\"\n"
                        "L: TLabel\n    Caption = \"second\"\n"));
    ASSERT_NE(Form.findChild<TLabel*>("M"), nullptr);
    ASSERT_NE(Form.findChild<TLabel*>("L"), nullptr);
    EXPECT_EQ(Form.findChild<TLabel*>("L")->text(), "second");
}

// As many components as a layout may hold are read, shown and painted.
TEST_F(LayoutReading, PaintsTheMostComponents) {
    QString layout = QStringLiteral("Main: TTestForm\n");
    // The form's own line is not counted, so this is exactly the limit. One label more is the
    // fault case ComponentBeyondTheMost.
    for (int i = 0; i < TLayoutReader::MaxComponents; ++i)
        layout += QStringLiteral("L%1: TLabel\n    Caption = \"%1\"\n").arg(i);
    Read(layout);
    EXPECT_EQ(Form.findChildren<TLabel*>().size(), TLayoutReader::MaxComponents);
    // grab() renders the form with all its children into a pixmap, which goes through the painting
    // code without a window on the screen.
    EXPECT_FALSE(Form.grab().isNull());
}

struct FaultCase {
    const char* name;
    QString layout;
    QString message;
};

// Prints the name alone, as some of these layouts run to tens of thousands of characters.
void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.name;
}

class LayoutFault : public LayoutReading, public ::testing::WithParamInterface<FaultCase> {};

// Only ELayoutError is caught. Any other exception leaves the test and googletest reports it as a
// failure, so a fault has to arrive as this type and with this message.
TEST_P(LayoutFault, StopsWithTheLayoutTheLineAndTheFault) {
    const FaultCase& c = GetParam();
    try {
        Read(c.layout);
        // Reached only when Read returns, which means that the fault went unnoticed.
        ADD_FAILURE() << "the layout was read";
    } catch (const ELayoutError& e) {
        EXPECT_EQ(e.Message(), c.message);
    }
}

const QString head = QStringLiteral("Main: TTestForm\nL: TLabel\n");

// The messages show at which step a layout is refused. Text that cannot be parsed is "illisible"
// and names the property alone, as in "pour Left"; a parsed value that does not suit its property
// is "incorrecte" and names the class too, as in "TLabel.Left". Values outside a fixed range are
// "hors limites" and quote its bounds.
INSTANTIATE_TEST_SUITE_P(
    Faults, LayoutFault,
    ::testing::Values(
        FaultCase{"UnknownProperty", head + "    Colour = clBtnFace\n",
                  "Test.layout, ligne 3 : propriété inconnue TLabel.Colour"},
        FaultCase{"UnknownFontProperty", head + "    Font.Size = 8\n",
                  "Test.layout, ligne 3 : propriété inconnue TLabel.Font.Size"},
        FaultCase{"UnknownClass", "Main: TTestForm\n\nX: TCheckBox\n",
                  "Test.layout, ligne 3 : classe inconnue TCheckBox"},
        FaultCase{"StringForANumber", head + "    Left = \"12\"\n",
                  "Test.layout, ligne 3 : valeur incorrecte pour TLabel.Left : \"12\""},
        FaultCase{"NumberForAString", head + "    Caption = 12\n",
                  "Test.layout, ligne 3 : valeur incorrecte pour TLabel.Caption : 12"},
        FaultCase{"NameForAnAccessibleName", head + "    AccessibleName = Votre\n",
                  "Test.layout, ligne 3 : valeur incorrecte pour TLabel.AccessibleName : Votre"},
        FaultCase{"NumberOutOfItsType", "Main: TTestForm\nN: TNumList\n    Decimals = 65536\n",
                  "Test.layout, ligne 3 : valeur incorrecte pour TNumList.Decimals : 65536"},
        FaultCase{"UnknownEnumerationValue", "Main: TTestForm\nN: TNumList\n    Color = clRed\n",
                  "Test.layout, ligne 3 : valeur incorrecte pour TNumList.Color : clRed"},
        FaultCase{"NotABoolean", head + "    Enabled = 1\n",
                  "Test.layout, ligne 3 : valeur incorrecte pour TLabel.Enabled : 1"},
        FaultCase{"UnknownFontStyle", head + "    Font.Style = [fsBold, fsShadow]\n",
                  "Test.layout, ligne 3 : valeur incorrecte pour TLabel.Font.Style : "
                  "[fsBold, fsShadow]"},
        FaultCase{"UnknownHandler", "Main: TTestForm\nB: TButton\n    OnClick = Missing\n",
                  "Test.layout, ligne 3 : gestionnaire inconnu TTestForm.Missing"},
        FaultCase{"ListInAList", head + "    Font.Style = [fsBold, [fsItalic]]\n",
                  "Test.layout, ligne 3 : liste dans une liste pour Font.Style"},
        // Refused at the second "[", before any depth is reached.
        FaultCase{"DeeplyNestedLists", head + "    Lines = " + QString(60000, u'[') + "\n",
                  "Test.layout, ligne 3 : liste dans une liste pour Lines"},
        // Names are ASCII and blanks are spaces and tabs, in values as on the rest of a line.
        FaultCase{"NonAsciiLetterInAValueName",
                  "Main: TTestForm\nB: TButton\n    OnClick = Clické\n",
                  "Test.layout, ligne 3 : valeur illisible pour OnClick : Clické"},
        FaultCase{"NonAsciiLetterStartingAValue", head + "    Enabled = éteint\n",
                  "Test.layout, ligne 3 : valeur illisible pour Enabled : éteint"},
        FaultCase{"NoBreakSpaceBeforeAValue", head + "    Left =\u00A03\n",
                  "Test.layout, ligne 3 : valeur illisible pour Left : \u00A03"},
        FaultCase{"FormFeedAfterAValue", head + "    Left = 3\f\n",
                  "Test.layout, ligne 3 : valeur illisible pour Left : 3\f"},
        FaultCase{
            "NoBreakSpaceInAList", head + "    Font.Style = [fsBold,\u00A0fsItalic]\n",
            "Test.layout, ligne 3 : valeur illisible pour Font.Style : [fsBold,\u00A0fsItalic]"},
        FaultCase{"NoBreakSpacesForABlankLine", head + "\u00A0\u00A0\n",
                  "Test.layout, ligne 3 : ligne illisible"},
        // The extents, places and font heights a layout may ask for.
        FaultCase{
            "WidthBeyondTheLargestExtent", head + "    Width = 8193\n",
            "Test.layout, ligne 3 : valeur hors limites pour TLabel.Width : 8193 (de 0 à 8192)"},
        FaultCase{"FormHeightBeyondTheLargestExtent", "Main: TTestForm\n    Height = 32767\n",
                  "Test.layout, ligne 2 : valeur hors limites pour TTestForm.Height : 32767 "
                  "(de 0 à 8192)"},
        FaultCase{
            "LeftBeyondTheLargestPlace", head + "    Left = 32768\n",
            "Test.layout, ligne 3 : valeur hors limites pour TLabel.Left : 32768 (de 0 à 32767)"},
        FaultCase{"NegativeTop", head + "    Top = -1\n",
                  "Test.layout, ligne 3 : valeur hors limites pour TLabel.Top : -1 (de 0 à 32767)"},
        FaultCase{"FontHeightAboveTheRange", head + "    Font.Height = 16000\n",
                  "Test.layout, ligne 3 : valeur hors limites pour TLabel.Font.Height : 16000 "
                  "(de -1024 à 1024, sauf 0)"},
        FaultCase{"FontHeightBelowTheRange", head + "    Font.Height = -1025\n",
                  "Test.layout, ligne 3 : valeur hors limites pour TLabel.Font.Height : -1025 "
                  "(de -1024 à 1024, sauf 0)"},
        FaultCase{"FontHeightZero", head + "    Font.Height = 0\n",
                  "Test.layout, ligne 3 : valeur hors limites pour TLabel.Font.Height : 0 "
                  "(de -1024 à 1024, sauf 0)"},
        FaultCase{"TabOrderBelowTheRange", head + "    TabOrder = -2\n",
                  "Test.layout, ligne 3 : valeur hors limites pour TLabel.TabOrder : -2 "
                  "(de -1 à 32767)"},
        FaultCase{"LineBeyondTheLongest",
                  head + "    Caption = \"" + QString(65536 - 15, u'x') + "\"\n",
                  "Test.layout, ligne 3 : ligne trop longue (plus de 65536 caractères)"},
        FaultCase{"UnterminatedString", head + "    Caption = \"open\n",
                  "Test.layout, ligne 3 : valeur illisible pour Caption : \"open"},
        FaultCase{"TextAfterTheValue", head + "    Left = 1 2\n",
                  "Test.layout, ligne 3 : valeur illisible pour Left : 1 2"},
        FaultCase{"DuplicateName", head + "L: TLabel\n",
                  "Test.layout, ligne 3 : nom de composant déjà pris L"},
        FaultCase{"PropertyBeforeAnyComponent", "    Left = 1\nMain: TTestForm\n",
                  "Test.layout, ligne 1 : propriété hors de tout composant"},
        FaultCase{"LayoutOfAnotherForm", "Main: TForm1\n",
                  "Test.layout, ligne 1 : fiche de classe TTestForm attendue, TForm1 trouvée"},
        FaultCase{"UnreadableLine", head + "    Left 3\n",
                  "Test.layout, ligne 3 : ligne illisible"},
        FaultCase{"Empty", "# nothing\n", "Test.layout : disposition vide"},
        // Only the properties the component classes publish, and only within their ranges.
        FaultCase{"QtMinimumWidthOfTheForm", "Main: TTestForm\n    minimumWidth = 30000\n",
                  "Test.layout, ligne 2 : propriété inconnue TTestForm.minimumWidth"},
        FaultCase{"QtWindowOpacity", "Main: TTestForm\n    windowOpacity = 0.5\n",
                  "Test.layout, ligne 2 : propriété inconnue TTestForm.windowOpacity"},
        FaultCase{"QtObjectName", head + "    objectName = \"M\"\n",
                  "Test.layout, ligne 3 : propriété inconnue TLabel.objectName"},
        FaultCase{"QtVisible", head + "    visible = false\n",
                  "Test.layout, ligne 3 : propriété inconnue TLabel.visible"},
        FaultCase{"QtMinimumWidthOfALabel", head + "    minimumWidth = 2147483647\n",
                  "Test.layout, ligne 3 : propriété inconnue TLabel.minimumWidth"},
        FaultCase{"LabelDecimalsAboveTheRange",
                  "Main: TTestForm\nN: TNumLabel\n    Decimals = 65536\n",
                  "Test.layout, ligne 3 : valeur incorrecte pour TNumLabel.Decimals : 65536"},
        FaultCase{"LabelDecimalsBelowTheRange",
                  "Main: TTestForm\nN: TNumLabel\n    Decimals = -5\n",
                  "Test.layout, ligne 3 : valeur incorrecte pour TNumLabel.Decimals : -5"},
        FaultCase{"ListDecimalsBelowTheRange", "Main: TTestForm\nN: TNumList\n    Decimals = -5\n",
                  "Test.layout, ligne 3 : valeur incorrecte pour TNumList.Decimals : -5"},
        // A handler is a public slot of the form, never a signal or a private slot.
        FaultCase{"HandlerIsQtsSignal", "Main: TTestForm\nB: TButton\n    OnClick = destroyed\n",
                  "Test.layout, ligne 3 : gestionnaire inconnu TTestForm.destroyed"},
        FaultCase{"HandlerIsTheFormsSignal",
                  "Main: TTestForm\nB: TButton\n    OnClick = Announced\n",
                  "Test.layout, ligne 3 : gestionnaire inconnu TTestForm.Announced"},
        FaultCase{"HandlerIsAPrivateSlot", "Main: TTestForm\nB: TButton\n    OnClick = Hidden\n",
                  "Test.layout, ligne 3 : gestionnaire inconnu TTestForm.Hidden"},
        // Name follows the rules of the component lines.
        FaultCase{"NameTakenByAnotherComponent", head + "M: TLabel\n    Name = \"L\"\n",
                  "Test.layout, ligne 4 : nom de composant déjà pris L"},
        FaultCase{"NameTakenByTheForm", head + "    Name = \"Main\"\n",
                  "Test.layout, ligne 3 : nom de composant déjà pris Main"},
        FaultCase{"EmptyName", head + "    Name = \"\"\n",
                  "Test.layout, ligne 3 : valeur incorrecte pour TLabel.Name : \"\""},
        FaultCase{"NameWithABlank", head + "    Name = \"L 2\"\n",
                  "Test.layout, ligne 3 : valeur incorrecte pour TLabel.Name : \"L 2\""},
        FaultCase{"ComponentBeyondTheMost",
                  [] {
                      // Built by a lambda that is called on the spot, because the case's
                      // initialiser has no room for a loop.
                      QString layout = QStringLiteral("Main: TTestForm\n");
                      for (int i = 0; i <= TLayoutReader::MaxComponents; ++i)
                          layout += QStringLiteral("L%1: TLabel\n").arg(i);
                      return layout;
                  }(),
                  QStringLiteral("Test.layout, ligne %1 : plus de %2 composants dans la fiche")
                      .arg(TLayoutReader::MaxComponents + 2)
                      .arg(TLayoutReader::MaxComponents)}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

#include "LayoutReaderTest.moc"

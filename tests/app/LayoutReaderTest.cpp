// SPDX-License-Identifier: MIT
#include "QStringPrinter.h"

#include <Numtools/ELayoutError.h>
#include <Numtools/Numtools.h>
#include <Numtools/TButton.h>
#include <Numtools/TComponentClasses.h>
#include <Numtools/TControlCanvas.h>
#include <Numtools/TForm.h>
#include <Numtools/TLabel.h>
#include <Numtools/TLayoutReader.h>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>
#include <gtest/gtest.h>
#include <ostream>

using namespace Numtools;

namespace {

// A form with one handler, for layouts that bind events.
class TTestForm : public TForm {
    Q_OBJECT

public:
    int Clicks = 0;

public slots:
    void ButtonClick(QObject*) { ++Clicks; }
};

class LayoutReading : public ::testing::Test {
protected:
    void SetUp() override {
        TComponentClasses::Register<TNumList>();
        TComponentClasses::Register<TNumLabel>();
    }

    QList<QWidget*> Read(const QString& text) {
        return TLayoutReader(QStringLiteral("Test.layout"), text).Read(Form);
    }

    TTestForm Form;
};

TEST_F(LayoutReading, AssignsPropertiesInStoredOrderAndBindsHandlers) {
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
    EXPECT_EQ(Form.objectName(), "Main");
    EXPECT_EQ(Form.windowTitle(), "Fen\"être");
    auto* go = Form.findChild<TButton*>("Go");
    auto* numbers = Form.findChild<TNumList*>("Numbers");
    ASSERT_TRUE(go && numbers);
    EXPECT_EQ(go->geometry(), QRect(3, 4, 50, 20));
    EXPECT_EQ(tabOrder, QList<QWidget*>({numbers, go}));

    go->click();
    EXPECT_EQ(Form.Clicks, 1);

    // The mask given after the decimals wins: assignments run in stored order.
    EXPECT_EQ(numbers->Mask(), "0.0");
    EXPECT_EQ(numbers->Items(), QStringList({"b", "a"}));
    EXPECT_EQ(QFontInfo(numbers->font()).family(),
              QFontInfo(QFontDatabase::systemFont(QFontDatabase::GeneralFont)).family());
    EXPECT_EQ(numbers->font().pixelSize(), 15);
    EXPECT_TRUE(numbers->font().bold() && numbers->font().italic());
    EXPECT_EQ(numbers->accessibleName(), "Nombres");
    EXPECT_EQ(numbers->accessibleDescription(), "Les nombres tirés");
}

// Every control property a layout may carry: those with a meaning here take effect,
// the others are kept as written.
TEST_F(LayoutReading, ControlPropertiesTakeEffectOrAreKept) {
    Read(QStringLiteral(R"(Main: TTestForm
    Width = 300
    Height = 200
    Color = clWindow
    ShowHint = true
    Font.Height = -11
Count: TNumLabel
    Left = 5
    Top = 6
    Width = 85
    Height = 40
    Font.Height = -20
    Ctl3D = false
    DragCursor = crNoDrop
    DragMode = dmAutomatic
    HelpType = htKeyword
    HelpKeyword = "nombre"
    HelpContext = 12
    ParentColor = true
    ParentCtl3D = false
    ParentFont = true
    ParentShowHint = true
    PopupMenu = PopupMenu1
    Hint = "Bons numéros"
    Tag = -7
    Cursor = crHandPoint
    Visible = true
    OnChange = ButtonClick
Tall: TNumLabel
    Height = 40
    Font.Height = -20
    Visible = false
Fixed: TNumLabel
    AutoSize = false
    Height = 40
    Font.Height = -20
    Hint = "jamais"
    ShowHint = false
Numbers: TNumList
    Width = 60
    Height = 50
    Align = alRight
    Columns = 2
    Hint = "Tirage"
    ParentShowHint = false
    ShowHint = true
    ParentFont = false
    Ctl3D = true
    ParentCtl3D = true
    Cursor = crIBeam
    Tag = 9000000000
    HelpContext = 3
    PopupMenu = Menu2
    OnClick = ButtonClick
)"));
    auto* count = Form.findChild<TNumLabel*>("Count");
    auto* tall = Form.findChild<TNumLabel*>("Tall");
    auto* fixed = Form.findChild<TNumLabel*>("Fixed");
    auto* numbers = Form.findChild<TNumList*>("Numbers");
    ASSERT_TRUE(count && tall && fixed && numbers);

    // Kept without effect.
    EXPECT_FALSE(count->Ctl3D());
    EXPECT_FALSE(count->ParentCtl3D());
    EXPECT_EQ(count->DragCursor(), crNoDrop);
    EXPECT_EQ(count->DragMode(), dmAutomatic);
    EXPECT_EQ(count->HelpType(), htKeyword);
    EXPECT_EQ(count->HelpKeyword(), "nombre");
    EXPECT_EQ(count->HelpContext(), 12);
    EXPECT_EQ(count->PopupMenu().Name, "PopupMenu1");
    EXPECT_TRUE(numbers->Ctl3D() && numbers->ParentCtl3D());
    EXPECT_EQ(numbers->HelpContext(), 3);
    EXPECT_EQ(numbers->PopupMenu().Name, "Menu2");
    EXPECT_EQ(numbers->DragCursor(), crDrag) << "the default";
    EXPECT_EQ(tall->DragMode(), dmManual) << "the default";

    EXPECT_EQ(count->Tag(), -7);
    EXPECT_EQ(numbers->Tag(), 9000000000);
    EXPECT_EQ(count->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(numbers->cursor().shape(), Qt::IBeamCursor);
    EXPECT_EQ(tall->cursor().shape(), Qt::IBeamCursor) << "an edit's own pointer";
    count->SetCursor(crDefault);
    EXPECT_EQ(count->cursor().shape(), Qt::IBeamCursor) << "crDefault gives the edit's own";

    // The hint is the tool tip while ShowHint is on, the form's where the control follows it.
    EXPECT_EQ(count->toolTip(), "Bons numéros");
    EXPECT_TRUE(count->ShowHint() && count->ParentShowHint());
    EXPECT_EQ(numbers->toolTip(), "Tirage");
    EXPECT_FALSE(numbers->ParentShowHint());
    EXPECT_EQ(fixed->toolTip(), QString());
    EXPECT_FALSE(fixed->ParentShowHint()) << "a ShowHint of its own ends ParentShowHint";
    Form.SetShowHint(false);
    EXPECT_EQ(count->toolTip(), QString());
    EXPECT_EQ(numbers->toolTip(), "Tirage");

    // The parent's colour, now and when it changes; a colour of its own ends that.
    EXPECT_TRUE(count->ParentColor());
    EXPECT_EQ(count->Color(), clWindow);
    Form.SetColor(clBtnFace);
    EXPECT_EQ(count->Color(), clBtnFace);
    EXPECT_EQ(count->palette().color(QPalette::Base), Form.palette().color(QPalette::Window));
    EXPECT_EQ(numbers->Color(), clWindow);
    count->SetColor(clWindow);
    EXPECT_FALSE(count->ParentColor());

    // ParentFont drops the font of its own and follows the form's; off keeps the font.
    EXPECT_TRUE(count->ParentFont());
    EXPECT_EQ(count->font().pixelSize(), 11);
    EXPECT_FALSE(tall->ParentFont()) << "a font of its own";
    EXPECT_FALSE(numbers->ParentFont());
    QFont larger = Form.font();
    larger.setPixelSize(15);
    Form.setFont(larger);
    EXPECT_EQ(count->font().pixelSize(), 15);
    EXPECT_EQ(numbers->font().pixelSize(), 11);
    EXPECT_EQ(tall->font().pixelSize(), 20);

    // AutoSize: the height follows the font, whatever the stored height before it.
    EXPECT_EQ(tall->height(), TControlCanvas::TextHeight(tall->font()) + 8);
    EXPECT_EQ(count->height(), TControlCanvas::TextHeight(count->font()) + 8);
    EXPECT_EQ(fixed->height(), 40);

    Form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form));
    EXPECT_TRUE(count->isVisible() && count->Visible());
    EXPECT_FALSE(tall->isVisible() || tall->Visible());

    // Align: along the right edge, over the whole height, also when the form is resized.
    EXPECT_EQ(numbers->geometry(), QRect(240, 0, 60, 200));
    Form.resize(400, 250);
    EXPECT_EQ(numbers->geometry(), QRect(340, 0, 60, 250));
    numbers->resize(80, 10);
    EXPECT_EQ(numbers->geometry(), QRect(320, 0, 80, 250)) << "a new width, the same side";

    // Columns: the items run down the first column, then on into the second.
    QStringList items;
    for (int i = 0; i < 40; ++i)
        items.append(QString::number(i));
    numbers->SetItems(items);
    QCoreApplication::processEvents();
    const int column = numbers->viewport()->width() / 2;
    const QRect first = numbers->visualRect(numbers->model()->index(0, 0));
    EXPECT_EQ(first.left(), 0);
    int row = 1;
    while (row < items.size() && numbers->visualRect(numbers->model()->index(row, 0)).left() == 0)
        ++row;
    ASSERT_LT(row, items.size()) << "one column only";
    EXPECT_EQ(numbers->visualRect(numbers->model()->index(row, 0)).topLeft(),
              QPoint(column, first.top()));
    EXPECT_EQ(numbers->visualRect(numbers->model()->index(1, 0)).top(), first.bottom() + 1);

    // The events a layout assigns.
    count->SetValue(3);
    EXPECT_EQ(Form.Clicks, 1);
    QTest::mouseClick(numbers->viewport(), Qt::LeftButton, {}, first.center());
    EXPECT_EQ(Form.Clicks, 2);
}

struct FaultCase {
    const char* name;
    QString layout;
    QString message;
};

void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.name;
}

class LayoutFault : public LayoutReading, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(LayoutFault, StopsWithTheLayoutTheLineAndTheFault) {
    const FaultCase& c = GetParam();
    try {
        Read(c.layout);
        ADD_FAILURE() << "the layout was read";
    } catch (const ELayoutError& e) {
        EXPECT_EQ(e.Message(), c.message);
    }
}

const QString head = QStringLiteral("Main: TTestForm\nL: TLabel\n");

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
        FaultCase{"Empty", "# nothing\n", "Test.layout : disposition vide"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

#include "LayoutReaderTest.moc"

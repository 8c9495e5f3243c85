#include "QStringPrinter.h"

#include <Numtools/ELayoutError.h>
#include <Numtools/Numtools.h>
#include <Numtools/TButton.h>
#include <Numtools/TComponentClasses.h>
#include <Numtools/TForm.h>
#include <Numtools/TLabel.h>
#include <Numtools/TLayoutReader.h>
#include <QFontDatabase>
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
    void SetUp() override { TComponentClasses::Register<TNumList>(); }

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
    EXPECT_EQ(numbers->font().family(),
              QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
    EXPECT_EQ(numbers->font().pixelSize(), 15);
    EXPECT_TRUE(numbers->font().bold() && numbers->font().italic());
    EXPECT_EQ(numbers->accessibleName(), "Nombres");
    EXPECT_EQ(numbers->accessibleDescription(), "Les nombres tirés");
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

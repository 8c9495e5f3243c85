#include "ExceptionBox.h"
#include "QStringPrinter.h"

#include <Numtools/LocaleSettings.h>
#include <Numtools/TApplication.h>
#include <Numtools/TForm.h>
#include <QEvent>
#include <gtest/gtest.h>
#include <ostream>
#include <stdexcept>

using namespace Numtools;

namespace {

struct StopCase {
    const char* name;
    QString message;
    QString text;
};

void PrintTo(const StopCase& c, std::ostream* os) {
    *os << c.name;
}

class ExceptionBoxText : public ::testing::TestWithParam<StopCase> {};

TEST_P(ExceptionBoxText, AddsAFullStopAfterACharacterBeyondThePoint) {
    EXPECT_EQ(TApplication::BoxText(GetParam().message), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, ExceptionBoxText,
    ::testing::Values(StopCase{"Letter", "valeur incorrecte", "valeur incorrecte."},
                      StopCase{"FullStop", "fin.", "fin."}, StopCase{"Apostrophe", "'x'", "'x'"},
                      StopCase{"Hyphen", "a-", "a-"},
                      StopCase{"SlashComesAfterThePoint", "a/", "a/."},
                      StopCase{"Digit", "ligne 3", "ligne 3."},
                      StopCase{"Accented", "entière", "entière."}, StopCase{"Empty", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ExceptionDispatch, AnyStandardExceptionStopsAtTheLayerAndIsShown) {
    ExceptionBoxWatch watch;
    TApplication::Instance().Dispatch([] { throw std::runtime_error("hors de portée"); });
    EXPECT_EQ(watch.Box.Count, 1);
    EXPECT_EQ(watch.Box.Text, "hors de portée.");
}

TEST(LocaleChange, ReadsTheLocaleSettingsAgain) {
    LocaleSettings() = FormatSettings{u'#', u'~', QStringLiteral("X")};
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(&TApplication::Instance(), &change);
    EXPECT_EQ(LocaleSettings(), SystemFormatSettings());
}

struct FitCase {
    const char* name;
    QRect frame;
    QPoint place;
};

void PrintTo(const FitCase& c, std::ostream* os) {
    *os << c.name;
}

class WindowPlace : public ::testing::TestWithParam<FitCase> {};

TEST_P(WindowPlace, MovesJustEnoughToBeWhollyOnTheScreen) {
    const QRect area(0, 30, 1280, 994); // a panel along the top
    EXPECT_EQ(TForm::FitOnScreen(GetParam().frame, area), GetParam().place);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, WindowPlace,
    ::testing::Values(FitCase{"FitsWhereStored", {639, 708, 265, 316}, {639, 708}},
                      FitCase{"TouchesTheBottomEdge", {639, 708, 265, 316}, {639, 708}},
                      FitCase{"BelowTheBottom", {639, 708, 265, 400}, {639, 624}},
                      FitCase{"BeyondTheRight", {1100, 100, 265, 316}, {1015, 100}},
                      FitCase{"UnderThePanel", {10, 0, 265, 316}, {10, 30}},
                      FitCase{"TallerThanTheScreen", {639, 708, 265, 2000}, {639, 30}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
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

// Checks the wording of the application's error box, its handling of exceptions and locale
// changes, and the placing of a window on a screen. The text and placement rules are tables whose
// cases go through one static function each and are compared with a stored result. The dispatch
// tests throw inside the application object and read what a watcher recorded before it pressed OK.
// They need the TApplication that main creates before the tests run.
struct StopCase {
    const char* name;
    QString message;
    QString text;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// StopCase; without it a failure would print raw bytes.
void PrintTo(const StopCase& c, std::ostream* os) {
    *os << c.name;
}

class ExceptionBoxText : public ::testing::TestWithParam<StopCase> {};

TEST_P(ExceptionBoxText, AddsAFullStopAfterACharacterBeyondThePoint) {
    EXPECT_EQ(TApplication::BoxText(GetParam().message), GetParam().text);
}

// The last character's code decides: an apostrophe (U+0027) and a hyphen (U+002D) come before the
// point (U+002E) and get no stop, while a slash (U+002F) comes just after it and does.
INSTANTIATE_TEST_SUITE_P(
    Messages, ExceptionBoxText,
    ::testing::Values(StopCase{"Letter", "valeur incorrecte", "valeur incorrecte."},
                      StopCase{"FullStop", "fin.", "fin."}, StopCase{"Apostrophe", "'x'", "'x'"},
                      StopCase{"Hyphen", "a-", "a-"},
                      StopCase{"SlashComesAfterThePoint", "a/", "a/."},
                      StopCase{"Digit", "ligne 3", "ligne 3."},
                      StopCase{"Accented", "entière", "entière."}, StopCase{"Empty", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

struct QuoteCase {
    const char* name;
    QString text;
    QString shown; // between the isolate marks
};

void PrintTo(const QuoteCase& c, std::ostream* os) {
    *os << c.name;
}

class ExceptionBoxQuote : public ::testing::TestWithParam<QuoteCase> {};

TEST_P(ExceptionBoxQuote, IsolatesShowsInvisibleCharactersAndCutsLongTexts) {
    EXPECT_EQ(TApplication::BoxQuote(GetParam().text), u'\u2068' + GetParam().shown + u'\u2069');
}

QString Repeated(const QString& Piece, int Times) {
    return Piece.repeated(Times);
}

const QString zwsp(u'\u200B');

// At most 100 characters stay before the ellipsis, counted after escaping: a mark becomes 8
// characters, 9 with its space, so 11 pairs give 99 and a twelfth does not fit. An accented letter
// is cut whole: 98 + 1 + 2 is 101, so 99 remain. Zero-width spaces do not count, as the long run
// keeps 100 digits and four of them.
INSTANTIATE_TEST_SUITE_P(
    Texts, ExceptionBoxQuote,
    ::testing::Values(
        QuoteCase{"Plain", "12a", "12a"}, QuoteCase{"RightToLeft", "שלום ٣", "שלום ٣"},
        QuoteCase{"RightToLeftMark", "\u200F7", "<U+200F>7"},
        QuoteCase{"Controls", "7\t\u0001\u007F", "7<U+0009><U+0001><U+007F>"},
        QuoteCase{"LineSeparator", "1\u20282", "1<U+2028>2"},
        QuoteCase{"LoneSurrogate", QString(QChar(0xD800)) + u'7', "<U+D800>7"},
        QuoteCase{"AstralFormat",
                  QString::fromUcs4(U"\U000E0001"
                                    "7"),
                  "<U+E0001>7"},
        QuoteCase{"NoBreakSpaceIsVisible", "\u00A07", "\u00A07"},
        QuoteCase{"AHundredKept", Repeated("1234 6789 ", 10), Repeated("1234 6789 ", 10)},
        QuoteCase{"CutAfterAHundred", Repeated("1 ", 60), Repeated("1 ", 50) + u'…'},
        QuoteCase{"NeverSplitsACharacter", Repeated("a ", 49) + "ae\u0301",
                  Repeated("a ", 49) + "a…"},
        QuoteCase{"EscapesCountTheirLength", Repeated("\u200F ", 13),
                  Repeated("<U+200F> ", 11) + u'…'},
        QuoteCase{"BreakableWhereItRunsLong", QString(45, u'9'),
                  QString(20, u'9') + zwsp + QString(20, u'9') + zwsp + QString(5, u'9')},
        QuoteCase{"LongRunCut", QString(4096, u'9'),
                  Repeated(QString(20, u'9') + zwsp, 4) + QString(20, u'9') + u'…'}),
    [](const auto& info) { return std::string(info.param.name); });

// Kept out of the table because the parameterized test expects isolate marks, and an empty text
// gets none.
TEST(ExceptionBoxQuote, AnEmptyTextStaysEmpty) {
    EXPECT_EQ(TApplication::BoxQuote(u""), QString());
}

TEST(ExceptionDispatch, AnyStandardExceptionStopsAtTheLayerAndIsShown) {
    // Must exist before Dispatch runs, since the watcher is what answers the box.
    ExceptionBoxWatch watch;
    TApplication::Instance().Dispatch([] { throw std::runtime_error("hors de portée"); });
    EXPECT_EQ(watch.Box.Count, 1);
    EXPECT_EQ(watch.Box.Text, "hors de portée.");
}

// The box's sentence runs in its own words' direction: a message in Hebrew reads right to
// left, from its first character at the right.
TEST(ExceptionDispatch, AMessageInARightToLeftLanguageIsLaidOutRightToLeft) {
    ExceptionBoxWatch watch;
    TApplication::Instance().Dispatch([] { throw std::runtime_error("ערך שגוי 12"); });
    ASSERT_EQ(watch.Box.Count, 1);
    ASSERT_TRUE(watch.Box.Sentence.Found);
    EXPECT_EQ(watch.Box.Sentence.Direction, Qt::RightToLeft);
}

TEST(LocaleChange, ReadsTheLocaleSettingsAgain) {
    // Unusual values go in first, so that the comparison fails if the event leaves them untouched.
    SetLocaleSettings(FormatSettings{u'#', u'~', QStringLiteral("X")});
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

// The area ends at x = 1280 and y = 30 + 994 = 1024, so 708 + 316 just fits. A height of 400 moves
// the top to 1024 - 400 = 624, and a width of 265 moves the left to 1280 - 265 = 1015. When the
// frame is too tall, the top edge wins over the bottom and y is 30.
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

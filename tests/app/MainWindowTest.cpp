// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include "ExceptionBox.h"
#include "LocaleScope.h"
#include "LotoMain.h"
#include "QStringPrinter.h"
#include "TForm1.h"

#include <Numtools/Numtools.h>
#include <Numtools/Random.h>
#include <Numtools/TButton.h>
#include <Numtools/TLabel.h>
#include <Numtools/TMemo.h>
#include <QAccessible>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <ostream>

using namespace Numtools;

namespace {

// The real window from its real layout, shown and active, in the given locale. Any error
// box is answered, so that a click that fails never waits for a user.
class MainWindow {
public:
    explicit MainWindow(const FormatSettings& settings)
        : FLocale(settings)
        , Form(std::make_unique<TForm1>()) {
        Form->show();
        Form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    }

    QStringList Click() {
        Form->bnTirage->click();
        return Form->nliTirage->Items();
    }

private:
    LocaleScope FLocale;

public:
    std::unique_ptr<TForm1> Form;
    ExceptionBoxWatch Boxes;
};

QString ProgramName() {
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

struct LoadCase {
    const char* name;
    FormatSettings settings;
    quint16 listDecimals;
};

void PrintTo(const LoadCase& c, std::ostream* os) {
    *os << c.name;
}

class WindowAfterLoading : public ::testing::TestWithParam<LoadCase> {};

TEST_P(WindowAfterLoading, ShowsAnEmptyListAZeroCountAndFocusesTheList) {
    const LoadCase& c = GetParam();
    MainWindow window(c.settings);
    TForm1& form = *window.Form;

    EXPECT_EQ(form.windowTitle(), "Simulation de tirages du Loto");
    EXPECT_TRUE(form.nliTirage->Items().isEmpty());
    EXPECT_EQ(form.nliTirage->Decimals(), c.listDecimals);
    EXPECT_EQ(form.nliTirage->Mask(), "0,00");
    EXPECT_EQ(form.nlBons->Decimals(), 0);
    EXPECT_EQ(form.nlBons->Mask(), "0");
    EXPECT_EQ(form.nlBons->Text(), "0");
    EXPECT_EQ(form.nlBons->Alignment(), taRightJustify);
    EXPECT_FALSE(form.nlBons->isEnabled());
    EXPECT_EQ(form.mePari->Lines(), QStringList(6, QString()));
    EXPECT_EQ(QApplication::focusWidget(), form.nliTirage);

    // Components with a height of their own keep it; the count takes the form's font.
    EXPECT_EQ(form.Label1->font().pixelSize(), 20);
    EXPECT_EQ(form.Label3->font().pixelSize(), 17);
    EXPECT_EQ(form.mePari->font().pixelSize(), 20);
    EXPECT_EQ(form.nlBons->font().pixelSize(), 11);
    EXPECT_EQ(form.bnTirage->geometry(), QRect(80, 96, 81, 33));

    // The client area reaches exactly to the farthest control.
    QRect extent;
    for (const QWidget* child : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        extent |= child->geometry();
    EXPECT_EQ(form.size(), QSize(extent.right() + 1, extent.bottom() + 1));
    // And keeps that size: neither resized nor maximised.
    EXPECT_EQ(form.minimumSize(), form.size());
    EXPECT_EQ(form.maximumSize(), form.size());
    EXPECT_FALSE(form.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::WindowCloseButtonHint));

    // The stored place, or the nearest one that keeps the whole window on the screen.
    const QRect area = form.screen()->availableGeometry();
    const QRect frame = form.frameGeometry();
    EXPECT_TRUE(area.contains(frame));
    EXPECT_EQ(frame.topLeft(), TForm::FitOnScreen(QRect(QPoint(639, 708), frame.size()), area));
}

INSTANTIATE_TEST_SUITE_P(Locales, WindowAfterLoading,
                         ::testing::Values(LoadCase{"French", FrenchSettings(), 2},
                                           LoadCase{"English", EnglishSettings(), 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ProgramIcon, IsThirtyTwoPixelsSquareInSixteenColoursAndTheInstalledPicture) {
    const QImage icon = ProgramIcon();
    EXPECT_EQ(icon.size(), QSize(32, 32));
    EXPECT_EQ(icon.colorCount(), 16);
    const QImage installed(QStringLiteral(LOTO_SOURCE_DIR "/app/icons/loto.png"));
    EXPECT_EQ(installed.colorCount(), 16);
    EXPECT_EQ(icon.convertToFormat(QImage::Format_ARGB32),
              installed.convertToFormat(QImage::Format_ARGB32));
}

// The window carries its own picture and the launcher's sizes, each as drawn for its size.
TEST(ProgramIcon, TheWindowsIconHoldsEachLauncherSize) {
    const QIcon icon = QApplication::windowIcon();
    EXPECT_EQ(icon.availableSizes(), QList<QSize>({{32, 32}, {48, 48}, {64, 64}, {128, 128}}));
    EXPECT_EQ(icon.pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32),
              ProgramIcon().convertToFormat(QImage::Format_ARGB32));
    for (const int size : {48, 64, 128}) {
        const QImage installed(QStringLiteral(LOTO_SOURCE_DIR "/app/icons/loto-%1.png").arg(size));
        // Premultiplied, as a pixmap keeps it.
        EXPECT_EQ(icon.pixmap(QSize(size, size))
                      .toImage()
                      .convertToFormat(QImage::Format_ARGB32_Premultiplied),
                  installed.convertToFormat(QImage::Format_ARGB32_Premultiplied))
            << size;
    }
}

// The scalable icon and each launcher size show the same picture: drawn from the SVG at
// that size, every pixel is close to the PNG's (premultiplied, so that transparent pixels
// compare equal whatever colour they hold).
TEST(LauncherIcons, AreTheScalablePictureAtEachSize) {
    QSvgRenderer scalable(QStringLiteral(LOTO_SOURCE_DIR "/app/icons/loto.svg"));
    ASSERT_TRUE(scalable.isValid());
    for (const int size : {48, 64, 128}) {
        const QImage png =
            QImage(QStringLiteral(LOTO_SOURCE_DIR "/app/icons/loto-%1.png").arg(size))
                .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        ASSERT_EQ(png.size(), QSize(size, size));
        QImage drawn(size, size, QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        scalable.render(&painter);
        painter.end();
        long long difference = 0;
        int far = 0; // pixels with a channel off by more than a quarter
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const QRgb a = png.pixel(x, y), b = drawn.pixel(x, y);
                const int channels[] = {qRed(a) - qRed(b), qGreen(a) - qGreen(b),
                                        qBlue(a) - qBlue(b), qAlpha(a) - qAlpha(b)};
                int worst = 0;
                for (const int channel : channels) {
                    difference += std::abs(channel);
                    worst = std::max(worst, std::abs(channel));
                }
                far += worst > 64;
            }
        }
        const double mean = static_cast<double>(difference) / (4.0 * size * size);
        EXPECT_LT(mean, 2.0) << size << " px";
        EXPECT_LT(far, size * size / 100) << size << " px";
    }
}

TEST(MainWindowFocus, TabLeavesTheMemoWithoutTypingATab) {
    MainWindow window(FrenchSettings());
    TForm1& form = *window.Form;
    QTest::keyClick(&form, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form.bnTirage);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form.mePari);
    QTest::keyClicks(form.mePari, "7");
    QTest::keyClick(form.mePari, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form.nliTirage);
    EXPECT_EQ(form.mePari->Line(0), "7");
}

// What a screen reader finds, control by control, walking the window's accessible
// interfaces after one click on the bet 1 to 6.
TEST(MainWindowAccessibility, EachControlHasANameARoleAndAValue) {
    struct Row {
        QAccessible::Role role;
        QString name;
        QString description;
        std::optional<QString> value; // the list's value is its items, read below
    };
    const QHash<QString, Row> expected = {
        {"Label1", {QAccessible::StaticText, "Votre pari", "", ""}},
        {"Label2", {QAccessible::StaticText, "Tirage", "", ""}},
        {"Label3", {QAccessible::StaticText, "Vous avez", "", ""}},
        {"Label4", {QAccessible::StaticText, "bon(s) numéro(s)", "", ""}},
        {"nliTirage",
         {QAccessible::List, "Numéros du tirage", "Les six numéros tirés, rangés comme des textes",
          std::nullopt}},
        {"bnTirage",
         {QAccessible::Button, "Tirage", "Tire six numéros et compte les bons numéros du pari",
          ""}},
        {"mePari",
         {QAccessible::EditableText, "Votre pari", "Six numéros, un par ligne",
          "1\n2\n3\n4\n5\n6"}},
        {"nlBons",
         {QAccessible::StaticText, "Bons numéros",
          "Vous avez … bon(s) numéro(s) : les lignes du pari qui portent un numéro tiré", "2"}},
    };
    ProcessRandom().SetState(0);
    MainWindow window(FrenchSettings());
    TForm1& form = *window.Form;
    // The first focus stays in the list (the tab order is checked below, by key).
    EXPECT_EQ(QApplication::focusWidget(), form.nliTirage);
    form.mePari->SetLines({"1", "2", "3", "4", "5", "6"});
    window.Click();

    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&form);
    ASSERT_TRUE(root);
    EXPECT_EQ(root->text(QAccessible::Name), "Simulation de tirages du Loto");
    EXPECT_EQ(root->role(), QAccessible::Window);
    QStringList seen;
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface* control = root->child(i);
        if (control->role() == QAccessible::Notification)
            continue; // the announcements, below
        const QString object = control->object()->objectName();
        seen << object;
        ASSERT_TRUE(expected.contains(object)) << object.toStdString();
        const Row& row = expected[object];
        EXPECT_EQ(control->role(), row.role) << object.toStdString();
        EXPECT_EQ(control->text(QAccessible::Name), row.name) << object.toStdString();
        EXPECT_EQ(control->text(QAccessible::Description), row.description) << object.toStdString();
        if (row.value) {
            EXPECT_EQ(control->text(QAccessible::Value), *row.value) << object.toStdString();
        }
        EXPECT_FALSE(control->state().disabled) << object.toStdString();
    }
    seen.sort();
    QStringList all = expected.keys();
    all.sort();
    EXPECT_EQ(seen, all);

    // The count reads as a text, not an edit: its whole text is its value.
    QAccessibleInterface* count = QAccessible::queryAccessibleInterface(form.nlBons);
    EXPECT_TRUE(count->state().readOnly);
    EXPECT_FALSE(count->state().focusable);
    ASSERT_TRUE(count->textInterface());
    EXPECT_EQ(count->textInterface()->text(0, count->textInterface()->characterCount()), "2");
    EXPECT_EQ(count->editableTextInterface(), nullptr);

    // The list's items are the drawn numbers, as listed.
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(form.nliTirage);
    QStringList items;
    for (int i = 0; i < list->childCount(); ++i)
        items << list->child(i)->text(QAccessible::Name);
    EXPECT_EQ(items, QStringList({"1", "10", "14", "2", "33", "43"}));
}

// The notifications of a window as each is shown: what a screen reader is told of, here
// without a reader (Qt tells one of each notification that shows).
class NotificationWatch : public QObject {
public:
    explicit NotificationWatch(QWidget& Window) {
        for (QWidget* child : Window.findChildren<QWidget*>()) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(child);
            if (accessible && accessible->role() == QAccessible::Notification)
                child->installEventFilter(this);
        }
    }

    QStringList Shown;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::Show)
            Shown << QAccessible::queryAccessibleInterface(Watched)->text(QAccessible::Name);
        return false;
    }
};

// Nothing else speaks of its own accord after a click: the focus stays where it was, the
// count is an unfocused label and the list's new items raise no event a reader speaks. A
// notification tells the draw as listed and the count, or the draw alone when a bet line
// fails, before the error box speaks for itself; the same text twice is told twice.
TEST(MainWindowAccessibility, EachClickShowsANotificationOfTheDrawAndTheCount) {
    ProcessRandom().SetState(0);
    MainWindow window(FrenchSettings());
    TForm1& form = *window.Form;
    NotificationWatch notifications(form);
    form.mePari->SetLines({"1", "2", "3", "4", "5", "6"});
    window.Click();
    EXPECT_EQ(QApplication::focusWidget(), form.nliTirage);
    form.mePari->SetLines({"16", "8", "1", "2", "3", "x"});
    window.Click();
    ProcessRandom().SetState(0);
    form.mePari->SetLines({"1", "2", "3", "4", "5", "6"});
    window.Click();

    EXPECT_EQ(notifications.Shown,
              QStringList({"Tirage : 1, 10, 14, 2, 33, 43. 2 bon(s) numéro(s).",
                           "Tirage : 16, 19, 21, 24, 5, 8.",
                           "Tirage : 1, 10, 14, 2, 33, 43. 2 bon(s) numéro(s)."}));
    EXPECT_EQ(window.Boxes.Box.Count, 1);
}

TEST(MainWindowFocus, EnterOnTheButtonDoesNotClickIt) {
    MainWindow window(FrenchSettings());
    window.Form->bnTirage->setFocus();
    QTest::keyClick(window.Form->bnTirage, Qt::Key_Return);
    EXPECT_TRUE(window.Form->nliTirage->Items().isEmpty());
    EXPECT_EQ(window.Boxes.Box.Count, 0);
}

TEST(MainWindowClick, AnEmptyBetShowsTheDrawThenTheConversionErrorAndKeepsTheCount) {
    ProcessRandom().SetState(0);
    MainWindow window(FrenchSettings());
    const ShownBox& box = window.Boxes.Box;

    EXPECT_EQ(window.Click(), QStringList({"1", "10", "14", "2", "33", "43"}));
    EXPECT_EQ(box.Count, 1);
    EXPECT_EQ(box.Text, "'' n'est pas une valeur entière correcte.");
    EXPECT_EQ(box.Caption, ProgramName());
    EXPECT_EQ(box.Icon, QMessageBox::Critical);
    EXPECT_EQ(box.Format, Qt::PlainText);
    EXPECT_TRUE(box.Modal);
    EXPECT_EQ(window.Form->nlBons->Text(), "0");

    // The failed click has used its steps of the generator all the same.
    EXPECT_EQ(window.Click(), QStringList({"16", "19", "21", "24", "5", "8"}));
    EXPECT_EQ(box.Count, 2);
    EXPECT_EQ(window.Form->nlBons->Text(), "0");
}

TEST(MainWindowClick, ABetLineShowsAsTypedNeverAsMarkup) {
    MainWindow window(FrenchSettings());
    const ShownBox& box = window.Boxes.Box;
    window.Form->mePari->SetLines({"<b>7</b>", "1", "2", "3", "4", "5"});
    window.Click();
    EXPECT_EQ(box.Text, "'\u2068<b>7</b>\u2069' n'est pas une valeur entière correcte.");
    EXPECT_EQ(box.Format, Qt::PlainText);
}

// A paste of megabytes leaves the memo at its most, and the box quotes the line as read.
TEST(MainWindowClick, APasteOfTenMegabytesIsCutAndTheBoxQuotesTheLineAsRead) {
    MainWindow window(FrenchSettings());
    const ShownBox& box = window.Boxes.Box;
    TMemo& memo = *window.Form->mePari;
    memo.SetLines({});
    QGuiApplication::clipboard()->setText(u'x' + QString(10'000'000, u'7'));
    memo.paste();
    EXPECT_EQ(memo.toPlainText().size(), TMemo::MaxLength);
    window.Click();
    ASSERT_EQ(box.Count, 1);
    EXPECT_EQ(box.Message, "'x" + QString(TMemo::MaxLineLength - 1, u'7') +
                               "' n'est pas une valeur entière correcte");
}

struct BadLineCase {
    const char* name;
    QString line;
    QString quoteEnd; // how the box's quote ends
};

void PrintTo(const BadLineCase& c, std::ostream* os) {
    *os << c.name;
}

class ErrorBoxForABadLine : public ::testing::TestWithParam<BadLineCase> {};

// The message keeps the whole line; the box reads left to right, as laid out on the screen:
// from the opening quote at the left to the full stop at the right, whatever the direction
// of the quoted text; and it fits the screen.
TEST_P(ErrorBoxForABadLine, FitsTheScreenAndKeepsTheSentenceLeftToRight) {
    const BadLineCase& c = GetParam();
    MainWindow window(FrenchSettings());
    const ShownBox& box = window.Boxes.Box;
    window.Form->mePari->SetLines({c.line, "1", "2", "3", "4", "5"});
    window.Click();
    ASSERT_EQ(box.Count, 1);
    EXPECT_EQ(box.Message, "'" + c.line + "' n'est pas une valeur entière correcte");
    EXPECT_TRUE(box.Text.startsWith(u"'\u2068"));
    EXPECT_TRUE(box.Text.endsWith(c.quoteEnd + "\u2069' n'est pas une valeur entière correcte."))
        << box.Text.right(30).toStdString();
    EXPECT_FALSE(box.Text.isRightToLeft());
    ASSERT_TRUE(box.Sentence.Found);
    EXPECT_EQ(box.Sentence.Direction, Qt::LeftToRight);
    EXPECT_TRUE(box.Sentence.StartsAtTheLeft);
    EXPECT_TRUE(box.Sentence.EndsAtTheRight);
    EXPECT_TRUE(box.ScreenArea.contains(box.Frame))
        << box.Frame.x() << "," << box.Frame.y() << " " << box.Frame.width() << " x "
        << box.Frame.height() << " on " << box.ScreenArea.width() << " x "
        << box.ScreenArea.height();
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ErrorBoxForABadLine,
    ::testing::Values(BadLineCase{"Hebrew", "שלום 12", "שלום 12"},
                      BadLineCase{"Arabic", "مرحبا ١٢", "مرحبا ١٢"},
                      BadLineCase{"HebrewThenLatin", "שלום abc 7", "שלום abc 7"},
                      BadLineCase{"LatinThenArabic", "7 abc مرحبا", "7 abc مرحبا"},
                      BadLineCase{"LongHebrew", QString(40, u'ש') + u' ' + QString(200, u'ל'),
                                  "ל…"},
                      BadLineCase{"InvisibleMark", "\u200F7", "<U+200F>7"},
                      BadLineCase{"FourThousandDigits", QString(4096, u'9'), "9…"},
                      BadLineCase{"FourThousandIdeographs", QString(4096, u'\u6F22'), "\u6F22…"},
                      BadLineCase{"WideLetters", QString(300, u'W'), "W…"}),
    [](const auto& info) { return std::string(info.param.name); });

struct BetCase {
    const char* name;
    FormatSettings settings;
    QStringList bet;
    QStringList listed;
    QString count;
};

void PrintTo(const BetCase& c, std::ostream* os) {
    *os << c.name;
}

class FirstClickOnABet : public ::testing::TestWithParam<BetCase> {};

TEST_P(FirstClickOnABet, ListsTheDrawAndCountsTheHits) {
    const BetCase& c = GetParam();
    ProcessRandom().SetState(0);
    MainWindow window(c.settings);
    const ShownBox& box = window.Boxes.Box;
    window.Form->mePari->SetLines(c.bet);
    EXPECT_EQ(window.Click(), c.listed);
    EXPECT_EQ(window.Form->nlBons->Text(), c.count);
    EXPECT_EQ(box.Count, 0);
}

const QString wide = QString(30, u'0') + u'1'; // wider than the memo: wraps on screen

INSTANTIATE_TEST_SUITE_P(Bets, FirstClickOnABet,
                         ::testing::Values(BetCase{"French",
                                                   FrenchSettings(),
                                                   {"1", "2", "3", "4", "5", "6"},
                                                   {"1", "10", "14", "2", "33", "43"},
                                                   "2"},
                                           BetCase{"English",
                                                   EnglishSettings(),
                                                   {"1", "2", "3", "4", "5", "6"},
                                                   {"001", "002", "010", "014", "033", "043"},
                                                   "2"},
                                           // A wrapped line is still one bet line, read whole.
                                           BetCase{"WrappedLineIsOneLine",
                                                   FrenchSettings(),
                                                   {wide, "43", "43", "8", "9", "33"},
                                                   {"1", "10", "14", "2", "33", "43"},
                                                   "4"},
                                           // Lines beyond the sixth are never read.
                                           BetCase{"SeventhLineUnread",
                                                   FrenchSettings(),
                                                   {"1", "2", "10", "14", "33", "43", "x"},
                                                   {"1", "10", "14", "2", "33", "43"},
                                                   "6"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
// The real window under the fonts of the desktop it runs on. CTest runs this program for each
// system sans-serif with a font configuration of its own, once where the system has Inter
// and once where it has none; LOTO_PROGRAM_FONT says which copy the program must use.
#include "LocaleScope.h"
#include "ProgramFont.h"
#include "TForm1.h"

#include <Numtools/Random.h>
#include <Numtools/TButton.h>
#include <Numtools/TLabel.h>
#include <Numtools/TMemo.h>
#include <Numtools/TNumLabel.h>
#include <Numtools/TNumList.h>
#include <QFontInfo>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <gtest/gtest.h>
#include <memory>

using namespace Numtools;

namespace {

// The window as designed: the bet 1 to 6 and the first click, which lists the draw 1, 2, 43,
// 10, 14, 33.
class WindowUnderFonts : public ::testing::Test {
protected:
    WindowUnderFonts()
        : FLocale(FrenchSettings())
        , Form(std::make_unique<TForm1>()) {
        ProcessRandom().SetState(0);
        Form->mePari->SetLines({"1", "2", "3", "4", "5", "6"});
        Form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
        Form->bnTirage->click();
        QCoreApplication::processEvents();
    }

    QList<TLabel*> Captions() const {
        return {Form->Label1, Form->Label2, Form->Label3, Form->Label4};
    }

private:
    LocaleScope FLocale;

protected:
    std::unique_ptr<TForm1> Form;
};

// The pixels a caption's glyphs cover, in the window. The label's own box may be a pixel
// taller than the line, where the font's fractional height is rounded up; only ink can hide
// a neighbour.
QRect CaptionInk(const TLabel& label) {
    const QFontMetrics metrics(label.font());
    return metrics.tightBoundingRect(label.text())
        .translated(label.x(), label.y() + metrics.ascent());
}

// The system's copy where there is one, so that a distribution may leave the program's out.
TEST_F(WindowUnderFonts, TextIsDrawnInInterDisplayFromTheExpectedCopy) {
    const QString source = qEnvironmentVariable("LOTO_PROGRAM_FONT");
    ASSERT_TRUE(source == u"System" || source == u"Bundled") << "CTest names the copy";
    EXPECT_EQ(InstallProgramFont(),
              source == u"System" ? TProgramFontSource::System : TProgramFontSource::Bundled);
    for (const TLabel* label : Captions())
        EXPECT_EQ(QFontInfo(label->font()).family(), "Inter Display")
            << label->text().toStdString();
    EXPECT_EQ(QFontInfo(Form->mePari->font()).family(), "Inter Display");
    EXPECT_EQ(QFontInfo(Form->nliTirage->font()).family(), "Inter Display");
    EXPECT_EQ(QFontInfo(Form->nlBons->font()).family(), "Inter Display");
}

TEST_F(WindowUnderFonts, NoCaptionCrossesAnotherControlOrLeavesItsBox) {
    for (const TLabel* label : Captions()) {
        const std::string name = label->text().toStdString();
        const QFontMetrics metrics(label->font());
        EXPECT_GE(label->width(), metrics.horizontalAdvance(label->text())) << name;
        const QRect ink = CaptionInk(*label);
        EXPECT_TRUE(label->geometry().contains(ink)) << name;
        for (const QWidget* other : Form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (other == label)
                continue;
            EXPECT_FALSE(ink.intersects(other->geometry()))
                << name << " drawn at " << ink.x() << "," << ink.y() << " " << ink.width() << "x"
                << ink.height() << " crosses " << other->objectName().toStdString();
        }
    }
}

TEST_F(WindowUnderFonts, TheButtonAndTheCountHoldTheirTexts) {
    const TButton& button = *Form->bnTirage;
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    const QRect contents =
        button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    const QFontMetrics buttonMetrics(button.font());
    EXPECT_LE(buttonMetrics.horizontalAdvance(button.text()), contents.width());
    EXPECT_LE(buttonMetrics.height(), contents.height());

    // The count draws inside its one-pixel frame, its margin from the top.
    const TNumLabel& count = *Form->nlBons;
    const QFontMetrics countMetrics(count.font());
    EXPECT_LE(countMetrics.horizontalAdvance(count.Text()) + count.Margin(), count.width() - 2);
    EXPECT_LE(count.Margin() + countMetrics.height(), count.height() - 1);
}

TEST_F(WindowUnderFonts, TheListShowsTheSixNumbersWithoutAScrollBar) {
    const TNumList& list = *Form->nliTirage;
    ASSERT_EQ(list.Items(), QStringList({"1", "10", "14", "2", "33", "43"}));
    EXPECT_FALSE(list.verticalScrollBar()->isVisible());
    const QRect viewport = list.viewport()->rect();
    for (int row = 0; row < 6; ++row) {
        const QModelIndex index = list.model()->index(row, 0);
        const std::string item = list.Items()[row].toStdString();
        EXPECT_TRUE(viewport.contains(list.visualRect(index))) << item;
        // The room the item needs to be drawn whole, its margins included.
        EXPECT_LE(list.sizeHintForIndex(index).width(), viewport.width()) << item;
    }
}

TEST_F(WindowUnderFonts, TheMemoShowsItsSixLinesWhole) {
    TMemo& memo = *Form->mePari;
    EXPECT_EQ(memo.verticalScrollBar()->maximum(), 0);
    const QRect viewport = memo.viewport()->rect();
    for (QTextBlock block = memo.document()->firstBlock(); block.isValid(); block = block.next()) {
        const std::string line = block.text().toStdString();
        EXPECT_EQ(block.layout()->lineCount(), 1) << line;
        QTextCursor cursor(block);
        EXPECT_TRUE(viewport.contains(memo.cursorRect(cursor))) << line;
        cursor.movePosition(QTextCursor::EndOfBlock);
        EXPECT_TRUE(viewport.contains(memo.cursorRect(cursor))) << line;
    }
    EXPECT_EQ(memo.document()->blockCount(), 6);
}

TEST_F(WindowUnderFonts, TheClientAreaKeepsNearlyItsStoredExtent) {
    EXPECT_NEAR(Form->width(), 249, 8);
    EXPECT_NEAR(Form->height(), 253, 8);
}

} // namespace

// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include <Numtools/TCustomStrEdit.h>
#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <optional>

using namespace Numtools;

namespace {

QFont pixelFont(int pixels) {
    QFont font = QApplication::font();
    font.setPixelSize(pixels);
    return font;
}

QColor systemColor(TColor color) {
    return ControlTypes::ColorOf(color, QApplication::palette());
}

// The smallest rectangle holding every pixel of `image` inside `area` that is not `fill`.
std::optional<QRect> inkIn(const QImage& image, const QRect& area, const QColor& fill) {
    std::optional<QRect> ink;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixelColor(x, y) != fill)
                ink = ink ? ink->united(QRect(x, y, 1, 1)) : QRect(x, y, 1, 1);
        }
    }
    return ink;
}

// Where the glyphs of `text` fall when drawn with its top-left corner at `topLeft`.
QRect expectedInk(const QFont& font, const QString& text, QPoint topLeft) {
    const QFontMetrics metrics(font);
    return metrics.tightBoundingRect(text).translated(topLeft + QPoint(0, metrics.ascent()));
}

// Antialiasing may leave a glyph's outermost pixel unlit, or light one just past the box.
void expectInkNear(const std::optional<QRect>& ink, const QRect& expected) {
    ASSERT_TRUE(ink.has_value());
    EXPECT_NEAR(ink->left(), expected.left(), 1);
    EXPECT_NEAR(ink->right(), expected.right(), 1);
    EXPECT_NEAR(ink->top(), expected.top(), 1);
    EXPECT_NEAR(ink->bottom(), expected.bottom(), 1);
}

bool frameIsDrawn(const QImage& image) {
    const QColor frame = systemColor(clWindowFrame);
    for (int x = 0; x < image.width(); ++x) {
        if (image.pixelColor(x, 0) != frame || image.pixelColor(x, image.height() - 1) != frame)
            return false;
    }
    for (int y = 0; y < image.height(); ++y) {
        if (image.pixelColor(0, y) != frame || image.pixelColor(image.width() - 1, y) != frame)
            return false;
    }
    return true;
}

struct Edit {
    explicit Edit(const QString& text, int pixels = 13) {
        control.setFont(pixelFont(pixels));
        control.resize(41, 21);
        control.SetText(text);
    }
    QImage picture() { return control.grab().toImage(); }

    TCustomStrEdit control;
};

TEST(StrEditPaint, RightAlignedTextEndsOneMarginInsideTheFrame) {
    Edit edit(QStringLiteral("48"));
    const QImage image = edit.picture();
    const int m = edit.control.Margin();
    ASSERT_GT(m, 0);
    const int width = QFontMetrics(edit.control.font()).horizontalAdvance(QStringLiteral("48"));
    // The frame's inner edge is the last column before the frame, at client width - 1.
    const QPoint topLeft(edit.control.width() - 1 - m - width, m);

    EXPECT_TRUE(frameIsDrawn(image));
    expectInkNear(inkIn(image, QRect(1, 1, 39, 19), systemColor(clWindow)),
                  expectedInk(edit.control.font(), QStringLiteral("48"), topLeft));
}

TEST(StrEditPaint, NoBorderPaintsFlushAtTheTopRightWithoutFrame) {
    Edit edit(QStringLiteral("48"));
    edit.control.SetBorderStyle(bsNone);
    const QImage image = edit.picture();
    const int width = QFontMetrics(edit.control.font()).horizontalAdvance(QStringLiteral("48"));

    expectInkNear(inkIn(image, image.rect(), systemColor(clWindow)),
                  expectedInk(edit.control.font(), QStringLiteral("48"),
                              QPoint(edit.control.width() - width, 0)));
}

TEST(StrEditPaint, CentredTextHasNoSideMarginButKeepsTheTopOne) {
    Edit edit(QStringLiteral("7"));
    edit.control.SetAlignment(taCenter);
    const QImage image = edit.picture();
    const int width = QFontMetrics(edit.control.font()).horizontalAdvance(QStringLiteral("7"));
    const QPoint topLeft((1 + 40 - width) / 2, edit.control.Margin());

    EXPECT_TRUE(frameIsDrawn(image));
    expectInkNear(inkIn(image, QRect(1, 1, 39, 19), systemColor(clWindow)),
                  expectedInk(edit.control.font(), QStringLiteral("7"), topLeft));
}

TEST(StrEditPaint, FillsWithItsColour) {
    Edit edit(QString{});
    edit.control.SetColor(clBtnFace);
    const QImage image = edit.picture();

    EXPECT_TRUE(frameIsDrawn(image));
    EXPECT_FALSE(inkIn(image, QRect(1, 1, 39, 19), systemColor(clBtnFace)).has_value());
}

TEST(StrEditPaint, WideTextIsClippedToTheInnerRectangle) {
    const QString text = QStringLiteral("123456789012345");
    Edit edit(text);
    const QImage image = edit.picture();
    const int m = edit.control.Margin();
    const int width = QFontMetrics(edit.control.font()).horizontalAdvance(text);
    ASSERT_GT(width, 39);
    const QRect expected =
        expectedInk(edit.control.font(), text, QPoint(edit.control.width() - 1 - m - width, m));

    EXPECT_TRUE(frameIsDrawn(image));
    const std::optional<QRect> ink = inkIn(image, QRect(1, 1, 39, 19), systemColor(clWindow));
    ASSERT_TRUE(ink.has_value());
    EXPECT_EQ(ink->left(), 1); // the left part of the text falls outside and is cut
    EXPECT_NEAR(ink->right(), expected.right(), 1);
}

TEST(StrEditPaint, DisabledLooksTheSameAsEnabled) {
    Edit edit(QStringLiteral("42"));
    const QImage enabled = edit.picture();
    edit.control.setEnabled(false);
    EXPECT_EQ(edit.picture(), enabled);
}

TEST(StrEditPaint, LeftAlignmentIsTheEditsOwnPainting) {
    Edit edit(QStringLiteral("48"));
    const QImage right = edit.picture();
    edit.control.SetAlignment(taLeftJustify);
    const QImage left = edit.picture();
    QLineEdit plain;
    plain.setFont(edit.control.font());
    plain.resize(41, 21);
    plain.setText(QStringLiteral("48"));

    EXPECT_NE(left, right);
    EXPECT_EQ(left, plain.grab().toImage());
}

struct MarginCase {
    const char* name;
    int pixels;
};

void PrintTo(const MarginCase& c, std::ostream* os) {
    *os << c.name;
}

class StrEditMargin : public ::testing::TestWithParam<MarginCase> {};

// The margin comes from the font a new control has, and the smaller of its height and the
// system font's counts.
TEST_P(StrEditMargin, QuarterOfTheSmallerCharacterHeight) {
    const QFont saved = QApplication::font();
    QApplication::setFont(pixelFont(GetParam().pixels));
    TCustomStrEdit edit;
    QApplication::setFont(saved);

    const int system = QFontMetrics(QFontDatabase::systemFont(QFontDatabase::GeneralFont)).height();
    const int own = QFontMetrics(pixelFont(GetParam().pixels)).height();
    EXPECT_EQ(edit.Margin(), std::min(system, own) / 4);

    edit.setFont(pixelFont(GetParam().pixels * 3));
    EXPECT_EQ(edit.Margin(), std::min(system, own) / 4) << "a later font changed the margin";
}

INSTANTIATE_TEST_SUITE_P(Fonts, StrEditMargin,
                         ::testing::Values(MarginCase{"small_font", 9},
                                           MarginCase{"thirteen_pixels", 13},
                                           MarginCase{"larger_than_system", 60}),
                         [](const auto& info) { return std::string(info.param.name); });

// A window with the edit and a second control to take the focus away.
struct FocusWindow {
    FocusWindow() {
        auto* layout = new QVBoxLayout(&window);
        edit = new TCustomStrEdit(&window);
        other = new QLineEdit(&window);
        layout->addWidget(edit);
        layout->addWidget(other);
        edit->SetText(QStringLiteral("1234"));
        window.show();
        window.activateWindow();
        active = QTest::qWaitForWindowActive(&window);
    }
    QWidget window;
    TCustomStrEdit* edit;
    QLineEdit* other;
    bool active;
};

TEST(StrEditFocus, EditsLeftAlignedAndRestoresTheSavedAlignment) {
    FocusWindow w;
    ASSERT_TRUE(w.active);
    w.other->setFocus(Qt::OtherFocusReason);
    w.edit->SetAlignment(taCenter);

    QTest::mouseClick(w.edit, Qt::LeftButton);
    ASSERT_TRUE(w.edit->hasFocus());
    EXPECT_EQ(int{w.edit->Alignment()}, taLeftJustify);

    // Code may change the alignment while the control has the focus; the saved one wins.
    w.edit->SetAlignment(taRightJustify);
    w.other->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(int{w.edit->Alignment()}, taCenter);
}

TEST(StrEditFocus, EntrySelectsTheWholeText) {
    FocusWindow w;
    ASSERT_TRUE(w.active);
    w.other->setFocus(Qt::OtherFocusReason);
    w.edit->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(w.edit->selectedText(), QStringLiteral("1234"));

    w.other->setFocus(Qt::OtherFocusReason);
    w.edit->SetAutoSelect(false);
    w.edit->deselect();
    w.edit->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(w.edit->selectedText(), QString());
}

} // namespace

// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include <Numtools/TCustomStrEdit.h>
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>

using namespace Numtools;

namespace {

// The tests' font, chosen here: the expected margins are its heights in pixels.
QFont pixelFont(int pixels) {
    QFont font(QStringLiteral("DejaVu Sans"));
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

// Where the text of a 41x21 edit in the tests' font at 13 pixels goes: 3 pixels inside the
// frame (the margin of a new control, whose font is 14 pixels high), at the top without one.
struct PaintCase {
    const char* name;
    QString text;
    TAlignment alignment;
    TBorderStyle border;
    int margin;
    // The text starts left of the inner rectangle and is cut at its left edge.
    bool clippedLeft;
};

void PrintTo(const PaintCase& c, std::ostream* os) {
    *os << c.name;
}

class StrEditTextPlace : public ::testing::TestWithParam<PaintCase> {};

TEST_P(StrEditTextPlace, FollowsTheAlignmentTheBorderAndTheMargin) {
    const PaintCase& c = GetParam();
    Edit edit(c.text);
    ASSERT_EQ(QFontInfo(edit.control.font()).family(), QStringLiteral("DejaVu Sans"));
    ASSERT_EQ(QFontMetrics(QFontDatabase::systemFont(QFontDatabase::GeneralFont)).height(), 14)
        << "the system font is not the tests' DejaVu Sans at 9 points (the font set of CTest)";
    edit.control.SetAlignment(c.alignment);
    edit.control.SetBorderStyle(c.border);
    const QImage image = edit.picture();
    // The frame's inner edge is the last column before the frame, at client width - 1.
    const QRect inner = c.border == bsSingle ? QRect(1, 1, 39, 19) : image.rect();
    const int width = QFontMetrics(edit.control.font()).horizontalAdvance(c.text);
    const int end = inner.left() + inner.width();
    const int left =
        c.alignment == taRightJustify ? end - c.margin - width : (inner.left() + end - width) / 2;
    const QRect expected = expectedInk(edit.control.font(), c.text, QPoint(left, c.margin));

    if (c.border == bsSingle) {
        EXPECT_TRUE(frameIsDrawn(image));
    }
    const std::optional<QRect> ink = inkIn(image, inner, systemColor(clWindow));
    if (!c.clippedLeft) {
        expectInkNear(ink, expected);
        return;
    }
    ASSERT_GT(width, inner.width());
    ASSERT_TRUE(ink.has_value());
    EXPECT_EQ(ink->left(), inner.left());
    EXPECT_NEAR(ink->right(), expected.right(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StrEditTextPlace,
    ::testing::Values(PaintCase{"right_aligned_one_margin_inside_the_frame", "48", taRightJustify,
                                bsSingle, 3, false},
                      PaintCase{"no_border_flush_at_the_top_right", "48", taRightJustify, bsNone, 0,
                                false},
                      PaintCase{"centred_without_side_margin_keeps_the_top_one", "7", taCenter,
                                bsSingle, 3, false},
                      PaintCase{"wide_text_cut_at_the_inner_rectangle", "123456789012345",
                                taRightJustify, bsSingle, 3, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StrEditPaint, FillsWithItsColour) {
    Edit edit(QString{});
    edit.control.SetColor(clBtnFace);
    const QImage image = edit.picture();

    EXPECT_TRUE(frameIsDrawn(image));
    EXPECT_FALSE(inkIn(image, QRect(1, 1, 39, 19), systemColor(clBtnFace)).has_value());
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
    int margin;
};

void PrintTo(const MarginCase& c, std::ostream* os) {
    *os << c.name;
}

class StrEditMargin : public ::testing::TestWithParam<MarginCase> {};

// The margin is a quarter of the smaller character height of the font a new control has and
// of the system font (DejaVu Sans at 9 points, 14 pixels high, in the tests' font set).
TEST_P(StrEditMargin, QuarterOfTheSmallerCharacterHeight) {
    ASSERT_EQ(QFontMetrics(QFontDatabase::systemFont(QFontDatabase::GeneralFont)).height(), 14)
        << "the system font is not the tests' DejaVu Sans at 9 points (the font set of CTest)";
    const QFont saved = QApplication::font();
    QApplication::setFont(pixelFont(GetParam().pixels));
    TCustomStrEdit edit;
    QApplication::setFont(saved);

    EXPECT_EQ(edit.Margin(), GetParam().margin);
    edit.setFont(pixelFont(GetParam().pixels * 3));
    EXPECT_EQ(edit.Margin(), GetParam().margin) << "a later font changed the margin";
}

// Character heights of the tests' font: 10 pixels at 9, 15 at 13, 19 at 16, 70 at 60.
INSTANTIATE_TEST_SUITE_P(Fonts, StrEditMargin,
                         ::testing::Values(MarginCase{"own_font_smaller", 9, 2},
                                           MarginCase{"thirteen_pixels", 13, 3},
                                           MarginCase{"system_font_smaller", 16, 3},
                                           MarginCase{"much_larger_than_system", 60, 3}),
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

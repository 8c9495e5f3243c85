// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include <Numtools/TControlCanvas.h>
#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QWidget>

namespace Numtools {

TControlCanvas::TControlCanvas(QWidget* Control)
    : FControl(Control)
    , FPainter(Control) {}

void TControlCanvas::SetBrushColor(TColor Color) {
    // System colours come from the application's palette, not from the control's own one,
    // which the control's Color has already changed.
    FBrushColor = ControlTypes::ColorOf(Color, QApplication::palette(FControl));
}

void TControlCanvas::SetFont(const QFont& Font, const QColor& Color) {
    FPainter.setFont(Font);
    FTextColor = Color;
}

void TControlCanvas::FrameRect(const QRect& R) {
    const QRegion frame = QRegion(R).subtracted(QRegion(R.adjusted(1, 1, -1, -1)));
    for (const QRect& piece : frame)
        FPainter.fillRect(piece, FBrushColor);
}

int TControlCanvas::TextWidth(const QString& Text) const {
    return FPainter.fontMetrics().horizontalAdvance(Text);
}

void TControlCanvas::TextRect(const QRect& R, int X, int Y, const QString& Text) {
    FPainter.save();
    FPainter.setClipRect(R);
    FPainter.fillRect(R, FBrushColor);
    FPainter.setPen(FTextColor);
    FPainter.drawText(X, Y + FPainter.fontMetrics().ascent(), Text);
    FPainter.restore();
}

int TControlCanvas::TextHeight(const QFont& Font) {
    return QFontMetrics(Font).height();
}

QFont TControlCanvas::SystemFont() {
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont);
}

} // namespace Numtools

// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include <Numtools/TControlCanvas.h>
#include <Numtools/TCustomStrEdit.h>
#include <Numtools/TextMargin.h>

namespace Numtools {

TCustomStrEdit::TCustomStrEdit(QWidget* AOwner)
    : TCustomEdit(AOwner)
    , FMargin(CalcMargin()) {}

int TCustomStrEdit::CalcMargin() const {
    return TextMargin(TControlCanvas::TextHeight(TControlCanvas::SystemFont()),
                      TControlCanvas::TextHeight(font()));
}

void TCustomStrEdit::SetAlignment(TAlignment A) {
    if (A == FAlignment)
        return;
    FAlignment = A;
    Invalidate();
}

void TCustomStrEdit::CMEnter(TMessage& Message) {
    // The platform's entry handling (auto-select) still sees the old alignment.
    TCustomEdit::CMEnter(Message);
    FSavedAlignment = FAlignment;
    SetAlignment(taLeftJustify);
}

void TCustomStrEdit::CMExit(TMessage& Message) {
    TCustomEdit::CMExit(Message);
    SetAlignment(FSavedAlignment);
}

void TCustomStrEdit::WMPaint(TMessage& Message) {
    if (FAlignment == taLeftJustify) {
        TCustomEdit::WMPaint(Message);
        return;
    }
    TControlCanvas canvas(this);
    // The font's own colour whatever the Enabled state: a display is never greyed.
    canvas.SetFont(font(), palette().color(QPalette::Active, QPalette::Text));
    QRect r = rect();
    if (BorderStyle() == bsSingle) {
        canvas.SetBrushColor(clWindowFrame);
        canvas.FrameRect(r);
        r.adjust(1, 1, -1, -1);
    }
    canvas.SetBrushColor(Color());
    const QString t = Text();
    const int w = canvas.TextWidth(t);
    const int m = BorderStyle() == bsNone ? 0 : FMargin;
    // Measured from the edge past the rectangle's last pixel; the division rounds toward
    // zero, as for a text wider than the rectangle.
    const int end = r.left() + r.width();
    const int x = FAlignment == taRightJustify ? end - w - m : (r.left() + end - w) / 2;
    canvas.TextRect(r, x, m, t);
}

} // namespace Numtools

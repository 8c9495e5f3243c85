// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include <Numtools/ControlTypes.h>
#include <Numtools/NumtoolsExport.h>
#include <QFont>
#include <QPainter>
#include <QRect>
#include <QString>

class QWidget;

namespace Numtools {

/// A drawing surface bound to one control for the length of one paint: it begins painting
/// on the control when made and ends it when destroyed, on every path. Rectangles are
/// Qt's: right() is the last pixel inside.
class NUMTOOLS_EXPORT TControlCanvas {
public:
    /// Begins painting on Control.
    explicit TControlCanvas(QWidget* Control);
    TControlCanvas(const TControlCanvas&) = delete;
    TControlCanvas& operator=(const TControlCanvas&) = delete;

    /// The colour that FrameRect draws and TextRect fills with.
    void SetBrushColor(TColor Color);
    /// The font and the colour its text is drawn in.
    void SetFont(const QFont& Font, const QColor& Color);

    /// A one-pixel frame just inside R, in the brush colour.
    void FrameRect(const QRect& R);
    /// The width of Text in the canvas font, in pixels.
    int TextWidth(const QString& Text) const;
    /// Fills R with the brush colour and draws Text with its top-left corner at (X, Y),
    /// clipped to R.
    void TextRect(const QRect& R, int X, int Y, const QString& Text);

    /// Character height (ascent plus descent) of a font as the screen shows it.
    static int TextHeight(const QFont& Font);
    /// The system font: what a screen context holds before any font is chosen.
    static QFont SystemFont();

private:
    QWidget* FControl;
    QPainter FPainter;
    QColor FBrushColor;
    QColor FTextColor;
};

} // namespace Numtools

// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include <Numtools/ControlTypes.h>
#include <QApplication>
#include <QWidget>

namespace Numtools {

namespace ControlTypes {

// Translates colour and cursor enumerators into Qt's palette roles and pointer shapes, and
// recolours one role of a control. In ApplyColor the role argument says where the colour goes,
// while the TColor, resolved through ColorOf and this mapping, says where it comes from.
QPalette::ColorRole PaletteRole(TColor color) {
    switch (color) {
    case clBtnFace:
        return QPalette::Button;
    case clWindow:
        return QPalette::Base;
    case clWindowFrame:
        return QPalette::WindowText;
    case clWindowText:
        return QPalette::Text;
    }
    return QPalette::Base;
}

// Not reversible, as several cursors share a shape. crDefault gives the arrow here, so a caller
// that wants the control's own pointer must handle it first.
Qt::CursorShape CursorShape(TCursor cursor) {
    switch (cursor) {
    case crDefault:
    case crArrow:
        return Qt::ArrowCursor;
    case crNone:
        return Qt::BlankCursor;
    case crCross:
        return Qt::CrossCursor;
    case crIBeam:
        return Qt::IBeamCursor;
    case crSizeNESW:
        // Qt's BDiag is the "/" diagonal, FDiag the "\" one.
        return Qt::SizeBDiagCursor;
    case crSizeNS:
        return Qt::SizeVerCursor;
    case crSizeNWSE:
        return Qt::SizeFDiagCursor;
    case crSizeWE:
        return Qt::SizeHorCursor;
    case crSizeAll:
        return Qt::SizeAllCursor;
    case crUpArrow:
        return Qt::UpArrowCursor;
    case crHourGlass:
        return Qt::WaitCursor;
    case crDrag:
    case crMultiDrag:
        return Qt::DragCopyCursor;
    case crNoDrop:
    case crNo:
        return Qt::ForbiddenCursor;
    case crHSplit:
        return Qt::SplitHCursor;
    case crVSplit:
        return Qt::SplitVCursor;
    case crSQLWait:
    case crAppStart:
        return Qt::BusyCursor;
    case crHelp:
        return Qt::WhatsThisCursor;
    case crHandPoint:
        return Qt::PointingHandCursor;
    }
    return Qt::ArrowCursor;
}

void ApplyColor(QWidget& control, QPalette::ColorRole role, TColor color) {
    QPalette palette = control.palette();
    // Read from the application's palette, not the control's, so earlier recolouring does not
    // affect the result: after Base was filled with clBtnFace, clWindow brings back the
    // application's Base. Without a colour group, setColor fills the role for the active, inactive
    // and disabled states alike.
    palette.setColor(role, ColorOf(color, QApplication::palette(&control)));
    control.setPalette(palette);
}

} // namespace ControlTypes

} // namespace Numtools

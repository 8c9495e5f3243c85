// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include <Numtools/NumtoolsExport.h>
#include <QColor>
#include <QObject>
#include <QPalette>
#include <QSize>

class QWidget;

namespace Numtools {

/// The enumerations that controls publish. Registered with Qt's meta-object system so that
/// a stored layout can name their values ("clBtnFace", "bsSingle").
namespace ControlTypes {
Q_NAMESPACE_EXPORT(NUMTOOLS_EXPORT)

/// System colours, each mapped onto a role of the widget's palette.
enum TColor { clBtnFace, clWindow, clWindowFrame, clWindowText };
Q_ENUM_NS(TColor)

/// No border, or the single frame of an edit or a list box.
enum TBorderStyle { bsNone, bsSingle };
Q_ENUM_NS(TBorderStyle)

/// How a control shows its text: from the left, flush right, or centred.
enum TAlignment : quint8 { taLeftJustify, taRightJustify, taCenter };
Q_ENUM_NS(TAlignment)

/// The mouse pointer over a control; crDefault is the control's own.
enum TCursor {
    crDefault,
    crNone,
    crArrow,
    crCross,
    crIBeam,
    crSizeNESW,
    crSizeNS,
    crSizeNWSE,
    crSizeWE,
    crSizeAll,
    crUpArrow,
    crHourGlass,
    crDrag,
    crNoDrop,
    crHSplit,
    crVSplit,
    crMultiDrag,
    crSQLWait,
    crNo,
    crAppStart,
    crHelp,
    crHandPoint
};
Q_ENUM_NS(TCursor)

/// Where a control sits in its parent: where it was put, or along one side or over the
/// whole of what the controls aligned before it leave.
enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
Q_ENUM_NS(TAlign)

/// Whether dragging starts by itself; kept for layouts, dragging has no counterpart here.
enum TDragMode { dmManual, dmAutomatic };
Q_ENUM_NS(TDragMode)

/// Whether help is looked up by HelpKeyword or by HelpContext; kept for layouts.
enum THelpType { htKeyword, htContext };
Q_ENUM_NS(THelpType)

/// The largest width or height of a form or a control, in pixels, whether a layout stores it
/// or a control reaches it by sizing itself to its contents: wider than any screen of today
/// (8K UHD is 7680 pixels across), and a form of 8192 x 8192 still paints in 256 MB.
inline constexpr int MaxExtent = 8192;

/// The prefix of a class's Q_CLASSINFO that gives a whole-number property the range a
/// stored layout may set: Q_CLASSINFO("Range.Decimals", "0 65535"), the least and the
/// largest value apart by a space. A property without one takes any value of its type.
inline constexpr char RangeInfo[] = "Range.";

/// Size with each side cut to MaxExtent.
inline QSize BoundedExtent(QSize size) {
    return size.boundedTo(QSize(MaxExtent, MaxExtent));
}

/// The role of the widget's palette that holds a system colour.
NUMTOOLS_EXPORT QPalette::ColorRole PaletteRole(TColor color);

/// The Qt pointer shape of a cursor other than crDefault.
NUMTOOLS_EXPORT Qt::CursorShape CursorShape(TCursor cursor);

/// A system colour as the palette has it.
inline QColor ColorOf(TColor color, const QPalette& palette) {
    return palette.color(PaletteRole(color));
}

/// Fills the given role of the control's palette with a system colour of the application.
NUMTOOLS_EXPORT void ApplyColor(QWidget& control, QPalette::ColorRole role, TColor color);

} // namespace ControlTypes

using ControlTypes::TAlign;
using ControlTypes::TAlignment;
using ControlTypes::TBorderStyle;
using ControlTypes::TColor;
using ControlTypes::TCursor;
using ControlTypes::TDragMode;
using ControlTypes::THelpType;
using enum ControlTypes::TAlign;
using enum ControlTypes::TAlignment;
using enum ControlTypes::TBorderStyle;
using enum ControlTypes::TColor;
using enum ControlTypes::TCursor;
using enum ControlTypes::TDragMode;
using enum ControlTypes::THelpType;

} // namespace Numtools

#pragma once

#include <Numtools/NumtoolsExport.h>
#include <QColor>
#include <QObject>
#include <QPalette>

class QWidget;

namespace Numtools {

// The enumerations that controls publish. Registered with Qt's meta-object system so that
// a stored layout can name their values ("clBtnFace", "bsSingle").
namespace ControlTypes {
Q_NAMESPACE_EXPORT(NUMTOOLS_EXPORT)

// System colours, each mapped onto a role of the widget's palette.
enum TColor { clBtnFace, clWindow, clWindowFrame, clWindowText };
Q_ENUM_NS(TColor)

enum TBorderStyle { bsNone, bsSingle };
Q_ENUM_NS(TBorderStyle)

enum TAlignment : quint8 { taLeftJustify, taRightJustify, taCenter };
Q_ENUM_NS(TAlignment)

NUMTOOLS_EXPORT QPalette::ColorRole PaletteRole(TColor color);

inline QColor ColorOf(TColor color, const QPalette& palette) {
    return palette.color(PaletteRole(color));
}

// Fills the given role of the control's palette with a system colour of the application.
NUMTOOLS_EXPORT void ApplyColor(QWidget& control, QPalette::ColorRole role, TColor color);

} // namespace ControlTypes

using ControlTypes::TAlignment;
using ControlTypes::TBorderStyle;
using ControlTypes::TColor;
using enum ControlTypes::TAlignment;
using enum ControlTypes::TBorderStyle;
using enum ControlTypes::TColor;

} // namespace Numtools

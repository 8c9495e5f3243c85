// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include <Numtools/ControlTypes.h>
#include <Numtools/NumtoolsExport.h>
#include <QList>
#include <QString>
#include <QWidget>

namespace Numtools {

/// Reads a stored layout: a text of our own, one statement a line.
///
/// \verbatim
///     # a comment
///     Form1: TForm1              a component: name and class; the first is the form itself
///         Left = 639             a property of the component above, with its value:
///         Caption = "Tirage"     a whole number, a decimal number, a "string" (\" and \\),
///         Color = clBtnFace      a name (true, false, an enumeration value, a handler),
///         Lines = ["", ""]       or a [list] of strings or names
/// \endverbatim
///
/// Components are created in stored order as children of the form and their properties
/// assigned in stored order, so that a property may depend on one assigned before it.
/// The components' published properties are their writable Qt properties with a capitalised
/// name (Caption, Mask, OnClick); Qt's own (minimumWidth, objectName, visible) are unknown
/// to a layout. A whole-number property takes the range its class gives it
/// (ControlTypes::RangeInfo), or else that of its type; an event takes a public slot of the
/// form (TNotifyEvent::Find). Besides them, every component takes Left, Top, Width,
/// Height, Name (a name as a component line gives one, not taken by another component),
/// Enabled, TabStop, TabOrder, the Font.* group, and AccessibleName and
/// AccessibleDescription, what assistive technology says of it. Font.Name is the family
/// as stored; which face draws a family this machine lacks is the program's choice
/// (QFont::insertSubstitution), or Qt's fallback.
///
/// A name is an ASCII letter or "_", then ASCII letters, digits and "_"; blanks, around
/// the parts of a line and inside a value, are spaces and tabs. A line of blanks, or of
/// blanks and a comment, is skipped.
///
/// Limits, each a fault of the line that passes it: lines of MaxLineLength characters at
/// most; MaxComponents components besides the form; Left and Top from 0 to MaxPosition; Width and
/// Height from 0 to ControlTypes::MaxExtent, which also bounds what AutoSize reaches; Font.Height
/// from -MaxFontHeight to MaxFontHeight, not 0. A list holds strings, numbers and names, never a
/// list.
class NUMTOOLS_EXPORT TLayoutReader {
public:
    /// The longest line, in UTF-16 code units: far more than any caption or list a form
    /// shows, and little enough that laying out its text stays quick.
    static constexpr int MaxLineLength = 65536;
    /// The most components a layout creates besides the form: far more than a window shows,
    /// and few enough that Qt, which paints a widget's children one stack frame a sibling,
    /// paints them all within the stack.
    static constexpr int MaxComponents = 1024;
    /// The largest Left and Top: a place anywhere on a desktop of several screens.
    static constexpr int MaxPosition = 32767;
    /// The largest character height (Font.Height below 0) or cell height (above 0), in
    /// pixels: display text on the largest screens, and a glyph cache that stays small.
    static constexpr int MaxFontHeight = 1024;

    /// A reader of Text; LayoutName names the layout in error messages.
    TLayoutReader(QString LayoutName, QString Text);

    /// Fills Root, whose class the layout's first line must name, and returns the controls
    /// in tab order. Throws ELayoutError naming the layout, the line and the fault.
    QList<QWidget*> Read(QWidget& Root) const;

private:
    QString FLayoutName;
    QString FText;
};

} // namespace Numtools

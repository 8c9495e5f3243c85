// SPDX-License-Identifier: MIT
#pragma once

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
/// Besides the components' published properties, every component takes Left, Top, Width,
/// Height, Name, Enabled, TabStop, TabOrder, the Font.* group, and AccessibleName and
/// AccessibleDescription, what assistive technology says of it. Font.Name is the family
/// as stored; which face draws a family this machine lacks is the program's choice
/// (QFont::insertSubstitution), or Qt's fallback.
class NUMTOOLS_EXPORT TLayoutReader {
public:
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

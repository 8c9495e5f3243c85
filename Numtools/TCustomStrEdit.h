// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include <Numtools/ControlTypes.h>
#include <Numtools/NumtoolsExport.h>
#include <Numtools/TCustomEdit.h>

namespace Numtools {

/// A single-line edit that paints its text right-aligned or centred while it does not have
/// the focus, inset by a margin taken from the font, and edits left-aligned while focused.
class NUMTOOLS_EXPORT TCustomStrEdit : public TCustomEdit {
    Q_OBJECT

public:
    /// A right-aligned edit whose margin comes from its font as created.
    explicit TCustomStrEdit(QWidget* AOwner = nullptr);

    ///@{
    /// How the text shows while the control has no focus; taLeftJustify hands the painting
    /// to the platform edit.
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment A);
    ///@}
    /// The inset of the painted text, in pixels.
    int Margin() const { return FMargin; }

protected:
    /// A quarter of the smaller character height of the system font and the control's font
    /// at this moment; fonts given later do not change the margin.
    int CalcMargin() const;

    /// Edits left-aligned while focused, after the platform's own entry handling.
    void CMEnter(TMessage& Message) override;
    /// Gives back the alignment held before the focus came.
    void CMExit(TMessage& Message) override;
    /// Paints the text aligned and inset, or leaves the painting to the platform edit.
    void WMPaint(TMessage& Message) override;

    TAlignment FAlignment = taRightJustify;      ///< The alignment shown now.
    TAlignment FSavedAlignment = taRightJustify; ///< The alignment to restore on exit.
    int FMargin = 0;                             ///< The inset, from CalcMargin.
};

} // namespace Numtools

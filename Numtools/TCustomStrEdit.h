#pragma once

#include <Numtools/ControlTypes.h>
#include <Numtools/NumtoolsExport.h>
#include <Numtools/TCustomEdit.h>

namespace Numtools {

// A single-line edit that paints its text right-aligned or centred while it does not have
// the focus, inset by a margin taken from the font, and edits left-aligned while focused.
class NUMTOOLS_EXPORT TCustomStrEdit : public TCustomEdit {
    Q_OBJECT

public:
    explicit TCustomStrEdit(QWidget* AOwner = nullptr);

    TAlignment Alignment() const { return FAlignment; }
    // taLeftJustify hands the painting to the platform edit.
    void SetAlignment(TAlignment A);
    int Margin() const { return FMargin; }

protected:
    // A quarter of the smaller character height of the system font and the control's font
    // at this moment; fonts given later do not change the margin.
    int CalcMargin() const;

    void CMEnter(TMessage& Message) override;
    void CMExit(TMessage& Message) override;
    void WMPaint(TMessage& Message) override;

    TAlignment FAlignment = taRightJustify;
    TAlignment FSavedAlignment = taRightJustify;
    int FMargin = 0;
};

} // namespace Numtools

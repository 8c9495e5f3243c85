#pragma once

#include <Numtools/NumberMask.h>
#include <Numtools/NumericType.h>
#include <Numtools/NumtoolsExport.h>
#include <Numtools/TCustomStrEdit.h>
#include <cstdint>

namespace Numtools {

// A disabled edit that shows a value through its mask, as a plain number, a currency
// amount or a percentage, right-aligned. Only the constructor and SetValue write the
// value: text typed into the control changes the text alone.
class NUMTOOLS_EXPORT TCustomNumLabel : public TCustomStrEdit {
    Q_OBJECT

public:
    explicit TCustomNumLabel(QWidget* AOwner = nullptr);

    long double Value() const { return FValue; }
    // Raises EInvalidOp for a value that is not a number, as comparing it would.
    void SetValue(long double V);
    QString Mask() const { return FMask.Mask().Text(); }
    void SetMask(const QString& NewMask);
    quint16 Decimals() const { return FMask.Decimals(); }
    void SetDecimals(quint16 NewDecimals);
    TNumericType NumericType() const { return FNumericType; }
    void SetNumericType(TNumericType T);
    // Whether the whole-number conversions round (true) or truncate (false).
    bool UseRounding() const { return FUseRounding; }
    void SetUseRounding(bool Value) { FUseRounding = Value; }

    // Shows the value through the mask and the numeric type.
    virtual void FormatText();
    // Reduces the shown text to digits and the locale's separators, signed by the value,
    // in two assignments: the cleaned text, then the minus in front when the value is
    // below 0 and the text has none yet.
    virtual void StripText();
    // The conversions give 0 for a value outside their bounds (both exclusive).
    virtual double AsRounded() const;
    virtual std::int32_t AsSmallInt() const;
    virtual std::int32_t AsLongInt() const;
    virtual double AsReal() const;
    // The shown text reduced to digits, "," and ".", signed by the value.
    virtual QString PlainText() const;

private:
    std::int32_t WholeWithin(long double Low, long double High) const;
    QString SignedByValue(QString Digits) const;

    TNumberMask FMask;
    TNumericType FNumericType = ntGeneral;
    bool FUseRounding = true;
    long double FValue = 0;
};

} // namespace Numtools

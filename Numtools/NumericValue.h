// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include <Numtools/NumberMask.h>
#include <Numtools/NumericType.h>
#include <Numtools/RuntimeExport.h>
#include <QString>
#include <QStringView>
#include <cstdint>

namespace Numtools {

/// What a numeric label shows, without the control: a value, its mask, its numeric type
/// and its rounding, the text they give and the conversions of the value. The widget and
/// the Qt Quick label both keep one; each writer says whether the text must be made again.
class NUMTOOLS_RUNTIME_EXPORT TNumericValue {
public:
    /// 0 through the mask "0.00" (the point in locale form), a plain number, rounded.
    TNumericValue() = default;

    ///@{
    /// The value shown. SetValue raises EInvalidOp for a value that is not a number, as
    /// comparing it would, and gives false for an equal value.
    long double Value() const { return FValue; }
    bool SetValue(long double V);
    ///@}
    ///@{
    /// The mask rules; SetMask gives false when the text is the stored mask.
    const TNumberMask& Mask() const { return FMask; }
    bool SetMask(const TMaskString& NewMask) { return FMask.SetMask(NewMask); }
    TNumberMask::TChange SetDecimals(quint16 NewDecimals) { return FMask.SetDecimals(NewDecimals); }
    ///@}
    ///@{
    /// A plain number, a currency amount or a percentage; false for the type it has.
    TNumericType NumericType() const { return FNumericType; }
    bool SetNumericType(TNumericType T);
    ///@}
    ///@{
    /// Whether the whole-number conversions round (true) or truncate (false).
    bool UseRounding() const { return FUseRounding; }
    void SetUseRounding(bool Value) { FUseRounding = Value; }
    ///@}

    /// The value through the mask, decorated by the numeric type: the label's text.
    QString FormattedText() const;
    /// A shown text reduced to digits and the locale's separators (the first step of
    /// stripping a label's text).
    static QString CleanedText(QStringView Shown);
    /// Digits with a minus in front when the value is below 0 and they have none yet (the
    /// second step).
    QString SignedByValue(QString Digits) const;
    /// A shown text reduced to digits, "," and ".", signed by the value.
    QString PlainText(QStringView Shown) const;

    /// The value rounded to a whole number whatever UseRounding, or 0 outside ±1.7e308
    /// (exclusive); raises EInvalidOp past the signed 64-bit range.
    double AsRounded() const;
    /// The value made whole, or 0 outside -32768..32767 (exclusive).
    std::int32_t AsSmallInt() const;
    /// The value made whole, or 0 outside ±2147483647 (exclusive).
    std::int32_t AsLongInt() const;
    /// The value as a double, or 0 outside ±1.7e38 (exclusive).
    double AsReal() const;

private:
    std::int32_t WholeWithin(long double Low, long double High) const;

    TNumberMask FMask;
    TNumericType FNumericType = ntGeneral;
    bool FUseRounding = true;
    long double FValue = 0;
};

} // namespace Numtools

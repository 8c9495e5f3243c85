// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include <Numtools/NumericValue.h>
#include <Numtools/NumtoolsExport.h>
#include <Numtools/TCustomStrEdit.h>
#include <QAnyStringView>
#include <cstdint>

namespace Numtools {

/// A disabled edit that shows a value through its mask, as a plain number, a currency
/// amount or a percentage, right-aligned. Only the constructor and SetValue write the
/// value: text typed into the control changes the text alone. Assistive technology reads it
/// as a static text with the shown number as its value.
class NUMTOOLS_EXPORT TCustomNumLabel : public TCustomStrEdit {
    Q_OBJECT

public:
    /// A disabled display of 0 through the mask "0.00" (the point in locale form), 85
    /// pixels wide.
    explicit TCustomNumLabel(QWidget* AOwner = nullptr);

    ///@{
    /// The value shown. SetValue formats a new value and raises EInvalidOp for one that is
    /// not a number, as comparing it would; an equal value changes nothing.
    long double Value() const { return FNumber.Value(); }
    void SetValue(long double V);
    ///@}
    ///@{
    /// The picture in locale form, its first decimal separator standing for the point.
    QString Mask() const { return FNumber.Mask().Mask().Text(); }
    void SetMask(QAnyStringView NewMask);
    ///@}
    ///@{
    /// The decimals of the mask; setting them rebuilds the mask.
    quint16 Decimals() const { return FNumber.Mask().Decimals(); }
    void SetDecimals(quint16 NewDecimals);
    ///@}
    ///@{
    /// A plain number, a currency amount (the locale's symbol after it) or a percentage.
    TNumericType NumericType() const { return FNumber.NumericType(); }
    void SetNumericType(TNumericType T);
    ///@}
    ///@{
    /// Whether the whole-number conversions round (true) or truncate (false).
    bool UseRounding() const { return FNumber.UseRounding(); }
    void SetUseRounding(bool Value);
    ///@}

    /// Shows the value through the mask and the numeric type.
    virtual void FormatText();
    /// Reduces the shown text to digits and the locale's separators, signed by the value,
    /// in two assignments: the cleaned text, then the minus in front when the value is
    /// below 0 and the text has none yet.
    virtual void StripText();
    /// The value rounded to a whole number whatever UseRounding, or 0 outside ±1.7e308
    /// (exclusive); raises EInvalidOp past the signed 64-bit range.
    virtual double AsRounded() const;
    /// The value made whole, or 0 outside -32768..32767 (exclusive).
    virtual std::int32_t AsSmallInt() const;
    /// The value made whole, or 0 outside ±2147483647 (exclusive).
    virtual std::int32_t AsLongInt() const;
    /// The value as a double, or 0 outside ±1.7e38 (exclusive).
    virtual double AsReal() const;
    /// The shown text reduced to digits, "," and ".", signed by the value.
    virtual QString PlainText() const;

Q_SIGNALS:
    ///@{
    /// The property has a new value, set by code or through the property system.
    /// MaskChanged and DecimalsChanged come together where one setter changes both.
    void ValueChanged();
    void MaskChanged();
    void DecimalsChanged();
    void NumericTypeChanged();
    void UseRoundingChanged();
    ///@}

private:
    /// Runs a writer of the mask, then announces what changed and shows the value again.
    template <typename Writer>
    void ChangeMask(Writer&& Write);

    TNumericValue FNumber;
};

} // namespace Numtools

// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include "TNumLabelAccessible.h"

#include <Numtools/TCustomNumLabel.h>
#include <QAccessible>

namespace Numtools {

// Keeps the edit's text in step with FNumber, which holds the value, mask and type. A setter that
// affects the display writes to FNumber first, stops if nothing changed, and otherwise remakes the
// text before emitting its signal, so a directly connected slot already reads the new text.
// StripText rewrites only the text, so the next FormatText brings the decorated form back.
TCustomNumLabel::TCustomNumLabel(QWidget* AOwner)
    : TCustomStrEdit(AOwner) {
    // Once in the process, for every numeric label to come.
    [[maybe_unused]] static const bool readable =
        (QAccessible::installFactory(TNumLabelAccessible::Factory), true);
    resize(85, height());
    SetColor(clBtnFace);
    setEnabled(false);
    FAlignment = taRightJustify;
    SetAutoSelect(true);
    // Virtual, but during construction this runs the version of this class, not a derived
    // override.
    FormatText();
    FMargin = CalcMargin();
}

void TCustomNumLabel::SetValue(long double V) {
    if (!FNumber.SetValue(V))
        return;
    FormatText();
    Q_EMIT ValueChanged();
}

template <typename Writer>
void TCustomNumLabel::ChangeMask(Writer&& Write) {
    // Copied before the write, since one setter can change both: from "0.00", SetDecimals(3) gives
    // "0.000" and emits both signals.
    const QString oldMask = Mask();
    const quint16 oldDecimals = Decimals();
    if (!Write())
        return;
    FormatText();
    if (Mask() != oldMask) {
        Invalidate();
        Q_EMIT MaskChanged();
    }
    if (Decimals() != oldDecimals)
        Q_EMIT DecimalsChanged();
}

void TCustomNumLabel::SetMask(QAnyStringView NewMask) {
    ChangeMask([&] { return FNumber.SetMask(NewMask.toString()); });
}

void TCustomNumLabel::SetDecimals(quint16 NewDecimals) {
    ChangeMask([&] { return FNumber.SetDecimals(NewDecimals) != TNumberMask::TChange::None; });
}

void TCustomNumLabel::SetNumericType(TNumericType T) {
    if (!FNumber.SetNumericType(T))
        return;
    FormatText();
    Q_EMIT NumericTypeChanged();
}

void TCustomNumLabel::SetUseRounding(bool Value) {
    if (Value == FNumber.UseRounding())
        return;
    // No FormatText here: rounding affects only AsSmallInt and AsLongInt.
    FNumber.SetUseRounding(Value);
    Q_EMIT UseRoundingChanged();
}

void TCustomNumLabel::FormatText() {
    SetText(FNumber.FormattedText());
}

void TCustomNumLabel::StripText() {
    // Two assignments, each a change of its own: the cleaned text, then the minus in front.
    SetText(TNumericValue::CleanedText(Text()));
    // Reads back the cleaned text: for -5 shown as "(5)", the first step leaves "5" and this one
    // "-5".
    SetText(FNumber.SignedByValue(Text()));
}

QString TCustomNumLabel::PlainText() const {
    return FNumber.PlainText(Text());
}

std::int32_t TCustomNumLabel::AsSmallInt() const {
    return FNumber.AsSmallInt();
}

std::int32_t TCustomNumLabel::AsLongInt() const {
    return FNumber.AsLongInt();
}

double TCustomNumLabel::AsReal() const {
    return FNumber.AsReal();
}

double TCustomNumLabel::AsRounded() const {
    return FNumber.AsRounded();
}

} // namespace Numtools

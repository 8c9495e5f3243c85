// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include "TNumLabelAccessible.h"

#include <Numtools/CleanNumStr.h>
#include <Numtools/Exception.h>
#include <Numtools/FloatRounding.h>
#include <Numtools/FormatFloat.h>
#include <Numtools/LocaleSettings.h>
#include <Numtools/TCustomNumLabel.h>
#include <QAccessible>
#include <cmath>

namespace Numtools {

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
    FormatText();
    FMargin = CalcMargin();
}

void TCustomNumLabel::SetValue(long double V) {
    if (std::isnan(V))
        throw EInvalidOp();
    if (V == FValue)
        return;
    FValue = V;
    FormatText();
}

void TCustomNumLabel::SetMask(const QString& NewMask) {
    if (!FMask.SetMask(NewMask))
        return;
    FormatText();
    Invalidate();
}

void TCustomNumLabel::SetDecimals(quint16 NewDecimals) {
    const TNumberMask::TChange change = FMask.SetDecimals(NewDecimals);
    if (change == TNumberMask::TChange::None)
        return;
    FormatText();
    if (change == TNumberMask::TChange::Mask)
        Invalidate();
}

void TCustomNumLabel::SetNumericType(TNumericType T) {
    if (T == FNumericType)
        return;
    FNumericType = T;
    FormatText();
}

void TCustomNumLabel::FormatText() {
    long double x = FValue;
    if (FNumericType == ntPercentage) {
        // A hundredfold value past the range shows unscaled, still followed by "%".
        const long double hundredfold = FValue * 100;
        if (!std::isinf(hundredfold) || std::isinf(FValue))
            x = hundredfold;
    }
    const QString s = FormatFloat(FMask.FractionalPicture(), x);
    switch (FNumericType) {
    case ntGeneral:
        SetText(s);
        break;
    case ntCurrency:
        SetText(s + LocaleSettings().CurrencyString);
        break;
    case ntPercentage:
        SetText(s + u'%');
        break;
    }
}

QString TCustomNumLabel::SignedByValue(QString Digits) const {
    // One minus whatever the text carried: a text that begins or ends with "-" is already
    // signed by CleanNumStr.
    if (FValue < 0 && !Digits.startsWith(u'-'))
        Digits.prepend(u'-');
    return Digits;
}

void TCustomNumLabel::StripText() {
    const FormatSettings& settings = LocaleSettings();
    const QString allowed =
        QStringLiteral("0123456789") + settings.DecimalSeparator + settings.ThousandSeparator;
    // Two assignments, each a change of its own: the cleaned text, then the minus in front.
    SetText(CleanNumStr(Text(), allowed));
    SetText(SignedByValue(Text()));
}

QString TCustomNumLabel::PlainText() const {
    return SignedByValue(CleanNumStr(Text(), u",.0123456789"));
}

std::int32_t TCustomNumLabel::WholeWithin(long double Low, long double High) const {
    if (!(Low < FValue && FValue < High))
        return 0;
    return static_cast<std::int32_t>(FUseRounding ? Round(FValue) : Trunc(FValue));
}

std::int32_t TCustomNumLabel::AsSmallInt() const {
    return WholeWithin(-32768.0L, 32767.0L);
}

std::int32_t TCustomNumLabel::AsLongInt() const {
    return WholeWithin(-2147483647.0L, 2147483647.0L);
}

double TCustomNumLabel::AsReal() const {
    return -1.7e38L < FValue && FValue < 1.7e38L ? static_cast<double>(FValue) : 0.0;
}

double TCustomNumLabel::AsRounded() const {
    // Always rounded, whatever UseRounding; past the signed 64-bit range Round raises.
    return -1.7e308L < FValue && FValue < 1.7e308L ? static_cast<double>(Round(FValue)) : 0.0;
}

} // namespace Numtools

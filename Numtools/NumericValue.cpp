// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include <Numtools/CleanNumStr.h>
#include <Numtools/Exception.h>
#include <Numtools/FloatRounding.h>
#include <Numtools/FormatFloat.h>
#include <Numtools/LocaleSettings.h>
#include <Numtools/NumericValue.h>
#include <cmath>

namespace Numtools {

bool TNumericValue::SetValue(long double V) {
    if (std::isnan(V))
        throw EInvalidOp();
    if (V == FValue)
        return false;
    FValue = V;
    return true;
}

bool TNumericValue::SetNumericType(TNumericType T) {
    if (T == FNumericType)
        return false;
    FNumericType = T;
    return true;
}

QString TNumericValue::FormattedText() const {
    long double x = FValue;
    if (FNumericType == ntPercentage) {
        // A hundredfold value past the range shows unscaled, still followed by "%".
        const long double hundredfold = FValue * 100;
        if (!std::isinf(hundredfold) || std::isinf(FValue))
            x = hundredfold;
    }
    const QString s = FormatFloat(FMask.FractionalPicture(), x);
    switch (FNumericType) {
    case ntCurrency:
        return s + LocaleSettings().CurrencyString;
    case ntPercentage:
        return s + u'%';
    case ntGeneral:
        break;
    }
    return s;
}

QString TNumericValue::CleanedText(QStringView Shown) {
    const FormatSettings& settings = LocaleSettings();
    const QString allowed =
        QStringLiteral("0123456789") + settings.DecimalSeparator + settings.ThousandSeparator;
    return CleanNumStr(Shown, allowed);
}

QString TNumericValue::SignedByValue(QString Digits) const {
    // One minus whatever the text carried: a text that begins or ends with "-" is already
    // signed by CleanNumStr.
    if (FValue < 0 && !Digits.startsWith(u'-'))
        Digits.prepend(u'-');
    return Digits;
}

QString TNumericValue::PlainText(QStringView Shown) const {
    return SignedByValue(CleanNumStr(Shown, u",.0123456789"));
}

std::int32_t TNumericValue::WholeWithin(long double Low, long double High) const {
    if (!(Low < FValue && FValue < High))
        return 0;
    return static_cast<std::int32_t>(FUseRounding ? Round(FValue) : Trunc(FValue));
}

std::int32_t TNumericValue::AsSmallInt() const {
    return WholeWithin(-32768.0L, 32767.0L);
}

std::int32_t TNumericValue::AsLongInt() const {
    return WholeWithin(-2147483647.0L, 2147483647.0L);
}

double TNumericValue::AsReal() const {
    return -1.7e38L < FValue && FValue < 1.7e38L ? static_cast<double>(FValue) : 0.0;
}

double TNumericValue::AsRounded() const {
    // Always rounded, whatever UseRounding; past the signed 64-bit range Round raises.
    return -1.7e308L < FValue && FValue < 1.7e308L ? static_cast<double>(Round(FValue)) : 0.0;
}

} // namespace Numtools

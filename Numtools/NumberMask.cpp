// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include "CodePoints.h"

#include <Numtools/LocaleSettings.h>
#include <Numtools/NumberMask.h>

namespace Numtools {

namespace {

// Keeps a number picture and its decimal count in step. SetMask normalises and stores the text,
// then UpdateDecimals derives the count from it. SetDecimals goes the other way: it builds a new
// text and passes it back through SetMask. The two pictures are made from the stored mask on
// request.
QChar separator() {
    return LocaleSettings().DecimalSeparator;
}

// A rebuilt mask never carries more zeros than an extended value has significant digits.
constexpr int MaxZeros = 18;
// Masks given more decimals than this by SetMask are left as they are by SetDecimals.
constexpr int MaxRebuiltDecimals = 20;

} // namespace

TNumberMask::TNumberMask()
    : FMask(QStringLiteral("0") + separator() + QStringLiteral("00")) {}

quint16 TNumberMask::Decimals() const {
    return static_cast<quint16>(qMax(FDecimals, 0));
}

bool TNumberMask::SetMask(const TMaskString& NewMask) {
    // Compared before normalising: where the separator is a comma, "0.00" given over a stored
    // "0,00" still counts as a change.
    if (NewMask == FMask)
        return false;
    QString text = NewMask.Text();
    // The later searches for the exponent look for the upper-case letter alone.
    if (const qsizetype e = text.indexOf(u'e'); e >= 0)
        text[e] = u'E';
    if (const qsizetype point = text.indexOf(u'.'); point >= 0)
        text[point] = separator();
    FMask = text;
    UpdateDecimals();
    return true;
}

void TNumberMask::UpdateDecimals() {
    const QStringView mask = FMask;
    const qsizetype p = CodePoints::Position(mask, separator());
    if (p == 0) {
        FDecimals = 0;
        return;
    }
    const qsizetype e = CodePoints::Position(mask, u'E');
    // With a point as separator, "0.00E+00" has p = 2 and e = 5, giving 2; "E0.0" gives 1 - 3 - 1
    // = -3, which makes SetDecimals leave the mask alone.
    FDecimals = static_cast<int>(e > 0 ? e - p - 1 : CodePoints::Count(mask) - p);
}

TNumberMask::TChange TNumberMask::SetDecimals(quint16 NewDecimals) {
    if (NewDecimals == FDecimals || FDecimals > MaxRebuiltDecimals || FDecimals < 0)
        return TChange::None;
    FDecimals = NewDecimals;
    const QString& mask = FMask.Text();
    const qsizetype point = mask.indexOf(separator());
    if (point < 0)
        return TChange::Decimals;
    const qsizetype e = mask.indexOf(u'E');
    // Asking for 3 turns "0.00E+00" into "0.000E+00": whatever stood between the separator and the
    // E, or the end without one, is replaced by zeros.
    const QString rebuilt = mask.first(point + 1) +
                            QString(qMin<int>(NewDecimals, MaxZeros), u'0') +
                            (e >= 0 ? mask.sliced(e) : QString());
    return SetMask(rebuilt) ? TChange::Mask : TChange::Decimals;
}

QString TNumberMask::FractionalPicture() const {
    QString picture = FMask.Text();
    if (const qsizetype point = picture.indexOf(separator()); point >= 0)
        picture[point] = u'.';
    return picture;
}

QString TNumberMask::WholePicture() const {
    const QString& mask = FMask.Text();
    const qsizetype point = mask.indexOf(separator());
    return point < 0 ? mask : mask.first(point);
}

} // namespace Numtools

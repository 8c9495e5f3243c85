// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include <Numtools/MaskString.h>
#include <Numtools/RuntimeExport.h>
#include <QString>
#include <QtGlobal>

namespace Numtools {

/// The mask rules that the numeric label and the number list share: a picture kept in
/// locale form (its decimal point written as the locale's decimal separator), the number of
/// decimals derived from it, the mask rebuilt for a requested number of decimals, and the
/// pictures handed to FormatFloat. The separator is read afresh at every use.
class NUMTOOLS_RUNTIME_EXPORT TNumberMask {
public:
    /// What a writer changed: nothing, the decimals alone, or the mask (and its decimals).
    enum class TChange { None, Decimals, Mask };

    /// "0", the separator, "00"; two decimals.
    TNumberMask();

    /// The picture in locale form.
    const TMaskString& Mask() const { return FMask; }
    /// The decimals after the mask's separator; 0 for a mask whose "E" comes first.
    quint16 Decimals() const;

    /// Stores, normalises and derives the decimals; false when the text is the stored mask.
    bool SetMask(const TMaskString& NewMask);
    /// Rebuilds the mask with NewDecimals zeros after its separator.
    TChange SetDecimals(quint16 NewDecimals);

    /// The mask with its separator back as ".": the picture for fractional values.
    QString FractionalPicture() const;
    /// The mask before its separator: the picture for whole values.
    QString WholePicture() const;

private:
    void UpdateDecimals();

    TMaskString FMask;
    /// Negative when the mask's "E" stands before its separator; such a mask is never rebuilt.
    int FDecimals = 2;
};

} // namespace Numtools

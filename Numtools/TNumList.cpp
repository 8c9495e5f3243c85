// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include <Numtools/TNumList.h>
#include <Numtools/WholeValueTexts.h>

namespace Numtools {

TNumList::TNumList(QWidget* AOwner)
    : TCustomListBox(AOwner) {}

template <typename Writer>
void TNumList::ChangeMask(Writer&& Write) {
    const QString oldMask = Mask();
    const quint16 oldDecimals = Decimals();
    Write();
    if (Mask() != oldMask) {
        Invalidate();
        Q_EMIT MaskChanged();
    }
    if (Decimals() != oldDecimals)
        Q_EMIT DecimalsChanged();
}

void TNumList::SetMask(QAnyStringView NewMask) {
    ChangeMask([&] { FMask.SetMask(NewMask.toString()); });
}

void TNumList::SetDecimals(quint16 NewDecimals) {
    ChangeMask([&] { FMask.SetDecimals(NewDecimals); });
}

void TNumList::ShowValues(std::span<const std::uint8_t> values) {
    // The texts come in the text order where the list is sorted.
    SetOrderedItems(WholeValueTexts(FMask, values, Sorted()));
}

} // namespace Numtools

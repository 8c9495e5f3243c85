// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include <Numtools/TNumList.h>
#include <Numtools/WholeValueTexts.h>

namespace Numtools {

TNumList::TNumList(QWidget* AOwner)
    : TCustomListBox(AOwner) {}

void TNumList::SetMask(const QString& NewMask) {
    if (FMask.SetMask(NewMask))
        Invalidate();
}

void TNumList::SetDecimals(quint16 NewDecimals) {
    if (FMask.SetDecimals(NewDecimals) == TNumberMask::TChange::Mask)
        Invalidate();
}

void TNumList::ShowValues(std::span<const std::uint8_t> values) {
    // The texts come in the text order where the list is sorted.
    SetOrderedItems(WholeValueTexts(FMask, values, Sorted()));
}

} // namespace Numtools

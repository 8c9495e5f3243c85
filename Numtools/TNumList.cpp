// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include <Numtools/FormatFloat.h>
#include <Numtools/TNumList.h>
#include <array>
#include <optional>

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
    const QString picture = FMask.WholePicture();
    // A byte has 256 values: each is formatted once, and equal items share their text.
    std::array<std::optional<QString>, 256> texts;
    QStringList items;
    items.reserve(static_cast<qsizetype>(values.size()));
    for (const std::uint8_t v : values) {
        std::optional<QString>& text = texts[v];
        if (!text)
            text = FormatFloat(picture, v);
        items.append(*text);
    }
    SetItems(std::move(items));
}

} // namespace Numtools

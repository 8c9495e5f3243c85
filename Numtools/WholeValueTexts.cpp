// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include <Numtools/FormatFloat.h>
#include <Numtools/TextOrder.h>
#include <Numtools/WholeValueTexts.h>
#include <algorithm>
#include <array>
#include <optional>

namespace Numtools {

QStringList WholeValueTexts(const TNumberMask& Mask, std::span<const std::uint8_t> Values,
                            bool Sorted) {
    const QString picture = Mask.WholePicture();
    // Equal bytes share their text.
    std::array<std::optional<QString>, 256> texts;
    const auto textOf = [&](std::uint8_t v) -> const QString& {
        std::optional<QString>& text = texts[v];
        if (!text)
            text = FormatFloat(picture, v);
        return *text;
    };
    QStringList items;
    items.reserve(static_cast<qsizetype>(Values.size()));
    if (!Sorted) {
        for (const std::uint8_t v : Values)
            items.append(textOf(v));
        return items;
    }
    // Items with equal texts cannot be told apart, so ordering the bytes that occur by their
    // texts and writing each as often as it occurs gives the sorted list.
    std::array<std::size_t, 256> counts{};
    for (const std::uint8_t v : Values)
        ++counts[v];
    std::array<std::uint8_t, 256> order{};
    std::size_t present = 0;
    for (std::size_t v = 0; v < counts.size(); ++v) {
        if (counts[v] != 0) {
            textOf(static_cast<std::uint8_t>(v));
            order[present++] = static_cast<std::uint8_t>(v);
        }
    }
    std::sort(order.begin(), order.begin() + present,
              [&](std::uint8_t a, std::uint8_t b) { return TextLess(*texts[a], *texts[b]); });
    for (std::size_t i = 0; i < present; ++i)
        items.insert(items.size(), static_cast<qsizetype>(counts[order[i]]), *texts[order[i]]);
    return items;
}

} // namespace Numtools

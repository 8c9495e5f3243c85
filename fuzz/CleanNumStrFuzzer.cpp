// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
// CleanNumStr on any text with any set of allowed characters, against a second reading of
// its rule on UTF-32 strings: each character of the text in order is kept when it is allowed,
// a "+" or "-" when an "E" is already kept, an "E" anywhere but first, and nothing else (a
// lone surrogate never); a "-" first or last in the text puts one "-" in front.
#include <Numtools/CleanNumStr.h>
#include <QString>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

using namespace Numtools;

namespace {

// A lone surrogate is a character of its own, marked so that it is never kept.
constexpr char32_t kLone = 0x80000000;

std::u32string characters(const QString& text) {
    std::u32string result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            result += static_cast<char32_t>(QChar::surrogateToUcs4(c, text[i + 1].unicode()));
            ++i;
        } else {
            result += QChar::isSurrogate(c) ? kLone | c : c;
        }
    }
    return result;
}

std::u32string reference(const std::u32string& text, const std::u32string& allowed) {
    std::u32string kept;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        if (c & kLone)
            continue;
        if (allowed.find(c) != std::u32string::npos)
            kept += c;
        else if ((c == U'+' || c == U'-') && kept.find(U'E') != std::u32string::npos)
            kept += c;
        else if (c == U'E' && i > 0)
            kept += c;
    }
    const bool negative = !text.empty() && (text.front() == U'-' || text.back() == U'-');
    return negative ? U'-' + kept : kept;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The first byte gives the number of allowed code units; they and the text follow as raw
    // UTF-16, so lone surrogates and halves of pairs occur.
    if (size == 0)
        return 0;
    const std::size_t allowedUnits = std::min<std::size_t>(data[0] % 16, (size - 1) / 2);
    const auto* units = reinterpret_cast<const char16_t*>(data + 1);
    const std::size_t textUnits = (size - 1) / 2 - allowedUnits;
    QByteArray copy(reinterpret_cast<const char*>(units), (allowedUnits + textUnits) * 2);
    const auto* aligned = reinterpret_cast<const QChar*>(copy.constData());
    const QString allowed(aligned, static_cast<qsizetype>(allowedUnits));
    const QString text(aligned + allowedUnits, static_cast<qsizetype>(textUnits));

    if (characters(CleanNumStr(text, allowed)) != reference(characters(text), characters(allowed)))
        std::abort();
    return 0;
}

// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
// CleanNumStr on any text with any set of allowed characters: the result holds only allowed
// characters, "+", "-" and "E", is at most one character longer than the text, and starts
// with "-" when the text starts or ends with one.
#include <Numtools/CleanNumStr.h>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace Numtools;

namespace {

void check(bool condition) {
    if (!condition)
        std::abort();
}

// Characters one at a time: a surrogate pair whole, a lone surrogate on its own.
QStringList charactersOf(const QString& text) {
    QStringList result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        result.append(text.mid(i, pair ? 2 : 1));
        i += pair ? 1 : 0;
    }
    return result;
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

    const QString result = CleanNumStr(text, allowed);
    const QStringList allowedCharacters = charactersOf(allowed);
    const QStringList kept = charactersOf(result);
    check(kept.size() <= charactersOf(text).size() + 1);
    for (const QString& c : kept)
        check(c == u"+" || c == u"-" || c == u"E" || allowedCharacters.contains(c));
    if (!text.isEmpty() && (text.front() == u'-' || text.back() == u'-'))
        check(result.startsWith(u'-'));
    return 0;
}

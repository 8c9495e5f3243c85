// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
// Formats any 80-bit pattern through any picture in an English and a French setting: no
// crash, a result no longer than the picture allows, the same digits in both settings, the
// same 18 digits from the fast and the exact digit paths, and the same text in a buffer of
// the longest length and in one of the text's length, while a buffer one shorter gets
// nothing and keeps what it held.
#include "ExtendedDecimal.h"

#include <Numtools/FormatFloat.h>
#include <QString>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

using namespace Numtools;

namespace {

constexpr std::size_t kValueBytes = 10;
constexpr qsizetype kLongestPicture = 256;

const FormatSettings english{u'.', u',', QStringLiteral("$")};
const FormatSettings french{u',', QChar(0x202F), QStringLiteral("€")};

// Where the picture has no quoted text and no U+202F, every "." and "," of a result is a
// separator, so the French result is the English one with the separators exchanged.
bool separatorsOnlyFromSettings(const QString& picture) {
    return !picture.contains(u'\'') && !picture.contains(u'"') && !picture.contains(QChar(0x202F));
}

QString inFrench(QString english) {
    for (QChar& c : english) {
        if (c == u'.')
            c = u',';
        else if (c == u',')
            c = QChar(0x202F);
    }
    return english;
}

bool sameInBuffers(const QString& picture, long double value, const FormatSettings& settings,
                   const QString& text) {
    std::vector<char16_t> longest(static_cast<std::size_t>(FormatFloatMaxLength(picture.size())));
    const std::optional<QStringView> inLongest = FormatFloat(longest, picture, value, settings);
    std::vector<char16_t> exact(static_cast<std::size_t>(text.size()));
    const std::optional<QStringView> inExact = FormatFloat(exact, picture, value, settings);
    if (!inLongest || *inLongest != text || !inExact || *inExact != text)
        return false;
    if (text.isEmpty())
        return true;
    std::vector<char16_t> tooShort(exact.size() - 1, u'?');
    return !FormatFloat(tooShort, picture, value, settings) &&
           std::all_of(tooShort.begin(), tooShort.end(), [](char16_t c) { return c == u'?'; });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < kValueBytes)
        return 0;
    long double value = 0;
    std::memcpy(&value, data, kValueBytes);
    const QString picture = QString::fromUtf8(reinterpret_cast<const char*>(data + kValueBytes),
                                              static_cast<qsizetype>(size - kValueBytes))
                                .left(kLongestPicture);

    if (!(ExtendedDecimal::FromValue(value) == ExtendedDecimal::FromValueExact(value)))
        std::abort();
    const QString inEnglish = FormatFloat(picture, value, english);
    const QString inFrenchSetting = FormatFloat(picture, value, french);
    if (inEnglish.size() > FormatFloatMaxLength(picture.size()) ||
        inFrenchSetting.size() > FormatFloatMaxLength(picture.size()))
        std::abort();
    if (!sameInBuffers(picture, value, french, inFrenchSetting))
        std::abort();
    if (separatorsOnlyFromSettings(picture) && inFrench(inEnglish) != inFrenchSetting)
        std::abort();
    return 0;
}

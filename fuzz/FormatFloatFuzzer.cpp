// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
// Formats a value through any picture in an English and a French setting and checks the
// text against a second reading of the picture rules, which takes the value's exact decimal
// expansion from printf; the text is no longer than the picture allows, and it is the same
// in a buffer of the longest length and in one of the text's length, while a buffer one
// shorter gets nothing and keeps what it held.
//
// One input in eight has its picture repeated until it passes the length of the pictures
// that are kept between calls, so that the long pictures' path is fuzzed as much as the
// short one; under AddressSanitizer each call's working memory is measured, and beyond the
// room for the text it stays within a few bytes a picture character.
//
// Most values come from the ranges people format (whole numbers, amounts in cents, short
// decimals and the halves between them, magnitudes from 1e-9 to 1e19 and wider); a few are
// any 80-bit pattern, NaNs, infinities and the encodings no arithmetic makes included.
#include "ReferencePicture.h"

#include <Numtools/FormatFloat.h>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LOTO_MEASURE_MEMORY 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define LOTO_MEASURE_MEMORY 1
#endif
#ifdef LOTO_MEASURE_MEMORY
// The sanitizer runtime's allocation hooks; GCC ships no header that declares them.
extern "C" {
int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, std::size_t),
                                              void (*)(const volatile void*));
std::size_t __sanitizer_get_allocated_size(const volatile void*);
}
#endif

using namespace Numtools;

namespace {

constexpr std::size_t kValueBytes = 11; // how the value is drawn, then ten bytes
// The longest picture checked: the reference reading takes time in proportion.
constexpr qsizetype kLongestPicture = 1 << 14;
// Past the longest picture the formatter keeps between calls.
constexpr qsizetype kLongPicture = 1100;
// The working memory a call may take beyond the room for its text and the text itself.
constexpr std::size_t kBytesPerCharacter = 16;
constexpr std::size_t kFixedBytes = 64 << 10;

const FormatSettings english{u'.', u',', QStringLiteral("$")};
const FormatSettings french{u',', QChar(0x202F), QStringLiteral("€")};

long double powerOfTen(int n) {
    long double p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

// Any 80-bit pattern is drawn when the first byte asks for it and, so that inputs of that
// kind stay a small share of the runs whatever the corpus holds, the rest of the input hashes
// with the first byte's high half to 0 in 16: a mutation of such an input mostly turns it into an
// ordinary value. Patterns of extreme magnitude are slow to format and slower to expand exactly.
std::uint8_t kindOf(const std::uint8_t* data, std::size_t size) {
    std::uint32_t hash = 2166136261u;
    for (std::size_t i = 1; i < size; ++i)
        hash = (hash ^ data[i]) * 16777619u;
    if (data[0] % 16 == 15 && (hash + data[0] / 16) % 16 != 0)
        return data[0] / 16 % 15;
    return data[0] % 16;
}

long double valueOf(const std::uint8_t* data, std::size_t size) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, data + 1, 8);
    const std::uint8_t extra = data[9];
    const long double sign = data[10] & 1 ? -1.0L : 1.0L;
    const int places = extra % 10;
    switch (kindOf(data, size)) {
    case 0:
    case 1:
        return sign * static_cast<long double>(bits % 10000000);
    case 2:
    case 3:
        return sign * static_cast<long double>(bits % 10000000000) / 100;
    case 4:
    case 5:
        return sign * static_cast<long double>(bits % 1000000000) / powerOfTen(places);
    case 6:
    case 7:
        // Halves at the last place: the rounding of ties, and of values a hair beside them.
        return sign * (static_cast<long double>(bits % 1000000) + 0.5L) / powerOfTen(places);
    case 8:
    case 9:
    case 10:
    case 11:
    case 12: // magnitudes from 2^-30 to 2^63
        return sign * std::ldexp(static_cast<long double>(bits | std::uint64_t(1) << 63),
                                 extra % 94 - 30 - 63);
    case 13: // magnitudes from 2^-70 to 2^130, where the formatter's exact arithmetic starts
        return sign * std::ldexp(static_cast<long double>(bits | std::uint64_t(1) << 63),
                                 extra % 201 - 70 - 63);
    case 14: { // powers of ten and their neighbours
        const long double power = powerOfTen(extra % 21);
        const long double toward[] = {0.0L, power * 2, power};
        return sign * std::nextafter(power, toward[bits % 3]);
    }
    default: {
        long double value = 0;
        std::memcpy(&value, data + 1, 10);
        return value;
    }
    }
}

// The hash of the input decides, as kindOf does, so that mutations keep most inputs short.
bool repeated(const std::uint8_t* data, std::size_t size) {
    std::uint32_t hash = 2166136261u;
    for (std::size_t i = 0; i < size; ++i)
        hash = (hash ^ data[i]) * 16777619u;
    return hash % 8 == 0;
}

#ifdef LOTO_MEASURE_MEMORY
// The most bytes held at once, counted from zero, while `measuring` is on.
struct Measure {
    bool measuring = false;
    long long held = 0;
    long long most = 0;
} measure;

void onAllocate(const volatile void*, std::size_t size) {
    if (measure.measuring) {
        measure.held += static_cast<long long>(size);
        measure.most = std::max(measure.most, measure.held);
    }
}

void onFree(const volatile void* pointer) {
    if (measure.measuring)
        measure.held -= static_cast<long long>(__sanitizer_get_allocated_size(pointer));
}

// FormatFloat, checking the most it holds at once: the room for the text, the text after
// it, and a few bytes a picture character.
QString formatMeasured(const QString& picture, long double value, const FormatSettings& settings) {
    static const int installed = __sanitizer_install_malloc_and_free_hooks(onAllocate, onFree);
    (void)installed;
    measure = {true, 0, 0};
    QString text = FormatFloat(picture, value, settings);
    measure.measuring = false;
    const auto room = static_cast<std::size_t>(FormatFloatMaxLength(picture.size())) * 2;
    const std::size_t allowed = room + static_cast<std::size_t>(text.size()) * 2 +
                                kBytesPerCharacter * static_cast<std::size_t>(picture.size()) +
                                kFixedBytes;
    if (static_cast<std::size_t>(measure.most) > allowed) {
        std::fprintf(stderr, "picture of %lld characters: %lld bytes held, %zu allowed\n",
                     static_cast<long long>(picture.size()), measure.most, allowed);
        std::abort();
    }
    return text;
}
#else
QString formatMeasured(const QString& picture, long double value, const FormatSettings& settings) {
    return FormatFloat(picture, value, settings);
}
#endif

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

// Printable ASCII as it is, every other code unit as \uXXXX.
QByteArray escaped(const QString& text) {
    QByteArray out;
    for (const QChar c : text) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7F && c != u'\\')
            out += static_cast<char>(c.unicode());
        else
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QChar(u'0')).toLatin1();
    }
    return out;
}

void checkAgainstReference(const QString& picture, long double value,
                           const FormatSettings& settings) {
    const QString text = formatMeasured(picture, value, settings);
    const QString expected = ReferencePicture::format(
        picture, value, {settings.DecimalSeparator, settings.ThousandSeparator});
    if (text == expected && text.size() <= FormatFloatMaxLength(picture.size()))
        return;
    std::fprintf(stderr, "picture \"%s\", value %.21Lg: \"%s\", expected \"%s\"\n",
                 escaped(picture).constData(), value, escaped(text).constData(),
                 escaped(expected).constData());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < kValueBytes)
        return 0;
    const long double value = valueOf(data, size);
    QString picture = QString::fromUtf8(reinterpret_cast<const char*>(data + kValueBytes),
                                        static_cast<qsizetype>(size - kValueBytes))
                          .left(kLongestPicture);
    if (!picture.isEmpty() && picture.size() < kLongPicture && repeated(data, size))
        picture = picture.repeated(kLongPicture / picture.size() + 1);
    checkAgainstReference(picture, value, english);
    checkAgainstReference(picture, value, french);
    if (!sameInBuffers(picture, value, french, FormatFloat(picture, value, french)))
        std::abort();
    return 0;
}

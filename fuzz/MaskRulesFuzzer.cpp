// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
// Runs SetMask, SetDecimals and separator changes in any order on a mask and checks the
// mask after every step against a second reading of the rules on UTF-32 strings: the same
// mask, decimals, report of what changed and pictures, and never more than 25 characters.
#include <Numtools/LocaleSettings.h>
#include <Numtools/NumberMask.h>
#include <QString>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

using namespace Numtools;

namespace {

using TChange = TNumberMask::TChange;

// Characters one at a time; a lone surrogate stays a character of its own.
std::u32string characters(const QString& text) {
    std::u32string result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // A pair becomes one character, D83D DE00 giving U+1F600, so the cut at 25 in setMask
        // cannot split it.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            result += static_cast<char32_t>(QChar::surrogateToUcs4(c, text[i + 1].unicode()));
            ++i;
        } else {
            result += c;
        }
    }
    return result;
}

struct Reference {
    std::u32string mask;
    // Assumed for the starting mask, which is copied in without a call to derive.
    int decimals = 2;

    static char32_t separator() { return LocaleSettings().DecimalSeparator.unicode(); }

    // Counts whatever stands between the first separator and the first E, or the end: 0.00E+00
    // gives 4 - 1 - 1 = 2. An E before the separator, or E as the separator, gives a negative
    // count, which is kept because setDecimals must refuse it.
    void derive() {
        const auto p = mask.find(separator());
        const auto e = mask.find(U'E');
        if (p == std::u32string::npos)
            decimals = 0;
        else if (e != std::u32string::npos)
            decimals = static_cast<int>(e) - static_cast<int>(p) - 1;
        else
            decimals = static_cast<int>(mask.size() - p - 1);
    }

    TChange setMask(std::u32string text) {
        text = text.substr(0, 25);
        // Compared before the replacements below, so a text that only they make equal to the mask
        // still counts as a change. An equal text leaves decimals alone, even after a change of
        // separator.
        if (text == mask)
            return TChange::None;
        mask = text;
        // Must come before the point is replaced: with e as separator, the e put in for the point
        // has to stay lower case for derive to find it.
        if (const auto e = mask.find(U'e'); e != std::u32string::npos)
            mask[e] = U'E';
        if (const auto point = mask.find(U'.'); point != std::u32string::npos)
            mask[point] = separator();
        derive();
        return TChange::Mask;
    }

    TChange setDecimals(quint16 requested) {
        // A count above 20 or below 0 blocks this call until setMask takes a different text.
        if (requested == decimals || decimals > 20 || decimals < 0)
            return TChange::None;
        // Stays as requested when there is no separator or the rebuilt text is unchanged: 19 asked
        // of a mask with 18 zeros leaves 19. Otherwise derive overwrites it.
        decimals = requested;
        const auto p = mask.find(separator());
        if (p == std::u32string::npos)
            return TChange::Decimals;
        const auto e = mask.find(U'E');
        // For 18 or more decimals, a separator at index 9 gives 10 + 18 = 28 characters; setMask
        // cuts them to 25, so 15 decimals remain.
        const std::u32string rebuilt = mask.substr(0, p + 1) +
                                       std::u32string(std::min<int>(requested, 18), U'0') +
                                       (e == std::u32string::npos ? U"" : mask.substr(e));
        return setMask(rebuilt) == TChange::Mask ? TChange::Mask : TChange::Decimals;
    }

    std::u32string fractional() const {
        std::u32string picture = mask;
        if (const auto p = picture.find(separator()); p != std::u32string::npos)
            picture[p] = U'.';
        return picture;
    }

    std::u32string whole() const { return mask.substr(0, mask.find(separator())); }
};

// Reads the fuzzer's input a byte at a time; past its end every read gives 0.
struct Input {
    const std::uint8_t* data;
    std::size_t size;

    bool more() const { return size > 0; }
    std::uint8_t byte() {
        if (size == 0)
            return 0;
        --size;
        return *data++;
    }
};

// Mostly the characters the rules look at, sometimes any UTF-16 code unit.
QString text(Input& in) {
    static const char16_t alphabet[] = u"0#.,eE+-;' x\u00B7()";
    const int length = in.byte() % 40;
    QString result;
    for (int i = 0; i < length; ++i) {
        const std::uint8_t b = in.byte();
        // The 240 values share out evenly over the 15 characters; the terminating zero is left
        // out.
        if (b < 0xF0) {
            result += QChar(alphabet[b % (std::size(alphabet) - 1)]);
        } else {
            const auto high = static_cast<char16_t>(in.byte() << 8);
            result += QChar(static_cast<char16_t>(high | in.byte()));
        }
    }
    return result;
}

void check(bool condition) {
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const char16_t separators[] = {u'.', u',', u'E', u'e', u'\u00B7'};
    // Put back at the end, so that one input's separator does not carry over into the next.
    const FormatSettings saved = LocaleSettings();
    Input in{data, size};
    SetLocaleSettings({separators[in.byte() % std::size(separators)], u'\u202F'});

    TNumberMask mask;
    Reference reference{characters(mask.Mask().Text())};
    while (in.more()) {
        switch (in.byte() % 3) {
        case 0: {
            const QString newMask = text(in);
            check(mask.SetMask(newMask) ==
                  (reference.setMask(characters(newMask)) == TChange::Mask));
            break;
        }
        case 1: {
            const std::uint8_t b = in.byte();
            const auto requested =
                static_cast<quint16>(b < 0xC0 ? b % 30 : (in.byte() << 8) | in.byte());
            check(mask.SetDecimals(requested) == reference.setDecimals(requested));
            break;
        }
        case 2:
            // The reference keeps its text and decimals; only later searches use the new
            // separator.
            SetLocaleSettings({separators[in.byte() % std::size(separators)], u'\u202F'});
            break;
        }
        const std::u32string stored = characters(mask.Mask().Text());
        check(stored.size() <= 25);
        check(stored == reference.mask);
        // The reference may hold a negative count where the mask must report 0.
        check(mask.Decimals() == std::max(reference.decimals, 0));
        check(characters(mask.FractionalPicture()) == reference.fractional());
        check(characters(mask.WholePicture()) == reference.whole());
    }
    SetLocaleSettings(saved);
    return 0;
}

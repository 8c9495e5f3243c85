// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include "cli/CountText.h"

#include <QString>
#include <limits>

namespace {

// Reads a typed count into a 64-bit integer using integer arithmetic only, so nothing is rounded.
// ReadCount hands "0x" text to Hexadecimal; otherwise ReadDigits gathers the digits before and
// after the point into one string, and the exponent less the fraction's length says how many zeros
// to drop or append. For 2.5e6 that is "25" with a shift of 6 - 1 = 5, giving 2500000.
bool IsDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Appends the digits from `at` on, with single "_" between digits, to `digits`; false when
// an "_" stands elsewhere.
bool ReadDigits(QStringView text, qsizetype& at, QString& digits, qsizetype& count) {
    count = 0;
    while (at < text.size()) {
        if (IsDigit(text[at])) {
            digits += text[at++];
            ++count;
        } else if (text[at] == u'_' && count > 0 && at + 1 < text.size() && IsDigit(text[at + 1])) {
            ++at;
        } else {
            break;
        }
    }
    // The loop stops at an "_" that lacks a digit on either side within this run, so "_1", "1__0",
    // "1_" and "1._5" all fail here.
    return at == text.size() || text[at] != u'_';
}

CountText Hexadecimal(QStringView digits, std::uint64_t max) {
    if (digits.isEmpty())
        return {0, CountText::Fault::NotANumber};
    std::uint64_t value = 0;
    for (const QChar c : digits) {
        const int digit = IsDigit(c)               ? c.unicode() - u'0'
                          : c >= u'a' && c <= u'f' ? c.unicode() - u'a' + 10
                          : c >= u'A' && c <= u'F' ? c.unicode() - u'A' + 10
                                                   : -1;
        if (digit < 0)
            return {0, CountText::Fault::NotANumber};
        // The shift would push out a set bit among the top four; leading zeros pass however many
        // there are.
        if (value > (std::numeric_limits<std::uint64_t>::max() >> 4))
            return {0, CountText::Fault::TooLarge};
        value = value << 4 | static_cast<unsigned>(digit);
    }
    if (value > max)
        return {0, CountText::Fault::TooLarge};
    return {value, CountText::Fault::None};
}

} // namespace

CountText ReadCount(QStringView text, std::uint64_t max) {
    if (text.startsWith(u"0x", Qt::CaseInsensitive))
        return Hexadecimal(text.sliced(2), max);

    // The value is digits * 10^(exponent - fraction digits).
    QString digits;
    qsizetype at = 0, whole = 0, fraction = 0;
    if (!ReadDigits(text, at, digits, whole))
        return {0, CountText::Fault::NotANumber};
    if (at < text.size() && text[at] == u'.') {
        ++at;
        if (!ReadDigits(text, at, digits, fraction))
            return {0, CountText::Fault::NotANumber};
    }
    // Either side of the point may be empty, as in "5." or ".5e1", but not both.
    if (whole + fraction == 0)
        return {0, CountText::Fault::NotANumber};
    // Exponents past this give no whole number below 2^64 but 0.
    constexpr qsizetype ExponentLimit = 100'000;
    qsizetype exponent = 0;
    if (at < text.size() && (text[at] == u'e' || text[at] == u'E')) {
        ++at;
        const bool negative = at < text.size() && text[at] == u'-';
        if (at < text.size() && (text[at] == u'-' || text[at] == u'+'))
            ++at;
        if (at == text.size())
            return {0, CountText::Fault::NotANumber};
        // Clamping at each digit keeps a long exponent from overflowing.
        for (; at < text.size() && IsDigit(text[at]); ++at)
            exponent = std::min(ExponentLimit, exponent * 10 + (text[at].unicode() - u'0'));
        if (negative)
            exponent = -exponent;
    }
    // Also refuses an exponent without digits before other text, such as "1ex".
    if (at != text.size())
        return {0, CountText::Fault::NotANumber};

    // Without its leading zeros, a zero of any form becomes the empty string, which skips the
    // scaling below whatever the exponent.
    while (!digits.isEmpty() && digits.front() == u'0')
        digits.remove(0, 1);
    qsizetype shift = exponent - fraction;
    // Digits below the units must all be 0.
    for (; shift < 0 && !digits.isEmpty(); ++shift) {
        // 1.50e1 has digits "150" and shift -1, so one 0 is dropped and 15 remains; 1.5 stops at
        // its 5.
        if (digits.back() != u'0')
            return {0, CountText::Fault::NotWhole};
        digits.chop(1);
    }
    if (digits.isEmpty())
        return {0, CountText::Fault::None};
    std::uint64_t value = 0;
    constexpr std::uint64_t Top = std::numeric_limits<std::uint64_t>::max();
    const auto times10Plus = [&](unsigned digit) {
        // Tested before multiplying, since a wrapped product could look valid.
        if (value > (Top - digit) / 10)
            return false;
        value = value * 10 + digit;
        return true;
    };
    for (const QChar c : digits) {
        if (!times10Plus(c.unicode() - u'0'))
            return {0, CountText::Fault::TooLarge};
    }
    // The value is at least 1 here, so at most 20 rounds pass before it overflows, even with the
    // largest exponent.
    for (; shift > 0; --shift) {
        if (!times10Plus(0))
            return {0, CountText::Fault::TooLarge};
    }
    if (value > max)
        return {0, CountText::Fault::TooLarge};
    return {value, CountText::Fault::None};
}

// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

// A second reading of the integer grammar, on digit strings instead of an accumulated
// value, to check StrToInt against: leading spaces, then a sign and decimal digits within
// the 32-bit range, or a hexadecimal prefix and at most eight significant digits.
namespace ReferenceStrToInt {

inline bool isDecimal(QChar c) {
    return c >= u'0' && c <= u'9';
}

inline bool isHex(QChar c) {
    return isDecimal(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

template <typename Pred>
bool allOf(QStringView digits, Pred pred) {
    for (const QChar c : digits) {
        if (!pred(c))
            return false;
    }
    return !digits.isEmpty();
}

inline QStringView withoutLeadingZeros(QStringView digits) {
    while (digits.size() > 1 && digits.front() == u'0')
        digits = digits.mid(1);
    return digits;
}

// Compares two digit strings without leading zeros as numbers.
inline bool notAbove(QStringView digits, QStringView limit) {
    return digits.size() < limit.size() || (digits.size() == limit.size() && digits <= limit);
}

inline std::optional<std::int32_t> Read(QStringView text) {
    qsizetype start = 0;
    while (start < text.size() && text[start] == u' ')
        ++start;
    const QStringView rest = text.mid(start);

    for (const QStringView prefix : {u"0x", u"0X", u"$", u"x", u"X"}) {
        if (!rest.startsWith(prefix))
            continue;
        const QStringView digits = rest.mid(prefix.size());
        if (!allOf(digits, isHex))
            return std::nullopt;
        const QStringView significant = withoutLeadingZeros(digits);
        if (significant.size() > 8)
            return std::nullopt;
        return static_cast<std::int32_t>(significant.toString().toUInt(nullptr, 16));
    }

    const bool negative = rest.startsWith(u'-');
    const QStringView digits = (negative || rest.startsWith(u'+')) ? rest.mid(1) : rest;
    if (!allOf(digits, isDecimal))
        return std::nullopt;
    const QStringView significant = withoutLeadingZeros(digits);
    if (!notAbove(significant, negative ? u"2147483648" : u"2147483647"))
        return std::nullopt;
    const long long magnitude = significant.toString().toLongLong();
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

inline QString ErrorMessage(QStringView text) {
    return QStringLiteral("'") + text.toString() +
           QStringLiteral("' n'est pas une valeur entière correcte");
}

} // namespace ReferenceStrToInt

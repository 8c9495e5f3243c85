// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include <Numtools/Exception.h>
#include <Numtools/StrToInt.h>
#include <QCoreApplication>
#include <QString>

namespace Numtools {

namespace {

// Reads a text as a 32-bit integer in one pass over its UTF-16 units. TryStrToInt skips leading
// spaces, then takes either the hexadecimal or the decimal branch, with hexDigitValue giving -1
// for a unit that is no digit. StrToInt wraps it and turns nullopt into EConvertError, so both
// accept the same texts.
int hexDigitValue(char16_t c) {
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

} // namespace

std::optional<std::int32_t> TryStrToInt(QStringView text) noexcept {
    const char16_t* p = text.utf16();
    const char16_t* const end = p + text.size();
    while (p != end && *p == u' ')
        ++p;
    if (p == end)
        return std::nullopt;

    const bool zeroX = *p == u'0' && end - p >= 2 && (p[1] == u'x' || p[1] == u'X');
    if (zeroX || *p == u'$' || *p == u'x' || *p == u'X') {
        p += zeroX ? 2 : 1;
        if (p == end)
            return std::nullopt;
        std::uint32_t value = 0;
        for (; p != end; ++p) {
            const int digit = hexDigitValue(*p);
            // Above 0x0FFFFFFF the next shift would push set bits out of the top; leading zeros
            // keep value at 0 and so cost nothing.
            if (digit < 0 || value > 0x0FFFFFFFu)
                return std::nullopt;
            value = value << 4 | static_cast<std::uint32_t>(digit);
        }
        return static_cast<std::int32_t>(value);
    }

    const bool negative = *p == u'-';
    if (negative || *p == u'+')
        ++p;
    if (p == end)
        return std::nullopt;
    const std::uint32_t limit = negative ? 2147483648u : 2147483647u;
    std::uint32_t value = 0;
    for (; p != end; ++p) {
        const char16_t c = *p;
        if (c < u'0' || c > u'9')
            return std::nullopt;
        const auto digit = static_cast<std::uint32_t>(c - u'0');
        // Tested before multiplying, so value never passes limit: after 214748364 a positive
        // number takes the digit 7, as (2147483647 - 7) / 10 is 214748364, but not 8.
        if (value > (limit - digit) / 10)
            return std::nullopt;
        value = value * 10 + digit;
    }
    // Negating while unsigned turns 2147483648 into -2147483648 without signed overflow.
    return negative ? static_cast<std::int32_t>(0u - value) : static_cast<std::int32_t>(value);
}

std::int32_t StrToInt(QStringView text) {
    if (const std::optional<std::int32_t> value = TryStrToInt(text))
        return *value;
    throw EConvertError(
        QCoreApplication::translate("Numtools", "'%1' n'est pas une valeur entière correcte"),
        text.toString());
}

} // namespace Numtools

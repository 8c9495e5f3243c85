// Checks StrToInt against a second reading of the same grammar that works on digit strings
// instead of accumulating a value: the same result or the same error for every text.
#include "Exception.h"
#include "StrToInt.h"

#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace {

bool isDecimal(QChar c) {
    return c >= u'0' && c <= u'9';
}

bool isHex(QChar c) {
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

QStringView withoutLeadingZeros(QStringView digits) {
    while (digits.size() > 1 && digits.front() == u'0')
        digits = digits.mid(1);
    return digits;
}

// Compares two digit strings without leading zeros as numbers.
bool notAbove(QStringView digits, QStringView limit) {
    return digits.size() < limit.size() || (digits.size() == limit.size() && digits <= limit);
}

std::optional<std::int32_t> reference(QStringView text) {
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The first byte chooses how the rest becomes text: UTF-8 (invalid sequences become
    // replacement characters), or raw UTF-16 code units, lone surrogates included.
    if (size == 0)
        return 0;
    const bool rawUtf16 = data[0] & 1;
    const auto* bytes = reinterpret_cast<const char*>(data + 1);
    const auto length = static_cast<qsizetype>(size - 1);
    const QString text =
        rawUtf16 ? QString(reinterpret_cast<const QChar*>(QByteArray(bytes, length).constData()),
                           length / 2)
                 : QString::fromUtf8(bytes, length);

    const std::optional<std::int32_t> expected = reference(text);
    try {
        const std::int32_t value = StrToInt(text);
        if (!expected || *expected != value)
            std::abort();
    } catch (const EConvertError& error) {
        if (expected)
            std::abort();
        if (error.Message() !=
            QStringLiteral("'") + text + QStringLiteral("' n'est pas une valeur entière correcte"))
            std::abort();
    }
    return 0;
}

#include "FormatFloat.h"

#include "ExtendedDecimal.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

constexpr int kSignificantDigits = 18;
constexpr int kGeneralDigits = 15;
constexpr int kMaxExponentDigits = 4;

// Decimal digits (0..9, no trailing zero) with the power of ten of the first; no digits
// for zero.
struct Digits {
    std::array<std::int8_t, kSignificantDigits> digit{};
    int count = 0;
    int exponent = 0;

    int at(int power) const {
        const int index = exponent - power;
        return index >= 0 && index < count ? digit[static_cast<std::size_t>(index)] : 0;
    }
};

// Nine digits of `part` into digit[first..first+8], two at a time.
void putNineDigits(Digits& digits, std::size_t first, std::uint32_t part) {
    digits.digit[first] = static_cast<std::int8_t>(part / 100'000'000);
    part %= 100'000'000;
    for (std::size_t pair = 4; pair > 0; --pair) {
        const std::uint32_t two = part % 100;
        part /= 100;
        digits.digit[first + 2 * pair - 1] = static_cast<std::int8_t>(two / 10);
        digits.digit[first + 2 * pair] = static_cast<std::int8_t>(two % 10);
    }
}

Digits digitsOf(const ExtendedDecimal& decimal) {
    Digits digits;
    if (decimal.digits == 0)
        return digits;
    constexpr std::uint64_t kBillion = 1'000'000'000;
    putNineDigits(digits, 0, static_cast<std::uint32_t>(decimal.digits / kBillion));
    putNineDigits(digits, 9, static_cast<std::uint32_t>(decimal.digits % kBillion));
    digits.count = kSignificantDigits;
    while (digits.digit[static_cast<std::size_t>(digits.count - 1)] == 0)
        --digits.count;
    digits.exponent = decimal.exponent;
    return digits;
}

// Keeps the first `kept` digits (none when zero or negative), rounding halves away from zero.
Digits roundedTo(Digits digits, int kept) {
    if (kept >= digits.count)
        return digits;
    if (kept < 0)
        return {};
    const bool up = digits.digit[static_cast<std::size_t>(kept)] >= 5;
    digits.count = kept;
    if (up) {
        int last = kept - 1;
        while (last >= 0 && digits.digit[static_cast<std::size_t>(last)] == 9)
            --last;
        if (last < 0) {
            digits.digit[0] = 1;
            digits.count = 1;
            ++digits.exponent;
        } else {
            ++digits.digit[static_cast<std::size_t>(last)];
            digits.count = last + 1;
        }
    }
    while (digits.count > 0 && digits.digit[static_cast<std::size_t>(digits.count - 1)] == 0)
        --digits.count;
    return digits;
}

// Writes into a buffer sized beforehand: each picture character writes at most two
// characters, except the first digit place (digits without a place of their own and their
// separators), the exponent and the minus, which the margin covers.
class Output {
public:
    explicit Output(qsizetype pictureLength)
        : text_(2 * pictureLength + kMargin, Qt::Uninitialized)
        , cursor_(text_.data()) {}

    void put(QChar c) { *cursor_++ = c; }
    void put(QStringView text) {
        std::copy(text.begin(), text.end(), cursor_);
        cursor_ += text.size();
    }
    void putDigit(int digit) { put(QChar(u'0' + digit)); }

    QString take() && {
        text_.truncate(cursor_ - text_.data());
        return std::move(text_);
    }

private:
    static constexpr qsizetype kMargin = 64;
    QString text_;
    QChar* cursor_;
};

// The general form: up to 15 significant digits without trailing zeros, in fixed notation
// from 0.00001 to below 1E15, otherwise as a mantissa and a power of ten.
void writeGeneral(Output& out, const Digits& value, bool negative, QChar point) {
    const Digits digits = roundedTo(value, kGeneralDigits);
    if (digits.count == 0) {
        out.put(u'0');
        return;
    }
    if (negative)
        out.put(u'-');
    const int x = digits.exponent;
    if (x >= -5 && x < kGeneralDigits) {
        const int last = std::min(0, x - digits.count + 1);
        for (int power = std::max(x, 0); power >= last; --power) {
            if (power == -1)
                out.put(point);
            out.putDigit(digits.at(power));
        }
        return;
    }
    out.putDigit(digits.digit[0]);
    if (digits.count > 1)
        out.put(point);
    for (int i = 1; i < digits.count; ++i)
        out.putDigit(digits.digit[static_cast<std::size_t>(i)]);
    out.put(u'E');
    if (x < 0)
        out.put(u'-');
    const int magnitude = x < 0 ? -x : x;
    std::array<char16_t, 6> exponent{};
    int length = 0;
    for (int rest = magnitude; rest > 0 || length == 0; rest /= 10)
        exponent[static_cast<std::size_t>(length++)] = static_cast<char16_t>(u'0' + rest % 10);
    while (length > 0)
        out.put(QChar(exponent[static_cast<std::size_t>(--length)]));
}

// Up to three sections, split at ";" outside quotes; text after a third ";" is ignored.
struct Sections {
    std::array<QStringView, 3> section;
};

bool isQuote(QChar c) {
    return c == u'\'' || c == u'"';
}

// The index just past the quoted text that starts at `open` (the end for a quote left open).
qsizetype pastQuote(QStringView text, qsizetype open) {
    const qsizetype close = text.indexOf(text[open], open + 1);
    return close < 0 ? text.size() : close + 1;
}

Sections split(QStringView picture) {
    Sections sections;
    std::size_t current = 0;
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < picture.size()) {
        if (isQuote(picture[i])) {
            i = pastQuote(picture, i);
        } else if (picture[i] == u';') {
            sections.section[current] = picture.sliced(start, i - start);
            start = ++i;
            if (++current == sections.section.size())
                return sections;
        } else {
            ++i;
        }
    }
    sections.section[current] = picture.sliced(start);
    return sections;
}

enum class TokenKind { DigitPlace, Point, Grouping, Exponent, Text };

struct Token {
    TokenKind kind = TokenKind::Text;
    bool zero = false;      // a "0" digit place
    QStringView text;       // the literal text; the letter and sign of the exponent
    int exponentDigits = 0; // the least number of exponent digits
};

// Calls visit with each piece of the section in order. Only the first "." is the point and
// only the first E+, E-, e+ or e- the exponent; the rest are ignored or text.
template <typename Visit>
void lex(QStringView section, Visit&& visit) {
    bool pointSeen = false;
    bool exponentSeen = false;
    qsizetype i = 0;
    while (i < section.size()) {
        const QChar c = section[i];
        Token token;
        if (c == u'0' || c == u'#') {
            token.kind = TokenKind::DigitPlace;
            token.zero = c == u'0';
            ++i;
        } else if (c == u'.') {
            ++i;
            if (pointSeen)
                continue;
            pointSeen = true;
            token.kind = TokenKind::Point;
        } else if (c == u',') {
            token.kind = TokenKind::Grouping;
            ++i;
        } else if (isQuote(c)) {
            const qsizetype close = section.indexOf(c, i + 1);
            const qsizetype textEnd = close < 0 ? section.size() : close;
            token.text = section.sliced(i + 1, textEnd - i - 1);
            i = close < 0 ? section.size() : close + 1;
        } else if ((c == u'E' || c == u'e') && !exponentSeen && i + 1 < section.size() &&
                   (section[i + 1] == u'+' || section[i + 1] == u'-')) {
            exponentSeen = true;
            token.kind = TokenKind::Exponent;
            token.text = section.sliced(i, 2);
            i += 2;
            while (i < section.size() && section[i] == u'0') {
                token.exponentDigits = std::min(token.exponentDigits + 1, kMaxExponentDigits);
                ++i;
            }
        } else {
            token.text = section.sliced(i, 1);
            ++i;
        }
        visit(token);
    }
}

// What the section asks for.
struct Layout {
    int integerPlaces = 0;
    int forcedInteger = 0; // from the leftmost "0" before the point up to the point
    int decimalPlaces = 0;
    int forcedDecimals = 0; // from the point up to the rightmost "0" after it
    bool grouping = false;
    bool scientific = false;
};

Layout layoutOf(QStringView section) {
    Layout layout;
    bool afterPoint = false;
    int firstZero = -1;
    lex(section, [&](const Token& token) {
        switch (token.kind) {
        case TokenKind::DigitPlace:
            if (afterPoint) {
                ++layout.decimalPlaces;
                if (token.zero)
                    layout.forcedDecimals = layout.decimalPlaces;
            } else {
                if (token.zero && firstZero < 0)
                    firstZero = layout.integerPlaces;
                ++layout.integerPlaces;
            }
            break;
        case TokenKind::Point:
            afterPoint = true;
            break;
        case TokenKind::Grouping:
            layout.grouping = true;
            break;
        case TokenKind::Exponent:
            layout.scientific = true;
            break;
        case TokenKind::Text:
            break;
        }
    });
    if (firstZero >= 0)
        layout.forcedInteger = layout.integerPlaces - firstZero;
    return layout;
}

// The digits a section's places write: the integer digits (leading zeros for forced places
// included) and the decimals, of the value or of a scientific mantissa.
struct Placement {
    Digits digits;
    int integerDigits = 0;
    int decimalDigits = 0;
    int exponent = 0;
};

int writtenDecimals(const Layout& layout, const Digits& digits) {
    const int ownDecimals = digits.count == 0 ? 0 : digits.count - 1 - digits.exponent;
    return std::max(layout.forcedDecimals, std::clamp(ownDecimals, 0, layout.decimalPlaces));
}

Placement fixedPlacement(const Layout& layout, const Digits& value) {
    Placement placement;
    placement.digits = roundedTo(value, value.exponent + 1 + layout.decimalPlaces);
    const Digits& digits = placement.digits;
    const int ownInteger = digits.count > 0 && digits.exponent >= 0 ? digits.exponent + 1 : 0;
    placement.integerDigits = std::max(ownInteger, layout.forcedInteger);
    placement.decimalDigits = writtenDecimals(layout, digits);
    return placement;
}

Placement scientificPlacement(const Layout& layout, const Digits& value) {
    Placement placement;
    // A mantissa without places writes nothing, but its rounding still shows in the
    // exponent: 0.6E3 rounds up to 0.1E4, while 0.4E3, which would round to nothing, keeps
    // its exponent.
    Digits digits = roundedTo(value, layout.integerPlaces + layout.decimalPlaces);
    if (digits.count == 0)
        digits = value;
    if (digits.count == 0) {
        placement.integerDigits = layout.forcedInteger;
        placement.decimalDigits = layout.forcedDecimals;
        if (placement.integerDigits == 0 && placement.decimalDigits == 0)
            placement.integerDigits = 1;
        return placement;
    }
    placement.exponent = digits.exponent + 1 - layout.integerPlaces;
    digits.exponent = layout.integerPlaces - 1;
    placement.digits = digits;
    placement.integerDigits = layout.integerPlaces;
    placement.decimalDigits = writtenDecimals(layout, digits);
    return placement;
}

void writeExponent(Output& out, const Token& token, int exponent) {
    out.put(token.text[0]);
    if (exponent < 0)
        out.put(u'-');
    else if (token.text[1] == u'+')
        out.put(u'+');
    std::array<char16_t, 8> digits{};
    int length = 0;
    for (int rest = exponent < 0 ? -exponent : exponent; rest > 0 || length == 0; rest /= 10)
        digits[static_cast<std::size_t>(length++)] = static_cast<char16_t>(u'0' + rest % 10);
    for (int pad = length; pad < token.exponentDigits; ++pad)
        out.put(u'0');
    while (length > 0)
        out.put(QChar(digits[static_cast<std::size_t>(--length)]));
}

void writeSection(Output& out, QStringView section, const Layout& layout,
                  const Placement& placement, const FormatSettings& settings) {
    const int width = placement.integerDigits;
    // Integer digit j of the written ones, from the left, and the separator after it.
    auto writeIntegerDigit = [&](int j) {
        out.putDigit(placement.digits.at(width - 1 - j));
        if (layout.grouping && j < width - 1 && (width - 1 - j) % 3 == 0)
            out.put(settings.ThousandSeparator);
    };
    // The digits that have no place of their own go to the first place.
    const int unplaced = width - layout.integerPlaces;
    int integerPlace = 0;
    int decimalPlace = 0;
    bool afterPoint = false;
    lex(section, [&](const Token& token) {
        switch (token.kind) {
        case TokenKind::DigitPlace:
            if (afterPoint) {
                if (decimalPlace < placement.decimalDigits)
                    out.putDigit(placement.digits.at(-1 - decimalPlace));
                ++decimalPlace;
            } else {
                const int last = integerPlace + unplaced;
                for (int j = integerPlace == 0 ? 0 : last; j <= last; ++j) {
                    if (j >= 0)
                        writeIntegerDigit(j);
                }
                ++integerPlace;
            }
            break;
        case TokenKind::Point:
            afterPoint = true;
            if (layout.integerPlaces == 0) {
                for (int j = 0; j < width; ++j)
                    writeIntegerDigit(j);
            }
            if (placement.decimalDigits > 0)
                out.put(settings.DecimalSeparator);
            break;
        case TokenKind::Exponent:
            writeExponent(out, token, placement.exponent);
            break;
        case TokenKind::Text:
            out.put(token.text);
            break;
        case TokenKind::Grouping:
            break;
        }
    });
}

} // namespace

QString FormatFloat(QStringView picture, long double value, const FormatSettings& settings) {
    const ExtendedDecimal decimal = ExtendedDecimal::FromValue(value);
    if (decimal.kind == ExtendedDecimal::Kind::NotANumber)
        return QStringLiteral("NAN");
    if (decimal.kind == ExtendedDecimal::Kind::Infinity)
        return decimal.negative ? QStringLiteral("-INF") : QStringLiteral("INF");

    Output out(picture.size());
    const Sections sections = split(picture);
    const Digits digits = digitsOf(decimal);
    const bool negative = decimal.negative && digits.count > 0;
    const std::size_t chosen = negative && !sections.section[1].isEmpty() ? 1 : 0;
    const QStringView section = sections.section[chosen];
    const Layout layout = layoutOf(section);
    if (section.isEmpty() || (!layout.scientific && digits.exponent >= kSignificantDigits)) {
        if (digits.count > 0) {
            writeGeneral(out, digits, negative, settings.DecimalSeparator);
            return std::move(out).take();
        }
    } else if (const Placement placement = layout.scientific ? scientificPlacement(layout, digits)
                                                             : fixedPlacement(layout, digits);
               placement.digits.count > 0) {
        if (negative && chosen == 0)
            out.put(u'-');
        writeSection(out, section, layout, placement, settings);
        return std::move(out).take();
    }
    // The value shows only zero digits where it would be written.

    const QStringView zeroSection =
        sections.section[2].isEmpty() ? sections.section[0] : sections.section[2];
    if (zeroSection.isEmpty()) {
        out.put(u'0');
    } else {
        const Layout zeroLayout = layoutOf(zeroSection);
        writeSection(out, zeroSection, zeroLayout,
                     zeroLayout.scientific ? scientificPlacement(zeroLayout, Digits{})
                                           : fixedPlacement(zeroLayout, Digits{}),
                     settings);
    }
    return std::move(out).take();
}

QString FormatFloat(QStringView picture, long double value) {
    return FormatFloat(picture, value, LocaleSettings());
}

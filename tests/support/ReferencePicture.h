// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringView>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

// A second reading of the number-picture rules, to check FormatFloat against: plain text
// arithmetic on decimal digit strings, with the value's exact decimal expansion taken from
// the C library's printf. Slow where the formatter is fast, and written apart from it.
namespace ReferencePicture {

// 0.D1D2... x 10^Q with D1 not 0 and no trailing zero; no digits for zero.
struct Decimal {
    std::string digits;
    int q = 0;

    bool isZero() const { return digits.empty(); }

    // The digit of 10^Power, 0 outside the digits.
    char digitOf(int power) const {
        const long index = static_cast<long>(q) - 1 - power;
        return index >= 0 && index < static_cast<long>(digits.size()) ? digits[index] : '0';
    }
};

inline void stripTrailingZeros(Decimal& d) {
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
}

// D rounded to N significant digits, halves away from zero.
inline Decimal roundedTo(Decimal d, long n) {
    if (n < 0)
        return {};
    if (static_cast<std::size_t>(n) >= d.digits.size())
        return d;
    const bool up = d.digits[n] >= '5';
    d.digits.resize(n);
    if (up) {
        long i = n - 1;
        while (i >= 0 && d.digits[i] == '9')
            d.digits[i--] = '0';
        if (i < 0) {
            d.digits.insert(0, 1, '1');
            ++d.q;
        } else {
            ++d.digits[i];
        }
    }
    stripTrailingZeros(d);
    return d;
}

struct Value {
    enum Kind { Number, NotANumber, Infinity };
    Kind kind = Number;
    bool negative = false;
    Decimal magnitude; // the exact value rounded to 18 significant digits
};

// Classified from the 80 bits; the magnitude from printf with as many digits as the exact
// expansion of m x 2^e has: m x 5^-e for e < 0 (m's bits x log10 2 + -e x log10 5 digits),
// the integer m x 2^e otherwise.
inline Value classify(long double v) {
    unsigned char bytes[10];
    std::memcpy(bytes, &v, sizeof bytes);
    std::uint64_t m = 0;
    std::uint16_t signAndExponent = 0;
    std::memcpy(&m, bytes, 8);
    std::memcpy(&signAndExponent, bytes + 8, 2);
    Value value;
    value.negative = signAndExponent >> 15;
    const int field = signAndExponent & 0x7FFF;
    const bool integerBit = m >> 63;
    if (field == 0x7FFF) {
        value.kind = m == std::uint64_t(1) << 63 ? Value::Infinity : Value::NotANumber;
        return value;
    }
    if (field != 0 && !integerBit) {
        value.kind = Value::NotANumber;
        return value;
    }
    if (m == 0)
        return value;
    int e = std::max(field, 1) - 16383 - 63;
    while ((m & 1) == 0) {
        m >>= 1;
        ++e;
    }
    const int bits = 64 - __builtin_clzll(m);
    const int places = e >= 0 ? static_cast<int>((bits + e) * 0.30103) + 3
                              : static_cast<int>(bits * 0.30103 + -e * 0.69898) + 3;
    std::vector<char> text(static_cast<std::size_t>(places) + 32);
    std::snprintf(text.data(), text.size(), "%.*Le", places - 1,
                  std::ldexp(static_cast<long double>(m), e));
    Decimal exact;
    const char* c = text.data();
    for (; *c != 'e'; ++c) {
        if (*c != '.')
            exact.digits += *c;
    }
    exact.q = std::atoi(c + 1) + 1;
    stripTrailingZeros(exact);
    if (exact.digits.size() >= static_cast<std::size_t>(places))
        std::abort(); // printf's digits might not be the exact expansion
    value.magnitude = roundedTo(exact, 18);
    return value;
}

// Up to 15 significant digits, fixed from 0.00001 up to below 1E15, otherwise a mantissa
// and "E" with the exponent.
inline QString generalForm(bool negative, const Decimal& magnitude, QChar point) {
    if (magnitude.isZero())
        return QStringLiteral("0");
    const Decimal r = roundedTo(magnitude, 15);
    const int exponent = r.q - 1;
    QString out = negative ? QStringLiteral("-") : QString();
    const QString digits = QString::fromLatin1(r.digits.data(), r.digits.size());
    if (exponent < 15 && exponent >= -5) {
        if (r.q > 0) {
            out += digits.left(r.q).leftJustified(r.q, u'0');
            if (digits.size() > r.q)
                out += point + digits.mid(r.q);
        } else {
            out += u'0' + QString(point) + QString(-r.q, u'0') + digits;
        }
        return out;
    }
    out += digits.front();
    if (digits.size() > 1)
        out += point + digits.mid(1);
    return out + u'E' + (exponent < 0 ? QStringLiteral("-") : QString()) +
           QString::number(std::abs(exponent));
}

// The sections of a picture: ";" outside quotes ends one; text after a third is ignored.
inline std::vector<QString> sections(QStringView picture) {
    std::vector<QString> out(1);
    QChar quote;
    for (const QChar c : picture) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u';') {
            if (out.size() == 3)
                break;
            out.emplace_back();
            continue;
        }
        out.back() += c;
    }
    return out;
}

struct Token {
    enum Kind { Text, IntegerPlace, DecimalPlace, Point, Exponent };
    Kind kind = Text;
    QString text;    // Text; the letter of Exponent
    QChar sign;      // Exponent
    int minimum = 0; // Exponent: least digits
};

struct Section {
    std::vector<Token> tokens;
    bool grouping = false;
    bool scientific = false;
    bool point = false;
    int integerPlaces = 0;
    int decimalPlaces = 0;
    int leftmostIntegerZero = -1; // among the integer places
    int rightmostDecimalZero = 0; // 1-based among the decimal places, 0 for none
};

inline Section parse(QStringView text) {
    Section s;
    bool point = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\'' || c == u'"') {
            const qsizetype end = text.indexOf(c, i + 1);
            const qsizetype stop = end < 0 ? text.size() : end;
            s.tokens.push_back({Token::Text, text.sliced(i + 1, stop - i - 1).toString(), {}, 0});
            i = stop;
        } else if (c == u'0' || c == u'#') {
            if (!point) {
                if (c == u'0' && s.leftmostIntegerZero < 0)
                    s.leftmostIntegerZero = s.integerPlaces;
                ++s.integerPlaces;
                s.tokens.push_back({Token::IntegerPlace, {}, {}, 0});
            } else {
                ++s.decimalPlaces;
                if (c == u'0')
                    s.rightmostDecimalZero = s.decimalPlaces;
                s.tokens.push_back({Token::DecimalPlace, {}, {}, 0});
            }
        } else if (c == u'.') {
            if (!point)
                s.tokens.push_back({Token::Point, {}, {}, 0});
            point = true;
            s.point = true;
        } else if (c == u',') {
            s.grouping = true;
        } else if ((c == u'E' || c == u'e') && !s.scientific && i + 1 < text.size() &&
                   (text[i + 1] == u'+' || text[i + 1] == u'-')) {
            s.scientific = true;
            Token exponent{Token::Exponent, QString(c), text[i + 1], 0};
            i += 2;
            for (; i < text.size() && text[i] == u'0'; ++i)
                exponent.minimum = std::min(exponent.minimum + 1, 4);
            --i;
            s.tokens.push_back(exponent);
        } else {
            s.tokens.push_back({Token::Text, QString(c), {}, 0});
        }
    }
    return s;
}

struct Separators {
    QChar point;
    QChar thousands;
};

// Writes the section's tokens with Whole as the integer digits and Fraction as the decimals,
// of which the first Written are shown.
inline QString write(const Section& s, const std::string& whole, const std::string& fraction,
                     int written, int exponent, const Separators& separators) {
    QString out;
    const long n = s.integerPlaces;
    const long l = static_cast<long>(whole.size());
    const auto digit = [&](long k) {
        out += QChar(whole[k]);
        const long fromPoint = l - 1 - k;
        if (s.grouping && fromPoint > 0 && fromPoint % 3 == 0)
            out += separators.thousands;
    };
    long place = 0;
    int decimal = 0;
    for (const Token& t : s.tokens) {
        switch (t.kind) {
        case Token::Text:
            out += t.text;
            break;
        case Token::IntegerPlace: {
            const long index = place++;
            if (l >= n) {
                const long first = index == 0 ? 0 : l - n + index;
                const long last = l - n + index;
                for (long k = first; k <= last; ++k)
                    digit(k);
            } else if (index >= n - l) {
                digit(index - (n - l));
            }
            break;
        }
        case Token::DecimalPlace:
            if (++decimal <= written)
                out += QChar(fraction[decimal - 1]);
            break;
        case Token::Point:
            // Without integer places the integer digits stand just before the point; a
            // section without a point or any place writes its text only.
            if (n == 0)
                for (long k = 0; k < l; ++k)
                    digit(k);
            if (written > 0)
                out += separators.point;
            break;
        case Token::Exponent: {
            out += t.text;
            if (exponent < 0)
                out += u'-';
            else if (t.sign == u'+')
                out += u'+';
            out += QString::number(std::abs(exponent)).rightJustified(t.minimum, u'0');
            break;
        }
        }
    }
    return out;
}

// The decimals shown: up to the rightmost "0" always, further ones while they are not zero.
inline int writtenDecimals(const Section& s, const std::string& fraction) {
    int written = s.rightmostDecimalZero;
    for (int k = static_cast<int>(fraction.size()); k > written; --k) {
        if (fraction[k - 1] != '0')
            return k;
    }
    return written;
}

// Whole digits padded to the places from the leftmost "0".
inline std::string padded(const Section& s, std::string whole) {
    const int least = s.leftmostIntegerZero < 0 ? 0 : s.integerPlaces - s.leftmostIntegerZero;
    if (static_cast<int>(whole.size()) < least)
        whole.insert(0, least - whole.size(), '0');
    return whole;
}

inline Decimal roundedToPlaces(const Section& s, const Decimal& magnitude) {
    return roundedTo(magnitude, static_cast<long>(magnitude.q) + s.decimalPlaces);
}

inline QString fixed(const Section& s, const Decimal& magnitude, bool minus,
                     const Separators& separators) {
    const Decimal r = roundedToPlaces(s, magnitude);
    std::string whole;
    for (int power = r.q - 1; power >= 0; --power)
        whole += r.digitOf(power);
    std::string fraction;
    for (int k = 1; k <= s.decimalPlaces; ++k)
        fraction += r.digitOf(-k);
    const QString text =
        write(s, padded(s, whole), fraction, writtenDecimals(s, fraction), 0, separators);
    return minus ? u'-' + text : text;
}

inline QString scientific(const Section& s, const Decimal& magnitude, bool minus,
                          const Separators& separators) {
    QString text;
    if (magnitude.isZero()) {
        std::string whole = padded(s, {});
        const std::string fraction(s.decimalPlaces, '0');
        const int written = s.rightmostDecimalZero;
        // A mantissa that writes nothing writes one "0", where a single digit stands, unless it
        // has neither a place nor a point: then, as in fixed notation, only the text is written.
        const bool mantissa = s.point || s.integerPlaces + s.decimalPlaces > 0;
        if (mantissa && whole.empty() && written == 0)
            whole.push_back('0');
        text = write(s, whole, fraction, written, 0, separators);
    } else {
        const int places = s.integerPlaces + s.decimalPlaces;
        const Decimal r = roundedTo(magnitude, places);
        std::string digits = r.digits;
        digits.resize(std::max<std::size_t>(digits.size(), places), '0');
        const std::string whole = digits.substr(0, s.integerPlaces);
        const std::string fraction = digits.substr(s.integerPlaces, s.decimalPlaces);
        text = write(s, whole, fraction, writtenDecimals(s, fraction), r.q - s.integerPlaces,
                     separators);
    }
    return minus ? u'-' + text : text;
}

inline bool showsZero(const QString& text, const Decimal& magnitude) {
    if (text.isEmpty() || magnitude.isZero())
        return magnitude.isZero();
    const Section s = parse(text);
    if (s.scientific)
        return false;
    return magnitude.q <= 18 && roundedToPlaces(s, magnitude).isZero();
}

// The text FormatFloat must give for Picture and Value.
inline QString format(QStringView picture, long double value, const Separators& separators) {
    const Value v = classify(value);
    if (v.kind == Value::NotANumber)
        return QStringLiteral("NAN");
    if (v.kind == Value::Infinity)
        return v.negative ? QStringLiteral("-INF") : QStringLiteral("INF");
    const std::vector<QString> all = sections(picture);
    const auto given = [&](std::size_t i) {
        return i < all.size() && !all[i].isEmpty();
    };
    const bool negative = v.negative && !v.magnitude.isZero();
    const std::size_t chosen = negative && given(1) ? 1 : 0;
    const bool minus = negative && chosen == 0;
    if (showsZero(all[chosen], v.magnitude)) {
        const QString& zero = given(2) ? all[2] : all[0];
        if (zero.isEmpty())
            return generalForm(false, {}, separators.point);
        const Section s = parse(zero);
        return s.scientific ? scientific(s, {}, false, separators)
                            : fixed(s, {}, false, separators);
    }
    if (all[chosen].isEmpty())
        return generalForm(negative, v.magnitude, separators.point);
    const Section s = parse(all[chosen]);
    if (s.scientific)
        return scientific(s, v.magnitude, minus, separators);
    if (v.magnitude.q > 18)
        return generalForm(v.negative, v.magnitude, separators.point);
    return fixed(s, v.magnitude, minus, separators);
}

} // namespace ReferencePicture

// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include "ExtendedDecimal.h"
#include "LocaleSettingsSnapshot.h"
#include "UInt128.h"

#include <Numtools/Exception.h>
#include <Numtools/FormatFloat.h>
#include <QCoreApplication>
#include <QVarLengthArray>
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <new>
#include <optional>
#include <utility>

namespace Numtools {

namespace {

constexpr int kSignificantDigits = 18;
constexpr int kGeneralDigits = 15;
constexpr int kMaxExponentDigits = 4;
// The longest picture that is read and formatted without an allocation.
constexpr qsizetype kInlinePicture = 32;

constexpr std::array<std::uint64_t, kSignificantDigits + 1> kPowersOfTen = [] {
    std::array<std::uint64_t, kSignificantDigits + 1> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i)
        powers[i] = powers[i - 1] * 10;
    return powers;
}();

// Division of the 18 digits (below 2^60) by 10^k as a multiplication: with
// l = ceil(log2 10^k) and m = ceil(2^(60+l) / 10^k), floor(n / 10^k) is
// floor(n * m / 2^(60+l)) for every n below 2^60 (Granlund and Montgomery), and m fits in
// 64 bits. A hardware division here would cost more than all the rest of the rounding.
struct Reciprocal {
    std::uint64_t multiplier = 0;
    int shift = 0;
};

constexpr int kDividendBits = 60;

constexpr std::array<Reciprocal, kSignificantDigits + 1> kReciprocals = [] {
    std::array<Reciprocal, kSignificantDigits + 1> reciprocals{};
    for (std::size_t k = 0; k < reciprocals.size(); ++k) {
        const std::uint64_t divisor = kPowersOfTen[k];
        int l = 0;
        while ((std::uint64_t{1} << l) < divisor)
            ++l;
        // 2^(60+l) / divisor by long division, a bit at a time: the remainder stays below
        // the divisor, so no step needs more than 64 bits.
        std::uint64_t quotient = 0, remainder = 1;
        for (int bit = 0; bit < kDividendBits + l; ++bit) {
            remainder <<= 1;
            quotient <<= 1;
            if (remainder >= divisor) {
                remainder -= divisor;
                quotient |= 1;
            }
        }
        reciprocals[k].multiplier = quotient + (remainder != 0 ? 1 : 0);
        reciprocals[k].shift = kDividendBits + l;
    }
    return reciprocals;
}();

static_assert(kPowersOfTen[kSignificantDigits] <= std::uint64_t{1} << kDividendBits);

std::uint64_t dividedByPowerOfTen(std::uint64_t n, std::size_t k) {
    return static_cast<std::uint64_t>(multiplied(n, kReciprocals[k].multiplier) >>
                                      kReciprocals[k].shift);
}

// The two digits of each number below 100.
constexpr std::array<std::array<std::int8_t, 2>, 100> kDigitPairs = [] {
    std::array<std::array<std::int8_t, 2>, 100> pairs{};
    for (std::size_t n = 0; n < pairs.size(); ++n)
        pairs[n] = {static_cast<std::int8_t>(n / 10), static_cast<std::int8_t>(n % 10)};
    return pairs;
}();

// Decimal digits (0..9, no trailing zero) with the power of ten of the first; no digits
// for zero.
struct Digits {
    // Zeros beyond `count`, and one more past the last place, so that at() reads without
    // a check.
    std::array<std::int8_t, kSignificantDigits + 1> digit{};
    int count = 0;
    int exponent = 0;

    // Without a branch: which powers hold digits changes with every value.
    int at(int power) const {
        const auto index = static_cast<unsigned>(exponent - power);
        return digit[std::min<std::size_t>(index, kSignificantDigits)];
    }
};

// The first `kept` of the value's 18 digits (none when `kept` is negative), rounded halves
// away from zero, into empty `digits`; they stay empty when none are kept. Filled in place:
// a copy of freshly written digits is slow to read back.
void roundDigits(const ExtendedDecimal& decimal, int kept, Digits& digits) {
    digits.count = 0;
    if (decimal.digits == 0 || kept < 0)
        return;
    std::uint64_t value = decimal.digits;
    int length = kSignificantDigits;
    digits.exponent = decimal.exponent;
    if (kept < kSignificantDigits) {
        const auto k = static_cast<std::size_t>(kSignificantDigits - kept);
        const std::uint64_t whole = dividedByPowerOfTen(value, k);
        const bool up = value - whole * kPowersOfTen[k] >= kPowersOfTen[k] / 2;
        value = whole + (up ? 1 : 0);
        length = kept;
        if (value == kPowersOfTen[static_cast<std::size_t>(kept)]) {
            value = 1; // 99.96 to three digits: 100
            length = 1;
            ++digits.exponent;
        } else if (value == 0) {
            return;
        }
    }
    for (int i = length; i > 1; i -= 2) {
        const auto& two = kDigitPairs[static_cast<std::size_t>(value % 100)];
        value /= 100;
        std::copy(two.begin(), two.end(), digits.digit.begin() + i - 2);
    }
    if (length % 2 == 1)
        digits.digit[0] = static_cast<std::int8_t>(value);
    digits.count = length;
    while (digits.digit[static_cast<std::size_t>(digits.count - 1)] == 0)
        --digits.count;
}

// Writes into a buffer of FormatFloatMaxLength(picture length) without checking: each
// picture character writes at most two characters, except the first digit place (digits
// without a place of their own and their separators), the exponent and the minus, which
// the margin covers.
class Output {
public:
    explicit Output(char16_t* begin)
        : begin_(begin)
        , cursor_(begin) {}

    void put(QChar c) { *cursor_++ = c.unicode(); }
    void put(QStringView text) {
        std::copy(text.utf16(), text.utf16() + text.size(), cursor_);
        cursor_ += text.size();
    }
    void putDigit(int digit) { *cursor_++ = static_cast<char16_t>(u'0' + digit); }
    // Without a branch: where the separators fall changes with every value.
    void putWhen(bool wanted, QChar c) {
        *cursor_ = c.unicode();
        cursor_ += static_cast<int>(wanted);
    }

    // At least `least` digits, more as needed.
    void putNumber(unsigned number, int least) {
        std::array<char16_t, std::numeric_limits<unsigned>::digits10 + 1> digits{};
        int length = 0;
        for (; number > 0 || length == 0; number /= 10)
            digits[static_cast<std::size_t>(length++)] = static_cast<char16_t>(u'0' + number % 10);
        for (; least > length; --least)
            put(u'0');
        while (length > 0)
            *cursor_++ = digits[static_cast<std::size_t>(--length)];
    }
    // The minus when negative, or the plus when asked for, then the magnitude.
    void putSigned(int number, bool plus, int least) {
        if (number < 0)
            put(u'-');
        else if (plus)
            put(u'+');
        putNumber(number < 0 ? 0u - static_cast<unsigned>(number) : static_cast<unsigned>(number),
                  least);
    }

    qsizetype length() const { return cursor_ - begin_; }

private:
    char16_t* begin_;
    char16_t* cursor_;
};

// The general form: up to 15 significant digits without trailing zeros, in fixed notation
// from 0.00001 to below 1E15, otherwise as a mantissa and a power of ten.
void writeGeneral(Output& out, const ExtendedDecimal& decimal, QChar point) {
    Digits digits;
    roundDigits(decimal, kGeneralDigits, digits);
    if (digits.count == 0) {
        out.put(u'0');
        return;
    }
    if (decimal.negative)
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
    out.putSigned(x, false, 1);
}

// Up to three sections, split at ";" outside quotes; text after a third ";" is ignored.
struct Sections {
    std::array<QStringView, 3> section;
};

bool isQuote(QChar c) {
    return c == u'\'' || c == u'"';
}

Sections split(QStringView picture) {
    Sections sections;
    std::size_t current = 0;
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < picture.size()) {
        if (isQuote(picture[i])) {
            const qsizetype close = picture.indexOf(picture[i], i + 1);
            i = close < 0 ? picture.size() : close + 1;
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

enum class TokenKind : std::uint8_t { IntegerPlace, Point, DecimalPlace, Grouping, Exponent, Text };

struct Token {
    TokenKind kind = TokenKind::Text;
    int exponentDigits = 0; // the least number of exponent digits
    QStringView text;       // the literal text, or the letter and sign of the exponent
};

// Calls visit with each piece of the section in order. Only the first "." is the point
// (later ones are ignored) and only the first E+, E-, e+ or e- the exponent (later ones are
// text).
template <typename Visit>
void lex(QStringView section, Visit&& visit) {
    bool afterPoint = false;
    bool exponentSeen = false;
    qsizetype i = 0;
    while (i < section.size()) {
        const QChar c = section[i];
        Token token;
        if (c == u'0' || c == u'#') {
            token.kind = afterPoint ? TokenKind::DecimalPlace : TokenKind::IntegerPlace;
            token.text = section.sliced(i, 1);
            ++i;
        } else if (c == u'.') {
            ++i;
            if (afterPoint)
                continue;
            afterPoint = true;
            token.kind = TokenKind::Point;
        } else if (c == u',') {
            token.kind = TokenKind::Grouping;
            ++i;
        } else if (isQuote(c)) {
            const qsizetype close = section.indexOf(c, i + 1);
            const qsizetype end = close < 0 ? section.size() : close;
            token.text = section.sliced(i + 1, end - i - 1);
            i = close < 0 ? end : end + 1;
        } else if ((c == u'E' || c == u'e') && !exponentSeen && i + 1 < section.size() &&
                   (section[i + 1] == u'+' || section[i + 1] == u'-')) {
            exponentSeen = true;
            token.kind = TokenKind::Exponent;
            token.text = section.sliced(i, 2);
            i += 2;
            for (; i < section.size() && section[i] == u'0'; ++i)
                token.exponentDigits = std::min(token.exponentDigits + 1, kMaxExponentDigits);
        } else {
            token.text = section.sliced(i, 1);
            ++i;
        }
        visit(token);
    }
}

// What a section writes, in order: runs of digit places with nothing written between them
// (a "," writes nothing wherever it stands), the point, the exponent and literal text.
enum class StepKind : std::uint8_t { IntegerPlaces, Point, DecimalPlaces, Exponent, Text };

struct Step {
    StepKind kind = StepKind::Text;
    int first = 0;          // the first place of a run, counted from the left
    int last = 0;           // its last place
    int exponentDigits = 0; // the least number of exponent digits
    QStringView text;       // the literal text, or the letter and sign of the exponent
};

// What a section asks for, read from it once. A short picture keeps its steps; a long one
// is lexed again as it is written, so that its steps take no memory.
struct Layout {
    int integerPlaces = 0;
    int forcedInteger = 0; // from the leftmost "0" before the point up to the point
    int decimalPlaces = 0;
    int forcedDecimals = 0; // from the point up to the rightmost "0" after it
    bool grouping = false;
    bool scientific = false;
    QStringView section;
    bool stepsKept = false;
    QVarLengthArray<Step, kInlinePicture> steps; // no more than the section's characters
};

// Reads the section into `layout` and gives each of its steps to `give`, in order.
template <typename Give>
void readSteps(QStringView section, Layout& layout, Give&& give) {
    layout.section = section;
    int firstZero = -1;
    // The run of places that the next place of the same kind extends.
    std::optional<Step> run;
    auto flush = [&] {
        if (run)
            give(std::as_const(*run));
        run.reset();
    };
    auto addPlace = [&](StepKind kind, int place) {
        if (run && run->kind == kind) {
            run->last = place;
            return;
        }
        flush();
        run = Step{kind, place, place, 0, {}};
    };
    auto add = [&](const Step& step) {
        flush();
        give(step);
    };
    lex(section, [&](const Token& token) {
        switch (token.kind) {
        case TokenKind::IntegerPlace:
            if (token.text[0] == u'0' && firstZero < 0)
                firstZero = layout.integerPlaces;
            addPlace(StepKind::IntegerPlaces, layout.integerPlaces++);
            break;
        case TokenKind::DecimalPlace:
            addPlace(StepKind::DecimalPlaces, layout.decimalPlaces++);
            if (token.text[0] == u'0')
                layout.forcedDecimals = layout.decimalPlaces;
            break;
        case TokenKind::Grouping:
            layout.grouping = true;
            break;
        case TokenKind::Exponent:
            layout.scientific = true;
            add(Step{StepKind::Exponent, 0, 0, token.exponentDigits, token.text});
            break;
        case TokenKind::Point:
            add(Step{StepKind::Point, 0, 0, 0, {}});
            break;
        case TokenKind::Text:
            add(Step{StepKind::Text, 0, 0, 0, token.text});
            break;
        }
    });
    flush();
    if (firstZero >= 0)
        layout.forcedInteger = layout.integerPlaces - firstZero;
}

Layout layoutOf(QStringView section, bool keepSteps) {
    Layout layout;
    layout.stepsKept = keepSteps;
    if (keepSteps)
        readSteps(section, layout, [&layout](const Step& step) { layout.steps.append(step); });
    else
        readSteps(section, layout, [](const Step&) {});
    return layout;
}

// Gives each step of the section to `visit`: the kept ones, or those lexed again.
template <typename Visit>
void forEachStep(const Layout& layout, Visit&& visit) {
    if (layout.stepsKept) {
        for (const Step& step : layout.steps)
            visit(step);
        return;
    }
    Layout again;
    readSteps(layout.section, again, visit);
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

Placement fixedPlacement(const Layout& layout, const ExtendedDecimal& decimal) {
    Placement placement;
    roundDigits(decimal, decimal.exponent + 1 + layout.decimalPlaces, placement.digits);
    const Digits& digits = placement.digits;
    const int ownInteger = digits.count > 0 && digits.exponent >= 0 ? digits.exponent + 1 : 0;
    placement.integerDigits = std::max(ownInteger, layout.forcedInteger);
    placement.decimalDigits = writtenDecimals(layout, digits);
    return placement;
}

Placement scientificPlacement(const Layout& layout, const ExtendedDecimal& decimal) {
    Placement placement;
    // A mantissa without places writes nothing, but its rounding still shows in the
    // exponent: 0.6E3 rounds up to 0.1E4, while 0.4E3, which would round to nothing, keeps
    // its exponent.
    Digits& digits = placement.digits;
    roundDigits(decimal, layout.integerPlaces + layout.decimalPlaces, digits);
    if (digits.count == 0)
        roundDigits(decimal, kSignificantDigits, digits);
    if (digits.count == 0) {
        placement.integerDigits = layout.forcedInteger;
        placement.decimalDigits = layout.forcedDecimals;
        if (placement.integerDigits == 0 && placement.decimalDigits == 0)
            placement.integerDigits = 1;
        return placement;
    }
    placement.exponent = digits.exponent + 1 - layout.integerPlaces;
    digits.exponent = layout.integerPlaces - 1;
    placement.integerDigits = layout.integerPlaces;
    placement.decimalDigits = writtenDecimals(layout, digits);
    return placement;
}

Placement placementOf(const Layout& layout, const ExtendedDecimal& decimal) {
    return layout.scientific ? scientificPlacement(layout, decimal)
                             : fixedPlacement(layout, decimal);
}

void writeSection(Output& out, const Layout& layout, const Placement& placement,
                  const FormatSettings& settings) {
    const int width = placement.integerDigits;
    // Integer digits `from` to `to` of the written ones, counted from the left, each with
    // the separator after it.
    auto writeIntegerDigits = [&, separator = settings.ThousandSeparator](int from, int to) {
        for (int power = width - 1 - from; power >= width - 1 - to; --power) {
            out.putDigit(placement.digits.at(power));
            out.putWhen(layout.grouping & (power > 0) & (power % 3 == 0), separator);
        }
    };
    // The digits that have no place of their own go to the first place.
    const int unplaced = width - layout.integerPlaces;
    forEachStep(layout, [&](const Step& step) {
        switch (step.kind) {
        case StepKind::IntegerPlaces:
            writeIntegerDigits(step.first == 0 ? 0 : std::max(step.first + unplaced, 0),
                               step.last + unplaced);
            break;
        case StepKind::DecimalPlaces:
            for (int place = step.first; place <= std::min(step.last, placement.decimalDigits - 1);
                 ++place)
                out.putDigit(placement.digits.at(-1 - place));
            break;
        case StepKind::Point:
            if (layout.integerPlaces == 0)
                writeIntegerDigits(0, width - 1);
            if (placement.decimalDigits > 0)
                out.put(settings.DecimalSeparator);
            break;
        case StepKind::Exponent:
            out.put(step.text[0]);
            out.putSigned(placement.exponent, step.text[1] == u'+', step.exponentDigits);
            break;
        case StepKind::Text:
            out.put(step.text);
            break;
        }
    });
}

// A picture split into its sections, each of them read. Reading a picture costs more than
// formatting a value through it, and callers format many values through few pictures, so
// each thread keeps the picture it read last. A picture of up to kInlinePicture characters
// is kept without an allocation.
struct ReadPicture {
    QVarLengthArray<char16_t, kInlinePicture> text;
    Sections sections; // views into `text`
    std::array<Layout, 3> layouts;
};

// The longest picture that is kept for the next call. Reading a longer one costs no more
// than writing its text, and keeping it would hold its size in memory for good.
constexpr qsizetype kLongestKeptPicture = 1024;

void readInto(ReadPicture& read, QStringView text, bool keepSteps) {
    read.sections = split(text);
    for (std::size_t i = 0; i < read.layouts.size(); ++i) {
        // Copied, not moved: Qt 6.4 moves a QVarLengthArray that has left its inline
        // storage onto one that has too by dropping the latter's storage unfreed.
        const Layout layout = layoutOf(read.sections.section[i], keepSteps);
        read.layouts[i] = layout;
    }
}

// The picture read, from the thread's last one when it is the same; a long picture is read
// into `fresh`, its sections viewing the caller's text.
// The picture read, from the thread's last one when it is the same.
const ReadPicture& readPicture(QStringView picture) {
    thread_local ReadPicture last;
    if (std::equal(picture.utf16(), picture.utf16() + picture.size(), last.text.begin(),
                   last.text.end()))
        return last;
    last.text.resize(picture.size());
    std::copy_n(picture.utf16(), picture.size(), last.text.data());
    readInto(last, QStringView(last.text.data(), last.text.size()), true);
    return last;
}

// A value that shows only zero digits where it would be written: the zero section, or the
// first one when there is none.
void writeZero(Output& out, const ReadPicture& read, const FormatSettings& settings) {
    const std::size_t zero = read.sections.section[2].isEmpty() ? 0 : 2;
    if (read.sections.section[zero].isEmpty()) {
        out.put(u'0');
        return;
    }
    const Layout& zeroLayout = read.layouts[zero];
    writeSection(out, zeroLayout, placementOf(zeroLayout, ExtendedDecimal{}), settings);
}

[[noreturn, gnu::noinline]] void refuseLongPicture() {
    throw Exception(
        QCoreApplication::translate("Numtools", "Un format de nombre compte au plus %1 caractères")
            .arg(FormatFloatMaxPictureLength));
}

// Writes a number through a picture that has been read.
void writeNumber(Output& out, const ReadPicture& read, const ExtendedDecimal& decimal,
                 const FormatSettings& settings) {
    const bool negative = decimal.negative && decimal.digits != 0;
    const std::size_t chosen = negative && !read.sections.section[1].isEmpty() ? 1 : 0;
    const Layout& layout = read.layouts[chosen];
    if (read.sections.section[chosen].isEmpty() ||
        (!layout.scientific && decimal.exponent >= kSignificantDigits)) {
        if (decimal.digits == 0)
            writeZero(out, read, settings);
        else
            writeGeneral(out, decimal, settings.DecimalSeparator);
        return;
    }
    const Placement placement = placementOf(layout, decimal);
    if (placement.digits.count == 0) {
        writeZero(out, read, settings);
        return;
    }
    if (negative && chosen == 0)
        out.put(u'-');
    writeSection(out, layout, placement, settings);
}

// A long picture is read afresh, its sections viewing the caller's text, and not kept; its
// steps are lexed again as they are written, which costs less than keeping them (32 bytes
// a literal character).
[[gnu::noinline]] void writeNumberThroughLongPicture(Output& out, QStringView picture,
                                                     const ExtendedDecimal& decimal,
                                                     const FormatSettings& settings) {
    ReadPicture read;
    readInto(read, picture, false);
    writeNumber(out, read, decimal, settings);
}

// Formats into `begin`, which holds FormatFloatMaxLength(picture.size()) characters; returns
// the length written.
qsizetype formatInto(char16_t* begin, QStringView picture, long double value,
                     const FormatSettings& settings) {
    if (picture.size() > FormatFloatMaxPictureLength)
        refuseLongPicture();
    Output out(begin);
    const ExtendedDecimal decimal = ExtendedDecimal::FromValue(value);
    if (decimal.kind == ExtendedDecimal::Kind::NotANumber) {
        out.put(u"NAN");
    } else if (decimal.kind == ExtendedDecimal::Kind::Infinity) {
        out.put(decimal.negative ? u"-INF" : u"INF");
    } else if (picture.size() > kLongestKeptPicture) {
        writeNumberThroughLongPicture(out, picture, decimal, settings);
    } else {
        writeNumber(out, readPicture(picture), decimal, settings);
    }
    return out.length();
}

// Room for the longest text of a picture, on the stack for ordinary pictures.
constexpr qsizetype kLongestOnStack = 256;
using LongestText = QVarLengthArray<char16_t, kLongestOnStack>;

[[noreturn, gnu::noinline]] void refuseForMemory(qsizetype pictureLength) {
    throw Exception(
        QCoreApplication::translate(
            "Numtools", "Mémoire insuffisante pour le texte d'un format de nombre de %1 caractères")
            .arg(pictureLength));
}

// What `make` allocates for the text: the one allocation that grows with the picture.
template <typename Make>
auto allocated(qsizetype pictureLength, Make&& make) {
    try {
        return make();
    } catch (const std::bad_alloc&) {
        refuseForMemory(pictureLength);
    }
}

} // namespace

std::optional<QStringView> FormatFloat(std::span<char16_t> buffer, QStringView picture,
                                       long double value, const FormatSettings& settings) {
    const qsizetype longest = FormatFloatMaxLength(picture.size());
    if (std::cmp_greater_equal(buffer.size(), longest))
        return QStringView(buffer.data(), formatInto(buffer.data(), picture, value, settings));
    if (picture.size() > FormatFloatMaxPictureLength)
        refuseLongPicture();
    LongestText text = allocated(picture.size(), [longest] { return LongestText(longest); });
    const qsizetype length = formatInto(text.data(), picture, value, settings);
    if (std::cmp_greater(length, buffer.size()))
        return std::nullopt;
    std::copy_n(text.data(), length, buffer.data());
    return QStringView(buffer.data(), length);
}

std::optional<QStringView> FormatFloat(std::span<char16_t> buffer, QStringView picture,
                                       long double value) {
    return FormatFloat(buffer, picture, value, *LocaleSettingsSnapshot());
}

QString FormatFloat(QStringView picture, long double value, const FormatSettings& settings) {
    const qsizetype longest = FormatFloatMaxLength(picture.size());
    if (longest <= kLongestOnStack) {
        LongestText buffer(longest);
        return FormatFloat(buffer, picture, value, settings)->toString();
    }
    if (picture.size() > FormatFloatMaxPictureLength)
        refuseLongPicture();
    // Written in place: the text of a long picture is not copied again.
    QString text =
        allocated(picture.size(), [longest] { return QString(longest, Qt::Uninitialized); });
    text.truncate(formatInto(reinterpret_cast<char16_t*>(text.data()), picture, value, settings));
    text.squeeze();
    return text;
}

QString FormatFloat(QStringView picture, long double value) {
    return FormatFloat(picture, value, *LocaleSettingsSnapshot());
}

std::optional<QString> TryFormatFloat(QStringView picture, long double value,
                                      const FormatSettings& settings) {
    if (picture.size() > FormatFloatMaxPictureLength)
        return std::nullopt;
    return FormatFloat(picture, value, settings);
}

std::optional<QString> TryFormatFloat(QStringView picture, long double value) {
    return TryFormatFloat(picture, value, *LocaleSettingsSnapshot());
}

} // namespace Numtools

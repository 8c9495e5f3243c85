// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include "Extended80.h"
#include "ExtendedDecimal.h"

#include <Numtools/Exception.h>
#include <Numtools/FormatFloat.h>
#include <QFile>
#include <QString>
#include <QStringList>
#include <array>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <new>
#include <optional>
#include <random>
#include <sstream>
#include <sys/resource.h>
#include <unistd.h>
#include <utility>
#include <vector>

using namespace Numtools;

// Failing comparisons show texts, not code units.
static void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace {

const FormatSettings english{u'.', u',', QStringLiteral("$")};
const FormatSettings french{u',', QChar(0x202F), QStringLiteral("€")};

// The buffer form gives the QString form's text in a buffer of the longest length and in
// one of exactly the text's length; one code unit less gives nothing and leaves the buffer
// as it was.
void expectSameInBuffers(QStringView picture, long double value, const FormatSettings& settings,
                         const QString& expected) {
    std::vector<char16_t> longest(static_cast<std::size_t>(FormatFloatMaxLength(picture.size())));
    const std::optional<QStringView> inLongest = FormatFloat(longest, picture, value, settings);
    ASSERT_TRUE(inLongest.has_value());
    EXPECT_EQ(inLongest->toString(), expected);
    EXPECT_EQ(inLongest->data(), reinterpret_cast<const QChar*>(longest.data()));

    std::vector<char16_t> exact(static_cast<std::size_t>(expected.size()), u'?');
    const std::optional<QStringView> inExact = FormatFloat(exact, picture, value, settings);
    ASSERT_TRUE(inExact.has_value());
    EXPECT_EQ(inExact->toString(), expected);

    if (expected.isEmpty())
        return;
    std::vector<char16_t> tooShort(static_cast<std::size_t>(expected.size() - 1), u'?');
    EXPECT_FALSE(FormatFloat(tooShort, picture, value, settings).has_value());
    EXPECT_EQ(tooShort, std::vector<char16_t>(tooShort.size(), u'?'));
}

// Each line: picture, value as 20 hexadecimal digits, decimal separator, thousands
// separator, result; in a QString and in buffers.
TEST(FormatFloatCases, EveryRecordedCase) {
    QFile file(QStringLiteral(LOTO_TEST_DATA_DIR "/pictures-cases.tsv"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "cannot read " << file.fileName().toStdString();
    ASSERT_FALSE(file.atEnd()) << file.fileName().toStdString() << " is empty";
    int lineNumber = 0;
    int formatted = 0;
    while (!file.atEnd()) {
        ++lineNumber;
        QString line = QString::fromUtf8(file.readLine());
        if (line.endsWith(u'\n'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        const QStringList fields = line.split(u'\t');
        ASSERT_EQ(fields.size(), 5) << "line " << lineNumber;
        const std::optional<long double> value = fromExtended80(fields[1]);
        if (!value)
            continue; // more precision or range than this machine's long double has
        ++formatted;
        const FormatSettings settings{fields[2].front(), fields[3].front(), QStringLiteral("$")};
        const QString got = FormatFloat(fields[0], *value, settings);
        EXPECT_EQ(got, fields[4]) << "line " << lineNumber << ": picture ["
                                  << fields[0].toStdString() << "] value "
                                  << fields[1].toStdString() << " separators ["
                                  << fields[2].toStdString() << "] [" << fields[3].toStdString()
                                  << "]\n  expected [" << fields[4].toStdString()
                                  << "]\n       got [" << got.toStdString() << "]";
        expectSameInBuffers(fields[0], *value, settings, fields[4]);
    }
    EXPECT_GT(formatted, 0);
}

// One picture and value with the result in an English setting ("." and ","); the French
// result (",", and U+202F between groups) is the same text with the separators exchanged.
struct Example {
    const char* name;
    const char16_t* picture;
    long double value;
    const char16_t* english;
};

void PrintTo(const Example& e, std::ostream* os) {
    *os << e.name << ": [" << QString::fromUtf16(e.picture).toStdString() << "]";
}

QString inFrench(const QString& english) {
    QString french = english;
    for (QChar& c : french) {
        if (c == u'.')
            c = u',';
        else if (c == u',')
            c = QChar(0x202F);
    }
    return french;
}

const Example examples[] = {
    // Sections.
    {"minus_before_text", u"abc0", -5.0L, u"-abc5"},
    {"minus_before_currency", u"$0.00", -2.5L, u"-$2.50"},
    {"negative_section_brackets", u"0.00;(0.00)", -2.5L, u"(2.50)"},
    {"negative_section_trailing_minus", u"0.00;0.00-", -2.5L, u"2.50-"},
    {"empty_negative_section_falls_back", u"0.00;;zero", -2.5L, u"-2.50"},
    {"zero_section_quoted", u"#,##0;(#,##0);\"nil\"", 0.0L, u"nil"},
    {"zero_section_for_rounded_zero", u"0.00;-0.00;zero", 0.001L, u"zero"},
    {"rounded_negative_zero_drops_minus", u"0.00", -0.001L, u"0.00"},
    {"rounded_whole_negative_zero", u"0", -0.4L, u"0"},
    {"zero_of_negative_section_uses_first", u"0.000;0.0", -0.001L, u"0.000"},
    {"negative_zero", u"0.00", -0.0L, u"0.00"},
    {"text_after_third_section_ignored", u"0;-0;z;never", 0.0L, u"z"},
    {"quoted_semicolon_is_text", u"0\";\"0", 12.0L, u"1;2"},
    {"open_quote_runs_to_the_end", u"0'a;b", -3.0L, u"-3a;b"},
    {"empty_first_section_general", u";(0.00)", 2.5L, u"2.5"},
    {"empty_first_section_negative", u";(0.00)", -2.5L, u"(2.50)"},
    {"empty_first_section_zero", u";(0.00)", -0.001L, u"0"},
    {"empty_first_section_tiny_is_not_zero", u";;zero", 0.000001L, u"1E-6"},
    // Literal text.
    {"other_quote_inside", u"\"it's\"", 5.0L, u"it's"},
    {"doubled_quote_is_two_texts", u"'it''s'", 5.0L, u"its"},
    {"percent_does_not_scale", u"0.00%", 0.5L, u"0.50%"},
    {"backslash_and_letters", u"\\x 0", 4.0L, u"\\x 4"},
    // Decimals.
    {"hash_drops_trailing_zero", u"0.0#", 1.5L, u"1.5"},
    {"all_hash_decimals", u"0.##", 1.5L, u"1.5"},
    {"hash_before_zero_is_forced", u"0.#0", 1.5L, u"1.50"},
    {"hashes_before_zero_forced", u"0.##0", 1.2L, u"1.200"},
    {"no_decimal_digit_no_point", u"0.", 2.5L, u"3"},
    {"further_points_ignored", u"0.0.0", 1.25L, u"1.25"},
    // Integer digits.
    {"extra_digits_at_first_place", u"0", 12345.0L, u"12345"},
    {"text_between_places", u"00-00", 1234.0L, u"12-34"},
    {"extra_digits_before_text", u"00-00", 123456.0L, u"1234-56"},
    {"leading_zeros", u"000", 7.0L, u"007"},
    {"hash_right_of_zero_forced", u"0##", 5.0L, u"005"},
    {"hash_left_of_zero_optional", u"#0#", 5.0L, u"05"},
    {"mixed_places", u"##0#0#", 100.0L, u"0100"},
    {"no_integer_digit_for_fraction", u"#.##", 0.5L, u".5"},
    {"nothing_for_rounded_zero", u"#", 0.4L, u""},
    {"hash_rounds_up", u"#", 0.5L, u"1"},
    {"digits_before_point_without_places", u".00", 12.5L, u"12.50"},
    {"no_places_writes_text", u"abc", 5.0L, u"abc"},
    // Grouping.
    {"grouping", u"#,##0.00", 1234567.891L, u"1,234,567.89"},
    {"grouping_short", u"0,00", 7.0L, u"007"},
    {"grouping_anywhere", u"0,00", 1234567.0L, u"1,234,567"},
    {"grouping_forced_zeros", u"0,###", 5.0L, u"0,005"},
    {"separator_before_text", u"0-00,0", 1234.0L, u"1,-234"},
    {"grouping_without_places", u",.00", 1234.5L, u"1,234.50"},
    // Large values.
    {"large_fixed_goes_general", u"0.00", 1e20L, u"1E20"},
    {"large_negative_drops_text", u"$0", -1e20L, u"-1E20"},
    {"large_negative_section_signed", u"0;(0)", -1e20L, u"-1E20"},
#if LDBL_MANT_DIG >= 64 // the 80-bit precision
    {"largest_below_switch", u"0", 999999999999999999.0L, u"999999999999999999"},
#endif
    {"rounds_up_to_switch", u"0", 999999999999999999.5L, u"1E18"},
    {"large_scientific_stays", u"0.00E+00", 1e20L, u"1.00E+20"},
    // Scientific notation.
    {"scientific", u"0.00E+00", 12345.0L, u"1.23E+04"},
    {"scientific_two_integer_digits", u"00.00E+00", 12345.0L, u"12.35E+03"},
    {"scientific_below_one", u".00E+00", 12345.0L, u".12E+05"},
    {"scientific_hash_drops_zeros", u"#.##E+00", 100.0L, u"1E+02"},
    {"scientific_rounding_carries", u"0.0E+0", 9.96L, u"1.0E+1"},
    {"four_exponent_digits", u"0.00E+0000", 12345.0L, u"1.23E+0004"},
    {"fifth_exponent_zero_ignored", u"0.00E+00000", 12345.0L, u"1.23E+0004"},
    {"minus_sign_only_when_negative", u"0.00E-00", 12345.0L, u"1.23E04"},
    {"negative_exponent", u"0.00E-00", 0.00012345L, u"1.23E-04"},
    {"lower_case_letter", u"0.0e+00", 12345.0L, u"1.2e+04"},
    {"scientific_zero", u"0.00E+00", 0.0L, u"0.00E+00"},
    {"scientific_zero_below_one", u".00E+00", 0.0L, u".00E+00"},
    {"scientific_zero_writes_a_digit", u"#.##E+00", 0.0L, u"0E+00"},
    {"exponent_as_long_as_needed", u"0.0E+", 15.0L, u"1.5E+1"},
    {"exponent_zero_needs_a_digit", u"0.0E+", 1.0L, u"1.0E+0"},
    {"scientific_grouping", u"#,##0.00E+00", 12345.0L, u"1,234.50E+01"},
    {"places_after_exponent", u"0.00E+00 0", 12345.0L, u"1.23E+04 5"},
    {"second_exponent_is_text", u"0E+0E+0", 5.0L, u"5E-1E+0"},
    {"E_without_sign_is_text", u"0E0", 12.0L, u"1E2"},
    {"no_mantissa_place_rounding_up", u"E+00", 600.0L, u"E+04"},
    {"no_mantissa_place_rounding_down", u"E+00", 400.0L, u"E+03"},
    {"no_mantissa_place_negative", u".E+0", -0.4L, u"-E+0"},
    // Rounding.
    {"half_up", u"0.00", 0.125L, u"0.13"},
#if LDBL_MANT_DIG >= 64 // the 80-bit precision
    {"stored_below_half_rounds_up", u"0.00", 1.005L, u"1.01"},
#endif
    {"carry_through_grouping", u"#,##0.00", 999.995L, u"1,000.00"},
    {"carry_to_new_digit", u"0.00", 99.999L, u"100.00"},
    {"whole_half_up", u"0", 2.5L, u"3"},
    {"negative_half_away_from_zero", u"0", -0.5L, u"-1"},
#if LDBL_MANT_DIG >= 64 // the 80-bit precision
    {"beyond_eighteen_digits_zeros", u"0.000000000000000000000", 1.0L / 3.0L,
     u"0.333333333333333333000"},
#endif
#if LDBL_MAX_EXP == 16384 // the 80-bit range, also binary128's
    {"largest_value", u"0.00000000000000000E+0", std::numeric_limits<long double>::max(),
     u"1.18973149535723177E+4932"},
#endif
#if LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384
    {"smallest_denormal", u"0.00000000000000000E+0", std::numeric_limits<long double>::denorm_min(),
     u"3.64519953188247460E-4951"},
#endif
    // General form.
    {"general_whole", u"", 7.0L, u"7"},
    {"general_fifteen_digits", u"", 1234567890.123456789L, u"1234567890.12346"},
    {"general_large", u"", 1e20L, u"1E20"},
    {"general_sixteen_integer_digits", u"", 1234567890123456.0L, u"1.23456789012346E15"},
    {"general_fifteen_integer_digits", u"", 999999999999999.0L, u"999999999999999"},
    {"general_rounds_to_1E15", u"", 999999999999999.5L, u"1E15"},
    {"general_smallest_fixed", u"", 0.00001L, u"0.00001"},
    {"general_rounds_up_to_fixed", u"", 0.0000099999999999999999L, u"0.00001"},
    {"general_small", u"", 1.5e-7L, u"1.5E-7"},
    {"general_negative", u"", -0.5L, u"-0.5"},
    {"general_zero", u"", 0.0L, u"0"},
    {"general_negative_zero", u"", -0.0L, u"0"},
};

class FormatFloatExamples : public ::testing::TestWithParam<Example> {};

TEST_P(FormatFloatExamples, InEnglish) {
    EXPECT_EQ(FormatFloat(GetParam().picture, GetParam().value, english),
              QString::fromUtf16(GetParam().english));
}

TEST_P(FormatFloatExamples, InFrench) {
    EXPECT_EQ(FormatFloat(GetParam().picture, GetParam().value, french),
              inFrench(QString::fromUtf16(GetParam().english)));
}

INSTANTIATE_TEST_SUITE_P(Pictures, FormatFloatExamples, ::testing::ValuesIn(examples),
                         [](const auto& info) { return std::string(info.param.name); });

// Encodings written out bit by bit, among them those that no arithmetic produces.
struct Encoding {
    const char* name;
    const char16_t* hex;
    const char16_t* formatted;
};

void PrintTo(const Encoding& e, std::ostream* os) {
    *os << e.name;
}

// Not numbers: the same word whatever the picture and the setting.
const Encoding notNumbers[] = {
    {"quiet_nan", u"7FFFC000000000000000", u"NAN"},
    {"negative_nan", u"FFFFC000000000000000", u"NAN"},
    {"signalling_nan", u"7FFF8000000000000001", u"NAN"},
    {"infinity", u"7FFF8000000000000000", u"INF"},
    {"minus_infinity", u"FFFF8000000000000000", u"-INF"},
    {"pseudo_infinity", u"7FFF0000000000000000", u"NAN"},
    {"pseudo_nan", u"7FFF4000000000000000", u"NAN"},
    {"unnormal", u"40004000000000000000", u"NAN"},
    {"pseudo_zero", u"40000000000000000000", u"NAN"},
    {"negative_unnormal", u"C0000000000000000001", u"NAN"},
};

class FormatFloatNotNumbers : public ::testing::TestWithParam<Encoding> {};

TEST_P(FormatFloatNotNumbers, GiveTheirWordWhateverThePicture) {
    const long double value = *fromExtended80(GetParam().hex);
    const QString word = QString::fromUtf16(GetParam().formatted);
    for (const QStringView picture : {u"0.00000000000000000E+0", u"'x'0.00;(0);zero", u""}) {
        EXPECT_EQ(FormatFloat(picture, value, english), word) << picture.toString().toStdString();
        EXPECT_EQ(FormatFloat(picture, value, french), word) << picture.toString().toStdString();
        expectSameInBuffers(picture, value, english, word);
    }
}

INSTANTIATE_TEST_SUITE_P(Bits, FormatFloatNotNumbers, ::testing::ValuesIn(notNumbers),
                         [](const auto& info) { return std::string(info.param.name); });

// Numbers at the bottom of the range, among them encodings that no arithmetic produces.
const Encoding numbers[] = {
    {"pseudo_denormal", u"00008000000000000000", u"3.36210314311209351E-4932"},
    {"smallest_normal", u"00018000000000000000", u"3.36210314311209351E-4932"},
    {"negative_pseudo_denormal", u"8000C000000000000000", u"-5.04315471466814026E-4932"},
    {"largest_denormal", u"00007FFFFFFFFFFFFFFF", u"3.36210314311209351E-4932"},
    {"smallest_denormal", u"00000000000000000001", u"3.64519953188247460E-4951"},
    {"negative_zero", u"80000000000000000000", u"0.00000000000000000E+0"},
};

class FormatFloatNumbers : public ::testing::TestWithParam<Encoding> {};

TEST_P(FormatFloatNumbers, ClassifiedFromTheBits) {
    const std::optional<long double> value = fromExtended80(GetParam().hex);
    if (!value)
        GTEST_SKIP() << "beyond the range of this machine's long double";
    EXPECT_EQ(FormatFloat(u"0.00000000000000000E+0", *value, english),
              QString::fromUtf16(GetParam().formatted));
}

INSTANTIATE_TEST_SUITE_P(Bits, FormatFloatNumbers, ::testing::ValuesIn(numbers),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FormatFloatSettings, ProcessWideSettingsReadAtEveryCall) {
    const FormatSettings saved = LocaleSettings();
    std::array<char16_t, FormatFloatMaxLength(8)> buffer{};
    SetLocaleSettings(french);
    const QString inFrenchSetting = FormatFloat(u"#,##0.00", 1234567.891L);
    const QString inFrenchBuffer = FormatFloat(buffer, u"#,##0.00", 1234567.891L)->toString();
    SetLocaleSettings(english);
    const QString inEnglishSetting = FormatFloat(u"#,##0.00", 1234567.891L);
    const QString inEnglishBuffer = FormatFloat(buffer, u"#,##0.00", 1234567.891L)->toString();
    SetLocaleSettings(saved);
    EXPECT_EQ(inFrenchSetting, QStringLiteral("1\u202F234\u202F567,89"));
    EXPECT_EQ(inFrenchBuffer, inFrenchSetting);
    EXPECT_EQ(inEnglishSetting, QStringLiteral("1,234,567.89"));
    EXPECT_EQ(inEnglishBuffer, inEnglishSetting);
}

// Formatting keeps what it read of the last picture: a picture changed where it stands,
// with the same length and at the same address, is read again.
TEST(FormatFloatPictures, PictureChangedInPlaceIsReadAgain) {
    QString picture = QString::fromLatin1("0.00"); // not shared: changed in place
    EXPECT_EQ(FormatFloat(picture, 2.5L, english), QStringLiteral("2.50"));
    const QChar* address = picture.constData();
    picture[3] = u'#';
    ASSERT_EQ(picture.constData(), address);
    EXPECT_EQ(FormatFloat(picture, 2.5L, english), QStringLiteral("2.5"));
    EXPECT_EQ(FormatFloat(u"#,##0", 2500.0L, english), QStringLiteral("2,500"));
    EXPECT_EQ(FormatFloat(picture, 2.5L, english), QStringLiteral("2.5"));
}

// Pictures longer than the ones kept without an allocation, one after the other and back.
TEST(FormatFloatPictures, LongPicturesInTurn) {
    const QString grouped = QStringLiteral("0-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0");
    const QString quoted = QStringLiteral("'a'0'b'0'c'0'd'0'e'0'f'0'g'0'h'0'i'0'j'0'k'0'l'0");
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(FormatFloat(grouped, 123456789012345680.0L, english),
                  QStringLiteral("0-0-1-2-3-4-5-6-7-8-9-0-1-2-3-4-5-6-8-0"));
        EXPECT_EQ(FormatFloat(quoted, 123456789012.0L, english),
                  QStringLiteral("a1b2c3d4e5f6g7h8i9j0k1l2"));
    }
}

// A scientific picture of many places gives the mantissa's first digit to the first place
// and the exponent in as many digits as it takes, however many that is.
struct ManyPlaces {
    const char* name;
    qsizetype places;
    long double value;
    const char16_t* exponent;
};

void PrintTo(const ManyPlaces& c, std::ostream* os) {
    *os << c.name;
}

class FormatFloatManyPlaces : public ::testing::TestWithParam<ManyPlaces> {};

TEST_P(FormatFloatManyPlaces, ExponentOfAnyLength) {
    const ManyPlaces& c = GetParam();
    // Made in place: a long picture and its text are the test's memory.
    QString picture(c.places + 3, u'0');
    picture.replace(c.places, 2, QStringLiteral("E+"));
    const QString formatted = FormatFloat(picture, c.value, english);
    const QStringView text = formatted;
    const QStringView exponent(c.exponent);
    ASSERT_EQ(text.size(), c.places + exponent.size());
    EXPECT_EQ(text.front(), u'1');
    EXPECT_EQ(text.sliced(1, c.places - 1).count(u'0'), c.places - 1);
    EXPECT_EQ(text.sliced(c.places), exponent);
}

// 1 and 10^22 are exact in every long double format; 10^-4000 exists where the range is the
// 80-bit format's. One case of a hundred million places: its picture and text take 400 MB.
INSTANTIATE_TEST_SUITE_P(Pictures, FormatFloatManyPlaces,
                         ::testing::Values(ManyPlaces{"ten_thousand", 10'000, 1.0L, u"E-9999"},
                                           ManyPlaces{"a_million", 1'000'000, 1e22L, u"E-999977"},
#if LDBL_MAX_10_EXP >= 4932
                                           ManyPlaces{"a_hundred_million", 100'000'000, 1e-4000L,
                                                      u"E-100003999"}
#else
                      ManyPlaces{"a_hundred_million_and_one", 100'000'001, 1.0L, u"E-100000000"}
#endif
                                           ),
                         [](const auto& info) { return std::string(info.param.name); });

// A picture longer than those kept is written as it is read again, step by step: the same
// text as through the short picture, whatever kind of step comes before the long literal.
struct LongPicture {
    const char* name;
    const char16_t* picture;
    long double value;
};

void PrintTo(const LongPicture& c, std::ostream* os) {
    *os << c.name;
}

class FormatFloatLongPicture : public ::testing::TestWithParam<LongPicture> {};

TEST_P(FormatFloatLongPicture, WritesAsTheShortOneThenItsText) {
    const LongPicture& c = GetParam();
    const QString literal(2000, u'x');
    const QString picture = QString::fromUtf16(c.picture) + u'"' + literal + u'"';
    EXPECT_EQ(FormatFloat(picture, c.value, english),
              FormatFloat(c.picture, c.value, english) + literal);
    EXPECT_EQ(FormatFloat(picture, -c.value, english),
              FormatFloat(c.picture, -c.value, english) + literal);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, FormatFloatLongPicture,
    ::testing::Values(LongPicture{"grouped_decimals", u"#,##0.00", 1234567.891L},
                      LongPicture{"scientific", u"0.000E+00", 0.000123456L},
                      LongPicture{"places_between_texts", u"'a'0'b'0.0'c'#", 98.76L},
                      LongPicture{"digits_without_a_place", u"0", 123456789.0L},
                      LongPicture{"second_point_ignored", u"0.0.0", 2.25L},
                      LongPicture{"places_after_the_exponent", u"#E-0#0", 5e7L}),
    [](const auto& info) { return std::string(info.param.name); });

// The working memory of a long picture, beyond the picture and the room for its text, is a
// few bytes a picture character: formatted under an address-space limit of that much, in a
// process of its own, every kind of long picture gives its text.
struct PictureOfKind {
    const char* name;
    QString (*make)(qsizetype length);
};

void PrintTo(const PictureOfKind& c, std::ostream* os) {
    *os << c.name;
}

class FormatFloatMemory : public ::testing::TestWithParam<PictureOfKind> {};

[[maybe_unused]] std::size_t AddressSpaceInUse() {
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    unsigned long pages = 0;
    if (!statm || std::fscanf(statm, "%lu", &pages) != 1)
        std::abort();
    std::fclose(statm);
    return pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

[[noreturn, maybe_unused]] void FormatWithin(std::size_t extra, const QString& picture) {
    const rlimit limit{AddressSpaceInUse() + extra, RLIM_INFINITY};
    if (setrlimit(RLIMIT_AS, &limit) != 0)
        std::_Exit(3);
    try {
        const QString text = FormatFloat(picture, -1234.5L, english);
        std::_Exit(text.isEmpty() ? 4 : 0);
    } catch (const Exception&) {
        std::_Exit(1);
    } catch (const std::bad_alloc&) {
        std::_Exit(2);
    } catch (...) {
        std::_Exit(4);
    }
}

TEST_P(FormatFloatMemory, StaysAFewBytesAPictureCharacter) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer keeps freed memory of its own";
#else
    constexpr qsizetype length = qsizetype{1} << 22;
    const QString picture = GetParam().make(length);
    // The text's room, 8 bytes a character and the margin of a process's own growth.
    const std::size_t extra = static_cast<std::size_t>(FormatFloatMaxLength(picture.size())) * 2 +
                              8 * static_cast<std::size_t>(picture.size()) + (32u << 20);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(FormatWithin(extra, picture), ::testing::ExitedWithCode(0), "");
#endif
}

// Without room for the text, the call raises the library's exception, never bad_alloc.
TEST(FormatFloatWithoutMemory, RaisesTheLibrarysException) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer keeps memory of its own";
#else
    const QString picture(qsizetype{1} << 22, u'x');
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(FormatWithin(std::size_t{1} << 20, picture), ::testing::ExitedWithCode(1), "");
#endif
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, FormatFloatMemory,
    ::testing::Values(PictureOfKind{"letters",
                                    [](qsizetype n) {
                                        return QString(n, u'x');
                                    }},
                      PictureOfKind{"quoted_texts",
                                    [](qsizetype n) {
                                        return QStringLiteral("'a'").repeated(n / 3);
                                    }},
                      PictureOfKind{"places_between_letters",
                                    [](qsizetype n) {
                                        return QStringLiteral("0x").repeated(n / 2);
                                    }},
                      PictureOfKind{"ignored_points_between_letters",
                                    [](qsizetype n) {
                                        return QStringLiteral(".x").repeated(n / 2);
                                    }},
                      PictureOfKind{"grouped_places",
                                    [](qsizetype n) {
                                        return QStringLiteral("#,").repeated(n / 2);
                                    }},
                      PictureOfKind{"decimal_places",
                                    [](qsizetype n) {
                                        return "0." + QString(n, u'0');
                                    }},
                      PictureOfKind{"scientific_then_letters",
                                    [](qsizetype n) {
                                        return "0E+0" + QString(n, u'e');
                                    }},
                      PictureOfKind{"three_sections",
                                    [](qsizetype n) {
                                        const QString third(n / 3, u'x');
                                        return third + u';' + third + u';' + third;
                                    }}),
    [](const auto& info) { return std::string(info.param.name); });

// A picture over the limit is refused before any of it is read: its text is never touched.
TEST(FormatFloatPictures, LongestPictureIsALimit) {
    const auto length = static_cast<std::size_t>(FormatFloatMaxPictureLength) + 1;
    const auto untouched = std::make_unique_for_overwrite<char16_t[]>(length);
    const QStringView picture(untouched.get(), FormatFloatMaxPictureLength + 1);
    try {
        FormatFloat(picture, 1.0L, english);
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("Un format de nombre compte au plus 268435456 caractères"));
    }
    EXPECT_EQ(TryFormatFloat(picture, 1.0L, english), std::nullopt);
    EXPECT_EQ(TryFormatFloat(picture, 1.0L), std::nullopt);
}

// The form without exceptions gives what FormatFloat gives for any picture it reads.
TEST(FormatFloatPictures, WithoutExceptionsGivesTheSameText) {
    EXPECT_EQ(TryFormatFloat(u"#,##0.00", 1234567.891L, english), u"1,234,567.89");
    EXPECT_EQ(TryFormatFloat(u"", 0.0L, english), FormatFloat(u"", 0.0L, english));
}

// A buffer too short for the text, down to none at all, gets nothing and is left as it
// was, whatever the picture would write.
TEST(FormatFloatBuffers, TooShortGetsNothing) {
    const struct {
        const char16_t* picture;
        long double value;
    } cases[] = {{u"#,##0.00", 1234567.891L},
                 {u"", 1.5e-7L},
                 {u"0.00E+00", -12345.0L},
                 {u"'a long text'", 0.0L}};
    for (const auto& c : cases) {
        const QString text = FormatFloat(c.picture, c.value, english);
        for (std::size_t length = 0; std::cmp_less(length, text.size()); ++length) {
            std::vector<char16_t> buffer(length, u'?');
            EXPECT_FALSE(FormatFloat(buffer, c.picture, c.value, english).has_value())
                << text.toStdString() << " in " << length;
            EXPECT_EQ(buffer, std::vector<char16_t>(length, u'?'));
        }
    }
    std::array<char16_t, 2> nan{};
    EXPECT_FALSE(FormatFloat(nan, u"0", std::numeric_limits<long double>::quiet_NaN(), english));
}

// The 18 digits of a value, which both ways of finding them must give.
struct Rounding {
    const char* name;
    long double value;
    std::uint64_t digits;
    int exponent;
};

void PrintTo(const Rounding& r, std::ostream* os) {
    *os << r.name;
}

const Rounding roundings[] = {
    {"below_the_tie", 100000000000000000.25L, 100000000000000000, 17},
    {"tie_carries_to_a_new_digit", 999999999999999999.5L, 100000000000000000, 18},
    {"exactly_1e18", 1e18L, 100000000000000000, 18},
    {"exactly_1e19", 1e19L, 100000000000000000, 19},
    {"half", 0.5L, 500000000000000000, -1},
    {"negative", -2.5L, 250000000000000000, 0},
    {"largest_significand", 18446744073709551615.0L, 184467440737095516, 19},
#if LDBL_MANT_DIG >= 64 // values that need the 80-bit precision
    {"tie_at_the_last_digit", 100000000000000000.5L, 100000000000000001, 17},
    {"stored_below_a_tie", 999.995L, 999995000000000000, 2},
    {"below_1e18", 999999999999999999.0L, 999999999999999999, 17},
    {"above_the_128_bit_range", 12345678901234567890.0L, 123456789012345679, 19},
    {"nearest_to_1e_minus_9", 1e-9L, 100000000000000000, -9},
    {"below_1e_minus_9", 9.87654321e-10L, 987654321000000000, -10},
    {"tie_above_1e18", 1000000000000000005.0L, 100000000000000001, 18},
    {"tie_above_1e19", 10000000000000000050.0L, 100000000000000001, 19},
#endif
};

class ExtendedDecimalDigits : public ::testing::TestWithParam<Rounding> {};

TEST_P(ExtendedDecimalDigits, BothWays) {
    for (const ExtendedDecimal& decimal : {ExtendedDecimal::FromValue(GetParam().value),
                                           ExtendedDecimal::FromValueExact(GetParam().value)}) {
        EXPECT_EQ(decimal.kind, ExtendedDecimal::Kind::Number);
        EXPECT_EQ(decimal.negative, GetParam().value < 0);
        EXPECT_EQ(decimal.digits, GetParam().digits);
        EXPECT_EQ(decimal.exponent, GetParam().exponent);
    }
}

INSTANTIATE_TEST_SUITE_P(Values, ExtendedDecimalDigits, ::testing::ValuesIn(roundings),
                         [](const auto& info) { return std::string(info.param.name); });

std::string hexFloat(long double value) {
    std::ostringstream hex;
    hex << std::hexfloat << value;
    return hex.str();
}

void expectSameDigits(long double value) {
    const ExtendedDecimal fast = ExtendedDecimal::FromValue(value);
    const ExtendedDecimal exact = ExtendedDecimal::FromValueExact(value);
    EXPECT_EQ(fast, exact) << hexFloat(value) << ": " << fast.digits << "E" << fast.exponent
                           << " against " << exact.digits << "E" << exact.exponent;
}

void expectSameDigits(std::optional<long double> value) {
    if (value)
        expectSameDigits(*value);
}

// Random significands at every binary exponent of the 128-bit range and a little beyond,
// and random patterns of any kind.
TEST(ExtendedDecimalPaths, FastPathGivesTheExactDigits) {
    std::mt19937_64 random(2026);
    constexpr int kBias = 16383;
    for (int exponent = kBias - 34; exponent <= kBias + 66; ++exponent) {
        for (int i = 0; i < 2000; ++i) {
            const auto field = static_cast<std::uint16_t>(exponent | (i % 2 == 0 ? 0 : 0x8000));
            const std::uint64_t significand = random() | (1ULL << 63);
            expectSameDigits(fromExtended80(field, significand));
        }
    }
    for (int i = 0; i < 4000; ++i) {
        const auto field = static_cast<std::uint16_t>(random());
        const std::uint64_t significand = random();
        expectSameDigits(fromExtended80(field, significand));
    }
}

// Powers of ten and their neighbours, where the digit count changes: 10^p is exact up to
// 10^27, and 1/10^p is one correctly rounded division.
TEST(ExtendedDecimalPaths, FastPathAtPowersOfTen) {
    long double power = 1;
    for (int p = 0; p <= 27; ++p, power *= 10) {
        for (long double value : {power, 1 / power}) {
            long double below = value;
            long double above = value;
            for (int step = 0; step < 3; ++step) {
                expectSameDigits(below);
                expectSameDigits(above);
                below = std::nextafter(below, 0.0L);
                above = std::nextafter(above, 1e30L);
            }
        }
    }
}

// n + 1/2 for an 18-digit n is exact in 64 bits and a tie at the last digit: away from zero.
TEST(ExtendedDecimalPaths, TiesAtTheLastDigitRoundAwayFromZero) {
    if (std::numeric_limits<long double>::digits < 64)
        GTEST_SKIP() << "n + 1/2 needs 61 bits";
    std::mt19937_64 random(18);
    std::uniform_int_distribution<std::uint64_t> digits(100000000000000000, 999999999999999998);
    for (int i = 0; i < 10000; ++i) {
        const std::uint64_t n = digits(random);
        const long double tie = (i % 2 == 0 ? 1 : -1) * (static_cast<long double>(n) + 0.5L);
        for (const ExtendedDecimal& decimal :
             {ExtendedDecimal::FromValue(tie), ExtendedDecimal::FromValueExact(tie)}) {
            ASSERT_EQ(decimal.digits, n + 1) << n;
            ASSERT_EQ(decimal.exponent, 17) << n;
        }
    }
}

// The C library's exact expansion of the value, cut after 19 significant digits and rounded
// to 18 as the formatter does: the exact value is at or beyond the half exactly when the
// 19th digit is 5 or more. 60 digits are asked for, so that the library's own rounding
// cannot reach the 19th.
ExtendedDecimal fromCLibrary(long double value) {
    std::array<char, 96> text{};
    std::snprintf(text.data(), text.size(), "%.60Le", value);
    const char* p = text.data();
    ExtendedDecimal decimal;
    decimal.negative = *p == '-';
    if (decimal.negative)
        ++p;
    std::uint64_t q = static_cast<std::uint64_t>(*p++ - '0');
    ++p; // the point
    for (int i = 1; i < 19; ++i)
        q = q * 10 + static_cast<std::uint64_t>(*p++ - '0');
    decimal.exponent = std::atoi(std::strchr(p, 'e') + 1);
    decimal.digits = q / 10 + (q % 10 >= 5 ? 1 : 0);
    if (q == 0) {
        decimal.digits = 0;
        decimal.exponent = 0;
    } else if (decimal.digits == 1'000'000'000'000'000'000) {
        decimal.digits = 100'000'000'000'000'000;
        ++decimal.exponent;
    }
    return decimal;
}

void expectDigitsOfTheCLibrary(long double value) {
    const ExtendedDecimal expected = fromCLibrary(value);
    EXPECT_EQ(ExtendedDecimal::FromValue(value), expected)
        << hexFloat(value) << ": " << ExtendedDecimal::FromValue(value).digits << "E"
        << ExtendedDecimal::FromValue(value).exponent << " against " << expected.digits << "E"
        << expected.exponent;
    EXPECT_EQ(ExtendedDecimal::FromValueExact(value), expected) << hexFloat(value);
}

// Every magnitude this machine's long double has, from the smallest denormal to the largest
// value, and the values at the ends, against an independent exact conversion.
TEST(ExtendedDecimalPaths, DigitsOfTheExactValueAtEveryMagnitude) {
    using Limits = std::numeric_limits<long double>;
    std::mt19937_64 random(4951);
    std::uniform_int_distribution<int> exponent(Limits::min_exponent - Limits::digits,
                                                Limits::max_exponent - 1);
    for (int i = 0; i < 3000; ++i) {
        const auto significand = static_cast<long double>(random() | (1ULL << 63));
        const long double value = std::ldexp(significand, exponent(random) - 63);
        if (std::isfinite(value))
            expectDigitsOfTheCLibrary(i % 2 == 0 ? value : -value);
    }
    for (const long double value :
         {Limits::max(), Limits::min(), Limits::denorm_min(), -Limits::max(),
          std::nextafter(Limits::max(), 0.0L), std::nextafter(Limits::min(), 0.0L),
          2 * Limits::denorm_min(), 0.1L, 1.0L / 3, 1e18L, 1e300L, 1e-300L,
          // Beyond the 80-bit format's precision where long double has more: a pair of
          // doubles far apart, or of opposite signs.
          1 + std::ldexp(1.0L, -1000), 1e300L + 1e-300L, 1 - std::ldexp(1.0L, -1060)})
        expectDigitsOfTheCLibrary(value);
}

} // namespace

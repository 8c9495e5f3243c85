// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include "QStringPrinter.h"

#include <Numtools/Exception.h>
#include <Numtools/LocaleSettings.h>
#include <QLocale>
#include <gtest/gtest.h>
#include <ostream>

using namespace Numtools;

namespace {

// Checks how format settings are derived from a Qt locale and which separator pairs are refused.
// One table pairs four locales with their expected separators and currency symbol, and a final
// sweep runs every locale Qt lists through the same conversion. A second table sends each bad pair
// through the throwing constructor, then through Check and TryMake, so the three ways of
// validating must agree. The rows are built when the tests are registered and read back through
// GetParam.
struct LocaleCase {
    const char* name;
    QLocale locale;
    FormatSettings settings;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the same
// namespace as LocaleCase. Without it, a failure would show the parameter as raw bytes instead of
// the case name.
void PrintTo(const LocaleCase& c, std::ostream* os) {
    *os << c.name;
}

class SettingsOfLocale : public ::testing::TestWithParam<LocaleCase> {};

} // namespace

// Qt carries its own locale data, so these hold whatever locales the system has.
TEST_P(SettingsOfLocale, TakesTheSeparatorsAndTheCurrencySymbol) {
    const FormatSettings settings = FormatSettingsOf(GetParam().locale);
    EXPECT_EQ(settings.DecimalSeparator, GetParam().settings.DecimalSeparator);
    EXPECT_EQ(settings.ThousandSeparator, GetParam().settings.ThousandSeparator);
    EXPECT_EQ(settings.CurrencyString, GetParam().settings.CurrencyString);
}

// The French and Swiss German group separators are the code points U+202F and U+2019, so an
// ordinary space or a plain apostrophe would not compare equal.
INSTANTIATE_TEST_SUITE_P(
    Locales, SettingsOfLocale,
    ::testing::Values(LocaleCase{"english_us",
                                 QLocale(QLocale::English, QLocale::UnitedStates),
                                 {u'.', u',', QStringLiteral("$")}},
                      LocaleCase{"french",
                                 QLocale(QLocale::French, QLocale::France),
                                 {u',', QChar(0x202F), QStringLiteral("€")}},
                      LocaleCase{"german",
                                 QLocale(QLocale::German, QLocale::Germany),
                                 {u',', u'.', QStringLiteral("€")}},
                      LocaleCase{"swiss_german",
                                 QLocale(QLocale::German, QLocale::Switzerland),
                                 {u'.', QChar(0x2019), QStringLiteral("CHF")}}),
    [](const auto& info) { return info.param.name; });

namespace {

// Separators that text cannot hold, or that a number could be mistaken for.
struct RefusedCase {
    // Becomes part of the test name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char* name;
    QChar decimalSeparator;
    QChar thousandSeparator;
    // The offending character, equal to one of the two separators above, or to both in the
    // same_for_both row.
    QChar quoted;
    const char16_t* message; // with the quoted separator shown as "<>"
    TSeparatorFault fault;
};

void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.name;
}

constexpr const char16_t* kNotDecimal = u"'<>' ne peut pas servir de séparateur décimal";
constexpr const char16_t* kNotThousand = u"'<>' ne peut pas servir de séparateur des milliers";

class RefusedSeparators : public ::testing::TestWithParam<RefusedCase> {};

} // namespace

TEST_P(RefusedSeparators, RaiseAnErrorNamingTheSeparator) {
    const RefusedCase& c = GetParam();
    try {
        // Construction must throw. If it returns, FAIL ends the test at once and the checks after
        // the try block do not run.
        const FormatSettings settings(c.decimalSeparator, c.thousandSeparator);
        FAIL() << "accepted";
    } catch (const Exception& e) {
        // Swapping the quoted character for "<>" lets one expected text serve many rows: for
        // digit_group the message is compared with kNotThousand, while the '7' is checked
        // separately through Quoted.
        EXPECT_EQ(e.MessageQuoting(QStringLiteral("<>")), QString::fromUtf16(c.message));
        EXPECT_EQ(e.Quoted(), QString(c.quoted));
        // A host tells the faults apart by type, never by the message.
        if (c.fault == TSeparatorFault::SameSeparators) {
            EXPECT_NE(dynamic_cast<const ESameSeparators*>(&e), nullptr);
        } else {
            const auto* invalid = dynamic_cast<const EInvalidSeparator*>(&e);
            // ASSERT rather than EXPECT, because the next line dereferences the pointer and a
            // failed cast gives null.
            ASSERT_NE(invalid, nullptr);
            EXPECT_EQ(invalid->Fault(), c.fault);
        }
    }
    // The same pair must give the same verdict without an exception: Check returns the fault and
    // TryMake returns an empty optional.
    EXPECT_EQ(FormatSettings::Check(c.decimalSeparator, c.thousandSeparator), c.fault);
    EXPECT_EQ(FormatSettings::TryMake(c.decimalSeparator, c.thousandSeparator, {}), std::nullopt);
}

TEST(AcceptedSeparators, MakeSettingsWithoutAnException) {
    EXPECT_EQ(FormatSettings::Check(u',', u'.'), TSeparatorFault::None);
    // An empty optional never equals a plain value, so a refusal fails here without being
    // dereferenced.
    EXPECT_EQ(FormatSettings::TryMake(u',', QChar(0x202F), QStringLiteral("€")),
              FormatSettings(u',', QChar(0x202F), QStringLiteral("€")));
}

// In the first eight rows just one separator is bad, which leaves no doubt about the expected
// fault. In same_for_both the comma is acceptable in either role, as the german and english_us
// cases show, so only the equality can cause the refusal.
INSTANTIATE_TEST_SUITE_P(
    Separators, RefusedSeparators,
    ::testing::Values(RefusedCase{"nul_point", QChar(0), u',', QChar(0), kNotDecimal,
                                  TSeparatorFault::DecimalSeparator},
                      RefusedCase{"digit_point", u'0', u',', u'0', kNotDecimal,
                                  TSeparatorFault::DecimalSeparator},
                      RefusedCase{"digit_group", u'.', u'7', u'7', kNotThousand,
                                  TSeparatorFault::ThousandSeparator},
                      RefusedCase{"arabic_digit_group", u'.', QChar(0x0663), QChar(0x0663),
                                  kNotThousand, TSeparatorFault::ThousandSeparator},
                      RefusedCase{"lone_high_surrogate", QChar(0xD83D), u',', QChar(0xD83D),
                                  kNotDecimal, TSeparatorFault::DecimalSeparator},
                      RefusedCase{"lone_low_surrogate", u'.', QChar(0xDE00), QChar(0xDE00),
                                  kNotThousand, TSeparatorFault::ThousandSeparator},
                      RefusedCase{"line_feed_group", u',', u'\n', u'\n', kNotThousand,
                                  TSeparatorFault::ThousandSeparator},
                      RefusedCase{"noncharacter_point", QChar(0xFFFF), u',', QChar(0xFFFF),
                                  kNotDecimal, TSeparatorFault::DecimalSeparator},
                      RefusedCase{
                          "same_for_both", u',', u',', u',',
                          u"'<>' ne peut pas séparer à la fois les décimales et les milliers",
                          TSeparatorFault::SameSeparators}),
    [](const auto& info) { return info.param.name; });

// Every locale Qt knows gives settings that are accepted, so a program never fails at start
// for its user's locale.
TEST(SettingsOfLocale, EveryLocaleGivesAcceptedSettings) {
    const QList<QLocale> locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    // With an empty list the loop would check nothing and the test would pass.
    ASSERT_FALSE(locales.isEmpty());
    // EXPECT_NO_THROW lets the loop go on after a failure, so one run reports every refused locale
    // by name.
    for (const QLocale& locale : locales)
        EXPECT_NO_THROW(FormatSettingsOf(locale)) << locale.name().toStdString();
}

// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include "LocaleSettingsSnapshot.h"

#include <Numtools/Exception.h>
#include <QLocale>
#include <mutex>

namespace Numtools {

namespace {

bool canSeparate(QChar c) {
    return c.category() != QChar::Other_Control && !c.isDigit() && !c.isSurrogate() &&
           !c.isNonCharacter();
}

QChar checkedSeparator(QChar c, TSeparatorFault fault) {
    if (!canSeparate(c))
        throw EInvalidSeparator(fault, c);
    return c;
}

} // namespace

FormatSettings::FormatSettings(QChar decimalSeparator, QChar thousandSeparator,
                               QString currencyString)
    : DecimalSeparator(checkedSeparator(decimalSeparator, TSeparatorFault::DecimalSeparator))
    , ThousandSeparator(checkedSeparator(thousandSeparator, TSeparatorFault::ThousandSeparator))
    , CurrencyString(std::move(currencyString)) {
    if (DecimalSeparator == ThousandSeparator)
        throw ESameSeparators(DecimalSeparator);
}

TSeparatorFault FormatSettings::Check(QChar decimalSeparator, QChar thousandSeparator) noexcept {
    if (!canSeparate(decimalSeparator))
        return TSeparatorFault::DecimalSeparator;
    if (!canSeparate(thousandSeparator))
        return TSeparatorFault::ThousandSeparator;
    if (decimalSeparator == thousandSeparator)
        return TSeparatorFault::SameSeparators;
    return TSeparatorFault::None;
}

std::optional<FormatSettings>
FormatSettings::TryMake(QChar decimalSeparator, QChar thousandSeparator, QString currencyString) {
    if (Check(decimalSeparator, thousandSeparator) != TSeparatorFault::None)
        return std::nullopt;
    return FormatSettings(decimalSeparator, thousandSeparator, std::move(currencyString));
}

FormatSettings FormatSettingsOf(const QLocale& locale) {
    // Qt 6 gives the separators as strings; the settings hold one character each.
    const FormatSettings defaults;
    const QString point = locale.decimalPoint();
    const QString group = locale.groupSeparator();
    return {point.isEmpty() ? defaults.DecimalSeparator : point.front(),
            group.isEmpty() ? defaults.ThousandSeparator : group.front(), locale.currencySymbol()};
}

FormatSettings SystemFormatSettings() {
    return FormatSettingsOf(QLocale::system());
}

namespace {

// The process-wide settings as an immutable snapshot that is swapped whole: a reader on any
// thread gets the settings before or after a change, never a mix, and keeps what it got
// alive for as long as it uses it. The lock guards the pointer alone, for the time of a
// copy. (libstdc++ 12's std::atomic<std::shared_ptr> would do as well, but guards itself
// with a lock bit that ThreadSanitizer cannot see.)
struct ProcessSettings {
    std::mutex lock;
    std::shared_ptr<const FormatSettings> current =
        std::make_shared<const FormatSettings>(SystemFormatSettings());
};

ProcessSettings& processSettings() {
    static ProcessSettings settings;
    return settings;
}

} // namespace

std::shared_ptr<const FormatSettings> LocaleSettingsSnapshot() {
    ProcessSettings& settings = processSettings();
    const std::lock_guard guard(settings.lock);
    return settings.current;
}

FormatSettings LocaleSettings() {
    return *LocaleSettingsSnapshot();
}

void SetLocaleSettings(const FormatSettings& settings) {
    auto replacement = std::make_shared<const FormatSettings>(settings);
    ProcessSettings& process = processSettings();
    const std::lock_guard guard(process.lock);
    // The old snapshot is let go once the lock is (locals end in reverse order).
    std::swap(process.current, replacement);
}

void ReadLocaleSettings() {
    SetLocaleSettings(SystemFormatSettings());
}

} // namespace Numtools

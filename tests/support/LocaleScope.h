// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include <Numtools/LocaleSettings.h>

// Assigns the process-wide locale settings for one test and puts the previous ones back.
class LocaleScope {
public:
    explicit LocaleScope(const Numtools::FormatSettings& settings)
        : FSaved(Numtools::LocaleSettings()) {
        Numtools::SetLocaleSettings(settings);
    }
    ~LocaleScope() { Numtools::SetLocaleSettings(FSaved); }
    LocaleScope(const LocaleScope&) = delete;
    LocaleScope& operator=(const LocaleScope&) = delete;

private:
    Numtools::FormatSettings FSaved;
};

inline Numtools::FormatSettings EnglishSettings() {
    return {u'.', u',', QStringLiteral("$")};
}

inline Numtools::FormatSettings FrenchSettings() {
    return {u',', QChar(0x202F), QStringLiteral("€")};
}

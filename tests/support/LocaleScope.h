#pragma once

#include "LocaleSettings.h"

// Assigns the process-wide locale settings for one test and puts the previous ones back.
class LocaleScope {
public:
    explicit LocaleScope(const FormatSettings& settings)
        : FSaved(LocaleSettings()) {
        LocaleSettings() = settings;
    }
    ~LocaleScope() { LocaleSettings() = FSaved; }
    LocaleScope(const LocaleScope&) = delete;
    LocaleScope& operator=(const LocaleScope&) = delete;

private:
    FormatSettings FSaved;
};

inline FormatSettings EnglishSettings() {
    return {u'.', u',', QStringLiteral("$")};
}

inline FormatSettings FrenchSettings() {
    return {u',', QChar(0x202F), QStringLiteral("€")};
}

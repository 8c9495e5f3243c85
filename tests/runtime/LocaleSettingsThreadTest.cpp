// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include <Numtools/FormatFloat.h>
#include <Numtools/LocaleSettings.h>
#include <QString>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

using namespace Numtools;

// Workers format with the process-wide settings and read them while this thread changes
// them, as a locale change does on the GUI thread: each gets the settings before a change or
// after it, never a mix. Built under ThreadSanitizer (runtime_tsan_tests), any access that
// is not ordered is a failure as well.
TEST(LocaleSettingsThreads, ReadWhileTheSettingsChange) {
    const FormatSettings saved = LocaleSettings();
    const FormatSettings english{u'.', u',', QStringLiteral("$")};
    const FormatSettings french{u',', QChar(0x202F), QStringLiteral("€")};
    const FormatSettings system = SystemFormatSettings();
    const QString inSystem = FormatFloat(u"#,##0.00", 1234567.891L, system);
    SetLocaleSettings(english);

    std::atomic<bool> done{false};
    std::atomic<int> mixed{0};
    std::atomic<int> reads{0};
    std::vector<std::thread> workers;
    for (int i = 0; i < 4; ++i) {
        workers.emplace_back([&] {
            while (!done.load()) {
                const QString text = FormatFloat(u"#,##0.00", 1234567.891L);
                if (text != u"1,234,567.89" && text != u"1\u202F234\u202F567,89" &&
                    text != inSystem)
                    ++mixed;
                const FormatSettings settings = LocaleSettings();
                if (!(settings == english || settings == french || settings == system))
                    ++mixed;
                ++reads;
            }
        });
    }
    for (int i = 0; i < 2000 || reads.load() < 2000; ++i) {
        if (i % 100 == 99)
            ReadLocaleSettings();
        else
            SetLocaleSettings(i % 2 == 0 ? french : english);
    }
    done = true;
    for (std::thread& worker : workers)
        worker.join();
    SetLocaleSettings(saved);
    EXPECT_EQ(mixed.load(), 0);
}

// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
// Uses the number controls and the formatter beside names of its own that the library
// also has: none of the library's names or enumerators may clash with them.
#include <Numtools/Exception.h>
#include <Numtools/FloatRounding.h>
#include <Numtools/FormatFloat.h>
#include <Numtools/LocaleSettings.h>
#include <Numtools/Numtools.h>
#include <Numtools/Random.h>
#include <Numtools/TButton.h>
#include <Numtools/TForm.h>
#include <Numtools/Version.h>
#include <QApplication>
#include <QWidget>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

// The program's own names.
long double Round(long double value) {
    // Rounds halves upward, so 2.5 gives 3, where the library's Round gives the even 2; the check
    // below relies on this difference.
    return std::floor(value + 0.5L);
}
// The fixed 4 shows which Random an unqualified call reached.
int Random(int) {
    return 4;
}
struct Exception {
    std::string what;
};
class TForm : public QWidget {};
class TButton {
public:
    int Clicks = 0;
};
enum OwnEnum { ntCurrency = 10, clWindow = 11, taCenter = 12 };

static int failures = 0;

static void Check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "consumer: %s\n", what);
        ++failures;
    }
}

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // Fixed separators and currency text keep the expected texts below independent of the user's
    // locale.
    Numtools::SetLocaleSettings({u'.', u',', QStringLiteral("$")});

    // Declared after the application, so the window and the child controls it owns are destroyed
    // before it.
    TForm window;
    auto* total = new Numtools::TNumLabel(&window);
    total->SetMask(QStringLiteral("0.00"));
    total->SetNumericType(Numtools::ntCurrency);
    total->SetValue(1234.5L);
    Check(total->Text() == QStringLiteral("1234.50$"), "the label shows 1234.50$");

    auto* numbers = new Numtools::TNumList(&window);
    numbers->SetSorted(true);
    numbers->SetMask(QStringLiteral("00"));
    // Out of order and partly of one digit: mask 00 pads 7 to 07, and sorting puts 03 first.
    const std::uint8_t drawn[] = {7, 42, 3};
    numbers->ShowValues(drawn);
    Check(numbers->Items() == QStringList({"03", "07", "42"}), "the list shows 03, 07, 42");

    // A stack object with a parent: it is destroyed before the window and leaves its list of
    // children, so the window does not delete it again.
    Numtools::TButton ours(&window);
    ::TButton own;
    Check(own.Clicks == 0 && ours.text().isEmpty(), "both buttons exist");

    Check(Numtools::FormatFloat(u"#,##0.00", 1234567.891L) == QStringLiteral("1,234,567.89"),
          "FormatFloat groups thousands");
    Check(Round(2.5L) == 3.0L && Numtools::Round(2.5L) == 2, "each Round rounds its own way");
    const std::int32_t drawnNumber = Numtools::Random(49);
    Check(Random(49) == 4 && drawnNumber >= 0 && drawnNumber < 49, "each Random draws its own way");
    Check(ntCurrency == 10 && clWindow == 11 && taCenter == 12, "the program's enumerators");

    bool caughtOurs = false;
    // Handlers are tried in order, so the program's own Exception comes first and would win if it
    // matched the library's error. If nothing is thrown, caughtOurs stays false and the check
    // after the handlers fails.
    try {
        Numtools::Round(NAN);
    } catch (const Exception&) {
        Check(false, "the program's Exception catches the library's error");
    } catch (const Numtools::EInvalidOp&) {
        caughtOurs = true;
    }
    Check(caughtOurs, "EInvalidOp is caught as the library's");
    Check(std::string(NUMTOOLS_VERSION_STRING) == "1.0.0" &&
              NUMTOOLS_VERSION >= NUMTOOLS_VERSION_CHECK(1, 0, 0),
          "the version is 1.0.0");

    window.show();
    // Handles the events pending after show() and returns, where exec() would wait for the window
    // to be closed.
    application.processEvents();
    if (failures == 0)
        std::puts("consumer: ok");
    return failures == 0 ? 0 : 1;
}

// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
// Ten thousand clicks on the real window with bets of every kind: each click must list
// the draw the generator predicts, count what an independent reading counts, and report
// the first bad line, without memory growing when the same bets are typed again.
#include "ExceptionBox.h"
#include "LocaleScope.h"
#include "LottoDraw.h"
#include "QStringPrinter.h"
#include "ReferenceStrToInt.h"
#include "TForm1.h"

#include <Numtools/Numtools.h>
#include <Numtools/TButton.h>
#include <Numtools/TMemo.h>
#include <QStringList>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <malloc.h>
#include <memory>
#include <optional>
#include <random>
#include <vector>

using namespace Numtools;

namespace {

// Bet lines of every kind a user could type or paste.
class BetTexts {
public:
    QStringList Bet() {
        // Mostly six lines; sometimes fewer (the missing ones read as empty) or more.
        const int count = pick(10) == 0 ? pick(9) : 6;
        QStringList lines;
        for (int i = 0; i < count; ++i)
            lines.push_back(Line());
        return lines;
    }

private:
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(FRandom); }

    QString number() { return QString::number(pick(49) + 1); }

    QString digits(int length) {
        QString text;
        for (int i = 0; i < length; ++i)
            text += QChar(u'0' + pick(10));
        return text;
    }

    // Any character except those that end a line in the memo: line breaks, and the
    // noncharacters U+FDD0..U+FDEF, which the text document reserves as frame marks.
    QString unicode(int length) {
        QString text;
        while (text.size() < length) {
            const auto c = static_cast<char32_t>(pick(0x30000));
            if ((c >= 0xD800 && c <= 0xDFFF) || c == u'\n' || c == u'\r' || c == 0x2028 ||
                c == 0x2029 || c < 0x20 || (c >= 0xFDD0 && c <= 0xFDEF))
                continue;
            text += QString::fromUcs4(&c, 1);
        }
        return text;
    }

    QString Line() {
        static const QStringList prefixes = {"$", "x", "X", "0x", "0X"};
        static const QStringList markup = {"<b>7</b>", "<i>12", "&amp;", "<img src=x>", "</p>"};
        static const QStringList spaces = {"\u00A0", "\u2007", "\u3000", "\u202F"};
        switch (pick(20)) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
            return number();
        case 6:
            return QString(pick(4), u' ') + (pick(2) ? "+" : "") + QString(pick(3), u'0') +
                   number();
        case 7:
            return prefixes[pick(prefixes.size())] + QString::number(pick(49) + 1, 16);
        case 8:
            return {};
        case 9:
            return QString(1 + pick(5), u' ');
        case 10:
            return QStringList{"+", "-", "$", "0x", "x", "-$1"}[pick(6)];
        case 11:
            return (pick(2) ? "-" : "") + digits(9 + pick(25));
        case 12:
            return "$" + digits(8 + pick(3));
        case 13:
            // Trailing spaces, tabs and spaces that are not the space character.
            return pick(2) ? number() + " "
                           : (pick(2) ? "\t" : spaces[pick(spaces.size())]) + number();
        case 14:
            return markup[pick(markup.size())];
        case 15:
        case 16:
            return unicode(1 + pick(20));
        case 17:
            return QString::number(pick(2000) - 1000);
        case 18:
            // Very long lines, rarely: digits or any text up to 100,000 characters.
            if (pick(20) == 0)
                return pick(2) ? digits(1 + pick(100000)) : unicode(1 + pick(100000));
            return number();
        default:
            return "$FFFFFFFF";
        }
    }

    std::mt19937 FRandom{20261222};
};

#if defined(__SANITIZE_ADDRESS__)
constexpr bool addressSanitizer = true;
#else
constexpr bool addressSanitizer = false;
#endif

// Heap in use, from the allocator itself: steadier than the resident size.
std::size_t heapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// A line as the count reads it: up to the line limit, never half a character.
QString readLimit(const QString& line) {
    qsizetype length = std::min(line.size(), TMemo::MaxLineLength);
    if (length < line.size() && QChar::isHighSurrogate(line[length - 1].unicode()))
        --length;
    return line.left(length);
}

std::vector<int> sortedNumbers(const QStringList& items) {
    std::vector<int> numbers;
    for (const QString& item : items)
        numbers.push_back(item.toInt());
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// The real window, shown, in a French locale, with the generator's outcome predicted.
class Soak : public ::testing::Test {
protected:
    Soak()
        : FLocale(FrenchSettings()) {
        ProcessRandom().SetState(0);
        Form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
        FShownCount = Form->nlBons->Text();
    }

    // Clicks once for each bet the seeded stream gives, checking every outcome.
    void ClickThroughBets(int clicks) {
        BetTexts bets;
        for (int click = 1; click <= clicks; ++click) {
            const QStringList bet = bets.Bet();
            ASSERT_NO_FATAL_FAILURE(ClickAndCheck(bet)) << "bet " << click;
        }
    }

    // Heap in use once the window shows an empty bet again and all events are done.
    std::size_t SettledHeap() {
        Form->mePari->SetLines(QStringList(6, QString()));
        QCoreApplication::processEvents();
        return heapInUse();
    }

private:
    void ClickAndCheck(const QStringList& bet) {
        Form->mePari->SetLines(bet);
        const int boxesBefore = FWatch.Box.Count;
        Form->bnTirage->click();

        const TDraw draw = Draw(FPredicted);
        std::vector<int> drawn(draw.begin(), draw.end());
        std::sort(drawn.begin(), drawn.end());
        ASSERT_EQ(sortedNumbers(Form->nliTirage->Items()), drawn);

        // The independent recount over the lines as typed, each read up to its limit.
        int count = 0;
        std::optional<QString> firstBad;
        for (int line = 0; line < 6 && !firstBad; ++line) {
            const QString text = line < bet.size() ? readLimit(bet[line]) : QString();
            const auto value = ReferenceStrToInt::Read(text);
            if (!value)
                firstBad = text;
            else
                count += static_cast<int>(std::count(drawn.begin(), drawn.end(), *value));
        }

        if (firstBad) {
            ASSERT_EQ(FWatch.Box.Count, boxesBefore + 1);
            ASSERT_EQ(FWatch.Box.Message, ReferenceStrToInt::ErrorMessage(*firstBad));
        } else {
            ASSERT_EQ(FWatch.Box.Count, boxesBefore);
            FShownCount = QString::number(count);
        }
        ASSERT_EQ(Form->nlBons->Text(), FShownCount);
    }

    LocaleScope FLocale;
    RandomGenerator FPredicted;

protected:
    std::unique_ptr<TForm1> Form = std::make_unique<TForm1>();

private:
    ExceptionBoxWatch FWatch;
    QString FShownCount;
};

// The first pass fills the caches that text drawing keeps (fonts, glyphs from every fallback
// face the bets' characters reach, text layouts), which level off: tens of megabytes where
// many fonts are installed. The second pass types the same bets again and needs nothing new:
// it keeps 2 to 10 KB, whatever the fonts, while one leaked block a click would keep
// 5,000 x 32 bytes.
TEST_F(Soak, FiveThousandBetsOfEveryKindTwiceWithoutGrowingTheHeapTheSecondTime) {
    constexpr int bets = 5000;
    ASSERT_NO_FATAL_FAILURE(ClickThroughBets(bets)) << "first pass";
    const std::size_t heapAfterFirst = SettledHeap();
    ASSERT_NO_FATAL_FAILURE(ClickThroughBets(bets)) << "second pass";
    const std::size_t heapAfterSecond = SettledHeap();

    const std::ptrdiff_t growth =
        static_cast<std::ptrdiff_t>(heapAfterSecond) - static_cast<std::ptrdiff_t>(heapAfterFirst);
    RecordProperty("heap_growth_bytes", std::to_string(growth));
    // The address sanitizer's allocator keeps freed blocks in quarantine (and checks
    // leaks itself), so the heap is compared only without it.
    if (!addressSanitizer) {
        EXPECT_LT(growth, 64 << 10) << "heap after the first pass: " << heapAfterFirst
                                    << ", after the second: " << heapAfterSecond;
    }
}

// The error box path: each click on an empty bet opens the box, which is answered at once.
// The first thousand boxes fill what the style and text drawing cache (a few kilobytes on
// the offscreen platform, under 10 KB of resident memory on an X server), which then levels
// off: three thousand more must keep the heap flat, where a leak of the box, its layout or
// the exception would keep a block for each.
TEST_F(Soak, ThousandsOfErrorBoxesWithoutGrowingTheHeap) {
    ExceptionBoxWatch boxes;
    const auto clickEmptyBet = [&](int clicks) {
        for (int click = 0; click < clicks; ++click)
            Form->bnTirage->click();
    };
    clickEmptyBet(1000);
    const std::size_t heapAfterFirst = SettledHeap();
    clickEmptyBet(3000);
    const std::size_t heapAfterSecond = SettledHeap();
    ASSERT_EQ(boxes.Box.Count, 4000);

    const std::ptrdiff_t growth =
        static_cast<std::ptrdiff_t>(heapAfterSecond) - static_cast<std::ptrdiff_t>(heapAfterFirst);
    RecordProperty("heap_growth_bytes", std::to_string(growth));
    if (!addressSanitizer) {
        EXPECT_LT(growth, 64 << 10) << "heap after a thousand boxes: " << heapAfterFirst
                                    << ", after four thousand: " << heapAfterSecond;
    }
}

} // namespace

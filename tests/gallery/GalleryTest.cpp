// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include "GalleryWindow.h"
#include "LocaleScope.h"
#include "QStringPrinter.h"

#include <Numtools/TNumLabel.h>
#include <Numtools/TNumList.h>
#include <QApplication>
#include <QLabel>
#include <QStringList>
#include <gtest/gtest.h>

using namespace Numtools;

namespace {

struct LocaleStep {
    const char* locale;
    QStringList decimals;  // the row of the mask "0.00": general, currency, percentage
    QStringList negative;  // the row of "#,##0.00;(#,##0.00)"
    QStringList wholePart; // the unsorted list of "0.00": its masks' whole part
    QStringList values;    // the values of those two rows, as the Value column writes them
};

QStringList Texts(const QList<TNumLabel*>& labels, qsizetype row) {
    QStringList texts;
    for (qsizetype column = 0; column < 3; ++column)
        texts.append(labels[row * 3 + column]->Text());
    return texts;
}

} // namespace

// One window switched through its locales and back: every control formats again with the
// new separators, and masks are stored afresh for each.
TEST(Gallery, FormatsAgainInEachLocalePicked) {
    const LocaleScope restore(EnglishSettings());
    GalleryWindow window;
    window.show();
    QApplication::processEvents();
    const QList<TNumLabel*> labels = window.findChildren<TNumLabel*>();
    const QList<TNumList*> lists = window.findChildren<TNumList*>();
    ASSERT_EQ(labels.size(), 15);
    ASSERT_EQ(lists.size(), 4);

    const QStringList drawn = {"7", "12", "3", "49", "23", "200"};
    const LocaleStep steps[] = {
        {"en_US",
         {"0.13", "0.13$", "12.50%"},
         {"(1,234.50)", "(1,234.50)$", "(123,450.00)%"},
         drawn,
         {"0.125", "-1234.5"}},
        {"fr_FR",
         {"0,13", "0,13€", "12,50%"},
         {"(1\u202F234,50)", "(1\u202F234,50)€", "(123\u202F450,00)%"},
         drawn,
         {"0,125", "-1234,5"}},
        {"de_CH",
         {"0.13", "0.13CHF", "12.50%"},
         {"(1’234.50)", "(1’234.50)CHF", "(123’450.00)%"},
         drawn,
         {"0.125", "-1234.5"}},
        {"en_US",
         {"0.13", "0.13$", "12.50%"},
         {"(1,234.50)", "(1,234.50)$", "(123,450.00)%"},
         drawn,
         {"0.125", "-1234.5"}},
    };
    for (const LocaleStep& step : steps) {
        SCOPED_TRACE(step.locale);
        ASSERT_TRUE(window.SelectLocale(QString::fromLatin1(step.locale)));
        EXPECT_EQ(Texts(labels, 1), step.decimals);
        EXPECT_EQ(Texts(labels, 4), step.negative);
        EXPECT_EQ(lists[2]->Items(), step.wholePart);
        const auto* value2 = window.findChild<QLabel*>(QStringLiteral("value2"));
        const auto* value5 = window.findChild<QLabel*>(QStringLiteral("value5"));
        ASSERT_TRUE(value2 && value5);
        EXPECT_EQ(QStringList({value2->text(), value5->text()}), step.values);
        // The note has the height its lines need, also in the smallest window a user can
        // make.
        const auto* note = window.findChild<QLabel*>(QStringLiteral("note"));
        ASSERT_TRUE(note);
        for (const QSize size : {window.sizeHint(), window.minimumSize()}) {
            window.resize(size);
            QApplication::processEvents();
            const int needed =
                note->wordWrap() ? note->heightForWidth(note->width()) : note->sizeHint().height();
            EXPECT_GE(note->height(), needed) << size.width() << " x " << size.height();
        }
    }
    EXPECT_FALSE(window.SelectLocale(QStringLiteral("xx_YY")));
}

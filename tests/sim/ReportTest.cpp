// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include "QStringPrinter.h"
#include "engine/DrawRunner.h"
#include "report/SimReport.h"
#include "stats/Statistics.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

using namespace Numtools;

namespace {

// Checks the chi-square tests and the reports built on them. Hand-made counts pin down the
// pooling, the scaling and the cases without a test; simulated runs then show whether the pair and
// succession statistics spread as their distributions say, each run starting from the state where
// the one before ended. The later tests render a run's summary as table, CSV and JSON and compare
// these with each other rather than with stored figures. SampleReport draws from state 0 each
// time, so its counts are the same in the tests that call it.
TEST(PooledChiSquare, PoolsTheRareClassesFromTheTop) {
    // 1,000,000 draws of a six-number bet: 5 and 6 hits expect 18.4 and 0.07 draws.
    const std::vector<double> expected{435964.98, 413019.45, 132378.03, 17650.40,
                                       968.62,    18.45,     0.0715};
    const std::vector<std::uint64_t> observed{436451, 412708, 132197, 17697, 925, 22, 0};
    const auto test = PooledChiSquare(observed, expected);
    ASSERT_TRUE(test);
    EXPECT_EQ(test->DegreesOfFreedom, 5);
    // Six hits expect 0.0715 draws, too few for a class, so they join 5 hits: 18.45 + 0.0715 =
    // 18.5215. Six classes are left, and the fixed total takes one degree of freedom.
    EXPECT_EQ(test->Classes,
              (std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 6}}));
    double statistic = 0;
    for (std::size_t k = 0; k < 5; ++k) {
        const double d = static_cast<double>(observed[k]) - expected[k];
        statistic += d * d / expected[k];
    }
    statistic += (22 - 18.5215) * (22 - 18.5215) / 18.5215;
    EXPECT_NEAR(test->Statistic, statistic, 1e-9);
    EXPECT_NEAR(test->PValue, 0.5837, 5e-4);
}

TEST(PooledChiSquare, LeavesOutImpossibleClassesAndJoinsARareRest) {
    // The same number on six lines: only 0 or 6 hits can occur.
    const auto sameNumber = PooledChiSquare(std::vector<std::uint64_t>{870, 0, 0, 0, 0, 0, 130},
                                            std::vector<double>{877.55, 0, 0, 0, 0, 0, 122.45});
    // The expectations are 1000 * 43 / 49 and 1000 * 6 / 49. Classes that expect 0 draws are
    // dropped, which also avoids a division by zero, and the two left give one degree of freedom.
    ASSERT_TRUE(sameNumber);
    EXPECT_EQ(sameNumber->DegreesOfFreedom, 1);
    EXPECT_EQ(sameNumber->Classes, (std::vector<std::pair<int, int>>{{0, 0}, {6, 6}}));
    // Rare classes pool upwards until 5 draws are expected; a rare rest joins its neighbour.
    const auto few = PooledChiSquare(std::vector<std::uint64_t>{4, 5, 1, 0},
                                     std::vector<double>{6.0, 4.0, 2.0, 0.5});
    ASSERT_TRUE(few);
    // From the top, 0.5 + 2 = 2.5 is still under 5 and adding 4 gives 6.5, so 1 to 3 form one
    // class; 0 stands alone with 6.
    EXPECT_EQ(few->Classes, (std::vector<std::pair<int, int>>{{0, 0}, {1, 3}}));
    const auto rest =
        PooledChiSquare(std::vector<std::uint64_t>{1, 7, 6}, std::vector<double>{2.0, 6.0, 6.0});
    ASSERT_TRUE(rest);
    // The classes 2 and 1 expect 6 draws each; the 2 draws left for class 0 are under 5 and join
    // class 1, making 8.
    EXPECT_EQ(rest->Classes, (std::vector<std::pair<int, int>>{{0, 1}, {2, 2}}));
    EXPECT_EQ(rest->DegreesOfFreedom, 1);
    // One class left: no test.
    EXPECT_FALSE(PooledChiSquare(std::vector<std::uint64_t>{3, 1}, std::vector<double>{3, 1}));
}

// A draw holds six different numbers, so the counts vary less than independent ones: Pearson's sum
// has the mean 43, not 48. The factor 48 / 43 brings it to the mean of a chi-square with 48
// degrees of freedom.
TEST(NumberChiSquare, ScalesForDrawsWithoutRepeats) {
    // Every number drawn equally often: no deviation at all.
    std::vector<std::uint64_t> even(49, 600);
    const auto flat = NumberChiSquare(even, 4900);
    ASSERT_TRUE(flat);
    EXPECT_EQ(flat->DegreesOfFreedom, 48);
    EXPECT_DOUBLE_EQ(flat->Statistic, 0);
    EXPECT_DOUBLE_EQ(flat->PValue, 1);
    std::vector<std::uint64_t> uneven = even;
    uneven[0] += 43;
    uneven[1] -= 43;
    // Moving 43 from one number to another keeps the total. Each of the two adds 43 * 43 / 600,
    // and the factor makes it 2 * 43 * 48 / 600 = 6.88.
    EXPECT_NEAR(NumberChiSquare(uneven, 4900)->Statistic, 2 * 43.0 * 43.0 / 600 * 48 / 43, 1e-9);
    EXPECT_FALSE(NumberChiSquare(std::vector<std::uint64_t>(49, 0), 40));
}

// Declared here because the test of the tails calls it before its definition.
SimRun SampleReport();

// The sample mean and variance of a test's statistics over many runs.
std::pair<double, double> MeanAndVariance(const std::vector<double>& statistics) {
    const auto n = static_cast<double>(statistics.size());
    double mean = 0, variance = 0;
    for (const double statistic : statistics)
        mean += statistic / n;
    // The mean must be complete before this loop starts. Dividing by n - 1 gives the unbiased
    // variance and needs at least two values.
    for (const double statistic : statistics)
        variance += (statistic - mean) * (statistic - mean) / (n - 1);
    return {mean, variance};
}

TEST(PairChiSquare, FollowsItsDistributionOverManyRuns) {
    // 400 runs of 1,000 draws, one after the other on the generator's stream: the statistic
    // should have the mean 1175 and the variance 2 * 1175 of its chi-square. Pearson's plain
    // sum, blind to the pairs' correlation, would have the mean 1161 and the variance 3580.
    constexpr int Runs = 400;
    std::vector<double> statistics;
    // Handed on from run to run, so that the runs take successive stretches of the stream instead
    // of repeating the same draws.
    std::uint32_t state = 0;
    // Counts the runs whose number statistic does not exceed the pair statistic. Numbers() is
    // indexed by the number itself, so slot 0 is skipped to pass 49 counts.
    int numbersAgree = 0;
    for (int run = 0; run < Runs; ++run) {
        const RunResult<DrawTally> result = RunDraws(state, 1000, DrawTally(), RunSettings{});
        state = result.EndState;
        const auto test = PairChiSquare(result.Counts.Pairs(), 1000);
        ASSERT_TRUE(test);
        ASSERT_EQ(test->DegreesOfFreedom, 1175);
        statistics.push_back(test->Statistic);
        // Its part along the numbers is the numbers' test: never above the whole.
        numbersAgree +=
            NumberChiSquare(std::span(result.Counts.Numbers()).subspan(1), 1000)->Statistic <=
            test->Statistic;
    }
    const auto [mean, variance] = MeanAndVariance(statistics);
    // Four standard errors: 2.4 for the mean, about 170 for the variance.
    EXPECT_NEAR(mean, 1175, 10);
    // The standard errors are sqrt(2350 / 400) = 2.4 and about 2350 * sqrt(2 / 399) = 166. The
    // plain sum's 1161 and 3580 would miss both ranges, 1165 to 1185 and 1670 to 3030.
    EXPECT_NEAR(variance, 2350, 680);
    EXPECT_EQ(numbersAgree, Runs);

    // Every pair drawn exactly as often as expected: 0. Too few draws: no test.
    std::vector<std::uint64_t> even(1176, 15);
    // 1176 draws hold 1176 * 15 pairs, so 15 of each is exactly what is expected; 300 draws would
    // expect only 3.8.
    EXPECT_NEAR(PairChiSquare(even, 1176)->Statistic, 0, 1e-9);
    EXPECT_FALSE(PairChiSquare(even, 300));
}

// Successions are counted inside a run, so 1,000 draws give 999 of them. Two draws share numbers
// with the odds of a six-number bet: 3 in common expect 17.6 successions and 4 to 6 together only
// about 1, which is why these pool into 3-6.
TEST(SuccessiveDraws, TheirTestFollowsItsDistributionOverManyRuns) {
    // 400 runs of 1,000 draws: the numbers shared by successive draws, pooled into 0, 1, 2 and
    // 3-6, should give a chi-square of 3 degrees of freedom: mean 3, variance 6.
    constexpr int Runs = 400;
    std::vector<double> statistics;
    std::uint32_t state = 12345;
    for (int run = 0; run < Runs; ++run) {
        SimRun report;
        const RunResult<DrawTally> result = RunDraws(state, 1000, DrawTally(), RunSettings{});
        state = result.EndState;
        report.Counts = result.Counts;
        const auto test = Summarize(report).Successions.HitTest;
        ASSERT_TRUE(test);
        ASSERT_EQ(test->DegreesOfFreedom, 3);
        statistics.push_back(test->Statistic);
    }
    const auto [mean, variance] = MeanAndVariance(statistics);
    // Four standard errors: 0.49 for the mean, about 2.9 for the variance.
    EXPECT_NEAR(mean, 3, 0.49);
    // A chi-square with 3 degrees of freedom is strongly skewed, which widens the error of its
    // variance: 6 * sqrt(2 / 399 + 4 / 400) = 0.74, and four times that is 2.9.
    EXPECT_NEAR(variance, 6, 2.9);
}

// Draws that hold every number equally often: 1..6, 7..12, ... round the 49 numbers.
DrawTally EvenTally(int rounds) {
    DrawTally tally;
    int next = 0;
    // 49 draws take 294 numbers, six times round the 49, so each round adds 6 to every number. The
    // ninth draw wraps as 49, 1, 2, 3, 4, 5; six neighbours in a cycle of 49 cannot repeat within
    // a draw.
    for (int d = 0; d < 49 * rounds; ++d) {
        TDraw draw{};
        for (auto& number : draw)
            number = static_cast<std::uint8_t>(next++ % 49 + 1);
        tally.Add(draw);
    }
    return tally;
}

// A run that is too even only shows as an upper tail near 1, which is easily taken for a good fit.
// So the lower tail is reported as well, and the table adds a remark when either one is extreme.
TEST(ChiSquareTails, BothAreReportedAndAnExtremeOneIsNamed) {
    SimRun report;
    report.Counts = EvenTally(100);
    const Summary even = Summarize(report);
    ASSERT_TRUE(even.NumberTest);
    EXPECT_DOUBLE_EQ(even.NumberTest->PValueLower, 0);
    QString table = TableReport(report, Summarize(report));
    EXPECT_TRUE(table.contains(QStringLiteral("Khi-deux des numéros : 0,0000 pour 48 degrés de "
                                              "liberté, p = 1,0000, queue inférieure "
                                              "0,0000, trop uniforme\n")))
        << table.toStdString();

    // The same draw every time: far too irregular.
    DrawTally same;
    // Six numbers come 4,900 times against 600 expected and the other 43 never, so the statistic
    // is 235,200 and practically the whole distribution lies below it.
    for (int d = 0; d < 4900; ++d)
        same.Add(TDraw{1, 2, 3, 4, 5, 6});
    report.Counts = same;
    table = TableReport(report, Summarize(report));
    EXPECT_TRUE(table.contains(QStringLiteral("queue inférieure 1,0000, trop irrégulier\n")))
        << table.toStdString();

    // An ordinary run: the tails add up to 1, neither is named; tiny ones in scientific form.
    report.Counts = SampleReport().Counts;
    const Summary ordinary = Summarize(report);
    EXPECT_NEAR(ordinary.NumberTest->PValue + ordinary.NumberTest->PValueLower, 1, 1e-12);
    table = TableReport(report, Summarize(report));
    EXPECT_FALSE(table.contains(QStringLiteral("trop uniforme")));
    EXPECT_FALSE(table.contains(QStringLiteral("trop irrégulier")));
    ChiSquareTest tiny;
    tiny.Statistic = 5;
    tiny.DegreesOfFreedom = 48;
    SetTails(tiny);
    // 1 - PValue could only land on multiples of about 1.1e-16, so a tolerance of 1e-20 holds only
    // if the lower tail is computed on its own.
    EXPECT_NEAR(tiny.PValueLower, 5.22003e-16, 1e-20);
    const QJsonObject json =
        QJsonDocument::fromJson(JsonReport(report, Summarize(report)).toUtf8()).object();
    EXPECT_EQ(json["numbers_test"]["p_value_lower"].toDouble(), ordinary.NumberTest->PValueLower);
}

SimRun SampleReport() {
    SimRun report;
    report.BetLines = {"1", "2", "3", "4", "5", "6"};
    report.Bet = {1, 2, 3, 4, 5, 6};
    report.RequestedDraws = 100000;
    const RunResult<DrawTally> run =
        RunDraws(0, 100000, DrawTally(HitTableOf(report.Bet)), RunSettings{});
    report.Counts = run.Counts;
    report.LastDraw = run.LastDraw;
    return report;
}

// The table's rows below a heading, split into columns, with the digit groups joined.
std::vector<QStringList> TableRows(const QString& table, const QString& heading, int count) {
    const QStringList lines = table.split(u'\n');
    const auto at = std::find_if(lines.begin(), lines.end(), [&](const QString& line) {
        return line.trimmed().startsWith(heading);
    });
    std::vector<QStringList> rows;
    if (at == lines.end())
        return rows;
    // Rows are taken by number, not by content: a larger count reads on past the end of the table,
    // which the test of the partial run uses.
    for (auto line = at + 1; line != lines.end() && static_cast<int>(rows.size()) < count; ++line) {
        QStringList cells = line->trimmed().split(QRegularExpression(QStringLiteral("\\s{2,}")));
        for (QString& cell : cells)
            cell.remove(u' ').replace(u',', u'.');
        rows.push_back(cells);
    }
    return rows;
}

// The JSON is the middle term: the table's cells and the CSV's values are each compared with it.
// The table rounds its fractions, so those cells get a tolerance, while the CSV must give the same
// numbers exactly.
TEST(Report, CsvAndJsonCarryTheTablesNumbers) {
    const SimRun report = SampleReport();
    const QString table = TableReport(report, Summarize(report));
    QJsonParseError error;
    const QJsonObject json =
        QJsonDocument::fromJson(JsonReport(report, Summarize(report)).toUtf8(), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    QMap<QString, QString> csv;
    const QStringList csvLines =
        CsvReport(report, Summarize(report)).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(csvLines.value(0), "key,value");
    for (const QString& line : csvLines.mid(1)) {
        // Splits at the first comma only, so a value may hold commas itself. indexOf gives -1
        // without a comma and 0 for an empty key, and both fail below.
        const qsizetype comma = line.indexOf(u',');
        ASSERT_GT(comma, 0) << line.toStdString();
        csv.insert(line.left(comma), line.mid(comma + 1));
    }

    EXPECT_EQ(json["draws"].toInteger(), 100000);
    EXPECT_EQ(csv["draws"], "100000");
    const std::vector<QStringList> hitRows = TableRows(table, "Bons numéros", 7);
    const QJsonArray hits = json["hits"].toArray();
    ASSERT_EQ(hitRows.size(), 7u);
    ASSERT_EQ(hits.size(), 7);
    for (int k = 0; k <= 6; ++k) {
        const QJsonObject row = hits[k].toObject();
        const QString key = QStringLiteral("hits.%1.").arg(k);
        const QStringList& cells = hitRows[static_cast<std::size_t>(k)];
        EXPECT_EQ(cells[0].toInt(), k);
        EXPECT_EQ(cells[1].toLongLong(), row["observed"].toInteger());
        EXPECT_EQ(csv[key + "observed"].toLongLong(), row["observed"].toInteger());
        EXPECT_EQ(cells[3].toLongLong(), row["combinations"].toInteger());
        EXPECT_EQ(csv[key + "combinations"].toLongLong(), row["combinations"].toInteger());
        // Half a unit of the last decimal shown: ten decimals for the probability, two for the
        // expectation and the deviation.
        EXPECT_NEAR(cells[4].toDouble(), row["probability"].toDouble(), 5e-11);
        EXPECT_EQ(csv[key + "probability"].toDouble(), row["probability"].toDouble());
        EXPECT_NEAR(cells[5].toDouble(), row["expected"].toDouble(), 5e-3);
        EXPECT_EQ(csv[key + "expected"].toDouble(), row["expected"].toDouble());
        EXPECT_NEAR(cells[6].toDouble(), row["deviation"].toDouble(), 5e-3);
    }
    EXPECT_EQ(hits[6].toObject()["combinations"].toInteger(), 1);

    const std::vector<QStringList> numberRows = TableRows(table, "Numéro", 49);
    const QJsonArray numbers = json["numbers"].toArray();
    ASSERT_EQ(numberRows.size(), 49u);
    for (int n = 1; n <= 49; ++n) {
        const QJsonObject row = numbers[n - 1].toObject();
        EXPECT_EQ(row["number"].toInt(), n);
        EXPECT_EQ(numberRows[static_cast<std::size_t>(n - 1)][1].toLongLong(),
                  row["observed"].toInteger());
        EXPECT_EQ(csv[QStringLiteral("numbers.%1.observed").arg(n)].toLongLong(),
                  row["observed"].toInteger());
    }

    const QJsonObject test = json["hits_test"].toObject();
    EXPECT_EQ(csv["hits_test.statistic"].toDouble(), test["statistic"].toDouble());
    EXPECT_EQ(csv["hits_test.degrees_of_freedom"].toInt(), test["degrees_of_freedom"].toInt());
    EXPECT_EQ(csv["numbers_test.p_value"].toDouble(), json["numbers_test"]["p_value"].toDouble());
    EXPECT_TRUE(table.contains(
        QStringLiteral("pour %1 degrés de liberté").arg(test["degrees_of_freedom"].toInt())));

    // Every pair, named as it is drawn; the table names the one drawn most.
    const QJsonArray pairs = json["pairs"].toArray();
    ASSERT_EQ(pairs.size(), 1176);
    EXPECT_EQ(pairs[0]["pair"], "1-2");
    EXPECT_EQ(pairs[1175]["pair"], "48-49");
    qint64 pairTotal = 0, most = 0;
    QString mostDrawn;
    for (const QJsonValue& pair : pairs) {
        const qint64 observed = pair["observed"].toInteger();
        pairTotal += observed;
        // Strictly greater keeps the first of several equal pairs, so on a tie the table has to
        // name the earliest in this order.
        if (observed > most) {
            most = observed;
            mostDrawn = pair["pair"].toString();
        }
        ASSERT_EQ(csv["pairs." + pair["pair"].toString() + ".observed"].toLongLong(), observed);
    }
    // Each draw of six numbers holds 6 * 5 / 2 = 15 pairs.
    EXPECT_EQ(pairTotal, 15 * 100000);
    EXPECT_TRUE(table.contains(QStringLiteral("Les plus tirées : %1 : ").arg(mostDrawn)))
        << table.toStdString();
    EXPECT_EQ(json["pairs_test"]["degrees_of_freedom"].toInt(), 1175);
    EXPECT_TRUE(table.contains(QStringLiteral("Khi-deux des paires : ")));

    // The successive draws: 99,999 pairs, against the odds of a six-number bet.
    EXPECT_TRUE(table.contains(QStringLiteral(
        "Numéros communs avec le tirage précédent, sur 99 999 paires de tirages successifs\n")));
    const std::vector<QStringList> successionRows = TableRows(table, "Communs", 7);
    const QJsonArray successive = json["successive"].toArray();
    ASSERT_EQ(successionRows.size(), 7u);
    ASSERT_EQ(successive.size(), 7);
    qint64 successionTotal = 0;
    for (int k = 0; k <= 6; ++k) {
        const QJsonObject row = successive[k].toObject();
        EXPECT_EQ(successionRows[static_cast<std::size_t>(k)][1].toLongLong(),
                  row["observed"].toInteger());
        EXPECT_EQ(csv[QStringLiteral("successive.%1.observed").arg(k)].toLongLong(),
                  row["observed"].toInteger());
        // Sharing k numbers with the previous draw is as likely as k hits on a six-number bet,
        // hence the same combinations.
        EXPECT_EQ(row["combinations"], hits[k].toObject()["combinations"]);
        successionTotal += row["observed"].toInteger();
    }
    // The first draw has no predecessor, so there is one succession fewer than draws.
    EXPECT_EQ(successionTotal, 99999);
    EXPECT_EQ(csv["successive_test.p_value"].toDouble(),
              json["successive_test"]["p_value"].toDouble());
    EXPECT_TRUE(table.contains(QStringLiteral("Khi-deux des tirages successifs : ")));
    const QJsonArray last = json["last_draw"].toArray();
    ASSERT_EQ(last.size(), 6);
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(last[k].toInt(), (*report.LastDraw)[static_cast<std::size_t>(k)]);
        EXPECT_EQ(csv[QStringLiteral("last_draw.%1").arg(k)].toInt(), last[k].toInt());
    }
}

TEST(Report, ShowsFewerLinesAndMarksAPartialRun) {
    SimRun report;
    // The second line holds a comma and a quote, which a CSV field must escape; the table shows
    // them as they are.
    report.BetLines = {"7", "a,\"b"};
    report.Bet = {7, 8};
    report.RequestedDraws = 10;
    report.Partial = true;
    const QString table = TableReport(report, Summarize(report));
    EXPECT_TRUE(table.contains(QStringLiteral("Pari : 7 | a,\"b (2 lignes)\n")));
    EXPECT_TRUE(
        table.startsWith(QStringLiteral("Rapport partiel : interrompu après 0 tirages sur 10")));
    // Two bet lines: the counts 0, 1 and 2, then the table ends.
    EXPECT_TRUE(TableRows(table, "Bons numéros", 4)[3].value(0).startsWith("Combinaisons"));
    const QJsonObject json =
        QJsonDocument::fromJson(JsonReport(report, Summarize(report)).toUtf8()).object();
    EXPECT_TRUE(json["partial"].toBool());
    // Two lines allow 0, 1 or 2 hits. Without draws there is nothing to test, so the tests below
    // are null rather than 0.
    EXPECT_EQ(json["hits"].toArray().size(), 3);
    EXPECT_TRUE(json["hits_test"].isNull());
    EXPECT_TRUE(json["successive_test"].isNull());
    EXPECT_TRUE(json["last_draw"].isNull());
    // The field is wrapped in quotes and its inner quote doubled: a,"b becomes "a,""b".
    EXPECT_TRUE(
        CsvReport(report, Summarize(report)).contains(QStringLiteral("\nbet.1,\"a,\"\"b\"\n")));

    // French puts one line, and none, in the singular.
    report.BetLines = {"7"};
    report.Bet = {7};
    EXPECT_TRUE(
        TableReport(report, Summarize(report)).contains(QStringLiteral("Pari : 7 (1 ligne)\n")));
    report.BetLines.clear();
    report.Bet.clear();
    EXPECT_TRUE(
        TableReport(report, Summarize(report)).contains(QStringLiteral("Pari :  (0 ligne)\n")));
}

} // namespace

// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include "count/ExactOdds.h"
#include "report/SimReport.h"
#include "report/TestClasses.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Builds the report as one JSON object and prints it indented. ReportObject is the common source:
// JsonReport prints it and CsvReport flattens it into rows, so a key renamed here changes both
// outputs. Small helpers turn counts, optional values, tests and hit rows into JSON values. Counts
// pass as qint64 rather than as doubles, which would round past 2^53.
QJsonValue Number(std::uint64_t value) {
    return QJsonValue(static_cast<qint64>(value));
}

// An absent value stays in its row as null, which is not the same as a measured 0; the CSV report
// leaves its field empty.
QJsonValue Optional(const std::optional<double>& value) {
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

// A test that was not made is null as a whole: its statistic and p-value keys are then absent, and
// the CSV report has a single row for it, with an empty value.
QJsonValue TestObject(const std::optional<ChiSquareTest>& test) {
    if (!test)
        return QJsonValue::Null;
    QJsonArray classes;
    for (const auto& pool : test->Classes)
        classes.append(Classes(pool));
    return QJsonObject{{"statistic", test->Statistic},
                       {"degrees_of_freedom", test->DegreesOfFreedom},
                       {"p_value", test->PValue},
                       {"p_value_lower", test->PValueLower},
                       {"classes", classes}};
}

// Shared by the bets and the successions. The key "k" also names the CSV rows, as in
// hits.3.observed; without it they would be named by their index.
QJsonArray HitArray(const std::vector<HitRow>& rows) {
    QJsonArray array;
    for (const HitRow& row : rows)
        array.append(QJsonObject{{"k", row.Hits},
                                 {"observed", Number(row.Observed)},
                                 {"share", Optional(row.Share)},
                                 {"combinations", Number(row.Combinations)},
                                 {"probability", row.Probability},
                                 {"expected", row.Expected},
                                 {"deviation", Optional(row.Deviation)}});
    return array;
}

// A bet's keys: bet, bet_values, hits and hits_test.
QJsonObject BetObject(const QStringList& betLines, std::span<const std::int32_t> bet,
                      const BetSummary& summary) {
    QJsonArray lines, values;
    for (const QString& line : betLines)
        lines.append(line);
    for (const std::int32_t value : bet)
        values.append(value);
    // The same four keys serve at the top level for a single bet and inside each entry of "bets"
    // for several.
    return {{"bet", lines},
            {"bet_values", values},
            {"hits", HitArray(summary.Hits)},
            {"hits_test", TestObject(summary.HitTest)}};
}

} // namespace

// The summary must be the one made from this report, as the two are read side by side.
QJsonObject ReportObject(const SimRun& report, const Summary& summary) {
    QJsonArray numbers;
    for (const NumberRow& row : summary.Numbers)
        numbers.append(QJsonObject{{"number", row.Number},
                                   {"observed", Number(row.Observed)},
                                   {"share", Optional(row.Share)},
                                   {"expected", row.Expected},
                                   {"deviation", Optional(row.Deviation)}});
    QJsonArray pairs;
    // The text of "pair" names the CSV rows too: 3 and 17 give pairs.3-17.observed.
    for (const PairRow& row : summary.Pairs)
        pairs.append(QJsonObject{{"pair", QStringLiteral("%1-%2").arg(row.First).arg(row.Second)},
                                 {"observed", Number(row.Observed)},
                                 {"expected", row.Expected},
                                 {"deviation", Optional(row.Deviation)}});
    // QJsonObject keeps its keys sorted, so the order written here is not the order of the output.
    QJsonObject object{{"program", "loto-sim"},
                       {"version", LOTO_VERSION},
                       {"partial", report.Partial},
                       {"requested_draws", Number(report.RequestedDraws)},
                       {"draws", Number(report.Counts.Draws())},
                       {"start_state", Number(report.StartState)},
                       {"skip", Number(report.Skip)},
                       {"skipped_draws", Number(report.SkippedDraws)},
                       {"end_state", Number(report.EndState)},
                       {"total_combinations", Number(AllCombinations)},
                       {"numbers", numbers},
                       {"numbers_test", TestObject(summary.NumberTest)},
                       {"pairs", pairs},
                       {"pairs_test", TestObject(summary.PairTest)},
                       {"successive", HitArray(summary.Successions.Hits)},
                       {"successive_test", TestObject(summary.Successions.HitTest)}};
    // The key is there in both cases, null standing for no last draw.
    if (report.LastDraw) {
        QJsonArray last;
        for (const std::uint8_t number : *report.LastDraw)
            last.append(number);
        object.insert("last_draw", last);
    } else {
        object.insert("last_draw", QJsonValue::Null);
    }
    if (report.Bets) {
        QJsonArray bets;
        // The bets are matched by index with no check of size: summary.Bets needs an entry for
        // each of report.Bets, in the same order.
        for (std::size_t b = 0; b < report.Bets->size(); ++b)
            bets.append(BetObject((*report.Bets)[b].Lines, (*report.Bets)[b].Bet, summary.Bets[b]));
        object.insert("bets", bets);
    } else {
        // A single bet's keys go straight into the top level. insert replaces a key of the same
        // name, so those of BetObject must differ from the ones set above.
        const QJsonObject bet = BetObject(report.BetLines, report.Bet, summary.Hits);
        for (auto item = bet.begin(); item != bet.end(); ++item)
            object.insert(item.key(), item.value());
    }
    // Unlike last_draw, this key is left out altogether when there is no cycle.
    if (report.Cycle) {
        const CycleFacts& cycle = *report.Cycle;
        object.insert("full_cycle",
                      QJsonObject{{"first_repeat_after", Number(cycle.FirstRepeatAfter)},
                                  {"cycle_start", Number(cycle.CycleStart)},
                                  {"period", Number(cycle.Period)},
                                  {"combinations_drawn", Number(cycle.CombinationsDrawn)},
                                  {"most_drawn", Number(cycle.MostDrawn)},
                                  {"seconds", cycle.Seconds},
                                  {"memory_bytes", Number(cycle.MemoryBytes)}});
    }
    return object;
}

QString JsonReport(const SimRun& report, const Summary& summary) {
    // toJson gives UTF-8 bytes, hence fromUtf8.
    return QString::fromUtf8(
        QJsonDocument(ReportObject(report, summary)).toJson(QJsonDocument::Indented));
}

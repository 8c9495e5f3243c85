// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include "count/ExactOdds.h"
#include "report/FrenchFigures.h"
#include "report/SimReport.h"
#include "report/TestClasses.h"

#include <Numtools/FormatFloat.h>
#include <algorithm>

using Numtools::FormatFloat;

namespace {

// A missing value prints as a dash, so it can't be mistaken for a share or probability of zero. A
// value that is present keeps ten decimals, because the odds of the rarest rows are tiny.
QString Fraction(const std::optional<double>& value) {
    return value ? FormatFloat(u"0.0000000000", *value, FrenchFigures()) : QStringLiteral("—");
}

// The default picture groups thousands and keeps two decimals, which suits expected counts;
// callers pass their own picture for statistics, probabilities, seconds and sizes.
QString Decimal(double value, QStringView picture = u"#,##0.00") {
    return FormatFloat(picture, value, FrenchFigures());
}

// The picture has one section each for positive, negative and zero: a positive deviation carries a
// plus sign and an exact zero carries none. A missing deviation prints as a dash.
QString Sigmas(const std::optional<double>& deviation) {
    return deviation ? FormatFloat(u"+0.00;-0.00;0.00", *deviation, FrenchFigures())
                     : QStringLiteral("—");
}

// Columns right-aligned under their headings.
QString Columns(const QStringList& headings, const std::vector<QStringList>& rows) {
    // One width per heading. Rows index this vector by cell position, so a row must never have
    // more cells than there are headings.
    std::vector<qsizetype> widths;
    for (const QString& heading : headings)
        widths.push_back(heading.size());
    for (const QStringList& row : rows) {
        for (qsizetype c = 0; c < row.size(); ++c)
            widths[static_cast<std::size_t>(c)] =
                std::max(widths[static_cast<std::size_t>(c)], row[c].size());
    }
    // Must run only once the widths are final, since it captures them by reference. Each width is
    // at least its longest cell, so rightJustified only pads and never has to cut.
    const auto line = [&](const QStringList& cells) {
        QStringList padded;
        for (qsizetype c = 0; c < cells.size(); ++c)
            padded << cells[c].rightJustified(widths[static_cast<std::size_t>(c)]);
        return padded.join(QStringLiteral("  ")) + u'\n';
    };
    QString text = line(headings);
    for (const QStringList& row : rows)
        text += line(row);
    return text;
}

// A tail below this is named in the table.
constexpr double Unlikely = 0.001;

// Four decimals, or two significant digits in scientific notation where four would read 0.
QString Probability(double p) {
    // An exact 0 stays in fixed notation, as it has no significant digits to show: 0 gives four
    // zero decimals, 0.00002 goes to the scientific picture, and 0.0001 itself is still fixed.
    return p != 0 && p < 0.0001 ? Decimal(p, u"0.0E-00") : Decimal(p, u"0.0000");
}

// Both outcomes end with a newline, so callers append the result as a whole line whether or not
// the test could be made.
QString TestLine(const QString& what, const std::optional<ChiSquareTest>& test) {
    if (!test)
        return QStringLiteral(
                   "Khi-deux %1 : pas de test, trop peu de tirages attendus par classe\n")
            .arg(what);
    // Each arg call fills the lowest markers still open: the first takes %1 and %2, the next %3,
    // the last %4 and %5. Keep the calls in this order if the sentence changes.
    QString text = QStringLiteral("Khi-deux %1 : %2 pour %3 degrés de liberté, p = %4, queue "
                                  "inférieure %5")
                       .arg(what, Decimal(test->Statistic, u"0.0000"))
                       .arg(test->DegreesOfFreedom)
                       .arg(Probability(test->PValue), Probability(test->PValueLower));
    // Either tail below 0.001 is said in words: too far from the expectation, or too close.
    if (test->PValue < Unlikely)
        text += QStringLiteral(", trop irrégulier");
    else if (test->PValueLower < Unlikely)
        text += QStringLiteral(", trop uniforme");
    // A pool whose two ends are equal is a class that stood alone in the test, so only the classes
    // really merged are listed.
    QStringList pooled;
    for (const auto& pool : test->Classes) {
        if (pool.first != pool.second)
            pooled << Classes(pool);
    }
    if (!pooled.isEmpty())
        text += QStringLiteral(" (classes regroupées : %1)").arg(pooled.join(QStringLiteral(", ")));
    return text + u'\n';
}

// Counts of numbers in common beside their exact odds: `what` they are, `counted` what holds
// them.
QString OddsTable(const QString& what, const QString& counted, const std::vector<HitRow>& rows) {
    // The cells follow the order of the seven headings passed to Columns below; change both
    // together.
    std::vector<QStringList> cells;
    for (const HitRow& row : rows)
        cells.push_back({QString::number(row.Hits), Grouped(row.Observed), Fraction(row.Share),
                         Grouped(row.Combinations), Fraction(row.Probability),
                         Decimal(row.Expected), Sigmas(row.Deviation)});
    return Columns({what, counted, "Part observée", "Combinaisons", "Probabilité exacte", "Attendu",
                    "Écart (σ)"},
                   cells) +
           QStringLiteral("Combinaisons sur %1 tirages possibles.\n").arg(Grouped(AllCombinations));
}

// A bet's lines, then its table of hits and their test.
QString BetText(const QStringList& lines, const BetSummary& bet) {
    // French puts 0 and 1 in the singular.
    QString text = QStringLiteral("%1 (%2 %3)\n\n")
                       .arg(lines.join(QStringLiteral(" | ")))
                       .arg(lines.size())
                       .arg(lines.size() > 1 ? QStringLiteral("lignes") : QStringLiteral("ligne"));
    text += OddsTable(QStringLiteral("Bons numéros"), QStringLiteral("Tirages"), bet.Hits);
    return text + TestLine(QStringLiteral("des bons numéros"), bet.HitTest);
}

// Binary megabytes, matching the unit Mio in the text: 1,572,864 bytes are one and a half.
QString Megabytes(std::uint64_t bytes) {
    return Decimal(static_cast<double>(bytes) / (1024.0 * 1024.0), u"#,##0.0");
}

} // namespace

// The summary must be the one made from this same report: bets are paired with their summaries by
// index, and counts from one stand beside figures from the other.
QString TableReport(const SimRun& report, const Summary& summary) {
    const std::uint64_t draws = report.Counts.Draws();
    QString text;
    // The order of these cases matters. A run stopped while skipping has counted nothing, so it is
    // told apart first, even if draws were requested. Of the others, a request of 0 marks an
    // interrupted full cycle, which has no number of draws to compare with.
    if (report.Partial && report.SkippedDraws < report.Skip)
        text += QStringLiteral("Rapport partiel : interrompu après %1 tirages passés sur %2 ; "
                               "aucun tirage compté\n")
                    .arg(Grouped(report.SkippedDraws), Grouped(report.Skip));
    else if (report.Partial && report.RequestedDraws != 0)
        text += QStringLiteral("Rapport partiel : interrompu après %1 tirages sur %2 demandés\n")
                    .arg(Grouped(draws), Grouped(report.RequestedDraws));
    else if (report.Partial)
        text += QStringLiteral("Rapport partiel : cycle complet interrompu après %1 tirages\n")
                    .arg(Grouped(draws));
    if (report.Cycle) {
        const CycleFacts& cycle = *report.Cycle;
        text += QStringLiteral("Cycle complet depuis l'état %1\n").arg(report.StartState);
        // CycleStart is the number of draws before the cycle, while draws are numbered from 1:
        // with 5 draws before it, the cycle begins at draw 6.
        text += QStringLiteral("  Première répétition : après %1 tirages, le suivant reprend le "
                               "tirage n° %2\n")
                    .arg(Grouped(cycle.FirstRepeatAfter), Grouped(cycle.CycleStart + 1));
        text += QStringLiteral("  Début du cycle : après %1 tirages ; période : %2 tirages\n")
                    .arg(Grouped(cycle.CycleStart), Grouped(cycle.Period));
        text += QStringLiteral("  Combinaisons tirées au moins une fois : %1 sur %2 ; la plus "
                               "tirée : %3 fois\n")
                    .arg(Grouped(cycle.CombinationsDrawn), Grouped(AllCombinations),
                         Grouped(cycle.MostDrawn));
        text += QStringLiteral("  Durée : %1 s ; mémoire : %2 Mio\n")
                    .arg(Decimal(cycle.Seconds, u"0.0"), Megabytes(cycle.MemoryBytes));
        text += QStringLiteral("Comptes sur une période de %1 tirages\n").arg(Grouped(draws));
    } else {
        text += QStringLiteral("%1 tirages depuis l'état %2 après %3 tirages passés ; état "
                               "final %4\n")
                    .arg(Grouped(draws))
                    .arg(report.StartState)
                    .arg(Grouped(report.SkippedDraws))
                    .arg(report.EndState);
    }
    if (report.Bets) {
        // The extra newline leaves a blank line after each bet, the last included.
        for (std::size_t b = 0; b < report.Bets->size(); ++b)
            text += QStringLiteral("Pari n° %1 : ").arg(b + 1) +
                    BetText((*report.Bets)[b].Lines, summary.Bets[b]) + u'\n';
    } else {
        text += QStringLiteral("Pari : ") + BetText(report.BetLines, summary.Hits);
    }

    std::vector<QStringList> numberRows;
    for (const NumberRow& row : summary.Numbers)
        numberRows.push_back({QString::number(row.Number), Grouped(row.Observed),
                              Fraction(row.Share), Decimal(row.Expected), Sigmas(row.Deviation)});
    // The list of bets already ended with a blank line; a single bet needs it added here.
    text += report.Bets ? QString() : QStringLiteral("\n");
    text += Columns({"Numéro", "Tirages", "Part observée", "Attendu", "Écart (σ)"}, numberRows);
    text += TestLine(QStringLiteral("des numéros"), summary.NumberTest);

    // The pairs drawn most and least often, the most first, ties in the pairs' order.
    std::vector<PairRow> byCount = summary.Pairs;
    // Sorts a copy, as the summary is const. The least drawn are read from the back, so ties there
    // come in reverse order: counts 9, 7, 7, 4 for pairs A, B, C, D give D, C, B.
    std::stable_sort(byCount.begin(), byCount.end(),
                     [](const PairRow& a, const PairRow& b) { return a.Observed > b.Observed; });
    // Generic because it is given forward iterators for the most drawn and reverse ones for the
    // least drawn.
    const auto listed = [](auto first, auto last) {
        QStringList items;
        for (auto row = first; row != last; ++row)
            items << QStringLiteral("%1-%2 : %3 (%4 σ)")
                         .arg(row->First)
                         .arg(row->Second)
                         .arg(Grouped(row->Observed), Sigmas(row->Deviation));
        return items.join(QStringLiteral(", "));
    };
    // The summary must hold at least this many pairs, or the iterators below would run past the
    // end.
    constexpr std::ptrdiff_t Shown = 3;
    // The first pair's expectation is printed for them all.
    text += QStringLiteral("\nPaires tirées ensemble, attendu %1 chacune\n")
                .arg(Decimal(summary.Pairs.front().Expected));
    text += QStringLiteral("  Les plus tirées : %1\n")
                .arg(listed(byCount.begin(), byCount.begin() + Shown));
    text += QStringLiteral("  Les moins tirées : %1\n")
                .arg(listed(byCount.rbegin(), byCount.rbegin() + Shown));
    text += TestLine(QStringLiteral("des paires"), summary.PairTest);

    // Summed from the rows rather than derived from the draws, because the two kinds of run
    // differ: 5 draws in a row make 4 successive pairs, but a period of 5 makes 5, its last draw
    // being followed by its first.
    std::uint64_t pairsOfDraws = 0;
    for (const HitRow& row : summary.Successions.Hits)
        pairsOfDraws += row.Observed;
    text += QStringLiteral("\nNuméros communs avec le tirage précédent, sur %1 %2\n")
                .arg(Grouped(pairsOfDraws), pairsOfDraws > 1
                                                ? QStringLiteral("paires de tirages successifs")
                                                : QStringLiteral("paire de tirages successifs"));
    if (report.Cycle)
        text += QStringLiteral("(le dernier tirage de la période suivi du premier)\n");
    text +=
        OddsTable(QStringLiteral("Communs"), QStringLiteral("Paires"), summary.Successions.Hits);
    text += TestLine(QStringLiteral("des tirages successifs"), summary.Successions.HitTest);
    return text;
}

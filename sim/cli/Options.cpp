// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include "cli/Options.h"

#include "BetLines.h"
#include "cli/CountText.h"
#include "engine/DrawRunner.h"
#include "engine/UsableProcessors.h"
#include "report/FrenchFigures.h"
#include "report/Plot.h"

#include <QRegularExpression>

namespace {

// An option as typed: "-n" or "--draws".
QString Dashed(const QString& name) {
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

// The parser's fault in French. Its own texts are English and untranslated; those it is
// known to give are put in French, any other is passed on as it is.
QString ParserFault(const QCommandLineParser& parser) {
    // Unknown names are looked at before errorText() because the parser gives them as a list, so
    // that several go in one message: with `-x --foo` typed, « options inconnues : -x, --foo ».
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty()) {
        QStringList typed;
        for (const QString& name : unknown)
            typed << Dashed(name);
        return (unknown.size() == 1 ? QStringLiteral("option inconnue : %1")
                                    : QStringLiteral("options inconnues : %1"))
            .arg(typed.join(QStringLiteral(", ")));
    }
    const QString text = parser.errorText();
    // The pattern leaves the dashes out of the second capture, and Dashed() puts the right number
    // back from the name's length: "Missing value after '--draws'." captures "Missing" and
    // "draws", told as « --draws demande une valeur ». A text of another shape matches nothing and
    // reaches the last return.
    const auto named = QRegularExpression(QStringLiteral("^(Missing|Unexpected) value after "
                                                         "'(?:--?)?([^']*)'\\.$"))
                           .match(text);
    if (named.hasMatch() && named.captured(1) == u"Missing")
        return QStringLiteral("%1 demande une valeur").arg(Dashed(named.captured(2)));
    if (named.hasMatch())
        return QStringLiteral("%1 ne prend pas de valeur").arg(Dashed(named.captured(2)));
    return text;
}

// An option given twice is refused rather than one of its values silently dropped.
// Options are named by their long name, whichever name was typed.
QString RepeatedOption(const QCommandLineParser& parser, const QList<QCommandLineOption>& options) {
    // names().last() is the long name only because FOptions writes the short one first, as in
    // {"n", "draws"}; an option with a single name gives that one.
    const auto longName = [&](const QString& typed) {
        for (const QCommandLineOption& option : options) {
            if (option.names().contains(typed))
                return option.names().last();
        }
        return typed; // --help and --version, whose short names are the parser's own
    };
    QStringList seen;
    // optionNames() holds an entry for each time an option was typed, under the name typed. `-n 5
    // --draws 6` gives "n" then "draws"; both become "draws", and the second is found in `seen`.
    for (const QString& typed : parser.optionNames()) {
        const QString name = typed == u"h"   ? QStringLiteral("help")
                             : typed == u"v" ? QStringLiteral("version")
                                             : longName(typed);
        if (seen.contains(name))
            return QStringLiteral("--%1 est donnée deux fois").arg(name);
        seen << name;
    }
    // The empty string is Misuse()'s sign that nothing is wrong.
    return {};
}

// Turns ReadCount()'s verdict into a value or a UsageFault, so a caller that gets a number back
// has no error left to test. `option` is the long name without its dashes. The texts are filled in
// by a single arg() call, so that a "%1" inside the typed text is shown and not replaced in its
// turn.
std::uint64_t WholeNumber(const QString& text, const QString& option, std::uint64_t max) {
    const CountText count = ReadCount(text, max);
    switch (count.Error) {
    case CountText::Fault::None:
        return count.Value;
    case CountText::Fault::NotWhole:
        throw UsageFault{QStringLiteral("--%1 compte des tirages entiers : « %2 » n'est pas entier")
                             .arg(option, text)};
    case CountText::Fault::TooLarge:
        throw UsageFault{QStringLiteral("--%1 vaut au plus %2 : « %3 » est trop grand")
                             .arg(option, Grouped(max), text)};
    // Leaves the switch for the throw below it, which also catches a value of the enumeration that
    // has no case here.
    case CountText::Fault::NotANumber:
        break;
    }
    throw UsageFault{QStringLiteral("valeur incorrecte pour --%1 : « %2 »").arg(option, text)};
}

// Options that exclude each other, in the order they are checked: the first pair given
// names the fault. "" stands for a bet given as arguments.
struct Conflict {
    // Both names are long ones without dashes, as isSet() takes them, and their order in a pair
    // does not matter. The message holds accented letters and is decoded as UTF-8 when thrown.
    const char* First;
    const char* Second;
    const char* Message;
};

// A pair without a row is accepted: --resume goes with --draws and with --dump, for example. The
// rows between --full-cycle, --bets and --dump are also what lets Read() choose a single mode, so
// a new mode needs a row against each of the others.
constexpr Conflict Conflicts[] = {
    {"full-cycle", "draws", "--full-cycle compte tout le cycle : pas de --draws"},
    {"bets", "bet-file",
     "des paris par --bets, ou un pari en arguments ou --bet-file, pas les deux"},
    {"bets", "", "des paris par --bets, ou un pari en arguments ou --bet-file, pas les deux"},
    {"bets", "full-cycle", "--bets compte des tirages de --draws : pas de --full-cycle"},
    {"bets", "dump", "--bets compte des tirages de --draws : pas de --dump"},
    {"bet-file", "", "un pari en arguments ou --bet-file, pas les deux"},
    {"resume", "state", "--resume reprend le rapport tel quel : pas de --state"},
    {"resume", "skip", "--resume reprend le rapport tel quel : pas de --skip"},
    {"resume", "bets", "--resume reprend le rapport tel quel : pas de --bets"},
    {"resume", "bet-file", "--resume reprend le rapport tel quel : pas de --bet-file"},
    {"resume", "full-cycle", "--resume reprend le rapport tel quel : pas de --full-cycle"},
    {"resume", "", "--resume reprend le pari du rapport : pas de pari en arguments"},
    {"dump", "full-cycle", "--dump écrit les tirages de --draws : pas de --full-cycle"},
};

// Takes the size as text because it may be the option's default, which goes through the same
// checks as a typed one: "800x500" becomes a QSize of 800 by 500.
PlotRequest ReadPlot(const QString& file, const QString& sizeText) {
    if (!IsPlotFileName(file))
        throw UsageFault{QStringLiteral("--plot écrit un fichier .svg ou .png")};
    // Two to five digits a side keep toInt() far from overflow, 99999 being the largest value. A
    // side of one digit or of six is therefore told as a malformed size, not as one too large.
    const auto size = QRegularExpression(QStringLiteral("^(\\d{2,5})x(\\d{2,5})$")).match(sizeText);
    if (!size.hasMatch())
        throw UsageFault{QStringLiteral("taille de graphique incorrecte : « %1 » (LARGEURxHAUTEUR)")
                             .arg(sizeText)};
    const QSize plotSize(size.captured(1).toInt(), size.captured(2).toInt());
    // The pattern bounds only the number of digits, so the real limit is checked here, on each
    // side separately.
    if (plotSize.width() > MaxPlotSide || plotSize.height() > MaxPlotSide)
        throw UsageFault{QStringLiteral("--plot-size vaut au plus %1x%1 : « %2 » est trop grand")
                             .arg(MaxPlotSide)
                             .arg(sizeText)};
    return {file, plotSize};
}

} // namespace

// Help and version are members, apart from FOptions, so that Help() and Version() can ask the
// parser about them. RepeatedOption() has to map their short names itself for the same reason.
SimCommandLine::SimCommandLine()
    : FHelp({"h", "help"}, QStringLiteral("Affiche cette aide."))
    , FVersion({"v", "version"}, QStringLiteral("Affiche la version.")) {
    FParser.setApplicationDescription(QStringLiteral(
        "Simule de nombreux tirages du Loto pour un pari et les compare aux chances exactes.\n"
        "Chaque ligne de pari est lue comme le lit la fenêtre ; au plus six lignes."));
    FParser.addOption(FHelp);
    FParser.addOption(FVersion);
    FParser.addPositionalArgument(QStringLiteral("NUMBER"),
                                  QStringLiteral("Une ligne du pari (au plus six)."),
                                  QStringLiteral("[NUMBER...]"));
    // Kept as a member because RepeatedOption() searches it after the parse. In each entry the
    // short name comes before the long one, and a fourth text is the default that value() returns
    // when the option was not typed; Read() counts on it for the numbers, the format and the
    // plot's size.
    FOptions = {
        {{"n", "draws"},
         QStringLiteral("Nombre de tirages (1000000 par défaut, au plus 1e18) : 1000000, "
                        "1_000_000, 1e6..."),
         QStringLiteral("N"),
         QStringLiteral("1000000")},
        {"state",
         QStringLiteral("État du générateur avant le premier tirage (0 par défaut, "
                        "celui de la fenêtre au démarrage)."),
         QStringLiteral("S"), QStringLiteral("0")},
        {"skip", QStringLiteral("Commence comme la fenêtre après K clics (au plus 1e18)."),
         QStringLiteral("K"), QStringLiteral("0")},
        {"bet-file",
         QStringLiteral("Lit le pari dans les six premières lignes du fichier "
                        "(- : l'entrée standard)."),
         QStringLiteral("FILE")},
        {"bets",
         QStringLiteral("Compte sur les mêmes tirages chaque pari du fichier : un pari par "
                        "ligne, ses lignes séparées par des virgules (- : l'entrée standard)."),
         QStringLiteral("FILE")},
        {"resume",
         QStringLiteral("Reprend un rapport JSON de loto-sim à son état final et ajoute "
                        "--draws tirages : le rapport est celui d'un seul passage."),
         QStringLiteral("REPORT")},
        {"format", QStringLiteral("Sortie : %1.").arg(FormatNames()), QStringLiteral("FORMAT"),
         QString::fromUtf16(ReportFormats[0].Name)},
        {"plot", QStringLiteral("Écrit le graphique des bons numéros (.svg ou .png)."),
         QStringLiteral("FILE")},
        {"plot-size", QStringLiteral("Taille du graphique en pixels (800x500 par défaut)."),
         QStringLiteral("WxH"), QStringLiteral("800x500")},
        {{"j", "threads"},
         QStringLiteral("Nombre de cœurs utilisés (par défaut, tous ceux que le processus peut "
                        "utiliser)."),
         QStringLiteral("N"),
         QString::number(UsableProcessors())},
        {"dump",
         QStringLiteral("Écrit chaque tirage dans le fichier, en CSV : rang, état du "
                        "générateur avant lui, ses six numéros dans l'ordre tiré, bons "
                        "numéros (sur un seul cœur)."),
         QStringLiteral("FILE")},
        {{"q", "quiet"}, QStringLiteral("Pas de ligne d'avancement, même sur un terminal.")},
        {"full-cycle", QStringLiteral("Tout ce que le générateur peut tirer : première "
                                      "répétition, cycle, combinaisons tirées.")},
    };
    FParser.addOptions(FOptions);
}

bool SimCommandLine::Parse(const QStringList& arguments) {
    // parse() only records a fault, where process() would print it and exit. RunSession() calls
    // this before it creates the application, since --plot decides which kind is made.
    FParsed = FParser.parse(arguments);
    return FParsed;
}

QString SimCommandLine::Misuse() const {
    // Repeats are looked for only in arguments the parser accepted. Read() does not look for them:
    // with `-n 5 -n 6` it would take 6, as value() returns the last one, so this must be found
    // empty first.
    return FParsed ? RepeatedOption(FParser, FOptions) : ParserFault(FParser);
}

// Checks in a fixed order and throws at the first fault: format, exclusions, plot, numbers, then
// the number of bet lines. The lines' own text is not examined here.
SimOptions SimCommandLine::Read() const {
    const QCommandLineParser& parser = FParser;
    SimOptions options;
    const QString format = parser.value("format");
    const FormatEntry* entry = FindFormat(format);
    if (!entry)
        throw UsageFault{QStringLiteral("format inconnu : « %1 » (%2)").arg(format, FormatNames())};
    options.Format = entry->Format;

    const QStringList arguments = parser.positionalArguments();
    // isSet() is true only for an option that was typed, so the defaults of --state, --skip and
    // --draws set off no conflict.
    const auto given = [&](const char* name) {
        return *name == '\0' ? !arguments.isEmpty() : parser.isSet(QString::fromLatin1(name));
    };
    // Exclusions come before the values: `--resume r.json --state abc` is told that the two do not
    // go together, not that abc is no number.
    for (const Conflict& conflict : Conflicts) {
        if (given(conflict.First) && given(conflict.Second))
            throw UsageFault{QString::fromUtf8(conflict.Message)};
    }

    if (parser.isSet("plot"))
        options.Plot = ReadPlot(parser.value("plot"), parser.value("plot-size"));
    // The bound is the largest 32-bit value, so the cast loses nothing.
    options.State =
        static_cast<std::uint32_t>(WholeNumber(parser.value("state"), "state", 0xFFFFFFFFu));
    options.Skip = WholeNumber(parser.value("skip"), "skip", MaxRunDraws);
    // With --full-cycle this is the default of 1000000, since --draws is then refused; Run() sets
    // the report's count to 0 before the cycle starts.
    options.Draws = WholeNumber(parser.value("draws"), "draws", MaxRunDraws);
    options.WorkersText = parser.value("threads");
    options.Workers =
        static_cast<unsigned>(WholeNumber(options.WorkersText, "threads", MaxWorkers));
    // WholeNumber() has only an upper bound, so zero is refused apart.
    if (options.Workers == 0)
        throw UsageFault{QStringLiteral("--threads demande au moins 1")};
    // The value alone cannot tell `-j 8` from a default of 8, and the message for threads that
    // fail to start words the two differently.
    options.WorkersGiven = parser.isSet("threads");
    if (arguments.size() > MaxBetLines)
        throw UsageFault{QStringLiteral("au plus %1 lignes de pari, %2 données")
                             .arg(MaxBetLines)
                             .arg(arguments.size())};
    options.BetArguments = arguments;
    // Left unset when the option is absent: BetLinesFrom() then uses the arguments.
    if (parser.isSet("bet-file"))
        options.BetFile = parser.value("bet-file");
    if (parser.isSet("resume"))
        options.Resume = parser.value("resume");
    options.Quiet = parser.isSet("quiet");

    // The order of these tests gives no priority, because the conflicts above leave at most one of
    // the three set. With none, the mode stays SimMode::Draws.
    if (parser.isSet("full-cycle")) {
        options.Mode = SimMode::FullCycle;
    } else if (parser.isSet("bets")) {
        options.Mode = SimMode::Bets;
        options.BetsFile = parser.value("bets");
    } else if (parser.isSet("dump")) {
        options.Mode = SimMode::Dump;
        options.DumpFile = parser.value("dump");
    }
    return options;
}

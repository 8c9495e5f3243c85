// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include "cli/Options.h"

#include "QStringPrinter.h"

#include <gtest/gtest.h>
#include <ostream>
#include <variant>
#include <vector>

namespace {

// The options a row expects, where they differ from a plain run's.
struct Expected {
    // Rows set only what differs through designated initializers, which must follow the order of
    // these fields.
    SimMode Mode = SimMode::Draws;
    ReportFormat Format = ReportFormat::Table;
    std::uint64_t Draws = 1'000'000;
    std::uint64_t Skip = 0;
    std::uint32_t State = 0;
    QSize PlotSize{}; // empty for no chart
    // Counts the lines given as arguments, so it stays 0 for a row that names its bets by file.
    int BetLines = 0;
    bool Resume = false;
};

struct OptionsCase {
    const char* name;
    std::vector<const char*> arguments;
    // The type held decides what the test checks: an Expected asks for a successful read, a string
    // for a failure with exactly that text.
    std::variant<Expected, const char*> outcome; // the options, or the exact fault
};

// GoogleTest finds this overload by the argument's type and shows the row's name in a failure
// instead of the struct's raw bytes.
void PrintTo(const OptionsCase& c, std::ostream* os) {
    *os << c.name;
}

// The options read from the arguments as loto-sim reads its own, or the fault they raise.
std::variant<SimOptions, QString> Read(const std::vector<const char*>& arguments) {
    // A new command line for each read, so no option of one row can carry over to the next.
    SimCommandLine commandLine;
    // The program's name comes first, as in argv, and the row's arguments follow it.
    QStringList list{QStringLiteral("loto-sim")};
    for (const char* argument : arguments)
        list << QString::fromUtf8(argument);
    // A text from Misuse is a fault even when Parse returned true, so both are checked before Read
    // is called.
    if (!commandLine.Parse(list) || !commandLine.Misuse().isEmpty())
        return commandLine.Misuse();
    try {
        return commandLine.Read();
    } catch (const UsageFault& fault) {
        // Faults thrown while reading values come back in the same form as misuse, so a row
        // needn't say at which stage its fault arises.
        return fault.Message;
    }
}

class ReadOptionsCase : public ::testing::TestWithParam<OptionsCase> {};

TEST_P(ReadOptionsCase, GiveTheOptionsOrTheFault) {
    const auto read = Read(GetParam().arguments);
    if (const auto* fault = std::get_if<const char*>(&GetParam().outcome)) {
        // This must stop the test: std::get on the wrong alternative would throw instead of
        // reporting a plain failure.
        ASSERT_TRUE(std::holds_alternative<QString>(read));
        EXPECT_EQ(std::get<QString>(read), QString::fromUtf8(*fault));
        return;
    }
    // The streamed text is evaluated only when the assertion fails, and then the variant does hold
    // the fault, so this std::get can't throw.
    ASSERT_TRUE(std::holds_alternative<SimOptions>(read)) << std::get<QString>(read).toStdString();
    const SimOptions& options = std::get<SimOptions>(read);
    const Expected& expected = std::get<Expected>(GetParam().outcome);
    EXPECT_EQ(options.Mode, expected.Mode);
    EXPECT_EQ(options.Format, expected.Format);
    EXPECT_EQ(options.Draws, expected.Draws);
    EXPECT_EQ(options.Skip, expected.Skip);
    EXPECT_EQ(options.State, expected.State);
    // A default QSize is -1 by -1, the same value that PlotSize{} gives, so a row without a chart
    // matches only when no plot was read or its size is that empty one.
    EXPECT_EQ(options.Plot ? options.Plot->Size : QSize(), expected.PlotSize);
    EXPECT_EQ(options.BetArguments.size(), expected.BetLines);
    // Only the presence of a report to resume is compared, not what was read about it.
    EXPECT_EQ(options.Resume.has_value(), expected.Resume);
}

// Numbers are judged by value, not by notation: "2e3" is 2000 and "1_000" is 1000, while "2.5" is
// refused as not whole. The limits are tried from above: 0x100000000 is 4,294,967,296, one more
// than a state may be, and 9000x10 fails on its width alone. "-n" and "--draws" are one option, so
// giving both counts as twice, and faults quote the long name. The fault texts are compared whole,
// so rewording a message means changing its row here.
INSTANTIATE_TEST_SUITE_P(
    Arguments, ReadOptionsCase,
    ::testing::Values(
        OptionsCase{"defaults", {}, Expected{}},
        OptionsCase{"bet_and_counts",
                    {"-n", "2e3", "--skip", "1_000", "--state", "0xFF", "1", "2", "3"},
                    Expected{.Draws = 2000, .Skip = 1000, .State = 255, .BetLines = 3}},
        OptionsCase{"json_with_chart",
                    {"--format", "json", "--plot", "a.svg", "--plot-size", "640x480"},
                    Expected{.Format = ReportFormat::Json, .PlotSize = QSize(640, 480)}},
        OptionsCase{"full_cycle", {"--full-cycle"}, Expected{.Mode = SimMode::FullCycle}},
        OptionsCase{"bets", {"--bets", "f"}, Expected{.Mode = SimMode::Bets}},
        OptionsCase{"dump_on_resume",
                    {"--dump", "-", "--resume", "r.json"},
                    Expected{.Mode = SimMode::Dump, .Resume = true}},
        OptionsCase{
            "unknown_format", {"--format", "xml"}, "format inconnu : « xml » (table, csv ou json)"},
        OptionsCase{"unknown_option", {"--nope"}, "option inconnue : --nope"},
        OptionsCase{"missing_value", {"--format"}, "--format demande une valeur"},
        OptionsCase{"given_twice", {"-n", "1", "--draws", "2"}, "--draws est donnée deux fois"},
        OptionsCase{"full_cycle_and_draws",
                    {"--full-cycle", "-n", "5"},
                    "--full-cycle compte tout le cycle : pas de --draws"},
        OptionsCase{"bets_and_bet",
                    {"--bets", "f", "7"},
                    "des paris par --bets, ou un pari en arguments ou --bet-file, pas les deux"},
        OptionsCase{"bets_and_dump",
                    {"--bets", "f", "--dump", "d"},
                    "--bets compte des tirages de --draws : pas de --dump"},
        OptionsCase{"bet_file_and_bet",
                    {"--bet-file", "f", "7"},
                    "un pari en arguments ou --bet-file, pas les deux"},
        OptionsCase{"resume_and_skip",
                    {"--resume", "r", "--skip", "3"},
                    "--resume reprend le rapport tel quel : pas de --skip"},
        OptionsCase{"resume_and_bet",
                    {"--resume", "r", "7"},
                    "--resume reprend le pari du rapport : pas de pari en arguments"},
        OptionsCase{"dump_and_full_cycle",
                    {"--dump", "d", "--full-cycle"},
                    "--dump écrit les tirages de --draws : pas de --full-cycle"},
        OptionsCase{"plot_suffix", {"--plot", "a.gif"}, "--plot écrit un fichier .svg ou .png"},
        OptionsCase{"plot_size_form",
                    {"--plot", "a.png", "--plot-size", "big"},
                    "taille de graphique incorrecte : « big » (LARGEURxHAUTEUR)"},
        OptionsCase{"plot_size_limit",
                    {"--plot", "a.png", "--plot-size", "9000x10"},
                    "--plot-size vaut au plus 8192x8192 : « 9000x10 » est trop grand"},
        OptionsCase{"draws_not_whole",
                    {"-n", "2.5"},
                    "--draws compte des tirages entiers : « 2.5 » n'est pas entier"},
        OptionsCase{"draws_limit",
                    {"-n", "2e18"},
                    "--draws vaut au plus 1 000 000 000 000 000 000 : « 2e18 » est trop grand"},
        OptionsCase{"state_limit",
                    {"--state", "0x100000000"},
                    "--state vaut au plus 4 294 967 295 : « 0x100000000 » est trop grand"},
        OptionsCase{
            "threads_not_a_number", {"-j", "all"}, "valeur incorrecte pour --threads : « all »"},
        OptionsCase{"no_threads", {"-j", "0"}, "--threads demande au moins 1"},
        OptionsCase{"seven_bet_lines",
                    {"1", "2", "3", "4", "5", "6", "7"},
                    "au plus 6 lignes de pari, 7 données"}),
    [](const ::testing::TestParamInfo<OptionsCase>& info) { return info.param.name; });

} // namespace

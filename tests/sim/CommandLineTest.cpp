// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
// The built loto-sim as a user runs it.
#include "QStringPrinter.h"
#include "engine/UsableProcessors.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <linux/close_range.h>
#include <ostream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// Starts the built loto-sim as a child process and judges it from outside: its exit status, its
// French messages, and its report as table, CSV, JSON, chart or dump. Many tests go through
// RunSim, which waits for the end and returns an Outcome; those that send signals, feed input or
// limit resources drive a QProcess or a shell. Before a stop signal is sent, WaitForHandler looks
// in /proc for its handler, which ties these tests to Linux. Many checks compare two runs, such as
// a resumed one with a whole one, and rest on the same start giving the same draws.
struct Outcome {
    int ExitCode = -1;
    QString Out, Err;
};

// No shell is involved, so the arguments reach the program exactly as given, spaces and control
// characters included. A run still going after timeoutMs is killed when the QProcess goes out of
// scope.
Outcome RunSim(const QStringList& arguments, int timeoutMs = 60000) {
    QProcess process;
    process.start(QStringLiteral(LOTO_SIM_PROGRAM), arguments);
    process.waitForFinished(timeoutMs);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// Text that is not JSON gives an empty object rather than an error, and a lookup in it gives 0,
// false or an empty array. Tests for which that could pass as a result check the exit status or
// the object first.
QJsonObject Json(const QString& text) {
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

// The numbers of a one-draw run, in 1..49 order.
QList<int> DrawnNumbers(const QJsonObject& report) {
    QList<int> drawn;
    // After a single draw, six rows have an observed count of 1 and the others 0. After more draws
    // this would pick the numbers drawn exactly once, which is not a draw.
    for (const QJsonValue& row : report["numbers"].toArray()) {
        if (row["observed"].toInteger() == 1)
            drawn << row["number"].toInt();
    }
    return drawn;
}

// The QFile closes as the function returns, so the content is on disk before a child process opens
// the path. The file goes with the QTemporaryDir, which must therefore outlive the run that reads
// it.
QString WriteFile(const QTemporaryDir& dir, const char* name, const QByteArray& content) {
    const QString path = dir.filePath(QString::fromUtf8(name));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(content);
    return path;
}

struct BadBetCase {
    const char* name;
    QStringList arguments;
    QByteArray file; // used as --bet-file when not empty
    QString message;
};

void PrintTo(const BadBetCase& c, std::ostream* os) {
    *os << c.name;
}

class BadBet : public ::testing::TestWithParam<BadBetCase> {};

// The whole error stream is compared, which also pins that this message comes without the
// "loto-sim : " that begins the usage errors. The empty standard output shows that no report was
// begun.
TEST_P(BadBet, TheWindowsMessageAndExit2BeforeAnyDraw) {
    QTemporaryDir dir;
    QStringList arguments = GetParam().arguments;
    if (!GetParam().file.isEmpty())
        arguments << "--bet-file" << WriteFile(dir, "bet.txt", GetParam().file);
    const Outcome outcome = RunSim(arguments);
    EXPECT_EQ(outcome.ExitCode, 2);
    EXPECT_EQ(outcome.Err, GetParam().message + u'\n');
    EXPECT_EQ(outcome.Out, "");
}

// The first bad line is the one reported: of 1, x, 3, y it is 'x'. A CR before the LF is not part
// of the line, so "4.5\r\n" is quoted as '4.5', while an empty line between two others is a bet
// line and refused as ''. Control characters are written as code points, ESC as <U+001B>. U+2068
// and U+2069 are the Unicode marks that open and close an isolated run of text.
INSTANTIATE_TEST_SUITE_P(
    Lines, BadBet,
    ::testing::Values(
        BadBetCase{"first_bad_argument",
                   {"1", "x", "3", "y"},
                   {},
                   "'x' n'est pas une valeur entière correcte."},
        BadBetCase{"trailing_space", {"7 "}, {}, "'7 ' n'est pas une valeur entière correcte."},
        BadBetCase{
            "empty_line_in_file", {}, "1\n\n3\n", "'' n'est pas une valeur entière correcte."},
        BadBetCase{"bad_line_in_file",
                   {},
                   "1\r\n2\r\n4.5\r\n",
                   "'4.5' n'est pas une valeur entière correcte."},
        BadBetCase{"control_characters_written_out",
                   {},
                   "\x1b[31m1\x07\n",
                   "'<U+001B>[31m1<U+0007>' n'est pas une valeur entière correcte."},
        // A byte-order mark is a character of the line, as in the window's memo.
        BadBetCase{"byte_order_mark_in_file",
                   {},
                   "7\n\xef\xbb\xbf"
                   "8\n",
                   "'<U+FEFF>8' n'est pas une valeur entière correcte."},
        BadBetCase{"byte_order_mark_argument",
                   {QStringLiteral("\uFEFF7")},
                   {},
                   "'<U+FEFF>7' n'est pas une valeur entière correcte."},
        // Isolated from the sentence's direction only where the text has one of its own.
        BadBetCase{"right_to_left_text_isolated",
                   {QStringLiteral("7\u05D0")},
                   {},
                   "'\u20687\u05D0\u2069' n'est pas une valeur entière correcte."},
        BadBetCase{"direction_control_isolated",
                   {QStringLiteral("7\u202E")},
                   {},
                   "'\u20687<U+202E>\u2069' n'est pas une valeur entière correcte."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BetFile, OnlyTheFirstSixLinesAreRead) {
    QTemporaryDir dir;
    // These six numbers are the first draw from state 0, so a single draw hits all of them. The
    // seventh line is not a number and would end the run with status 2 if it were read.
    const QString bet = WriteFile(dir, "bet.txt", "1\n2\n43\n10\n14\n33\nnot read\n");
    const Outcome outcome = RunSim({"-n", "1", "--format", "json", "--bet-file", bet});
    EXPECT_EQ(outcome.ExitCode, 0) << outcome.Err.toStdString();
    // The index in hits is the number of hits, so element 6 counts the draws that hit all six
    // lines.
    EXPECT_EQ(Json(outcome.Out)["hits"].toArray()[6].toObject()["observed"].toInteger(), 1);

    // A file that cannot be opened has the status of a bad bet, 2, and the message must hold the
    // path so that the user sees which file was meant.
    const Outcome missing = RunSim({"--bet-file", dir.filePath("none.txt")});
    EXPECT_EQ(missing.ExitCode, 2);
    EXPECT_TRUE(missing.Err.contains(dir.filePath("none.txt"))) << missing.Err.toStdString();
    EXPECT_EQ(missing.Out, "");
}

struct UsageCase {
    const char* name;
    QStringList arguments;
    QString message; // the line after "loto-sim : "
};

void PrintTo(const UsageCase& c, std::ostream* os) {
    *os << c.name;
}

class BadUsage : public ::testing::TestWithParam<UsageCase> {};

// Err is compared by its end, which holds both the message and the pointer to --help. The whole
// usage text must not be printed along with them.
TEST_P(BadUsage, OneLineOfItsOwnAndWhereToLook) {
    const Outcome outcome = RunSim(GetParam().arguments);
    EXPECT_EQ(outcome.ExitCode, 2);
    // With --plot, Qt's platform may warn first (no runtime folder for root, say).
    EXPECT_TRUE(outcome.Err.endsWith("loto-sim : " + GetParam().message +
                                     "\nEssayez « loto-sim --help ».\n"))
        << outcome.Err.toStdString();
    EXPECT_FALSE(outcome.Err.contains("Usage")) << outcome.Err.toStdString();
    EXPECT_EQ(outcome.Out, "");
}

// A repeated option is named by its long name however it was typed, so -n twice speaks of --draws,
// but an option without a value is named as typed, as -j is. An unknown option is reported before
// the bet is looked at: b.txt would be refused as a line too. 3e18 and 2^62 both fit a signed
// 64-bit integer, so they test the limit of 10^18 itself and not an overflow. The sizes 8193x500
// and 1_000_000_000_000_000_001 are one above their limits.
INSTANTIATE_TEST_SUITE_P(
    Options, BadUsage,
    ::testing::Values(
        UsageCase{"unknown_option", {"--paris", "b.txt"}, "option inconnue : --paris"},
        UsageCase{"unknown_options", {"-x", "--nope"}, "options inconnues : -x, --nope"},
        UsageCase{"flag_with_a_value", {"--full-cycle=yes"}, "--full-cycle ne prend pas de valeur"},
        UsageCase{"draws_twice", {"-n", "5", "-n", "6"}, "--draws est donnée deux fois"},
        UsageCase{"draws_twice_by_both_names",
                  {"-n", "5", "--draws", "5"},
                  "--draws est donnée deux fois"},
        UsageCase{"flag_twice", {"--quiet", "-q"}, "--quiet est donnée deux fois"},
        UsageCase{"seven_bet_lines",
                  {"1", "2", "3", "4", "5", "6", "7"},
                  "au plus 6 lignes de pari, 7 données"},
        UsageCase{
            "draws_not_a_number", {"-n", "many"}, "valeur incorrecte pour --draws : « many »"},
        UsageCase{"negative_draws", {"-n", "-5"}, "valeur incorrecte pour --draws : « -5 »"},
        UsageCase{"draws_not_whole",
                  {"-n", "2.5"},
                  "--draws compte des tirages entiers : « 2.5 » n'est pas entier"},
        UsageCase{"draws_with_a_stray_underscore",
                  {"-n", "1__000"},
                  "valeur incorrecte pour --draws : « 1__000 »"},
        UsageCase{"draws_beyond_the_limit",
                  {"-n", "3e18"},
                  "--draws vaut au plus 1 000 000 000 000 000 000 : « 3e18 » est trop grand"},
        UsageCase{"draws_of_2_to_the_62",
                  {"-n", "4611686018427387904"},
                  "--draws vaut au plus 1 000 000 000 000 000 000 : « 4611686018427387904 » est "
                  "trop grand"},
        UsageCase{"skip_beyond_the_limit",
                  {"--skip", "1_000_000_000_000_000_001"},
                  "--skip vaut au plus 1 000 000 000 000 000 000 : « 1_000_000_000_000_000_001 » "
                  "est trop grand"},
        UsageCase{"state_beyond_32_bits",
                  {"--state", "4294967296"},
                  "--state vaut au plus 4 294 967 295 : « 4294967296 » est trop grand"},
        UsageCase{
            "unknown_format", {"--format", "xml"}, "format inconnu : « xml » (table, csv ou json)"},
        UsageCase{"plot_format", {"--plot", "chart.gif"}, "--plot écrit un fichier .svg ou .png"},
        UsageCase{"plot_size",
                  {"--plot", "chart.png", "--plot-size", "big"},
                  "taille de graphique incorrecte : « big » (LARGEURxHAUTEUR)"},
        UsageCase{"no_threads", {"-j", "0"}, "--threads demande au moins 1"},
        UsageCase{"option_without_value", {"--draws"}, "--draws demande une valeur"},
        UsageCase{"short_option_without_value", {"-j"}, "-j demande une valeur"},
        UsageCase{"plot_too_wide",
                  {"--plot", "chart.svg", "--plot-size", "8193x500"},
                  "--plot-size vaut au plus 8192x8192 : « 8193x500 » est trop grand"},
        UsageCase{"plot_too_high",
                  {"--plot", "chart.png", "--plot-size", "60000x60000"},
                  "--plot-size vaut au plus 8192x8192 : « 60000x60000 » est trop grand"},
        UsageCase{"bet_twice",
                  {"--bet-file", "bet.txt", "1"},
                  "un pari en arguments ou --bet-file, pas les deux"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLine, HelpAndVersion) {
    const Outcome help = RunSim({"--help"});
    EXPECT_EQ(help.ExitCode, 0);
    EXPECT_TRUE(help.Out.contains("--draws <N>")) << help.Out.toStdString();
    // All in French, Qt's own headings too.
    EXPECT_TRUE(help.Out.startsWith("Utilisation : ")) << help.Out.toStdString();
    EXPECT_TRUE(help.Out.contains("\nOptions :\n  -h, --help "));
    EXPECT_TRUE(help.Out.contains("\nArguments :\n"));
    // "Displays" begins the English descriptions that Qt gives its built-in help and version
    // options. Finding it would mean that one of them was left untranslated.
    EXPECT_FALSE(help.Out.contains("Displays"));
    EXPECT_TRUE(help.Out.contains("--full-cycle"));
    EXPECT_TRUE(help.Out.contains("Statut de sortie :\n  0 ")) << help.Out.toStdString();
    // The statuses after a stop are 128 plus the signal's number: SIGHUP is 1, SIGINT 2 and
    // SIGTERM 15.
    EXPECT_TRUE(help.Out.contains("  129 130 143  arrêté"));
    EXPECT_TRUE(help.Out.contains("Exemples :\n  loto-sim -n 1e7 7 14 21 28 35 42\n"));
    // The version macro is a string literal joined to the pattern by the preprocessor. The default
    // of -j varies with the machine, so any whole number from 1 up is accepted, without a leading
    // zero.
    const Outcome version = RunSim({"--version"});
    EXPECT_EQ(version.ExitCode, 0);
    // And the counting path, with the default -j.
    EXPECT_TRUE(QRegularExpression("^loto-sim " LOTO_VERSION
                                   "\ncalcul : [a-z0-9-]+ ; -j par défaut : [1-9][0-9]*\n$")
                    .match(version.Out)
                    .hasMatch())
        << version.Out.toStdString();
}

// The third draw is reached in three ways that must agree: from the end state of a run of two
// draws, by skipping two draws from the start, and from that same end state written in
// hexadecimal.
TEST(CommandLine, SkipAndStateStartWhereTheWindowWould) {
    // The eleventh click, and the third one.
    const Outcome eleventh = RunSim({"-n", "1", "--skip", "10", "--format", "json"});
    EXPECT_EQ(eleventh.ExitCode, 0);
    EXPECT_EQ(DrawnNumbers(Json(eleventh.Out)), (QList<int>{5, 25, 29, 38, 44, 47}));
    const Outcome two = RunSim({"-n", "2", "--format", "json"});
    // The end state of one run is the start state of the next. It is passed on as decimal text,
    // read from the JSON as a 64-bit integer because a state can exceed the range of a signed int.
    const QString afterTwo = QString::number(Json(two.Out)["end_state"].toInteger());
    const Outcome third = RunSim({"-n", "1", "--state", afterTwo, "--format", "json"});
    EXPECT_EQ(DrawnNumbers(Json(third.Out)), (QList<int>{3, 4, 15, 19, 42, 45}));
    const Outcome skipped = RunSim({"-n", "1", "--skip", "2", "--format", "json"});
    EXPECT_EQ(DrawnNumbers(Json(skipped.Out)), (QList<int>{3, 4, 15, 19, 42, 45}));
    // The same six numbers could come from different states, so the end states are compared as
    // well.
    EXPECT_EQ(Json(skipped.Out)["end_state"], Json(third.Out)["end_state"]);
    // The state in hexadecimal too; no progress line when stderr is not a terminal.
    const Outcome hex = RunSim(
        {"-n", "1", "--state", "0x" + QString::number(afterTwo.toUInt(), 16), "--format", "json"});
    EXPECT_EQ(DrawnNumbers(Json(hex.Out)), (QList<int>{3, 4, 15, 19, 42, 45}));
    // A leading zero does not mean octal: "010" is ten, not eight. With no draws asked for, the
    // report still gives the state it would start from.
    EXPECT_EQ(Json(RunSim({"-n", "0", "--state", "010", "--format", "json"}).Out)["start_state"],
              10);
    EXPECT_EQ(hex.Err, "");
}

// Waits until the process has a handler for the signal (SigCgt in its status), or a few
// seconds have passed.
bool WaitForHandler(qint64 pid, int signal) {
    // The limit is 20 seconds on the steady clock, which a change of the system's time does not
    // move. Callers assert the result, since a signal sent before the handler is there would end
    // the program without its report.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
        QFile status(QStringLiteral("/proc/%1/status").arg(pid));
        // The file is gone once the process has ended and been waited for, so there is nothing
        // left to poll for.
        if (!status.open(QIODevice::ReadOnly))
            return false;
        for (const QByteArray& line : status.readAll().split('\n')) {
            // SigCgt is a hexadecimal mask in which signal n has bit n - 1. SIGINT, 2, is the
            // value 0x2 and SIGTERM, 15, the value 0x4000; shifting right by signal - 1 brings the
            // bit down to the lowest place.
            if (line.startsWith("SigCgt:") &&
                (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (signal - 1) & 1))
                return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

TEST(CommandLine, CtrlCPrintsThePartialReport) {
    QProcess process;
    // A hundred thousand million draws keep the program busy well past the moment the signal is
    // sent, so the report has to be a partial one.
    process.start(QStringLiteral(LOTO_SIM_PROGRAM),
                  {"-n", "100000000000", "-j", "2", "--format", "json", "1", "2", "3"});
    ASSERT_TRUE(process.waitForStarted());
    ASSERT_TRUE(WaitForHandler(process.processId(), SIGINT));
    ::kill(static_cast<pid_t>(process.processId()), SIGINT);
    ASSERT_TRUE(process.waitForFinished(10000));
    // 128 plus 2, the number of SIGINT, as a shell reports a program stopped by Ctrl-C.
    EXPECT_EQ(process.exitCode(), 130);
    const QJsonObject report = Json(QString::fromUtf8(process.readAllStandardOutput()));
    EXPECT_TRUE(report["partial"].toBool());
    EXPECT_EQ(report["requested_draws"].toInteger(), 100000000000);
    EXPECT_LT(report["draws"].toInteger(), 100000000000);
    // Each draw falls into exactly one class of hits, so the classes add up to the draws counted.
    // A report taken while a worker's counts were half merged would break the sum.
    qint64 total = 0;
    for (const QJsonValue& row : report["hits"].toArray())
        total += row["observed"].toInteger();
    EXPECT_EQ(total, report["draws"].toInteger());
}

TEST(CommandLine, CountsAsPeopleTypeThem) {
    // 2.5e3 has a fraction in its digits but is the whole number 2500, so it is accepted where a
    // plain 2.5 is refused.
    const QJsonObject exponent = Json(RunSim({"-n", "2.5e3", "--format", "json"}).Out);
    EXPECT_EQ(exponent["draws"].toInteger(), 2500);
    // A single underscore between digits groups them, so 1_0 is ten and the run gives the eleventh
    // draw.
    const QJsonObject grouped = Json(RunSim({"-n", "1", "--skip", "1_0", "--format", "json"}).Out);
    EXPECT_EQ(grouped["skip"].toInteger(), 10);
    EXPECT_EQ(DrawnNumbers(grouped), (QList<int>{5, 25, 29, 38, 44, 47}));
}

// Runs loto-sim with its address space limited as `ulimit -v` limits it, in KiB.
Outcome RunSimWithin(qint64 kilobytes, const QStringList& arguments) {
    // The shell receives the program as $0 and the limit as $1. After shift, "$@" holds just the
    // program's arguments, so none of them needs quoting in the script. The limit survives exec,
    // and because exec replaces the shell, the exit status is the program's own.
    QProcess process;
    process.start(QStringLiteral("/bin/sh"),
                  QStringList{"-c", "ulimit -v \"$1\" && shift && exec \"$0\" \"$@\"",
                              LOTO_SIM_PROGRAM, QString::number(kilobytes)} +
                      arguments);
    process.waitForFinished(60000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// The address space of a run under way on one core, in KiB.
qint64 RunningAddressSpace() {
    // Measured rather than fixed, because the libraries loaded and their sizes differ between
    // machines. The result is 0 if no second thread shows up in time or the status cannot be read,
    // and callers assert that it is above 0.
    QProcess process;
    // One worker and 10^15 draws: the run cannot end before it has been measured.
    process.start(QStringLiteral(LOTO_SIM_PROGRAM), {"-j", "1", "-n", "1e15"});
    const qint64 pid = process.processId();
    qint64 kilobytes = 0;
    // Once the run's thread has started, everything is loaded.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (kilobytes == 0 && std::chrono::steady_clock::now() < deadline) {
        QFile status(QStringLiteral("/proc/%1/status").arg(pid));
        if (!status.open(QIODevice::ReadOnly))
            break;
        // Both values come from one reading of the file, so the size belongs to the moment at
        // which the second thread was seen. VmSize is given in kB with its unit, which the split
        // at the space drops.
        qint64 size = 0, threads = 0;
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("VmSize:"))
                size = line.mid(7).trimmed().split(' ').front().toLongLong();
            if (line.startsWith("Threads:"))
                threads = line.mid(8).trimmed().toLongLong();
        }
        // The main thread is one and the worker is the second. Before that, the size would lack
        // the worker's stack and whatever its start maps.
        if (threads >= 2)
            kilobytes = size;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // This kill is SIGKILL, which needs no handler and leaves no report to wait for; the wait
    // afterwards lets the process be reaped.
    process.kill();
    process.waitForFinished();
    return kilobytes;
}

// Threads ask for little address space; running out of memory or of threads is one line
// and exit status 3.
TEST(CommandLine, LimitedAddressSpace) {
#ifdef LOTO_SANITIZE
    GTEST_SKIP() << "the sanitizers' shadow memory needs more address space than any limit";
#endif
    // At the usual 8 MiB a stack, 64 threads would want 512 MiB, far above this limit of 200,000
    // KiB. The run succeeds just because its threads ask for less.
    const Outcome manyThreads =
        RunSimWithin(200'000, {"-j", "64", "-n", "1e7", "--format", "json"});
    EXPECT_EQ(manyThreads.ExitCode, 0) << manyThreads.Err.toStdString();
    EXPECT_EQ(Json(manyThreads.Out)["draws"].toInteger(), 10'000'000);

    // 1,024 stacks of 1 MiB do not fit; the slots of 1,024 workers' chunks (40 MB) do.
    const Outcome tooManyThreads = RunSimWithin(400'000, {"-j", "1024", "-n", "1e8"});
    EXPECT_EQ(tooManyThreads.ExitCode, 3);
    EXPECT_TRUE(tooManyThreads.Err.startsWith(
        "loto-sim : impossible de lancer les 1024 fils d'exécution demandés (-j) : "))
        << tooManyThreads.Err.toStdString();
    // Counting the line ends shows that no library or run-time message comes with the program's
    // own.
    EXPECT_EQ(tooManyThreads.Err.count(u'\n'), 1);

    // The full cycle's table of 13,983,816 counts takes 14 MB, a byte each: leave it half
    // that.
    const qint64 running = RunningAddressSpace();
    ASSERT_GT(running, 0);
    // The table of 13,983,816 bytes is about 13,656 KiB, and 7,000 KiB on top of a measured run is
    // roughly half of it. The allocation itself is thus what fails, after the program has loaded
    // normally.
    const Outcome noMemory = RunSimWithin(running + 7'000, {"--full-cycle", "-j", "1"});
    EXPECT_EQ(noMemory.ExitCode, 3);
    EXPECT_EQ(noMemory.Err, "loto-sim : mémoire insuffisante\n");
    EXPECT_EQ(noMemory.Out, "");

    // Room for the table but not for a stack a core (of twelve or more): the threads were
    // not asked for with -j. The program counts the cores it may run on, as here (a process
    // pinned to two cores passes that on), not the machine's.
    if (UsableProcessors() < 12)
        return;
    // Of the 25,000 KiB the table takes about 13,656, which leaves some 11,300 for the threads.
    // With -j absent, the message must say that the number came from the cores and that -j can
    // lower it.
    const Outcome byDefault = RunSimWithin(running + 25'000, {"--full-cycle"});
    EXPECT_EQ(byDefault.ExitCode, 3);
    EXPECT_TRUE(byDefault.Err.startsWith("loto-sim : impossible de lancer les "))
        << byDefault.Err.toStdString();
    EXPECT_TRUE(byDefault.Err.contains(" fils d'exécution (un par cœur ; -j en demande moins) : "))
        << byDefault.Err.toStdString();
}

// The bet from a stream that is not a file, as a shell pipes it.
TEST(BetFile, ReadsAnyStreamToItsEnd) {
    // The device name and the dash are two ways to name the same stream and must give the same
    // report.
    for (const char* name : {"/dev/stdin", "-"}) {
        SCOPED_TRACE(name);
        QProcess process;
        process.start(QStringLiteral(LOTO_SIM_PROGRAM),
                      {"-n", "1", "--format", "json", "--bet-file", name});
        ASSERT_TRUE(process.waitForStarted());
        // Written in two parts, the second after a moment: the reader waits for it.
        process.write("1\n2\n43");
        // Sends the first part into the pipe before the pause. It ends inside the third line,
        // without its LF, so a reader that took a short read for the end would see a bet of three
        // lines.
        process.waitForBytesWritten();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        process.write("\n10\n14\n33\n");
        // Closing the channel is what gives the program its end of input; without it the read
        // would go on waiting and the test would run into its time limit.
        process.closeWriteChannel();
        ASSERT_TRUE(process.waitForFinished(10000));
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        const QJsonObject report = Json(QString::fromUtf8(process.readAllStandardOutput()));
        // Six lines show that nothing was lost or split at the seam between the two parts, and six
        // hits that 43 arrived whole.
        ASSERT_EQ(report["bet"].toArray().size(), 6);
        EXPECT_EQ(report["hits"].toArray()[6].toObject()["observed"].toInteger(), 1);
    }
}

TEST(BetFile, AnEmptyBetIsCountedWithAWarning) {
    QTemporaryDir dir;
    const QString empty = WriteFile(dir, "empty.txt", "");
    // An empty file is not a bad bet: the status is 0 and the draws are counted. The warning goes
    // to the error stream, so standard output stays valid JSON.
    const Outcome outcome = RunSim({"-n", "10", "--format", "json", "--bet-file", empty});
    EXPECT_EQ(outcome.ExitCode, 0);
    EXPECT_EQ(outcome.Err, "loto-sim : le pari lu dans « " + empty +
                               " » est vide : seuls les numéros tirés sont comptés\n");
    EXPECT_EQ(Json(outcome.Out)["draws"].toInteger(), 10);
}

// A line is cut where the window's memo cuts it, after 4096 characters.
TEST(BetFile, ALongLineIsCutAsTheWindowCutsIt) {
    QTemporaryDir dir;
    // The first line is 4095 zeros followed by "12". Cut after 4096 characters it keeps the 1 and
    // loses the 2, so its value is 1 and not 12. The second, of 2^20 zeros, is cut as well and has
    // the value 0.
    const QString bet =
        WriteFile(dir, "long.txt", QByteArray(4095, '0') + "12\n" + QByteArray(1 << 20, '0'));
    const QJsonObject report = Json(RunSim({"-n", "1", "--format", "json", "--bet-file", bet}).Out);
    EXPECT_EQ(report["bet_values"].toArray(), (QJsonArray{1, 0}));
}

struct LostOutputCase {
    const char* name;
    QStringList arguments;
    const char* plot; // the chart's name, a link to /dev/full; standard output is when null
};

void PrintTo(const LostOutputCase& c, std::ostream* os) {
    *os << c.name;
}

class LostOutput : public ::testing::TestWithParam<LostOutputCase> {};

TEST_P(LostOutput, IsAnErrorNamingWhatWasLost) {
    QTemporaryDir dir;
    QProcess process;
    QStringList arguments = GetParam().arguments;
    QString lost = QStringLiteral("le rapport sur la sortie standard");
    if (GetParam().plot) {
        const QString plot = dir.filePath(QString::fromUtf8(GetParam().plot));
        // Every write to /dev/full fails for lack of space. The link gives that device a name
        // ending in .svg or .png, which --plot needs to choose the format.
        ASSERT_TRUE(QFile::link("/dev/full", plot));
        arguments << "--plot" << plot;
        lost = "« " + plot + " »";
    } else {
        // Redirected by QProcess and not by a shell, so the program has the full device as its
        // standard output from the start.
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
    }
    process.start(QStringLiteral(LOTO_SIM_PROGRAM), arguments);
    ASSERT_TRUE(process.waitForFinished(30000));
    // Lost output has status 1, apart from the 2 of wrong usage and the 3 of too little memory or
    // too few threads. The text after the last colon is the system's reason and is left open here.
    EXPECT_EQ(process.exitCode(), 1);
    const QString err = QString::fromUtf8(process.readAllStandardError());
    EXPECT_TRUE(err.contains("loto-sim : impossible d'écrire " + lost + " : "))
        << err.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, LostOutput,
    ::testing::Values(LostOutputCase{"table", {"-n", "1000"}, nullptr},
                      LostOutputCase{"csv", {"-n", "1000", "--format", "csv"}, nullptr},
                      LostOutputCase{"json", {"-n", "1000", "--format", "json"}, nullptr},
                      LostOutputCase{"svg_chart", {"-n", "1000", "--format", "csv"}, "chart.svg"},
                      LostOutputCase{"png_chart", {"-n", "1000", "--format", "csv"}, "chart.png"}),
    [](const auto& info) { return std::string(info.param.name); });

struct StopCase {
    const char* name;
    std::vector<int> sent; // signals sent one right after the other
    int status;
};

void PrintTo(const StopCase& c, std::ostream* os) {
    *os << c.name;
}

class StopSignal : public ::testing::TestWithParam<StopCase> {};

// Whatever stops the run, and however often, the report of the draws done comes whole.
TEST_P(StopSignal, ThePartialReportThenTheSignalsStatus) {
    // With 10^18 draws asked for, no machine finishes before the signal arrives.
    QProcess process;
    process.start(QStringLiteral(LOTO_SIM_PROGRAM),
                  {"-n", "1e18", "-j", "2", "--format", "json", "1", "2", "3"});
    ASSERT_TRUE(process.waitForStarted());
    // The handlers of all the signals to be sent are awaited before the first is sent, because
    // that one may already be ending the program while the next would still be waited for.
    for (const int signal : GetParam().sent)
        ASSERT_TRUE(WaitForHandler(process.processId(), signal));
    // Sent with no pause, so the second can arrive while the first is being handled. Two equal
    // signals may also merge into one, as standard signals are not queued; the outcome has to be
    // the same either way.
    for (const int signal : GetParam().sent)
        ::kill(static_cast<pid_t>(process.processId()), signal);
    ASSERT_TRUE(process.waitForFinished(10000));
    // The program catches the signal and exits by itself with 128 plus its number. Had the signal
    // killed it, this would be CrashExit and the report could be cut short.
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), GetParam().status);
    const QJsonObject report = Json(QString::fromUtf8(process.readAllStandardOutput()));
    EXPECT_TRUE(report["partial"].toBool());
    EXPECT_EQ(report["requested_draws"].toInteger(), 1'000'000'000'000'000'000);
    qint64 total = 0;
    for (const QJsonValue& row : report["hits"].toArray())
        total += row["observed"].toInteger();
    EXPECT_EQ(total, report["draws"].toInteger());
}

INSTANTIATE_TEST_SUITE_P(Signals, StopSignal,
                         ::testing::Values(StopCase{"sigterm", {SIGTERM}, 143},
                                           StopCase{"sighup", {SIGHUP}, 129},
                                           StopCase{"sigint_twice", {SIGINT, SIGINT}, 130},
                                           StopCase{"sigterm_twice", {SIGTERM, SIGTERM}, 143}),
                         [](const auto& info) { return std::string(info.param.name); });

// What a terminal on stderr sees of a long run, stopped once the run is under way.
QByteArray TerminalSees(const QStringList& arguments) {
    // Opens the controlling side of a pseudo-terminal, which stays in the test. O_NOCTTY keeps it
    // from becoming the terminal that controls the test process.
    const int terminal = ::posix_openpt(O_RDWR | O_NOCTTY);
    // The text returned here contains no CR and is not empty, so both expectations of the test
    // below fail if there is no terminal, rather than one of them passing by chance.
    if (terminal < 0 || ::grantpt(terminal) != 0 || ::unlockpt(terminal) != 0)
        return "no terminal";
    const QByteArray name = ::ptsname(terminal);
    QProcess process;
    // Runs in the child after QProcess has set up the standard streams and before the program
    // starts, so the terminal takes the place of the pipe on the error stream. Between fork and
    // exec, async-signal-safe calls such as open and dup2 are what may be used.
    process.setChildProcessModifier([&name] {
        const int side = ::open(name.constData(), O_RDWR | O_NOCTTY);
        ::dup2(side, STDERR_FILENO);
    });
    process.start(QStringLiteral(LOTO_SIM_PROGRAM), arguments);
    process.waitForStarted();
    WaitForHandler(process.processId(), SIGINT);
    // The progress line comes every 200 ms.
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    ::kill(static_cast<pid_t>(process.processId()), SIGINT);
    process.waitForFinished(10000);
    QByteArray seen;
    ::fcntl(terminal, F_SETFL, O_NONBLOCK);
    char buffer[4096];
    // The descriptor no longer blocks, so once the terminal's buffer is drained read returns -1,
    // or an error because the other side has closed, and the loop ends.
    for (ssize_t got; (got = ::read(terminal, buffer, sizeof buffer)) > 0;)
        seen.append(buffer, got);
    ::close(terminal);
    return seen;
}

TEST(CommandLine, QuietShowsNoProgressEvenOnATerminal) {
    // The first run proves that progress, which rewrites its line with CR, does reach this
    // terminal. Without it, an empty result for --quiet would show nothing. The CSV report goes to
    // standard output and is not part of what is seen.
    EXPECT_TRUE(TerminalSees({"-n", "1e18", "-j", "2", "--format", "csv"}).contains("\r"));
    EXPECT_EQ(TerminalSees({"-n", "1e18", "-j", "2", "--format", "csv", "--quiet"}), "");
}

// Stopped while skipping: the draws skipped are said exactly, and none is counted.
TEST(CommandLine, StoppedWhileSkipping) {
    QProcess process;
    process.start(QStringLiteral(LOTO_SIM_PROGRAM),
                  {"--skip", "1e17", "-n", "5", "-j", "2", "--format", "json"});
    ASSERT_TRUE(process.waitForStarted());
    ASSERT_TRUE(WaitForHandler(process.processId(), SIGTERM));
    // Gives the skip time to get under way. The check at the end runs as many draws as were
    // skipped, so a longer pause here makes that run longer too.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
    ASSERT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(process.exitCode(), 143);
    const QJsonObject report = Json(QString::fromUtf8(process.readAllStandardOutput()));
    EXPECT_TRUE(report["partial"].toBool());
    EXPECT_EQ(report["skip"].toInteger(), 100'000'000'000'000'000);
    // skip keeps the number asked for, while skipped_draws says how far the program came. The
    // draws counted stay at 0, as counting would have begun after the skip.
    const qint64 skipped = report["skipped_draws"].toInteger();
    EXPECT_LT(skipped, 100'000'000'000'000'000);
    EXPECT_EQ(report["draws"].toInteger(), 0);
    // The end state is where the window is after exactly that many clicks.
    const QJsonObject same = Json(RunSim({"-n", QString::number(skipped), "--format", "json"}).Out);
    EXPECT_EQ(report["end_state"], same["end_state"]);
}

TEST(CommandLine, PlotsAreValidFilesOfTheAskedSize) {
    QTemporaryDir dir;
    const QString svg = dir.filePath("chart.svg"), png = dir.filePath("chart.png");
    // The size is not the default, so a --plot-size that was ignored shows up in the viewBox and
    // in the image's size.
    ASSERT_EQ(RunSim({"-n", "10000", "--plot", svg, "--plot-size", "640x400", "1", "2"}).ExitCode,
              0);
    ASSERT_EQ(RunSim({"-n", "10000", "--plot", png, "--plot-size", "640x400", "1", "2"}).ExitCode,
              0);

    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    ASSERT_TRUE(xml.readNextStartElement());
    EXPECT_EQ(xml.name(), u"svg");
    EXPECT_EQ(xml.attributes().value("viewBox"), u"0 0 640 400");
    int texts = 0;
    // Reading to the end matters beyond counting the texts: the reader reports malformed XML just
    // for the part it has read.
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"text")
            ++texts;
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_GT(texts, 5); // titles, labels and scale

    const QImage image(png);
    EXPECT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(640, 400));
}

} // namespace

namespace {

// Every draw of a run, as the dump writes it: each row the draw, the counts its report gives.
TEST(Dump, EveryDrawWithTheStateBeforeIt) {
    QTemporaryDir dir;
    const QString dump = dir.filePath("draws.csv");
    // The bet has five lines, two of them the same number, so a drawn 1 counts as two hits and the
    // classes of hits go from 0 to 5.
    const Outcome run = RunSim({"-n", "2000", "--skip", "10", "--format", "json", "--dump", dump,
                                "5", "25", "29", "1", "1"});
    ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
    QFile file(dump);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList rows = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    // One header and a row for each of the 2000 draws; the ten skipped draws leave no row.
    ASSERT_EQ(rows.size(), 2001);
    EXPECT_EQ(rows[0], "index,state,n1,n2,n3,n4,n5,n6,hits");
    // The eleventh click, in the order drawn; 5, 25 and 29 hit.
    EXPECT_EQ(rows[1].section(u',', 0, 0), "11");
    // Cells 2 to 7 are the six numbers, after the index and the state. These are the numbers that
    // the report gives in ascending order as 5, 25, 29, 38, 44, 47.
    EXPECT_EQ(QStringList(rows[1].split(u',').mid(2, 6)).join(u' '), "5 38 25 44 29 47");
    EXPECT_EQ(rows[1].section(u',', 8), "3");
    const QJsonObject report = Json(run.Out);
    // The counts are rebuilt from the rows and compared with the report below. numbers is indexed
    // by the number itself, so its element 0 stays unused; hits has the classes 0 to 5, successive
    // the 0 to 6 numbers that two draws can share.
    std::vector<qint64> numbers(50), hits(6), successive(7);
    QSet<QString> before;
    for (qsizetype r = 1; r < rows.size(); ++r) {
        const QStringList cells = rows[r].split(u',');
        ASSERT_EQ(cells.size(), 9) << rows[r].toStdString();
        // The index counts from the first draw of the generator's sequence and not of the run: row
        // 1 after ten skipped draws has index 11.
        EXPECT_EQ(cells[0].toLongLong(), 10 + r);
        const QSet<QString> drawn(cells.begin() + 2, cells.begin() + 8);
        // The first row has no draw before it, so 2000 draws give 1999 pairs. intersect changes
        // the set it is called on, hence the copy: drawn is still needed whole for the next row.
        if (r > 1)
            ++successive[static_cast<std::size_t>(QSet(drawn).intersect(before).size())];
        before = drawn;
        for (int c = 2; c < 8; ++c)
            ++numbers[static_cast<std::size_t>(cells[c].toInt())];
        ++hits[static_cast<std::size_t>(cells[8].toInt())];
        // Each row's state starts the draw of the next: a run of one draw from it ends there.
        if (r % 400 == 1 && r + 1 < rows.size()) {
            // Done for rows 1, 401, 801, 1201 and 1601, since each check starts a process of its
            // own.
            const Outcome one = RunSim({"-n", "1", "--state", cells[1], "--format", "json"});
            EXPECT_EQ(QString::number(Json(one.Out)["end_state"].toInteger()),
                      rows[r + 1].section(u',', 1, 1));
        }
    }
    // The report's rows start at number 1, so number n is in element n - 1, unlike the classes of
    // hits and of numbers in common, which start at 0.
    for (int n = 1; n <= 49; ++n)
        EXPECT_EQ(numbers[static_cast<std::size_t>(n)],
                  report["numbers"].toArray()[n - 1].toObject()["observed"].toInteger());
    for (int k = 0; k <= 5; ++k)
        EXPECT_EQ(hits[static_cast<std::size_t>(k)],
                  report["hits"].toArray()[k].toObject()["observed"].toInteger());
    for (int k = 0; k <= 6; ++k)
        EXPECT_EQ(successive[static_cast<std::size_t>(k)],
                  report["successive"].toArray()[k].toObject()["observed"].toInteger());
    // last_draw keeps the order in which the numbers were drawn, as the rows do, so the two are
    // compared as joined text without sorting.
    EXPECT_EQ(QStringList(rows.back().split(u',').mid(2, 6)).join(u','),
              QVariant(report["last_draw"].toArray().toVariantList()).toStringList().join(u','));
    // The same counts and end as a run on all cores without the dump.
    const QJsonObject plain = Json(
        RunSim({"-n", "2000", "--skip", "10", "--format", "json", "5", "25", "29", "1", "1"}).Out);
    EXPECT_EQ(report["end_state"], plain["end_state"]);
    EXPECT_EQ(report["pairs"], plain["pairs"]);
    EXPECT_EQ(report["successive"], plain["successive"]);
    EXPECT_EQ(report["last_draw"], plain["last_draw"]);
}

TEST(Dump, ALostRowIsAnErrorAndNoReport) {
    QTemporaryDir dir;
    // Ten rows may stay in a buffer until the end and fail when it is flushed, while a million
    // rows have to be written during the run. Both must give the same single line and no report.
    for (const char* draws : {"10", "1000000"}) {
        const Outcome full = RunSim({"-n", draws, "--dump", "/dev/full"});
        EXPECT_EQ(full.ExitCode, 1);
        EXPECT_EQ(full.Err, "loto-sim : impossible d'écrire les tirages dans « /dev/full » : " +
                                QString::fromLocal8Bit(std::strerror(ENOSPC)) + u'\n');
        EXPECT_EQ(full.Out, "");
    }
    // The folder does not exist, so here it is the opening that fails. That too has status 1,
    // whereas --dump together with --full-cycle is wrong usage and has status 2.
    const QString nowhere = dir.filePath("none/draws.csv");
    const Outcome missing = RunSim({"-n", "10", "--dump", nowhere});
    EXPECT_EQ(missing.ExitCode, 1);
    EXPECT_TRUE(missing.Err.contains("« " + nowhere + " »")) << missing.Err.toStdString();
    EXPECT_EQ(RunSim({"--full-cycle", "--dump", dir.filePath("d.csv")}).ExitCode, 2);
}

} // namespace

namespace {

// Each bet of a --bets file gets what the one-bet report gives it, on the same draws.
TEST(Bets, EachBetAsItsOwnReportOnTheSameDraws) {
    QTemporaryDir dir;
    // The empty second line is skipped, which leaves three bets. The second ends in CRLF, and the
    // spaces before 8 and 49 belong to their items, as the expected lines below show.
    const QString bets = WriteFile(dir, "bets.txt", "7, 8\n\n1,2,3,4,5,6\r\n 49\n");
    const Outcome run = RunSim({"-n", "20000", "--format", "json", "--bets", bets});
    ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
    const QJsonObject report = Json(run.Out);
    // With several bets there is no single one to report at the top level; each bet and its hits
    // are found under bets.
    EXPECT_FALSE(report.contains("hits"));
    EXPECT_FALSE(report.contains("bet"));
    const QJsonArray items = report["bets"].toArray();
    ASSERT_EQ(items.size(), 3);
    const QList<QStringList> lines{{"7", " 8"}, {"1", "2", "3", "4", "5", "6"}, {" 49"}};
    for (qsizetype b = 0; b < items.size(); ++b) {
        const QJsonObject item = items[b].toObject();
        EXPECT_EQ(item["bet"].toVariant().toStringList(), lines[b]);
        // The "--" ends the options, so the lines after it are taken as the bet whatever they
        // start with. Their spaces are kept, since the bet's text is compared too.
        const Outcome alone =
            RunSim(QStringList{"-n", "20000", "--format", "json", "--"} + lines[b]);
        const QJsonObject one = Json(alone.Out);
        for (const char* key : {"bet", "bet_values", "hits", "hits_test"})
            EXPECT_EQ(item[key], one[key]) << key << " of bet " << b;
        // What does not depend on the bet has to be the same as well, which shows that the bets
        // were counted on the same draws and not on one stretch of draws after another.
        EXPECT_EQ(report["numbers"], one["numbers"]);
        EXPECT_EQ(report["pairs_test"], one["pairs_test"]);
        EXPECT_EQ(report["end_state"], one["end_state"]);
    }
    // The CSV names a value by its path with indexes from 0, so bets.1.hits.3 is the class of
    // three hits of the second bet. The table counts the same bets from 1.
    const Outcome csv = RunSim({"-n", "20000", "--format", "csv", "--bets", bets});
    EXPECT_TRUE(csv.Out.contains(
        QStringLiteral("\nbets.1.hits.3.observed,%1\n")
            .arg(items[1]["hits"].toArray()[3].toObject()["observed"].toInteger())))
        << csv.Out.left(2000).toStdString();
    // The space at the start of the item is part of its value, and the quotes keep it visible in
    // the CSV.
    EXPECT_TRUE(csv.Out.contains("\nbets.0.bet.1,\" 8\"\n"));
    const Outcome table = RunSim({"-n", "20000", "--bets", bets});
    EXPECT_TRUE(table.Out.contains("Pari n° 1 : 7 |  8 (2 lignes)\n"));
    EXPECT_TRUE(table.Out.contains("Pari n° 3 :  49 (1 ligne)\n"));
    EXPECT_EQ(table.Out.count("Khi-deux des bons numéros"), 3);

    // One panel per bet.
    const QString chart = dir.filePath("bets.png");
    ASSERT_EQ(RunSim({"-n", "1000", "--bets", bets, "--plot", chart}).ExitCode, 0);
    // No size was asked for, so this is the default, and three panels do not enlarge it.
    EXPECT_EQ(QImage(chart).size(), QSize(800, 500));
}

struct BadBetsCase {
    const char* name;
    QByteArray file;
    QString message; // after "loto-sim : "
};

void PrintTo(const BadBetsCase& c, std::ostream* os) {
    *os << c.name;
}

class BadBets : public ::testing::TestWithParam<BadBetsCase> {};

TEST_P(BadBets, TheLineNumberAndTheWindowsMessage) {
    QTemporaryDir dir;
    const QString bets = WriteFile(dir, "bets.txt", GetParam().file);
    const Outcome outcome = RunSim({"--bets", bets});
    EXPECT_EQ(outcome.ExitCode, 2);
    // FILE in the expected message stands for the path, known once the temporary folder exists.
    // The QString is a copy because replace changes it in place and the parameter is const.
    EXPECT_EQ(outcome.Err,
              "loto-sim : " + QString(GetParam().message).replace("FILE", bets) + u'\n');
    EXPECT_EQ(outcome.Out, "");
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadBets,
    ::testing::Values(
        BadBetsCase{"bad_item", "1,2\n\n3, 4.5\n",
                    "pari de la ligne 3 dans « FILE » : ' 4.5' n'est pas une valeur "
                    "entière "
                    "correcte."},
        BadBetsCase{"empty_item", "1,,2\n",
                    "pari de la ligne 1 dans « FILE » : '' n'est pas une "
                    "valeur entière correcte."},
        BadBetsCase{"seven_items", "1\n1,2,3,4,5,6,7\n",
                    "pari de la ligne 2 dans « FILE » : au plus 6 lignes de pari, 7 données"},
        BadBetsCase{"too_long", "1\n" + QByteArray(30000, '1') + "\n",
                    "pari de la ligne 2 dans « FILE » : ligne de plus de 24 582 caractères"},
        BadBetsCase{"too_many", QByteArray("7\n").repeated(1001),
                    "pari de la ligne 1001 dans « FILE » : au plus 1 000 paris"},
        BadBetsCase{"none", "\n\n", "aucun pari dans « FILE »"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Bets, NotWithAnotherBetOrTheFullCycle) {
    // None of these files is made for the test, so the refusal rests on the combination of options
    // and not on what a file holds.
    for (const QStringList& arguments :
         {QStringList{"--bets", "b.txt", "1"}, QStringList{"--bets", "b.txt", "--bet-file", "c"},
          QStringList{"--bets", "b.txt", "--full-cycle"},
          QStringList{"--bets", "b.txt", "--dump", "d.csv"}}) {
        const Outcome outcome = RunSim(arguments);
        EXPECT_EQ(outcome.ExitCode, 2);
        EXPECT_TRUE(outcome.Err.endsWith("Essayez « loto-sim --help ».\n"))
            << outcome.Err.toStdString();
    }
}

} // namespace

namespace {

QString SaveReport(const QTemporaryDir& dir, const char* name, const QByteArray& json) {
    return WriteFile(dir, name, json);
}

// A run cut in two, or stopped and resumed, is the one run of all the draws, byte for byte.
TEST(Resume, GoesOnAsOneRunOfAllTheDraws) {
    QTemporaryDir dir;
    // Neither the state nor the skip is at its default, so a resumed run that took them from
    // anywhere but the report would differ.
    const QStringList start{"--state", "99", "--skip", "7", "--format", "json"};
    const Outcome first = RunSim(start + QStringList{"-n", "12345", "7", "7", "12"});
    const QString saved = SaveReport(dir, "first.json", first.Out.toUtf8());
    // The bet, the start state and the skip are not given again, as the report carries them.
    // 12,345 draws and 54,321 more make the 66,666 of the whole run, and -j 3 shows that the
    // number of threads leaves no trace in the report.
    const Outcome resumed =
        RunSim({"--resume", saved, "-n", "54321", "-j", "3", "--format", "json"});
    ASSERT_EQ(resumed.ExitCode, 0) << resumed.Err.toStdString();
    const Outcome whole = RunSim(start + QStringList{"-n", "66666", "7", "7", "12"});
    // The texts are compared and not just the counts, so shares, tests and the draws requested
    // must also come out as if there had been one run.
    EXPECT_EQ(resumed.Out, whole.Out);

    // A stopped report goes on from where it stopped.
    QProcess process;
    process.start(QStringLiteral(LOTO_SIM_PROGRAM),
                  {"-n", "1e18", "-j", "2", "--format", "json", "1", "2", "3"});
    ASSERT_TRUE(process.waitForStarted());
    ASSERT_TRUE(WaitForHandler(process.processId(), SIGINT));
    ::kill(static_cast<pid_t>(process.processId()), SIGINT);
    ASSERT_TRUE(process.waitForFinished(10000));
    const QByteArray partial = process.readAllStandardOutput();
    ASSERT_TRUE(Json(QString::fromUtf8(partial))["partial"].toBool());
    // How far the run came differs each time, so the whole run to compare with is built from the
    // number in the report. The signal is sent as soon as its handler is there, which keeps that
    // number small enough to repeat.
    const qint64 done = Json(QString::fromUtf8(partial))["draws"].toInteger();
    // -n says how many draws to add. The 10^18 first asked for are dropped: the result is a
    // complete report of done + 1000 draws.
    const Outcome more = RunSim(
        {"--resume", SaveReport(dir, "partial.json", partial), "-n", "1000", "--format", "json"});
    ASSERT_EQ(more.ExitCode, 0) << more.Err.toStdString();
    EXPECT_EQ(more.Out,
              RunSim({"-n", QString::number(done + 1000), "--format", "json", "1", "2", "3"}).Out);
}

// The bets of --bets go on too, each with its hits, and only without --dump.
TEST(Resume, ABetsReportGoesOnAsOneRun) {
    QTemporaryDir dir;
    // The third bet has the same number twice, so its hits are 0 or 2, and a class that cannot
    // occur has to pass through the saved report as well.
    const QString bets = WriteFile(dir, "bets.txt", "7, 8\n1,2,3,4,5,6\n49,49\n");
    const QStringList start{"--format", "json", "--bets", bets};
    const Outcome first = RunSim(start + QStringList{"-n", "3000"});
    const QString saved = SaveReport(dir, "first.json", first.Out.toUtf8());
    const Outcome resumed = RunSim({"--resume", saved, "-n", "4000", "--format", "json"});
    ASSERT_EQ(resumed.ExitCode, 0) << resumed.Err.toStdString();
    EXPECT_EQ(resumed.Out, RunSim(start + QStringList{"-n", "7000"}).Out);

    const Outcome dumped = RunSim({"--resume", saved, "--dump", dir.filePath("d.csv")});
    EXPECT_EQ(dumped.ExitCode, 2);
    EXPECT_TRUE(dumped.Err.startsWith("loto-sim : un rapport de --bets se poursuit sans --dump\n"))
        << dumped.Err.toStdString();

    // Qt's JSON types are values: what a lookup gives is a copy, so the changed row has to be
    // written back at each level, up to the report.
    QJsonObject report = Json(first.Out);
    QJsonArray items = report["bets"].toArray();
    QJsonObject second = items[1].toObject();
    QJsonArray hits = second["hits"].toArray();
    QJsonObject none = hits[0].toObject();
    // One more draw without a hit makes the classes of the second bet add up to 3001 in a report
    // of 3000 draws. The message has to name that bet by its index, 1.
    none["observed"] = none["observed"].toInteger() + 1;
    hits[0] = none;
    second["hits"] = hits;
    items[1] = second;
    report["bets"] = items;
    const Outcome hostile = RunSim(
        {"--resume", SaveReport(dir, "bad.json", QJsonDocument(report).toJson()), "-n", "1"});
    EXPECT_EQ(hostile.ExitCode, 2);
    EXPECT_TRUE(hostile.Err.endsWith(
        " : les comptes de bets[1].hits ne font pas 1 fois les 3000 tirages\n"))
        << hostile.Err.toStdString();
}

struct HostileCase {
    const char* name;
    std::function<void(QJsonObject&)> change;      // applied to a good report
    QString reason;                                // after "impossible de reprendre « F » : "
    std::function<void(QByteArray&)> rewrite = {}; // then to its text, where given
};

void PrintTo(const HostileCase& c, std::ostream* os) {
    *os << c.name;
}

class HostileReport : public ::testing::TestWithParam<HostileCase> {};

// Changes one field of one row. The array and the row are copies taken from the report, so nothing
// changes in it until the last assignment.
void SetRowField(QJsonObject& report, const char* array, qsizetype i, const char* key,
                 const QJsonValue& value) {
    QJsonArray items = report[array].toArray();
    QJsonObject item = items[i].toObject();
    item[key] = value;
    items[i] = item;
    report[array] = items;
}

TEST_P(HostileReport, OneClearLineAndExit2) {
    QTemporaryDir dir;
    // The cases are written for this report: 1000 draws and the bet 1, 2. Their messages hold
    // numbers that follow from it, such as the range 0 to 1000 and the 999 successive pairs.
    QJsonObject report = Json(RunSim({"-n", "1000", "--format", "json", "1", "2"}).Out);
    ASSERT_FALSE(report.isEmpty());
    // The change is made to the object before it becomes text, the rewrite to the finished text. A
    // case without a rewrite leaves the std::function empty, and calling an empty one would throw.
    GetParam().change(report);
    QByteArray text = QJsonDocument(report).toJson();
    if (GetParam().rewrite)
        GetParam().rewrite(text);
    const QString saved = SaveReport(dir, "report.json", text);
    const Outcome outcome = RunSim({"--resume", saved, "-n", "10"});
    EXPECT_EQ(outcome.ExitCode, 2);
    // The whole of Err is compared, so a report with a fault gives one line with the first reason
    // found, without the pointer to --help that follows a usage error.
    EXPECT_EQ(outcome.Err, "loto-sim : impossible de reprendre « " + saved +
                               " » : " + GetParam().reason + u'\n');
    EXPECT_EQ(outcome.Out, "");
}

// The numbers follow from the game: a draw of six has 6 × 5 / 2 = 15 pairs, 49 numbers have 49 ×
// 48 / 2 = 1176, and there are 13,983,816 ways to choose six of 49. Where a case targets one rule,
// its value keeps to the others, so that the reason expected is the one reached.
INSTANTIATE_TEST_SUITE_P(
    Reports, HostileReport,
    ::testing::Values(
        HostileCase{"other_program", [](QJsonObject& r) { r["program"] = "loto"; },
                    "ce n'est pas un rapport de loto-sim"},
        HostileCase{"missing_key", [](QJsonObject& r) { r.remove("end_state"); },
                    "il manque end_state"},
        HostileCase{"state_too_large", [](QJsonObject& r) { r["end_state"] = 4294967296LL; },
                    "end_state n'est pas un entier de 0 à 4294967295"},
        HostileCase{"count_not_whole",
                    [](QJsonObject& r) { SetRowField(r, "hits", 0, "observed", 1.5); },
                    "hits[0].observed n'est pas un entier de 0 à 1000"},
        HostileCase{"count_negative",
                    [](QJsonObject& r) { SetRowField(r, "numbers", 3, "observed", -1); },
                    "numbers[3].observed n'est pas un entier de 0 à 1000"},
        HostileCase{"counts_that_do_not_add_up",
                    [](QJsonObject& r) {
                        // Adding 1 keeps the count whole and within a plausible range, so it is
                        // the sum of 15 × 1000 that gives the change away.
                        SetRowField(r, "pairs", 0, "observed",
                                    r["pairs"].toArray()[0].toObject()["observed"].toInteger() + 1);
                    },
                    "les comptes de pairs ne font pas 15 fois les 1000 tirages"},
        HostileCase{"successions_that_do_not_add_up",
                    [](QJsonObject& r) { SetRowField(r, "successive", 6, "observed", 1); },
                    "les comptes de successive ne font pas les 999 paires de tirages successifs"},
        HostileCase{"last_draw_not_a_draw",
                    [](QJsonObject& r) { r["last_draw"] = QJsonArray{1, 2, 3, 4, 5, 5}; },
                    "last_draw n'est pas un tirage de six numéros de 1 à 49"},
        HostileCase{"pairs_short",
                    [](QJsonObject& r) {
                        QJsonArray pairs = r["pairs"].toArray();
                        pairs.removeLast();
                        r["pairs"] = pairs;
                    },
                    "pairs n'est pas un tableau de 1176 éléments"},
        HostileCase{"bet_not_its_values",
                    [](QJsonObject& r) {
                        // The bet's lines are "1" and "2", so the stored values have to be 1 and
                        // 2; they are checked against the text and not taken as they are.
                        r["bet_values"] = QJsonArray{1, 3};
                    },
                    "bet_values ne sont pas les valeurs de bet"},
        HostileCase{"bad_bet_line",
                    [](QJsonObject& r) {
                        r["bet"] = QJsonArray{"1", "x"};
                    },
                    "'x' n'est pas une valeur entière correcte."},
        HostileCase{"stopped_while_skipping",
                    [](QJsonObject& r) {
                        // Fewer draws skipped than asked for marks a run stopped during its skip.
                        // It has counted nothing that could be continued.
                        r["skip"] = 5;
                        r["skipped_draws"] = 2;
                    },
                    "interrompu pendant --skip, il n'a compté aucun tirage : relancez-le"},
        HostileCase{"full_cycle", [](QJsonObject& r) { r["full_cycle"] = QJsonObject{}; },
                    "un rapport de --full-cycle ne se poursuit pas"},
        // Every key the report writes, each of its kind.
        HostileCase{"no_version", [](QJsonObject& r) { r.remove("version"); }, "il manque version"},
        HostileCase{"no_requested_draws", [](QJsonObject& r) { r.remove("requested_draws"); },
                    "il manque requested_draws"},
        HostileCase{"no_total_combinations", [](QJsonObject& r) { r.remove("total_combinations"); },
                    "il manque total_combinations"},
        HostileCase{"no_partial", [](QJsonObject& r) { r.remove("partial"); }, "il manque partial"},
        HostileCase{"no_hits_test", [](QJsonObject& r) { r.remove("hits_test"); },
                    "il manque hits_test"},
        HostileCase{"no_deviation_of_a_row",
                    [](QJsonObject& r) {
                        // Rows are checked key by key too, and the message gives the path with the
                        // row's index, 7, which is the row of number 8.
                        QJsonArray rows = r["numbers"].toArray();
                        QJsonObject row = rows[7].toObject();
                        row.remove("deviation");
                        rows[7] = row;
                        r["numbers"] = rows;
                    },
                    "il manque numbers[7].deviation"},
        HostileCase{"a_key_of_another_program", [](QJsonObject& r) { r["seed"] = 1; },
                    "seed n'est pas une clé d'un rapport de loto-sim"},
        HostileCase{"version_of_another_form", [](QJsonObject& r) { r["version"] = "99"; },
                    "version n'est pas une version 1.x.y"},
        HostileCase{"partial_as_a_text", [](QJsonObject& r) { r["partial"] = "yes"; },
                    "partial n'est pas true ou false"},
        HostileCase{"more_draws_than_requested", [](QJsonObject& r) { r["requested_draws"] = 999; },
                    "requested_draws n'est pas draws dans un rapport complet"},
        HostileCase{"total_combinations_changed",
                    [](QJsonObject& r) { r["total_combinations"] = 13983817; },
                    "total_combinations n'est pas 13983816"},
        HostileCase{"k_as_a_text", [](QJsonObject& r) { SetRowField(r, "hits", 1, "k", "1"); },
                    "hits[1].k n'est pas 1"},
        HostileCase{"share_as_a_text",
                    [](QJsonObject& r) { SetRowField(r, "hits", 1, "share", "0.5"); },
                    "hits[1].share n'est pas un nombre"},
        HostileCase{"number_written_with_a_fraction", [](QJsonObject&) {},
                    "numbers[0].number n'est pas 1",
                    [](QByteArray& text) {
                        // 1.0 equals 1 as a number, so the difference exists just in the text,
                        // which is why this case needs the rewrite. The comma in the pattern keeps
                        // it from matching 10 to 19.
                        text.replace("\"number\": 1,", "\"number\": 1.0,");
                    }},
        HostileCase{"count_written_with_an_exponent", [](QJsonObject& r) { r["draws"] = 1000; },
                    "draws n'est pas 1000",
                    [](QByteArray& text) {
                        // The quote before draws keeps the pattern from matching requested_draws.
                        // 1e3 is accepted for -n on the command line but not in a report.
                        text.replace("\"draws\": 1000,", "\"draws\": 1e3,");
                    }},
        HostileCase{"key_given_twice", [](QJsonObject&) {}, "la clé end_state est donnée deux fois",
                    [](QByteArray& text) {
                        // A QJsonObject holds a key once, so a second end_state can be put in
                        // through the text alone.
                        text.replace("\"draws\":", "\"end_state\": 1, \"draws\":");
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Resume, NotJsonTooLargeOrMissing) {
    QTemporaryDir dir;
    // The text stops after a colon, so the parser fails at its end. The byte offset in the message
    // is left open.
    const QString broken = SaveReport(dir, "broken.json", "{\"program\": ");
    EXPECT_TRUE(RunSim({"--resume", broken})
                    .Err.startsWith("loto-sim : impossible de reprendre « " + broken +
                                    " » : JSON incorrect à l'octet "));
    // The spaces and the two brackets come to 12 bytes over the limit of 16 MiB, 16,777,216. As
    // JSON this is a valid empty array, so it is refused for its size and nothing else.
    const QString large =
        SaveReport(dir, "large.json", "[" + QByteArray(16 * 1024 * 1024 + 10, ' ') + "]");
    EXPECT_EQ(RunSim({"--resume", large}).Err,
              "loto-sim : impossible de reprendre « " + large + " » : plus de 16777216 octets\n");
    const Outcome missing = RunSim({"--resume", dir.filePath("none.json")});
    EXPECT_EQ(missing.ExitCode, 2);
    EXPECT_TRUE(missing.Err.contains("none.json")) << missing.Err.toStdString();
    // The state, the skip and the bet come from the report, so none may be given again. The report
    // used here is the broken one, and the ending shows that the usage error comes before any
    // complaint about its JSON.
    for (const QStringList& extra : {QStringList{"--state", "1"}, QStringList{"--skip", "1"},
                                     QStringList{"1", "2"}, QStringList{"--full-cycle"}}) {
        const Outcome outcome = RunSim(QStringList{"--resume", broken} + extra);
        EXPECT_EQ(outcome.ExitCode, 2);
        EXPECT_TRUE(outcome.Err.endsWith("Essayez « loto-sim --help ».\n"))
            << outcome.Err.toStdString();
    }
}

} // namespace

namespace {

// The texts of an SVG chart, in order.
QStringList SvgTexts(const QString& path) {
    QFile file(path);
    QStringList texts;
    // A chart that was not written gives an empty list, which callers must tell apart from a chart
    // without the text they look for.
    if (!file.open(QIODevice::ReadOnly))
        return texts;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        // A text may have child elements, and without IncludeChildElements the reader would raise
        // an error at the first of them.
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"text")
            texts << xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
    }
    return texts;
}

TEST(Chart, SaysWhatItCannotDrawAndLabelsSmallTicks) {
    QTemporaryDir dir;
    // 7 on two lines and 50: 1 or 3 hits cannot occur.
    const QString svg = dir.filePath("chart.svg");
    // A drawn 7 counts on both of its lines, and 50 is not among the 49 numbers, so a draw has 0
    // or 2 hits.
    ASSERT_EQ(RunSim({"-n", "20000", "--plot", svg, "7", "7", "50"}).ExitCode, 0);
    EXPECT_EQ(SvgTexts(svg).count("impossible"), 2) << SvgTexts(svg).join(" | ").toStdString();
    // Six hits expect 0.0014 draws in 20,000: the scale goes down to 0,001, labelled so.
    ASSERT_EQ(RunSim({"-n", "20000", "--plot", svg, "1", "2", "3", "4", "5", "6"}).ExitCode, 0);
    // The decimal comma is the French one. With six different numbers each class from 0 to 6 can
    // occur, so no class is marked as impossible this time.
    const QStringList texts = SvgTexts(svg);
    EXPECT_TRUE(texts.contains("0,001")) << texts.join(" | ").toStdString();
    EXPECT_TRUE(texts.contains("0,01"));
    // No draw of six hits: the class's label "0" and the mark's.
    EXPECT_EQ(texts.count("0"), 2);
    EXPECT_FALSE(texts.contains("impossible"));
}

TEST(Chart, AStoppedRunDrawsTheDrawsDone) {
    QTemporaryDir dir;
    const QString svg = dir.filePath("chart.svg");
    QProcess process;
    process.start(QStringLiteral(LOTO_SIM_PROGRAM),
                  {"-n", "1e18", "-j", "2", "--format", "csv", "--plot", svg, "1", "2"});
    ASSERT_TRUE(process.waitForStarted());
    ASSERT_TRUE(WaitForHandler(process.processId(), SIGTERM));
    ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
    ASSERT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(process.exitCode(), 143);
    const QStringList texts = SvgTexts(svg);
    // The first text is read by its index below, so an empty list has to end the test here.
    ASSERT_FALSE(texts.isEmpty());
    EXPECT_TRUE(texts[0].contains("rapport partiel : interrompu")) << texts[0].toStdString();
}

TEST(Chart, TooLargeIsRefusedBeforeTheRunAndQtKeepsQuiet) {
    QTemporaryDir dir;
#ifndef LOTO_SANITIZE // the sanitizers' allocator ends the program rather than fail
    // The largest chart takes 256 MiB: leave it about half.
    const qint64 running = RunningAddressSpace();
    ASSERT_GT(running, 0);
    // The picture takes 8192 × 8192 × 4 bytes, or 262,144 KiB, and 150,000 are left for it. A run
    // of 10^18 draws would outlast the minute that RunSimWithin waits, so status 3 shows that the
    // picture was refused before the draws began.
    const Outcome huge =
        RunSimWithin(running + 150'000, {"-n", "1e18", "--plot", dir.filePath("chart.png"),
                                         "--plot-size", "8192x8192"});
    EXPECT_EQ(huge.ExitCode, 3);
    EXPECT_EQ(huge.Err, "loto-sim : mémoire insuffisante pour un graphique de 8192 × 8192 "
                        "pixels (--plot-size)\n");
    EXPECT_EQ(huge.Out, "");
#endif
    // Without a runtime folder, Qt's platform would warn on stderr.
    QProcess process;
    // A copy of the test's environment, changed for this child alone; the other runs keep the
    // variable.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("XDG_RUNTIME_DIR");
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(LOTO_SIM_PROGRAM),
                  {"-n", "1000", "--plot", dir.filePath("chart.png"), "1"});
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_EQ(process.readAllStandardError(), "");
}

} // namespace

namespace {

// Runs loto-sim through the shell, so that `setup` (redirections, limits) applies to it alone.
Outcome RunSimIn(const QString& setup, const QStringList& arguments) {
    // setup is pasted into the script and so is read as shell code, while the program and its
    // arguments are passed beside it as $0 and "$@" and need no quoting. After "&&" the program
    // starts just when the setup has worked.
    QProcess process;
    process.start(QStringLiteral("/bin/sh"),
                  QStringList{"-c", setup + " && exec \"$0\" \"$@\"", LOTO_SIM_PROGRAM} +
                      arguments);
    process.waitForFinished(60000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// The bytes as standard input, then its end.
Outcome RunSimReading(const QByteArray& input, const QStringList& arguments) {
    // write puts the bytes in QProcess's buffer, and they go out while waitForFinished runs.
    // Closing the channel at once loses none of them: the end of input follows the last byte.
    QProcess process;
    process.start(QStringLiteral(LOTO_SIM_PROGRAM), arguments);
    process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(60000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

struct StandardInputCase {
    const char* name;
    QByteArray input;
    QString quoted; // the line refused, as the message quotes it
};

void PrintTo(const StandardInputCase& c, std::ostream* os) {
    *os << c.name;
}

class StandardInput : public ::testing::TestWithParam<StandardInputCase> {};

// "-" reads standard input byte for byte, a NUL included, as a file is read.
TEST_P(StandardInput, IsReadAsAFileIs) {
    // The same bytes go in once as a file and once through standard input, and the two error
    // messages are then compared with each other, not just with the expected ending.
    QTemporaryDir dir;
    const QString file = WriteFile(dir, "bet.txt", GetParam().input);
    const QString refused = GetParam().quoted + " n'est pas une valeur entière correcte.\n";
    for (const char* option : {"--bet-file", "--bets"}) {
        SCOPED_TRACE(option);
        const Outcome fromFile = RunSim({"-n", "10", option, file});
        const Outcome piped = RunSimReading(GetParam().input, {"-n", "10", option, "-"});
        EXPECT_EQ(fromFile.ExitCode, 2);
        EXPECT_EQ(piped.ExitCode, 2);
        EXPECT_TRUE(piped.Err.endsWith(refused)) << piped.Err.toStdString();
        // The messages may differ in the words for the place alone. For --bet-file the message
        // names no place, so the replacement changes nothing and the texts have to be equal as
        // they are.
        EXPECT_EQ(QString(fromFile.Err).replace("dans « " + file + " »", "sur l'entrée standard"),
                  piped.Err);
        EXPECT_EQ(piped.Out, "");
    }
}

// Each length is given because the constructor would otherwise stop at the first NUL. "7\0x\n8\n"
// is 6 bytes: 7, NUL, x, LF, 8, LF. The NUL is quoted as <U+0000>, and what follows it on the line
// must still be there.
INSTANTIATE_TEST_SUITE_P(
    Bytes, StandardInput,
    ::testing::Values(
        StandardInputCase{"nul_inside_a_line", QByteArray("7\0x\n8\n", 6), "'7<U+0000>x'"},
        StandardInputCase{"nul_ending_a_line", QByteArray("1\n2\0\n3\n4\n", 9), "'2<U+0000>'"},
        StandardInputCase{"nul_alone", QByteArray("\0\n7\n8\n", 6), "'<U+0000>'"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLine, HelpAndVersionLostAreErrors) {
    for (const char* option : {"--help", "--version"}) {
        SCOPED_TRACE(option);
        QProcess process;
        // Help and version end the program early, but what they print counts as output too: a
        // failed write has status 1, as for a report.
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
        process.start(QStringLiteral(LOTO_SIM_PROGRAM), {option});
        ASSERT_TRUE(process.waitForFinished(30000));
        EXPECT_EQ(process.exitCode(), 1);
        EXPECT_EQ(QString::fromUtf8(process.readAllStandardError()),
                  QStringLiteral("loto-sim : impossible d'écrire %1 sur la sortie standard : %2\n")
                      .arg(option == std::string("--help") ? "l'aide" : "la version",
                           QString::fromLocal8Bit(std::strerror(ENOSPC))));
    }
}

// The rows of "--dump -" come on standard output, before the report.
TEST(Dump, DashIsStandardOutput) {
    QTemporaryDir dir;
    // Run from the temporary folder, so that a file called "-", made if the dash were taken for a
    // name, would be found there and not left in the folder of the tests.
    const Outcome run =
        RunSimIn("cd '" + dir.path() + "'", {"-n", "3", "--format", "csv", "--dump", "-", "1"});
    EXPECT_EQ(run.ExitCode, 0) << run.Err.toStdString();
    // What comes before the report's own header is the dump: its header and three rows.
    const QStringList rows = run.Out.section("key,value\n", 0, 0).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(rows.size(), 4) << run.Out.left(300).toStdString();
    EXPECT_EQ(rows[0], "index,state,n1,n2,n3,n4,n5,n6,hits");
    // Index 1, state 0 before the draw, the six numbers in the order drawn, and one hit for the
    // bet on 1.
    EXPECT_EQ(rows[1], "1,0,1,2,43,10,14,33,1");
    EXPECT_TRUE(run.Out.contains("\nkey,value\nbet.0,1\n")) << run.Out.toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath("-")));
    // With descriptor 1 closed, the next file the program opens could be given that number and be
    // taken for standard output. The closed stream has to be noticed and named, with no system
    // error to quote.
    const Outcome closed = RunSimIn("exec >&-", {"-n", "3", "--dump", "-"});
    EXPECT_EQ(closed.ExitCode, 1);
    EXPECT_EQ(closed.Err, "loto-sim : impossible d'écrire les tirages sur la sortie standard : la "
                          "sortie standard est fermée\n");
}

struct NothingToShowCase {
    const char* name;
    QStringList arguments;
    QStringList paths; // JSON paths of shares with no draws to divide by
};

void PrintTo(const NothingToShowCase& c, std::ostream* os) {
    *os << c.name;
}

class NothingToShow : public ::testing::TestWithParam<NothingToShowCase> {};

// A share of 0 out of 0 is null in JSON, empty in CSV and a dash in the table.
TEST_P(NothingToShow, AShareOfNoDraws) {
    // The first argument of each case is the value of -n: "0", "1" is no draw with a bet on 1, and
    // "1", "1" is one draw, which has no draw before it to be compared with.
    const QStringList arguments = QStringList{"-n"} + GetParam().arguments;
    const QJsonObject json = Json(RunSim(arguments + QStringList{"--format", "json"}).Out);
    const QString csv = RunSim(arguments + QStringList{"--format", "csv"}).Out;
    for (const QString& path : GetParam().paths) {
        SCOPED_TRACE(path.toStdString());
        const QStringList keys = path.split(u'.');
        // A path is an array's name and an index in it, so numbers.48 is the row of number 49.
        const QJsonObject row = json[keys[0]].toArray()[keys[1].toInt()].toObject();
        EXPECT_TRUE(row["share"].isNull());
        // The CSV names these rows by their number or k and not by their index: numbers.48 of the
        // JSON becomes numbers.49.share, while hits.0 stays hits.0.share. The LF right after the
        // comma shows that the value is empty.
        EXPECT_TRUE(csv.contains(
            u'\n' + keys[0] + u'.' +
            row[keys[0] == u"numbers" ? "number" : "k"].toVariant().toString() + ".share,\n"))
            << csv.left(300).toStdString();
    }
    const QString table = RunSim(arguments).Out;
    // The row of 0 hits or 0 numbers in common: 0 observed, a dash for its share.
    EXPECT_TRUE(table.contains(QRegularExpression(QStringLiteral("\n +0 +0 +— +[0-9]"))))
        << table.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Reports, NothingToShow,
    ::testing::Values(NothingToShowCase{"no_draw",
                                        {"0", "1"},
                                        {"hits.0", "hits.1", "numbers.0", "numbers.48",
                                         "successive.0", "successive.6"}},
                      NothingToShowCase{
                          "no_successive_pair", {"1", "1"}, {"successive.0", "successive.6"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Chart, TooFewFileDescriptorsIsOneLine) {
#ifdef LOTO_SANITIZE
    GTEST_SKIP()
        << "the sanitizers' run-time needs descriptors of its own before the program starts";
#endif
    QTemporaryDir dir;
    QProcess process;
    // Four descriptors, the three standard streams open.
    process.setChildProcessModifier([] {
        ::close_range(3, ~0U, 0);
        // Descriptors 0 to 2 are the standard streams and the rest have been closed, so a limit of
        // 4 leaves number 3 alone to be opened. That is the 1 in the message. The limit is set in
        // the child and does not touch the test.
        const rlimit four{4, 4};
        ::setrlimit(RLIMIT_NOFILE, &four);
    });
    process.start(QStringLiteral(LOTO_SIM_PROGRAM),
                  {"-n", "10", "--plot", dir.filePath("chart.png"), "1"});
    ASSERT_TRUE(process.waitForFinished(30000));
    // The status is the one for missing resources, 3, and no chart file may be left behind by the
    // refused run.
    EXPECT_EQ(process.exitCode(), 3);
    EXPECT_EQ(QString::fromUtf8(process.readAllStandardError()),
              "loto-sim : trop peu de descripteurs de fichiers libres pour --plot : 1, il en faut "
              "4 (ulimit -n)\n");
    EXPECT_FALSE(QFile::exists(dir.filePath("chart.png")));
}

// With standard output closed the report is said lost, and the chart still written.
TEST(LostOutput, ClosedStandardOutputIsNamed) {
    QTemporaryDir dir;
    const QString chart = dir.filePath("chart.svg");
    // The bet comes from a file so that files are opened, for reading and for the chart, while
    // descriptor 1 is free. Neither may be used as standard output by mistake.
    const Outcome outcome = RunSimIn(
        "exec >&-", {"-n", "100", "--plot", chart, "--bet-file", WriteFile(dir, "bet.txt", "1\n")});
    EXPECT_EQ(outcome.ExitCode, 1);
    EXPECT_EQ(outcome.Err, "loto-sim : impossible d'écrire le rapport sur la sortie standard : la "
                           "sortie standard est fermée\n");
    // A report that cannot be written does not stop the chart, which must be a readable SVG with
    // its texts.
    EXPECT_FALSE(SvgTexts(chart).isEmpty());
}

// The limit of a --bets line counts its characters, not the CR of a CRLF.
TEST(Bets, ALineAtItsLimitEndsInLfOrCrlf) {
    QTemporaryDir dir;
    // Five items of 4,096 characters and one of 4,097 (cut to 4,096), and their commas.
    const QByteArray item = QByteArray(4095, '0') + "7";
    const QByteArray line = QByteArray(item + ',').repeated(5) + '0' + item;
    ASSERT_EQ(line.size(), 24582);
    // Three ways to end the last line: LF, CRLF, and the end of the file. None of them counts
    // towards the 24,582 characters.
    for (const QByteArray end : {"\n", "\r\n", ""}) {
        const Outcome outcome = RunSim(
            {"-n", "10", "--format", "json", "--bets", WriteFile(dir, "bets.txt", line + end)});
        EXPECT_EQ(outcome.ExitCode, 0) << outcome.Err.toStdString();
        EXPECT_EQ(Json(outcome.Out)["bets"].toArray()[0].toObject()["bet_values"],
                  (QJsonArray{7, 7, 7, 7, 7, 0}));
    }
    // One zero more makes 24,583 characters. The CRLF is there to show that the limit is not
    // simply two characters wider with it.
    const Outcome longer =
        RunSim({"-n", "10", "--bets", WriteFile(dir, "bets.txt", '0' + line + "\r\n")});
    EXPECT_EQ(longer.ExitCode, 2);
    EXPECT_TRUE(longer.Err.endsWith("ligne de plus de 24 582 caractères\n"))
        << longer.Err.toStdString();
}

// Endless input stops at its limit.
TEST(Bets, AnEndlessStreamStopsAtItsLimit) {
    // /dev/zero has no end and no LF, so the limit has to be applied while reading: waiting for a
    // whole line or the whole file would not end. --bets stops at the limit of a line, the two
    // others at 16 MiB.
    const Outcome bets = RunSim({"-n", "10", "--bets", "/dev/zero"});
    EXPECT_EQ(bets.ExitCode, 2);
    EXPECT_EQ(bets.Err, "loto-sim : pari de la ligne 1 dans « /dev/zero » : ligne de plus de "
                        "24 582 caractères\n");
    const Outcome bet = RunSim({"-n", "10", "--bet-file", "/dev/zero"});
    EXPECT_EQ(bet.ExitCode, 2);
    EXPECT_EQ(bet.Err, "loto-sim : impossible de lire le pari dans « /dev/zero » : plus de "
                       "16777216 octets\n");
    const Outcome resumed = RunSim({"--resume", "/dev/zero"});
    EXPECT_EQ(resumed.ExitCode, 2);
    EXPECT_EQ(resumed.Err, "loto-sim : impossible de reprendre « /dev/zero » : plus de "
                           "16777216 octets\n");
}

// Whether the process is asleep in a wait for input (poll, a pipe or a terminal's read).
bool WaitsForInput(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid)),
        wchan(QStringLiteral("/proc/%1/wchan").arg(pid));
    if (!stat.open(QIODevice::ReadOnly) || !wchan.open(QIODevice::ReadOnly))
        return false;
    const QByteArray fields = stat.readAll();
    // The second field is the program's name in parentheses, which may itself contain spaces or
    // parentheses. The search therefore starts from the last ") ", and the letter after it is the
    // state.
    const QByteArray state = fields.mid(fields.lastIndexOf(") ") + 2, 1);
    const QByteArray waiting = wchan.readAll();
    // S is a sleep that a signal can interrupt. That alone is not enough, as a process also sleeps
    // on locks or timers, so the name of the kernel function it waits in is checked too.
    return state == "S" &&
           (waiting.contains("poll") || waiting.contains("read") || waiting.contains("pipe") ||
            waiting.contains("fifo") || waiting.contains("wait_woken"));
}

struct BlockedReadCase {
    const char* name;
    QStringList arguments; // FIFO stands for a FIFO that no one writes
    bool terminal;         // standard input a terminal
    int signal;
};

void PrintTo(const BlockedReadCase& c, std::ostream* os) {
    *os << c.name;
}

class BlockedRead : public ::testing::TestWithParam<BlockedReadCase> {};

// A read that waits ends at a stop signal, with the signal's status and one line.
TEST_P(BlockedRead, EndsAtAStopSignal) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath("fifo");
    // Nobody opens this FIFO for writing, so the program waits on it without seeing either data or
    // an end.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QStringList arguments = GetParam().arguments;
    arguments.replaceInStrings(QStringLiteral("FIFO"), fifo);
    int terminal = -1;
    QByteArray side;
    if (GetParam().terminal) {
        // The test keeps this side open and writes nothing to it, so the program finds a terminal
        // at which nobody types.
        terminal = ::posix_openpt(O_RDWR | O_NOCTTY);
        ASSERT_TRUE(terminal >= 0 && ::grantpt(terminal) == 0 && ::unlockpt(terminal) == 0);
        side = ::ptsname(terminal);
    }
    QProcess process;
    // Standard input stays open and silent: a pipe no one writes, or the terminal.
    process.setChildProcessModifier([&side] {
        // Without a terminal, standard input stays the pipe from QProcess, whose writing end the
        // test holds open. side is filled before start and captured by reference, so it has to
        // live until the child has been made.
        if (!side.isEmpty())
            ::dup2(::open(side.constData(), O_RDWR | O_NOCTTY), STDIN_FILENO);
    });
    process.start(QStringLiteral(LOTO_SIM_PROGRAM), QStringList{"-q"} + arguments);
    ASSERT_TRUE(process.waitForStarted());
    // Two conditions are awaited in turn: first the handler, then the sleep in the read. A signal
    // sent between them would test a program that is still starting and not a read that is
    // interrupted.
    ASSERT_TRUE(WaitForHandler(process.processId(), GetParam().signal));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!WaitsForInput(process.processId()) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // Tells a program that never came to wait from one that does not stop, which would fail
    // further down.
    ASSERT_TRUE(WaitsForInput(process.processId()));
    ::kill(static_cast<pid_t>(process.processId()), GetParam().signal);
    ASSERT_TRUE(process.waitForFinished(10000));
    // Closed after the program has ended: closing it earlier would hang up the terminal and end
    // the read without any signal.
    if (terminal >= 0)
        ::close(terminal);
    // As for a run that is stopped, the program leaves by its own exit with 128 plus the signal's
    // number. There is no report, because no draw was made yet.
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 128 + GetParam().signal);
    const QString err = QString::fromUtf8(process.readAllStandardError());
    EXPECT_TRUE(err.startsWith("loto-sim : arrêté par SIG")) << err.toStdString();
    EXPECT_EQ(err.count(u'\n'), 1) << err.toStdString();
    EXPECT_EQ(process.readAllStandardOutput(), "");
}

// Each option that reads a file is stopped once at a FIFO, with a different signal each time. The
// last two cases put --bets on a silent pipe and on a terminal, where the kernel waits in other
// functions.
INSTANTIATE_TEST_SUITE_P(
    Waits, BlockedRead,
    ::testing::Values(BlockedReadCase{"resume_from_a_fifo", {"--resume", "FIFO"}, false, SIGTERM},
                      BlockedReadCase{
                          "bet_file_from_a_fifo", {"--bet-file", "FIFO"}, false, SIGINT},
                      BlockedReadCase{"bets_from_a_fifo", {"--bets", "FIFO"}, false, SIGHUP},
                      BlockedReadCase{"bets_from_a_silent_pipe", {"--bets", "-"}, false, SIGINT},
                      BlockedReadCase{"bets_at_a_terminal", {"--bets", "-"}, true, SIGINT}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

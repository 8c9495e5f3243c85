// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include "cli/Session.h"

#include "BetLines.h"
#include "cli/CountText.h"
#include "cli/InputFile.h"
#include "cli/Options.h"
#include "cli/ProgressLine.h"
#include "count/BetsTally.h"
#include "count/DrawDump.h"
#include "count/FullCycle.h"
#include "engine/ComputePath.h"
#include "engine/DrawRunner.h"
#include "engine/UsableProcessors.h"
#include "report/FrenchFigures.h"
#include "report/Plot.h"
#include "report/ResumeReport.h"
#include "report/SimReport.h"

#include <Numtools/Exception.h>
#include <Numtools/MessageText.h>
#include <QFile>
#include <QStringDecoder>
#include <QTranslator>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <future>
#include <malloc.h>
#include <new>
#include <pthread.h>
#include <sys/resource.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <utility>

using Numtools::EConvertError;

namespace {

constexpr int OutputLost = 1;
constexpr int UsageError = 2;
constexpr int OutOfResources = 3;

// A worker's stack: its frames are a few kilobytes deep. The default of 8 MiB a thread
// would ask for gigabytes of address space on many cores.
constexpr std::size_t WorkerStackBytes = std::size_t{1} << 20;

std::atomic<bool> StopRequested{false};
std::atomic<int> StopSignal{0}; // the first signal that asked to stop

extern "C" void OnStopSignal(int signal) {
    int none = 0;
    StopSignal.compare_exchange_strong(none, signal, std::memory_order_relaxed);
    StopRequested.store(true, std::memory_order_relaxed);
}

// The signals that stop the program, blocked while it reads its input (InputWait) and until
// the run starts.
sigset_t StopSignals() {
    sigset_t stops;
    sigemptyset(&stops);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&stops, signal);
    return stops;
}

// SIGINT (Ctrl+C), SIGTERM (timeout, systemd, batch schedulers) and SIGHUP stop the draws;
// the report of the draws done is written, then the status is 128 + the signal. A second
// signal, as `timeout` sends to the whole process group, neither ends the program nor cuts
// a write short; SIGQUIT (Ctrl+\) still ends it at once. A signal the caller ignores (nohup,
// a shell's background job) stays ignored. Until the input is read the signals are blocked,
// in every thread: the reads wait for them with the mask given back here, so that a signal
// ends a read however it falls.
sigset_t CatchStopSignals() {
    sigset_t unblocked;
    const sigset_t stops = StopSignals();
    pthread_sigmask(SIG_BLOCK, &stops, &unblocked);
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction inherited {};
        if (sigaction(signal, nullptr, &inherited) == 0 && inherited.sa_handler != SIG_IGN)
            sigaction(signal, &action, nullptr);
    }
    return unblocked;
}

// The stop signals reach the run's threads; a signal that came while the input was read,
// between two reads, stops the run at once.
void LetStopSignalsIn(const sigset_t& unblocked) {
    pthread_sigmask(SIG_SETMASK, &unblocked, nullptr);
}

const char* SignalName(int signal) {
    return signal == SIGINT ? "SIGINT" : signal == SIGTERM ? "SIGTERM" : "SIGHUP";
}

// Standard streams the caller closed (`>&-`): each is held by /dev/null opened the wrong way,
// so that every use of it fails with EBADF rather than a file opened later taking its place
// and its output.
bool StandardOutputClosed = false;

void HoldClosedStandardStreams() {
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(stream, F_GETFD) >= 0 || errno != EBADF)
            continue;
        const int held = ::open("/dev/null", stream == STDIN_FILENO ? O_WRONLY : O_RDONLY);
        if (held >= 0 && held != stream) {
            ::dup2(held, stream);
            ::close(held);
        }
        StandardOutputClosed = StandardOutputClosed || stream == STDOUT_FILENO;
    }
}

// The reason standard output lost a write.
QString StandardOutputFault(int error) {
    return StandardOutputClosed ? QStringLiteral("la sortie standard est fermée")
                                : QString::fromLocal8Bit(std::strerror(error));
}

// Writes the text to standard output; false (errno set) when any of it is lost.
bool WriteOut(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    const auto size = static_cast<std::size_t>(bytes.size());
    const bool written = std::fwrite(bytes.constData(), 1, size, stdout) == size;
    return std::fflush(stdout) == 0 && written;
}

void Print(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
}

// How the input is waited for: the stop signals end every wait.
InputWait Waiting;

// One line naming the fault and where to look, as command-line tools do.
int UsageFailure(const QString& message) {
    Print(stderr, QStringLiteral("loto-sim : %1\nEssayez « loto-sim --help ».\n").arg(message));
    return UsageError;
}

// The few words of Qt's own in the help, in French like the rest, whatever translations of Qt
// the system has.
class HelpInFrench : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* = nullptr,
                      int = -1) const override {
        if (qstrcmp(context, "QCommandLineParser") != 0)
            return {};
        static const std::pair<const char*, const char*> French[] = {
            {"Usage: %1", "Utilisation : %1"},
            {"Options:", "Options :"},
            {"Arguments:", "Arguments :"},
        };
        for (const auto& [english, french] : French) {
            if (qstrcmp(source, english) == 0)
                return QString::fromUtf8(french);
        }
        return {};
    }
};

QString HelpEpilogue() {
    return QStringLiteral(
        "\nStatut de sortie :\n"
        "  0            terminé\n"
        "  1            sortie perdue : le rapport, l'aide, la version, le graphique ou les "
        "tirages (--dump) n'ont pas pu être écrits\n"
        "  2            usage incorrect, pari incorrect, fichier de pari illisible ou trop long, "
        "ou rapport que --resume ne peut reprendre\n"
        "  3            mémoire insuffisante, fils d'exécution impossibles à lancer, ou trop peu "
        "de descripteurs de fichiers pour --plot\n"
        "  129 130 143  arrêté par SIGHUP, SIGINT ou SIGTERM : le rapport partiel est écrit "
        "(rien pendant la lecture)\n"
        "\nExemples :\n"
        "  loto-sim -n 1e7 7 14 21 28 35 42\n"
        "      dix millions de tirages comptés pour le pari 7 14 21 28 35 42\n"
        "  loto-sim --bet-file pari.txt --format json --plot pari.svg\n"
        "      le pari du fichier, le rapport en JSON et son graphique\n");
}

// The bet lines, at most six, from the arguments or the first six lines of a file.
QStringList BetLinesFrom(const SimOptions& options) {
    if (!options.BetFile)
        return options.BetArguments;
    const QString& fileName = *options.BetFile;
    const QStringList lines = ReadBetFile(fileName, Waiting);
    if (lines.isEmpty())
        Print(stderr, QStringLiteral("loto-sim : le pari lu %1 est vide : seuls les numéros "
                                     "tirés sont comptés\n")
                          .arg(InputSource(fileName)));
    return lines;
}

[[noreturn]] void FailResuming(const QString& fileName, const QString& reason) {
    throw std::runtime_error(QStringLiteral("loto-sim : impossible de reprendre « %1 » : %2")
                                 .arg(fileName, reason)
                                 .toStdString());
}

// The report of --resume, read as hostile input: bounded, and every fault one line.
SimRun ResumeFrom(const QString& fileName) {
    try {
        return ReadResumeReport(ReadInput(fileName, MaxResumeBytes, Waiting));
    } catch (const EConvertError& error) {
        FailResuming(fileName, BetFaultText(error));
    } catch (const std::runtime_error& error) {
        FailResuming(fileName, QString::fromUtf8(error.what()));
    }
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

int DumpLost(const QString& fileName) {
    if (fileName == u"-")
        Print(stderr, QStringLiteral("loto-sim : impossible d'écrire les tirages sur la sortie "
                                     "standard : %1\n")
                          .arg(StandardOutputFault(errno)));
    else
        Print(stderr,
              QStringLiteral("loto-sim : impossible d'écrire les tirages dans « %1 » : %2\n")
                  .arg(fileName, QString::fromLocal8Bit(std::strerror(errno))));
    return OutputLost;
}

std::uint64_t PeakMemoryBytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<std::uint64_t>(usage.ru_maxrss) * 1024;
}

// Runs the job on its own thread; meanwhile a terminal sees a progress line on stderr.
template <class Job>
auto WithProgress(Job job, std::atomic<std::uint64_t>& stepsDone, double totalSteps, bool quiet) {
    auto result = std::async(std::launch::async, std::move(job));
    if (quiet || !isatty(STDERR_FILENO) || totalSteps <= 0)
        return result.get();
    const auto start = std::chrono::steady_clock::now();
    bool shown = false;
    while (result.wait_for(std::chrono::milliseconds(200)) != std::future_status::ready) {
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const double done = static_cast<double>(stepsDone.load(std::memory_order_relaxed));
        const double fraction = done / totalSteps;
        const double rate = done / StepsPerDraw / seconds;
        const double left = fraction > 0 ? seconds * (1 - fraction) / fraction : 0;
        Print(stderr, u'\r' + ProgressLine(fraction, rate, left) + QStringLiteral("\x1b[K"));
        shown = true;
    }
    if (shown)
        Print(stderr, QStringLiteral("\r\x1b[K"));
    return result.get();
}

// A saved report goes on from its end: its bet, start and skip are the run's.
struct Resumed {
    DrawTally Counts;
    std::optional<TDraw> LastDraw;
    std::uint32_t EndState = 0;
};

// The run as asked, its bet read and checked, and the saved run it goes on from, if any.
// Reads the input; a bad bet line stops everything before the first draw, with the window's
// message.
SimRun StartOrResume(const SimOptions& options, std::optional<Resumed>& resumed) {
    SimRun report;
    report.StartState = options.State;
    report.Skip = options.Skip;
    report.RequestedDraws = options.Draws;
    if (options.Mode == SimMode::Bets)
        report.Bets = ReadBetsFile(options.BetsFile, Waiting);
    else
        report.BetLines = BetLinesFrom(options);
    if (options.Resume) {
        const SimRun saved = ResumeFrom(*options.Resume);
        if (saved.Bets && options.Mode == SimMode::Dump)
            throw UsageFault{QStringLiteral("un rapport de --bets se poursuit sans --dump")};
        if (report.RequestedDraws > MaxRunDraws - saved.Counts.Draws())
            throw UsageFault{QStringLiteral("--resume et --draws comptent au plus %1 tirages en "
                                            "tout")
                                 .arg(Grouped(MaxRunDraws))};
        report.StartState = saved.StartState;
        report.Skip = saved.Skip;
        report.SkippedDraws = saved.SkippedDraws;
        report.BetLines = saved.BetLines;
        report.Bets = saved.Bets;
        resumed = Resumed{saved.Counts, saved.LastDraw, saved.EndState};
    }
    report.Bet = ReadBetLines(report.BetLines);
    return report;
}

// The file of --dump, opened before the first draw so that a file that cannot be written
// costs no run; "-" is standard output, before the report. Null when it cannot be opened.
std::unique_ptr<std::FILE, FileCloser> OpenDump(const QString& fileName) {
    std::unique_ptr<std::FILE, FileCloser> dump;
    if (fileName == u"-") {
        const int output = StandardOutputClosed ? -1 : ::dup(STDOUT_FILENO);
        dump.reset(output < 0 ? nullptr : ::fdopen(output, "wb"));
        if (!dump && output >= 0)
            ::close(output);
    } else {
        dump.reset(std::fopen(QFile::encodeName(fileName).constData(), "wb"));
    }
    return dump;
}

// A row of --dump that could not be written, errno set: the run ends without a report.
struct DumpLostFault {};

// Where a run ended: the last draw counted, the state after it, whether it was stopped.
template <class Tally>
bool TakeEnd(SimRun& report, const RunResult<Tally>& run) {
    report.LastDraw = run.LastDraw;
    report.EndState = run.EndState;
    return run.Complete;
}

// Draws from `state` as the options ask, into the report; false when stopped.
bool Simulate(const SimOptions& options, SimRun& report, std::uint32_t state,
              std::uint64_t drawsBefore, std::unique_ptr<std::FILE, FileCloser>& dump,
              const RunSettings& settings, std::atomic<std::uint64_t>& stepsDone,
              std::chrono::steady_clock::time_point started) {
    const HitTable hits = HitTableOf(report.Bet);
    const double drawSteps = static_cast<double>(report.RequestedDraws) * StepsPerDraw;
    stepsDone = 0;
    if (options.Mode == SimMode::FullCycle) {
        FullCycle cycle = WithProgress([&] { return RunFullCycle(state, hits, settings); },
                                       stepsDone, 4294967296.0, options.Quiet);
        report.Counts = cycle.PeriodCounts;
        report.EndState = cycle.EndState;
        if (cycle.Complete) {
            cycle.Facts.Seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            cycle.Facts.MemoryBytes = PeakMemoryBytes();
            report.Cycle = cycle.Facts;
            report.RequestedDraws = cycle.Facts.Period;
        }
        return cycle.Complete;
    }
    if (dump) {
        const DumpResult dumped = WithProgress(
            [&] {
                return DumpDraws(state, report.RequestedDraws, report.Skip + drawsBefore + 1,
                                 DrawTally(hits), dump.get(), &StopRequested, &stepsDone);
            },
            stepsDone, drawSteps, options.Quiet);
        if (!dumped.Written)
            errno = dumped.Error;
        if (!dumped.Written || std::fclose(dump.release()) != 0)
            throw DumpLostFault{};
        report.Counts = dumped.Run.Counts;
        return TakeEnd(report, dumped.Run);
    }
    if (report.Bets) {
        std::vector<HitTable> tables;
        for (const BetCounts& bet : *report.Bets)
            tables.push_back(HitTableOf(bet.Bet));
        const RunResult<BetsTally> run = WithProgress(
            [&] { return RunDraws(state, report.RequestedDraws, BetsTally(tables), settings); },
            stepsDone, drawSteps, options.Quiet);
        report.Counts = run.Counts.Shared();
        for (std::size_t b = 0; b < report.Bets->size(); ++b) {
            // Added to a resumed report's hits.
            std::array<std::uint64_t, 7>& betHits = (*report.Bets)[b].Hits;
            for (std::size_t k = 0; k < betHits.size(); ++k)
                betHits[k] += run.Counts.HitsOf(b)[k];
        }
        return TakeEnd(report, run);
    }
    const RunResult<DrawTally> run = WithProgress(
        [&] { return RunDraws(state, report.RequestedDraws, DrawTally(hits), settings); },
        stepsDone, drawSteps, options.Quiet);
    report.Counts = run.Counts;
    return TakeEnd(report, run);
}

// The saved run's counts with the new ones after them.
void AddToResumed(SimRun& report, Resumed& resumed, std::uint64_t drawsBefore) {
    // The saved run's last draw and the first one drawn now are successive too.
    if (resumed.LastDraw && report.LastDraw) {
        Numtools::RandomGenerator first(resumed.EndState);
        resumed.Counts.AddSuccession(*resumed.LastDraw, Draw(first));
    }
    resumed.Counts += report.Counts;
    report.Counts = resumed.Counts;
    if (!report.LastDraw)
        report.LastDraw = resumed.LastDraw;
    report.RequestedDraws += drawsBefore;
}

// Writes the report, then the chart (that of the draws done, and saying so, for a stopped
// run; written even where the report was lost). False when either is lost.
bool WriteOutputs(const SimOptions& options, const SimRun& report) {
    const Summary summary = Summarize(report);
    bool written = true;
    if (!WriteOut(FormatOf(options.Format).Write(report, summary))) {
        Print(stderr, QStringLiteral("loto-sim : impossible d'écrire le rapport sur la sortie "
                                     "standard : %1\n")
                          .arg(StandardOutputFault(errno)));
        written = false;
    }
    if (options.Plot) {
        const QString error = WritePlot(report, summary, options.Plot->File, options.Plot->Size);
        if (!error.isEmpty()) {
            Print(stderr, QStringLiteral("loto-sim : %1\n").arg(error));
            written = false;
        }
    }
    return written;
}

// Start or resume, open and check the outputs before any draw, skip, draw, then summarise
// once and write.
int Run(const SimOptions& options) {
    if (options.Plot && !PlotFitsInMemory(options.Plot->File, options.Plot->Size)) {
        Print(stderr, QStringLiteral("loto-sim : mémoire insuffisante pour un graphique de "
                                     "%1 × %2 pixels (--plot-size)\n")
                          .arg(options.Plot->Size.width())
                          .arg(options.Plot->Size.height()));
        return OutOfResources;
    }
    std::optional<Resumed> resumed;
    SimRun report = StartOrResume(options, resumed);
    LetStopSignalsIn(Waiting.Unblocked);
    std::unique_ptr<std::FILE, FileCloser> dump;
    if (options.Mode == SimMode::Dump && !(dump = OpenDump(options.DumpFile)))
        return DumpLost(options.DumpFile);

    std::atomic<std::uint64_t> stepsDone{0};
    RunSettings settings;
    settings.Workers = options.Workers;
    settings.Stop = &StopRequested;
    settings.StepsDone = &stepsDone;
    const auto started = std::chrono::steady_clock::now();
    std::uint32_t state = resumed ? resumed->EndState : report.StartState;
    const std::uint64_t drawsBefore = resumed ? resumed->Counts.Draws() : 0;
    bool complete = true;
    if (report.Skip != 0 && !resumed) {
        const RunResult<DrawTally> skipped = WithProgress(
            [&] {
                return RunDraws(state, report.Skip, DrawTally(HitTableOf(report.Bet)), settings);
            },
            stepsDone, static_cast<double>(report.Skip) * StepsPerDraw, options.Quiet);
        state = skipped.EndState;
        complete = skipped.Complete;
        report.SkippedDraws = skipped.Draws;
    }
    report.Counts = DrawTally(HitTableOf(report.Bet));
    report.EndState = state;
    if (options.Mode == SimMode::FullCycle)
        report.RequestedDraws = 0;
    if (complete) {
        try {
            complete =
                Simulate(options, report, state, drawsBefore, dump, settings, stepsDone, started);
        } catch (const DumpLostFault&) {
            return DumpLost(options.DumpFile);
        }
    }
    report.Partial = !complete;
    if (resumed)
        AddToResumed(report, *resumed, drawsBefore);
    if (!WriteOutputs(options, report))
        return OutputLost;
    return complete ? 0 : 128 + StopSignal.load();
}

// Threads that ask for little address space: small stacks, and one malloc arena for all
// (the workers hardly allocate; an arena each would reserve 64 MiB a thread).
void LimitThreadMemory() {
    mallopt(M_ARENA_MAX, 1);
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) == 0) {
        pthread_attr_setstacksize(&attributes, WorkerStackBytes);
        pthread_setattr_default_np(&attributes);
        pthread_attr_destroy(&attributes);
    }
}

} // namespace

int RunSession(int argc, char** argv) {
    HoldClosedStandardStreams();
    LimitThreadMemory();
    Waiting.Unblocked = CatchStopSignals();
    Waiting.Stop = &StopRequested;
    QCoreApplication::setApplicationName(QStringLiteral("loto-sim"));
    QCoreApplication::setApplicationVersion(QStringLiteral(LOTO_VERSION));

    SimCommandLine commandLine;

    // Each argument as it stands: a byte-order mark before a bet line is part of the line.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QStringDecoder(QStringDecoder::System,
                                    QStringDecoder::Flag::Stateless |
                                        QStringDecoder::Flag::ConvertInitialBom)(argv[i]);
    const bool parsed = commandLine.Parse(arguments);
    // Without them Qt's platform plugin cannot be loaded, and Qt aborts.
    if (parsed && commandLine.PlotAsked() && !commandLine.Help() && !commandLine.Version()) {
        if (const int free = FreeDescriptors(PlotDescriptors); free < PlotDescriptors) {
            Print(stderr, QStringLiteral("loto-sim : trop peu de descripteurs de fichiers libres "
                                         "pour --plot : %1, il en faut %2 (ulimit -n)\n")
                              .arg(free)
                              .arg(PlotDescriptors));
            return OutOfResources;
        }
    }
    // Text in a picture needs a QGuiApplication; without --plot Qt Core is enough.
    const std::unique_ptr<QCoreApplication> application =
        parsed && commandLine.PlotAsked() ? MakePlotApplication(argc, argv)
                                          : std::make_unique<QCoreApplication>(argc, argv);
    const QString misuse = commandLine.Misuse();
    if (!misuse.isEmpty())
        return UsageFailure(misuse);
    // Help and version are output like the report: lost, they are an error.
    const auto show = [](const QString& text, const QString& what) {
        if (WriteOut(text))
            return 0;
        Print(stderr, QStringLiteral("loto-sim : impossible d'écrire %1 sur la sortie standard : "
                                     "%2\n")
                          .arg(what, StandardOutputFault(errno)));
        return OutputLost;
    };
    if (commandLine.Help()) {
        HelpInFrench french;
        QCoreApplication::installTranslator(&french);
        return show(commandLine.HelpText() + HelpEpilogue(), QStringLiteral("l'aide"));
    }
    const PathChoice path = ChoosePath(std::getenv(PathVariable));
    if (!path.Fault.empty()) {
        Print(stderr, QStringLiteral("loto-sim : %1\n").arg(QString::fromStdString(path.Fault)));
        return UsageError;
    }
    if (commandLine.Version())
        return show(QStringLiteral("loto-sim %1\ncalcul : %2 ; -j par défaut : %3\n")
                        .arg(QCoreApplication::applicationVersion(),
                             QString::fromLatin1(NameOf(path.Path)),
                             QString::number(UsableProcessors())),
                    QStringLiteral("la version"));
    // Known once the options are read: the threads a failure to start them names.
    std::optional<SimOptions> options;
    try {
        options = commandLine.Read();
        return Run(*options);
    } catch (const UsageFault& fault) {
        return UsageFailure(fault.Message);
    } catch (const EConvertError& error) {
        // A bet line is quoted as the window's error box quotes it: control characters
        // written out, never sent to the terminal.
        Print(stderr, BetFaultText(error) + u'\n');
        return UsageError;
    } catch (const InputFault& fault) {
        Print(stderr, QStringLiteral("loto-sim : %1\n").arg(QString::fromUtf8(fault.what())));
        return UsageError;
    } catch (const InputStopped& stopped) {
        const int signal = StopSignal.load();
        Print(stderr, QStringLiteral("loto-sim : arrêté par %1 pendant la lecture %2\n")
                          .arg(QString::fromLatin1(SignalName(signal)), stopped.Source));
        return 128 + signal;
    } catch (const std::bad_alloc&) {
        std::fputs("loto-sim : mémoire insuffisante\n", stderr);
        return OutOfResources;
    } catch (const std::system_error& error) {
        if (error.code() != std::errc::resource_unavailable_try_again) {
            Print(stderr,
                  QStringLiteral("loto-sim : %1\n").arg(QString::fromLocal8Bit(error.what())));
            return 1;
        }
        // The threads were asked for with -j, or are one a core by default.
        Print(stderr, QStringLiteral("loto-sim : impossible de lancer les %1 fils d'exécution "
                                     "%2 : %3\n")
                          .arg(options->WorkersText,
                               options->WorkersGiven ? QStringLiteral("demandés (-j)")
                                                     : QStringLiteral("(un par cœur ; -j en "
                                                                      "demande moins)"),
                               QString::fromLocal8Bit(error.code().message())));
        return OutOfResources;
    } catch (const std::runtime_error& error) {
        Print(stderr, QString::fromUtf8(error.what()) + u'\n');
        return UsageError;
    }
}

// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include "report/Formats.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

// A misuse of the command line, in French, shown with a pointer to --help.
struct UsageFault {
    QString Message;
};

// The most workers -j asks for.
inline constexpr std::uint64_t MaxWorkers = 1024;

// What the run counts: the draws of --draws for one bet, the same written one by one
// (--dump), every bet of a file (--bets), or the whole cycle (--full-cycle).
enum class SimMode { Draws, Dump, Bets, FullCycle };

struct PlotRequest {
    QString File;
    QSize Size;
};

// The command line as the run reads it, every value checked.
struct SimOptions {
    SimMode Mode = SimMode::Draws;
    ReportFormat Format = ReportFormat::Table;
    std::optional<PlotRequest> Plot;
    // The bet: its lines as arguments, or the file that holds them.
    QStringList BetArguments;
    std::optional<QString> BetFile;
    QString BetsFile; // with SimMode::Bets
    QString DumpFile; // with SimMode::Dump; "-" is standard output
    std::optional<QString> Resume;
    std::uint32_t State = 0;
    std::uint64_t Skip = 0;
    std::uint64_t Draws = 0;
    unsigned Workers = 0;
    QString WorkersText;       // as typed, or the default, for a message
    bool WorkersGiven = false; // -j typed, rather than one a usable processor
    bool Quiet = false;
};

// loto-sim's options and Qt's parser of them.
class SimCommandLine {
public:
    SimCommandLine();

    // Reads the arguments (the program's name first); false when the parser refuses them.
    bool Parse(const QStringList& arguments);
    // Why the arguments cannot be read, in French: the parser's fault, or an option given
    // twice. Empty when they can.
    QString Misuse() const;
    bool Help() const { return FParser.isSet(FHelp); }
    bool Version() const { return FParser.isSet(FVersion); }
    bool PlotAsked() const { return FParser.isSet(QStringLiteral("plot")); }
    QString HelpText() const { return FParser.helpText(); }

    // The options, checked: a bad value or two options that exclude each other raise
    // UsageFault. Reads no file.
    SimOptions Read() const;

private:
    QCommandLineParser FParser;
    QCommandLineOption FHelp;
    QCommandLineOption FVersion;
    QList<QCommandLineOption> FOptions;
    bool FParsed = false;
};

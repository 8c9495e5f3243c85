// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include "report/SimReport.h"

#include <Numtools/Exception.h>
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <atomic>
#include <csignal>
#include <stdexcept>
#include <vector>

// The most bytes each input is read up to: a longer one is refused as soon as it passes
// the limit, so that an endless stream (/dev/zero, `yes`) costs a moment.
// A bet file: six lines of 4,096 characters and far more beside them.
inline constexpr qsizetype MaxBetFileBytes = 16 * 1024 * 1024;
// A --bets file: 1,000 lines of 24,582 characters of up to 3 bytes, and empty lines.
inline constexpr qsizetype MaxBetsFileBytes = 128 * 1024 * 1024;
// A line of --bets holds at most six items of MaxBetLineLength characters and their commas.
inline constexpr qsizetype MaxBetsLineLength = MaxBetLines * (MaxBetLineLength + 1);

// A read that could not be made, or an input past its limits; what() is the message in
// French, without the program's name.
struct InputFault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A read ended by a stop signal: `Source` names what was being read.
struct InputStopped {
    QString Source;
};

// How the readers wait. Every blocking wait (a pipe, a FIFO without a writer, a terminal) is
// made with `Unblocked` as the signal mask, the stop signals being blocked otherwise, so that
// a signal ends the wait however it falls; `Stop` is then set by the signal's handler.
struct InputWait {
    sigset_t Unblocked;
    const std::atomic<bool>* Stop = nullptr;
};

// The whole of a file ("-": standard input), byte for byte, up to maxBytes; one byte more is
// an InputFault naming the limit.
QByteArray ReadInput(const QString& fileName, qsizetype maxBytes, const InputWait& wait);

// The text of a file or of standard input, for messages: "dans « f »", "sur l'entrée
// standard".
QString InputSource(const QString& fileName);

// The first six lines of a bet file, each decoded as UTF-8 exactly as it stands (a
// byte-order mark or a NUL is kept, for the bet's reading to refuse) and cut after
// MaxBetLineLength characters, as the window's memo cuts a line. A line ends at LF or CRLF.
QStringList ReadBetFile(const QString& fileName, const InputWait& wait);

// The bets of a --bets file: one a line, its bet lines separated by commas, each read as the
// window reads a memo line. Empty lines are skipped. Any fault, the first bad line's
// included, is an InputFault naming the line.
std::vector<BetCounts> ReadBetsFile(const QString& fileName, const InputWait& wait);

// A text quoted in a message on a terminal: as the window's box quotes it, but isolated from
// the sentence's direction only where it holds right-to-left text or direction controls, so
// that the plain texts a script looks for ('4.5') stand as they are.
QString QuoteForTerminal(QStringView text);

// A bet line's fault as the terminal shows it, quoting the line as above.
QString BetFaultText(const Numtools::EConvertError& error);

// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include "cli/InputFile.h"

#include "cli/CountText.h"
#include "report/FrenchFigures.h"

#include <Numtools/MessageText.h>
#include <QFile>
#include <QStringDecoder>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <unistd.h>
#include <utility>

using Numtools::EConvertError;
using Numtools::QuoteForDisplay;
using Numtools::WithFullStop;

namespace {

constexpr qsizetype ChunkBytes = 64 * 1024;

QString ErrorText(int error) {
    // Standard input closed by the caller reads as a descriptor that is not open.
    return QString::fromLocal8Bit(std::strerror(error));
}

// A file or standard input read in chunks, each after a wait that a stop signal ends, and
// never more than its limit of bytes.
class Input {
public:
    Input(const QString& fileName, qsizetype maxBytes, const InputWait& wait)
        : FStandard(fileName == u"-")
        , FMaxBytes(maxBytes)
        , FWait(wait)
        , FSource(InputSource(fileName)) {
        if (FStandard) {
            FFile = STDIN_FILENO;
            return;
        }
        // Not blocking, so that a FIFO without a writer is waited for in Wait, where a
        // signal ends the wait, rather than in open.
        const QByteArray name = QFile::encodeName(fileName);
        do
            FFile = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        while (FFile < 0 && errno == EINTR);
        if (FFile < 0)
            throw InputFault(ErrorText(errno).toStdString());
    }
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;
    ~Input() {
        if (!FStandard)
            ::close(FFile);
    }

    const QString& Source() const { return FSource; }

    // Up to `size` bytes into `into`; 0 at the end of the stream.
    qsizetype Read(char* into, qsizetype size) {
        for (;;) {
            Wait();
            const ssize_t got = ::read(FFile, into, static_cast<std::size_t>(size));
            if (got >= 0) {
                FRead += got;
                if (FRead > FMaxBytes)
                    throw InputFault(
                        QStringLiteral("plus de %1 octets").arg(FMaxBytes).toStdString());
                return got;
            }
            if (errno == EBADF && FStandard)
                throw InputFault("l'entrée standard est fermée");
            if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
                throw InputFault(ErrorText(errno).toStdString());
        }
    }

    // The next line's bytes, its LF or CRLF taken off; false at the end of the stream. A line
    // keeps its first `keep` bytes, and `cut` says whether it had more. With `stopAtCut` the
    // rest of a cut line is not read.
    bool NextLine(QByteArray& line, qsizetype keep, bool& cut, bool stopAtCut) {
        line.clear();
        cut = false;
        bool any = false, ended = false;
        while (!ended) {
            if (FAt == FEnd) {
                FBuffer.resize(ChunkBytes);
                FAt = 0;
                FEnd = Read(FBuffer.data(), ChunkBytes);
                if (FEnd == 0)
                    break;
            }
            any = true;
            const char* start = FBuffer.constData() + FAt;
            const auto* end =
                static_cast<const char*>(std::memchr(start, '\n', std::size_t(FEnd - FAt)));
            const qsizetype size = end ? end - start : FEnd - FAt;
            // One byte more than kept, for the CR of a CRLF.
            const qsizetype room = std::max<qsizetype>(0, keep + 1 - line.size());
            line.append(start, std::min(size, room));
            cut = cut || size > room;
            FAt += size + (end ? 1 : 0);
            ended = end != nullptr;
            if (cut && stopAtCut)
                return true;
        }
        if (ended && !cut && line.endsWith('\r'))
            line.chop(1);
        if (line.size() > keep) {
            cut = true;
            line.truncate(keep);
        }
        return any;
    }

private:
    void Wait() {
        pollfd file{FFile, POLLIN, 0};
        while (::ppoll(&file, 1, nullptr, &FWait.Unblocked) < 0) {
            if (errno != EINTR)
                throw InputFault(ErrorText(errno).toStdString());
            if (FWait.Stop && FWait.Stop->load(std::memory_order_relaxed))
                throw InputStopped{FSource};
        }
        if ((file.revents & POLLNVAL) != 0 && FStandard)
            throw InputFault("l'entrée standard est fermée");
    }

    bool FStandard;
    int FFile = -1;
    qsizetype FMaxBytes;
    qsizetype FRead = 0;
    const InputWait& FWait;
    QString FSource;
    QByteArray FBuffer;
    qsizetype FAt = 0, FEnd = 0;
};

// UTF-8 as it stands: a byte-order mark is a character like any other, and bytes that are
// not UTF-8 become U+FFFD.
QString Decoded(QByteArrayView bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return utf8(bytes);
}

// The text's first maxLength UTF-16 code units, never half a surrogate pair; whether it had
// more.
bool Truncated(QString& text, qsizetype maxLength) {
    if (text.size() <= maxLength)
        return false;
    text.truncate(maxLength - (text[maxLength].isLowSurrogate() ? 1 : 0));
    return true;
}

[[noreturn]] void FailReading(const QString& source, const InputFault& fault) {
    throw InputFault(QStringLiteral("impossible de lire le pari %1 : %2")
                         .arg(source, QString::fromUtf8(fault.what()))
                         .toStdString());
}

// The stream's lines, one at a time, its faults named as the bet's.
class BetInput {
public:
    BetInput(const QString& fileName, qsizetype maxBytes, const InputWait& wait)
        : FSource(InputSource(fileName)) {
        try {
            FInput.emplace(fileName, maxBytes, wait);
        } catch (const InputFault& fault) {
            FailReading(FSource, fault);
        }
    }
    const QString& Source() const { return FSource; }
    // The next line, decoded; false at the end. `cut` as for Input::NextLine, in characters.
    bool Next(QString& line, qsizetype maxLength, bool& cut, bool stopAtCut) {
        bool more = false;
        try {
            // Enough bytes for maxLength characters of any UTF-8 text (at most 3 bytes each).
            more = FInput->NextLine(FBytes, 3 * maxLength, cut, stopAtCut);
        } catch (const InputFault& fault) {
            FailReading(FSource, fault);
        }
        line = FBytes.isEmpty() ? QString() : Decoded(FBytes);
        cut = Truncated(line, maxLength) || cut;
        return more;
    }

private:
    QString FSource;
    std::optional<Input> FInput;
    QByteArray FBytes;
};

bool NeedsIsolation(QStringView text) {
    for (const char32_t c : text.toUcs4()) {
        switch (QChar::direction(c)) {
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirLRE:
        case QChar::DirLRO:
        case QChar::DirPDF:
        case QChar::DirRLI:
        case QChar::DirLRI:
        case QChar::DirFSI:
        case QChar::DirPDI:
            return true;
        default:
            if (c == U'\u200E') // the left-to-right mark, of direction L
                return true;
        }
    }
    return false;
}

} // namespace

QString InputSource(const QString& fileName) {
    return fileName == u"-" ? QStringLiteral("sur l'entrée standard")
                            : QStringLiteral("dans « %1 »").arg(fileName);
}

QByteArray ReadInput(const QString& fileName, qsizetype maxBytes, const InputWait& wait) {
    Input input(fileName, maxBytes, wait);
    QByteArray bytes;
    for (;;) {
        const qsizetype at = bytes.size();
        bytes.resize(at + ChunkBytes);
        const qsizetype got = input.Read(bytes.data() + at, ChunkBytes);
        bytes.resize(at + got);
        if (got == 0)
            return bytes;
    }
}

QStringList ReadBetFile(const QString& fileName, const InputWait& wait) {
    BetInput input(fileName, MaxBetFileBytes, wait);
    QStringList lines;
    QString line;
    bool cut = false;
    while (lines.size() < MaxBetLines && input.Next(line, MaxBetLineLength, cut, false))
        lines << line;
    return lines;
}

std::vector<BetCounts> ReadBetsFile(const QString& fileName, const InputWait& wait) {
    BetInput input(fileName, MaxBetsFileBytes, wait);
    std::vector<BetCounts> bets;
    QString line;
    bool cut = false;
    for (qsizetype number = 1; input.Next(line, MaxBetsLineLength, cut, true); ++number) {
        const auto fail = [&](const QString& reason) {
            throw InputFault(QStringLiteral("pari de la ligne %1 %2 : %3")
                                 .arg(number)
                                 .arg(input.Source(), reason)
                                 .toStdString());
        };
        if (cut)
            fail(QStringLiteral("ligne de plus de %1 caractères").arg(Grouped(MaxBetsLineLength)));
        if (line.isEmpty())
            continue;
        if (std::cmp_equal(bets.size(), MaxBets))
            fail(QStringLiteral("au plus %1 paris").arg(Grouped(MaxBets)));
        BetCounts bet;
        bet.Lines = line.split(u',');
        if (bet.Lines.size() > MaxBetLines)
            fail(QStringLiteral("au plus %1 lignes de pari, %2 données")
                     .arg(MaxBetLines)
                     .arg(bet.Lines.size()));
        for (QString& item : bet.Lines)
            Truncated(item, MaxBetLineLength);
        try {
            bet.Bet = ReadBetLines(bet.Lines);
        } catch (const EConvertError& error) {
            fail(BetFaultText(error));
        }
        bets.push_back(std::move(bet));
    }
    if (bets.empty())
        throw InputFault(QStringLiteral("aucun pari %1").arg(input.Source()).toStdString());
    return bets;
}

QString QuoteForTerminal(QStringView text) {
    QString quoted = QuoteForDisplay(text);
    if (quoted.startsWith(u'\u2068') && quoted.endsWith(u'\u2069') && !NeedsIsolation(text))
        quoted = quoted.sliced(1, quoted.size() - 2);
    return quoted;
}

QString BetFaultText(const EConvertError& error) {
    return WithFullStop(error.Quoted() ? error.MessageQuoting(QuoteForTerminal(*error.Quoted()))
                                       : error.Message());
}

// SPDX-License-Identifier: MIT
#include <Numtools/MessageText.h>
#include <QTextBoundaryFinder>

namespace Numtools {

namespace {

// Shown characters of a quoted text, and characters without a space after which a line
// may break.
constexpr qsizetype QuoteLimit = 100;
constexpr qsizetype UnbrokenLimit = 20;

bool Invisible(char32_t C) {
    switch (QChar::category(C)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

} // namespace

QString WithFullStop(const QString& Message) {
    if (!Message.isEmpty() && Message.back() > u'.')
        return Message + u'.';
    return Message;
}

QString QuoteForDisplay(QStringView Text) {
    if (Text.isEmpty())
        return {};
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, Text.data(), Text.size());
    QString shown;
    qsizetype length = 0;     // shown characters, an escape counting as its length
    qsizetype atBoundary = 0; // shown's size at the last whole character
    qsizetype unbroken = 0;
    bool cut = false;
    for (qsizetype i = 0; i < Text.size();) {
        char32_t c = Text[i].unicode();
        qsizetype units = 1;
        if (QChar::isHighSurrogate(c) && i + 1 < Text.size() && Text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(Text[i], Text[i + 1]);
            units = 2;
        }
        const QString piece =
            Invisible(c) ? QStringLiteral("<U+%1>").arg(uint(c), 4, 16, QChar(u'0')).toUpper()
                         : Text.sliced(i, units).toString();
        graphemes.setPosition(i);
        if (graphemes.isAtBoundary()) {
            atBoundary = shown.size();
            if (unbroken >= UnbrokenLimit) {
                shown += u'\u200B';
                unbroken = 0;
            }
        }
        if (length + piece.size() > QuoteLimit) {
            // A whole character is never split, unless a single one runs past the limit.
            if (atBoundary > 0)
                shown.truncate(atBoundary);
            cut = true;
            break;
        }
        shown += piece;
        length += piece.size();
        unbroken = QChar::isSpace(c) ? 0 : unbroken + piece.size();
        i += units;
    }
    if (cut)
        shown += u'…';
    return u'\u2068' + shown + u'\u2069';
}

} // namespace Numtools

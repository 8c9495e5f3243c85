// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include <Numtools/TMemo.h>
#include <QKeyEvent>
#include <QTextBlock>

namespace Numtools {

TMemo::TMemo(QWidget* AOwner)
    : QPlainTextEdit(AOwner) {
    setLineWrapMode(WidgetWidth);
    // Long lines break anywhere: under word-boundary wrapping Qt lays out a long unbroken
    // word in quadratic time (seconds for a pasted line of 100,000 digits); bet lines are
    // numbers, which this wraps the same way.
    setWordWrapMode(QTextOption::WrapAnywhere);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
}

// The blocks' own texts: the document's plain text would turn no-break spaces into
// spaces, and a bet line must be read as it was typed.
QStringList TMemo::Lines() const {
    QStringList lines;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        lines.append(block.text());
    return lines;
}

void TMemo::SetLines(const QStringList& Value) {
    setPlainText(Value.join(u'\n'));
}

QString TMemo::Line(int Index) const {
    const QTextBlock block = document()->findBlockByNumber(Index);
    if (!block.isValid())
        return {};
    const QString text = block.text();
    qsizetype length = std::min(text.size(), MaxLineLength);
    // The cut never leaves half a character behind.
    if (length < text.size() && text[length - 1].isHighSurrogate())
        --length;
    return text.left(length);
}

// Shift+Enter starts a new line too, instead of a break inside the line: every break the
// user types separates bet lines.
void TMemo::keyPressEvent(QKeyEvent* Event) {
    const bool enter = Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter;
    if (enter && (Event->modifiers() & Qt::ShiftModifier)) {
        QKeyEvent plain(Event->type(), Event->key(), Event->modifiers() & ~Qt::ShiftModifier,
                        Event->text(), Event->isAutoRepeat(), Event->count());
        QPlainTextEdit::keyPressEvent(&plain);
        Event->setAccepted(plain.isAccepted());
        return;
    }
    QPlainTextEdit::keyPressEvent(Event);
}

} // namespace Numtools

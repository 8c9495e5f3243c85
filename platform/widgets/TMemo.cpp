// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include <Numtools/TMemo.h>
#include <QKeyEvent>
#include <QMimeData>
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
    setPlainText(CutAt(Value.join(u'\n'), MaxLength));
}

QString TMemo::CutAt(QString Text, qsizetype Length) {
    if (Text.size() <= Length)
        return Text;
    // The cut never leaves half a character behind.
    if (Length > 0 && Text[Length - 1].isHighSurrogate())
        --Length;
    Text.truncate(Length);
    return Text;
}

QString TMemo::Fitting(QString Text) const {
    const QTextCursor cursor = textCursor();
    const qsizetype kept =
        document()->characterCount() - 1 - (cursor.selectionEnd() - cursor.selectionStart());
    return CutAt(std::move(Text), std::max<qsizetype>(MaxLength - kept, 0));
}

// Before Qt lays out any of it: a paste of megabytes would hold the window for seconds.
void TMemo::insertFromMimeData(const QMimeData* Source) {
    QMimeData fitting;
    fitting.setText(Fitting(Source->text()));
    QPlainTextEdit::insertFromMimeData(&fitting);
}

QString TMemo::Line(int Index) const {
    const QTextBlock block = document()->findBlockByNumber(Index);
    return block.isValid() ? CutAt(block.text(), MaxLineLength) : QString();
}

// Shift+Enter starts a new line too, instead of a break inside the line: every break the
// user types separates bet lines.
void TMemo::keyPressEvent(QKeyEvent* Event) {
    const bool enter = Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter;
    // A character typed into a full memo goes nowhere.
    const QString typed = enter ? QStringLiteral("\n") : Event->text();
    const bool writes = !typed.isEmpty() && (enter || typed.front().isPrint());
    if (writes && Fitting(typed).size() < typed.size()) {
        Event->accept();
        return;
    }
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

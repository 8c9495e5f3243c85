// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include <Numtools/NumtoolsExport.h>
#include <QPlainTextEdit>
#include <QStringList>

namespace Numtools {

/// A multi-line edit that wraps words on screen, has no scroll bars, takes Enter as a new
/// line and leaves Tab to move the focus. Its lines are the lines as typed: a wrapped line
/// is still one line. It holds at most MaxLength UTF-16 code units: a paste, a drop or
/// SetLines that would pass it is cut there, and typing stops there.
class NUMTOOLS_EXPORT TMemo : public QPlainTextEdit {
    Q_OBJECT
    /// The lines as typed: Lines().
    Q_PROPERTY(QStringList Lines READ Lines WRITE SetLines)

public:
    /// An empty memo.
    explicit TMemo(QWidget* AOwner = nullptr);

    ///@{
    /// The lines as typed, each without its line break.
    QStringList Lines() const;
    void SetLines(const QStringList& Value);
    ///@}
    /// Line Index as typed, without its line break and cut at MaxLineLength code units
    /// (one less where the cut would split a character); empty when the memo has fewer
    /// lines.
    QString Line(int Index) const;

    /// The longest line Line gives, in UTF-16 code units.
    static constexpr qsizetype MaxLineLength = 4096;
    /// The most UTF-16 code units the memo holds, each line break one of them: sixteen
    /// lines of the longest, and little enough that a paste of that much is laid out and
    /// shown at once.
    static constexpr qsizetype MaxLength = 65536;

protected:
    /// Shift+Enter starts a new line, as Enter does; a character that would pass MaxLength
    /// is not written.
    void keyPressEvent(QKeyEvent* Event) override;
    /// Pastes and drops what fits within MaxLength of the text, as plain text.
    void insertFromMimeData(const QMimeData* Source) override;

private:
    // Text cut to Length code units, one less where the cut would split a character.
    static QString CutAt(QString Text, qsizetype Length);
    // What of Text fits in place of the selection.
    QString Fitting(QString Text) const;
};

} // namespace Numtools

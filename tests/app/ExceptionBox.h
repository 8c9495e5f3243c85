// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include <Numtools/TApplication.h>
#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QMetaObject>
#include <QRect>
#include <QScreen>
#include <QString>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <utility>

// How the box's sentence is laid out on the screen: its paragraph's direction, and where
// its first and last characters stand.
struct LaidOutSentence {
    bool Found = false;
    Qt::LayoutDirection Direction = Qt::LayoutDirectionAuto;
    bool StartsAtTheLeft = false; // the first character is the first line's leftmost
    bool EndsAtTheRight = false;  // the last character is the last line's rightmost
};

// The sentence as the box's label has laid it out, in the document it draws from.
inline LaidOutSentence SentenceOf(const QMessageBox& Box) {
    LaidOutSentence laid;
    const auto* label = Box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    const QTextDocument* document = label ? label->findChild<QTextDocument*>() : nullptr;
    if (!document || document->blockCount() != 1)
        return laid;
    const QTextBlock block = document->firstBlock();
    const QTextLayout* layout = block.layout();
    if (layout->lineCount() == 0)
        return laid;
    laid.Found = true;
    laid.Direction = block.textDirection();
    // Within a line, the left edge is the least x a cursor can take and the right edge the
    // most; a character stands where the cursors before and after it are.
    const auto edges = [&](const QTextLine& line) {
        qreal left = line.cursorToX(line.textStart()), right = left;
        for (int i = line.textStart(); i <= line.textStart() + line.textLength(); ++i) {
            left = std::min(left, line.cursorToX(i));
            right = std::max(right, line.cursorToX(i));
        }
        return std::pair(left, right);
    };
    const QTextLine first = layout->lineAt(0);
    const QTextLine last = layout->lineAt(layout->lineCount() - 1);
    const int end = block.length() - 1; // after the last character
    laid.StartsAtTheLeft =
        first.cursorToX(0) == edges(first).first && first.cursorToX(1) > first.cursorToX(0);
    laid.EndsAtTheRight =
        last.cursorToX(end) == edges(last).second && last.cursorToX(end - 1) < last.cursorToX(end);
    return laid;
}

// What the application's error box showed, answered with OK as soon as it is open.
struct ShownBox {
    int Count = 0;
    QString Text;
    QString Message; // the exception's own
    QString Caption;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    Qt::TextFormat Format = Qt::AutoText;
    bool Modal = false;
    QRect Frame;      // the box's place once shown
    QRect ScreenArea; // the available area of its screen
    LaidOutSentence Sentence;
};

class ExceptionBoxWatch {
public:
    ExceptionBoxWatch() {
        FConnection = QObject::connect(&Numtools::TApplication::Instance(),
                                       &Numtools::TApplication::ExceptionBoxShown,
                                       [this](QMessageBox& box, const QString& message) {
                                           ++Box.Count;
                                           Box.Text = box.text();
                                           Box.Message = message;
                                           Box.Caption = box.windowTitle();
                                           Box.Icon = box.icon();
                                           Box.Format = box.textFormat();
                                           Box.Modal = QApplication::activeModalWidget() == &box;
                                           Box.Frame = box.frameGeometry();
                                           Box.ScreenArea = box.screen()->availableGeometry();
                                           Box.Sentence = SentenceOf(box);
                                           box.button(QMessageBox::Ok)->click();
                                       });
    }
    ~ExceptionBoxWatch() { QObject::disconnect(FConnection); }
    ExceptionBoxWatch(const ExceptionBoxWatch&) = delete;
    ExceptionBoxWatch& operator=(const ExceptionBoxWatch&) = delete;

    ShownBox Box;

private:
    QMetaObject::Connection FConnection;
};

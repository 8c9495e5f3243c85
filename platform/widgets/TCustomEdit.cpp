// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include <Numtools/TControlCanvas.h>
#include <Numtools/TCustomEdit.h>
#include <QEvent>
#include <QFocusEvent>
#include <QPaintEvent>

namespace Numtools {

// A one-line edit over QLineEdit that fits its height to its font and passes its events through
// message handlers. The focus and paint overrides wrap each Qt event in a TMessage for CMEnter,
// CMExit or WMPaint, which unwrap it for QLineEdit. Text changes go through Change to the signal
// and then to FOnChange.
TCustomEdit::TCustomEdit(QWidget* AOwner)
    : QLineEdit(AOwner)
    , TControlProperties(static_cast<QWidget&>(*this)) {
    // QLineEdit reports a text only when it differs from the one before.
    connect(this, &QLineEdit::textChanged, this, [this] { Change(); });
}

void TCustomEdit::Change() {
    Q_EMIT Changed();
    FOnChange.Dispatch(this);
}

void TCustomEdit::SetBorderStyle(TBorderStyle Value) {
    if (Value == FBorderStyle)
        return;
    FBorderStyle = Value;
    setFrame(Value == bsSingle);
    AdjustHeight();
}

void TCustomEdit::SetAutoSize(bool Value) {
    if (Value == FAutoSize)
        return;
    FAutoSize = Value;
    AdjustHeight();
}

void TCustomEdit::AdjustHeight() {
    // Without a border the height is left as it was. With one, a text height of 16 gives 24.
    if (FAutoSize && FBorderStyle == bsSingle)
        resize(width(), TControlCanvas::TextHeight(font()) + 8);
}

void TCustomEdit::changeEvent(QEvent* Event) {
    QLineEdit::changeEvent(Event);
    // The base class has run by now, and font() already gives the new font.
    if (Event->type() == QEvent::FontChange)
        AdjustHeight();
}

void TCustomEdit::CMEnter(TMessage& Message) {
    QLineEdit::focusInEvent(static_cast<QFocusEvent*>(Message.Event));
    // Selecting after QLineEdit's own focus handling lets this selection replace the one made
    // there.
    if (FAutoSelect)
        selectAll();
}

void TCustomEdit::CMExit(TMessage& Message) {
    QLineEdit::focusOutEvent(static_cast<QFocusEvent*>(Message.Event));
}

void TCustomEdit::WMPaint(TMessage& Message) {
    QLineEdit::paintEvent(static_cast<QPaintEvent*>(Message.Event));
}

void TCustomEdit::focusInEvent(QFocusEvent* event) {
    // CMEnter casts the event back to QFocusEvent, so nothing else may be put in this message.
    TMessage message{CM_ENTER, event};
    CMEnter(message);
}

void TCustomEdit::focusOutEvent(QFocusEvent* event) {
    TMessage message{CM_EXIT, event};
    CMExit(message);
}

void TCustomEdit::paintEvent(QPaintEvent* event) {
    TMessage message{WM_PAINT, event};
    WMPaint(message);
}

} // namespace Numtools

#include <Numtools/TCustomEdit.h>
#include <QFocusEvent>
#include <QPaintEvent>

namespace Numtools {

TCustomEdit::TCustomEdit(QWidget* AOwner)
    : QLineEdit(AOwner) {
    // QLineEdit reports a text only when it differs from the one before.
    connect(this, &QLineEdit::textChanged, this, [this] { Change(); });
}

void TCustomEdit::Change() {
    emit Changed();
    FOnChange.Dispatch(this);
}

void TCustomEdit::SetColor(TColor Value) {
    if (Value == FColor)
        return;
    FColor = Value;
    ControlTypes::ApplyColor(*this, QPalette::Base, Value);
}

void TCustomEdit::SetBorderStyle(TBorderStyle Value) {
    if (Value == FBorderStyle)
        return;
    FBorderStyle = Value;
    setFrame(Value == bsSingle);
}

void TCustomEdit::CMEnter(TMessage& Message) {
    QLineEdit::focusInEvent(static_cast<QFocusEvent*>(Message.Event));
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

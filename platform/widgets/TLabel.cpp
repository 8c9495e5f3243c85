// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include <Numtools/ControlTypes.h>
#include <Numtools/TLabel.h>
#include <QEvent>

namespace Numtools {

// A label that shows its caption as plain text and, while FAutoSize is set, takes the size of its
// content again after a change of caption, font or FAutoSize itself.
TLabel::TLabel(QWidget* AOwner)
    : QLabel(AOwner) {
    // QLabel would otherwise guess the format and read a caption such as "<b>" as markup.
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TLabel::SetCaption(const QString& Value) {
    setText(Value);
    AdjustSize();
}

void TLabel::SetAutoSize(bool Value) {
    FAutoSize = Value;
    AdjustSize();
}

void TLabel::changeEvent(QEvent* Event) {
    QLabel::changeEvent(Event);
    if (Event->type() == QEvent::FontChange)
        AdjustSize();
}

void TLabel::AdjustSize() {
    if (FAutoSize)
        resize(ControlTypes::BoundedExtent(sizeHint()));
}

} // namespace Numtools

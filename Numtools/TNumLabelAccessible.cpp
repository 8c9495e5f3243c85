// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include "TNumLabelAccessible.h"

#include <Numtools/TCustomNumLabel.h>

namespace Numtools {

// Presents a numeric label to assistive technology by adjusting the state and text of the stock
// widget interface and adding a text interface. Factory makes one for a numeric label only. The
// value, the length and the text ranges come from the label's current text through Shown, so no
// copy can go stale.
TNumLabelAccessible::TNumLabelAccessible(TCustomNumLabel* Label)
    : QAccessibleWidget(Label, QAccessible::StaticText) {}

QAccessibleInterface* TNumLabelAccessible::Factory(const QString&, QObject* Object) {
    if (auto* label = qobject_cast<TCustomNumLabel*>(Object))
        return new TNumLabelAccessible(label);
    return nullptr;
}

QAccessible::State TNumLabelAccessible::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    s.disabled = false;
    s.readOnly = true;
    s.focusable = widget()->isEnabled() && widget()->focusPolicy() != Qt::NoFocus;
    return s;
}

QString TNumLabelAccessible::Shown() const {
    return static_cast<const TCustomNumLabel*>(widget())->Text();
}

QString TNumLabelAccessible::text(QAccessible::Text T) const {
    if (T == QAccessible::Value)
        return Shown();
    return QAccessibleWidget::text(T);
}

void* TNumLabelAccessible::interface_cast(QAccessible::InterfaceType Type) {
    if (Type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(Type);
}

void TNumLabelAccessible::selection(int, int* StartOffset, int* EndOffset) const {
    *StartOffset = 0;
    *EndOffset = 0;
}

QString TNumLabelAccessible::text(int StartOffset, int EndOffset) const {
    // Offsets count UTF-16 code units and the end is exclusive: 1 and 3 on "0.00" give ".0".
    return Shown().mid(StartOffset, EndOffset - StartOffset);
}

int TNumLabelAccessible::characterCount() const {
    return static_cast<int>(Shown().size());
}

QString TNumLabelAccessible::attributes(int, int* StartOffset, int* EndOffset) const {
    *StartOffset = 0;
    *EndOffset = characterCount();
    // The whole text is reported as one run without attributes.
    return {};
}

} // namespace Numtools

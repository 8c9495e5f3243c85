// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include "AccessibleTexts.h"

#include <QAccessible>

namespace {

// Reads what an item exposes through its accessible interface, with one shared lookup for name and
// value. An item without an interface gives a fixed text instead of a null dereference.
QString textOf(QObject* item, QAccessible::Text which) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(item);
    return face ? face->text(which) : QStringLiteral("(not accessible)");
}

} // namespace

QString AccessibleTexts::name(QObject* item) const {
    return textOf(item, QAccessible::Name);
}

QString AccessibleTexts::value(QObject* item) const {
    return textOf(item, QAccessible::Value);
}

int AccessibleTexts::role(QObject* item) const {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(item);
    // No role has the value -1, so it marks a missing interface.
    return face ? face->role() : -1;
}

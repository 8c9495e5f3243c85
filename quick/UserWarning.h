// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QtQml/qqmlinfo.h>

namespace Numtools {

// A QML warning at the item that the user wrote. The module's helpers (NumberText,
// NumberListModel) are children of the root of NumLabel.qml or NumList.qml, which is the
// object that the user's file declares: the warning names that file and line, not ours.
inline QQmlInfo UserWarning(const QObject* Helper) {
    const QObject* parent = Helper->parent();
    return qmlWarning(parent ? parent : Helper);
}

} // namespace Numtools

// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QMetaType>
#include <QString>

namespace Numtools {

/// Another component of the form named by a property, as a layout writes it
/// ("PopupMenu = PopupMenu1"). Kept as written: nothing here looks the component up.
struct TComponentName {
    QString Name; ///< The component's name, as the layout writes it.

    /// The same name.
    friend bool operator==(const TComponentName&, const TComponentName&) = default;
};

} // namespace Numtools

Q_DECLARE_METATYPE(Numtools::TComponentName)

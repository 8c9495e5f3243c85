// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

class QEvent;

namespace Numtools {

inline constexpr quint32 WM_PAINT = 0x000F; ///< The control is to paint itself.
inline constexpr quint32 CM_ENTER = 0xB01A; ///< The control receives the focus.
inline constexpr quint32 CM_EXIT = 0xB01B;  ///< The focus leaves the control.

/// A platform message that a control answers in a message-handler method. It carries the
/// Qt event it was made from, so that passing it to the inherited handling gives Qt's own
/// behaviour for that event.
struct TMessage {
    quint32 Msg;   ///< WM_PAINT, CM_ENTER or CM_EXIT.
    QEvent* Event; ///< The Qt event, not owned.
};

} // namespace Numtools

#pragma once

#include <QtGlobal>

class QEvent;

namespace Numtools {

// The platform messages that controls answer in message-handler methods. Each carries the
// Qt event it was made from, so that passing it to the inherited handling gives Qt's own
// behaviour for that event.
inline constexpr quint32 WM_PAINT = 0x000F;
inline constexpr quint32 CM_ENTER = 0xB01A;
inline constexpr quint32 CM_EXIT = 0xB01B;

struct TMessage {
    quint32 Msg;
    QEvent* Event;
};

} // namespace Numtools

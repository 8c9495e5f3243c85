// SPDX-License-Identifier: MIT
#include <Numtools/MessageText.h>

namespace Numtools {

QString WithFullStop(const QString& Message) {
    if (!Message.isEmpty() && Message.back() > u'.')
        return Message + u'.';
    return Message;
}

} // namespace Numtools

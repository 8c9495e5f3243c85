// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include <Numtools/MessageText.h>

namespace Numtools {

QString WithFullStop(const QString& Message) {
    if (!Message.isEmpty() && Message.back() > u'.')
        return Message + u'.';
    return Message;
}

} // namespace Numtools

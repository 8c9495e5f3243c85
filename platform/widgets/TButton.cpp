// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include <Numtools/TButton.h>

namespace Numtools {

TButton::TButton(QWidget* AOwner)
    : QPushButton(AOwner) {
    setAutoDefault(false);
    setDefault(false);
    connect(this, &QAbstractButton::clicked, this, &TButton::Click);
}

void TButton::Click() {
    FOnClick.Dispatch(this);
}

} // namespace Numtools

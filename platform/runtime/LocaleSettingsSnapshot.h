// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include <Numtools/LocaleSettings.h>
#include <memory>

namespace Numtools {

// The process-wide settings as they are now, without a copy: the formatter holds the
// snapshot while it formats, whatever another thread sets meanwhile.
std::shared_ptr<const FormatSettings> LocaleSettingsSnapshot();

} // namespace Numtools

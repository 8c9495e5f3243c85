// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

/// \file
/// The one header for the number controls: a label that shows a value through a mask, a
/// list box that shows bytes through the integer part of its mask, and the pieces they
/// share.
#include <Numtools/CleanNumStr.h>
#include <Numtools/MaskString.h>
#include <Numtools/NumericType.h>
#include <Numtools/TCustomNumLabel.h>
#include <Numtools/TCustomStrEdit.h>
#include <Numtools/TNumLabel.h>
#include <Numtools/TNumList.h>

/// The controls, the component layer under them and the run-time pieces they call.
namespace Numtools {} // namespace Numtools

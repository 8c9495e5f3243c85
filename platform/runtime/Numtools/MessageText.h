// SPDX-License-Identifier: MIT
#pragma once

#include <Numtools/RuntimeExport.h>
#include <QString>

namespace Numtools {

/// An error message as the user sees it: with a full stop when its last character comes
/// after "." in character order, as it stands otherwise.
NUMTOOLS_RUNTIME_EXPORT QString WithFullStop(const QString& Message);

/// A text from outside as a message quotes it for the user: its direction isolated from
/// the sentence around it (U+2068 ... U+2069), invisible format and control characters
/// written out ("<U+001B>"), cut after about a hundred characters with "…", and breakable
/// (U+200B) where it runs long without a space. Empty for an empty text.
NUMTOOLS_RUNTIME_EXPORT QString QuoteForDisplay(QStringView Text);

} // namespace Numtools

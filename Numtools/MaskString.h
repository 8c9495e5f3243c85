// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include <Numtools/RuntimeExport.h>
#include <QString>
#include <QStringView>

namespace Numtools {

/// A number picture of at most 25 characters. A longer text is cut on entry, never rejected;
/// the cut keeps surrogate pairs whole.
class NUMTOOLS_RUNTIME_EXPORT TMaskString {
public:
    /// The most UTF-16 code units a mask holds.
    static constexpr qsizetype Capacity = 25;

    /// The empty mask.
    TMaskString() = default;
    ///@{
    /// The text cut to Capacity. Implicit, so that any text can be handed where a mask is
    /// expected.
    TMaskString(QStringView text);
    TMaskString(const QString& text)
        : TMaskString(QStringView(text)) {}
    ///@}

    ///@{
    /// The mask's text.
    const QString& Text() const { return FText; }
    operator QStringView() const { return FText; }
    ///@}

    /// Equal texts.
    friend bool operator==(const TMaskString&, const TMaskString&) = default;

private:
    QString FText;
};

} // namespace Numtools

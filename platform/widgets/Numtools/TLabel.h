// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include <Numtools/NumtoolsExport.h>
#include <QLabel>

namespace Numtools {

/// A caption on a form, shown as plain text. With AutoSize on (the default) it sizes
/// itself to its caption in its font, up to ControlTypes::MaxExtent each way.
class NUMTOOLS_EXPORT TLabel : public QLabel {
    Q_OBJECT
    /// The label's text: SetCaption().
    Q_PROPERTY(QString Caption READ text WRITE SetCaption)
    /// Whether the label sizes itself to its caption: AutoSize().
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)

public:
    /// An empty caption at the top left of its rectangle.
    explicit TLabel(QWidget* AOwner = nullptr);

    /// Shows Value and, with AutoSize on, fits the label to it.
    void SetCaption(const QString& Value);
    ///@{
    /// Whether the label sizes itself to its caption in its font.
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value);
    ///@}

protected:
    /// Fits the label again when its font changes.
    void changeEvent(QEvent* Event) override;

private:
    void AdjustSize();

    bool FAutoSize = true;
};

} // namespace Numtools

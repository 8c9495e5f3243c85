// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include <Numtools/NumtoolsExport.h>
#include <Numtools/TNotifyEvent.h>
#include <QPushButton>

namespace Numtools {

/// A push button whose click runs its OnClick handler. It is never the window's default
/// button: Enter does not click it.
class NUMTOOLS_EXPORT TButton : public QPushButton {
    Q_OBJECT
    /// The button's text (QPushButton::text).
    Q_PROPERTY(QString Caption READ text WRITE setText)
    /// The handler a click runs: OnClick().
    Q_PROPERTY(Numtools::TNotifyEvent OnClick READ OnClick WRITE SetOnClick)

public:
    /// A button that is never the default one.
    explicit TButton(QWidget* AOwner = nullptr);

    ///@{
    /// The handler a click runs; published for layouts.
    TNotifyEvent OnClick() const { return FOnClick; }
    void SetOnClick(const TNotifyEvent& Value) { FOnClick = Value; }
    ///@}

    /// Runs the handler as a click does; an exception it raises is shown by the
    /// application and goes no further.
    void Click();

private:
    TNotifyEvent FOnClick;
};

} // namespace Numtools

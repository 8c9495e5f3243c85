// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QWidget>

// What a screen reader speaks of its own accord, without the focus moving: a notification
// that is shown anew with each text it is given. It takes no room and draws nothing.
class TAnnouncement : public QWidget {
    Q_OBJECT

public:
    explicit TAnnouncement(QWidget* Parent);

    // Shows the text as a new notification.
    void Announce(const QString& Text);
    QString Text() const { return FText; }

private:
    QString FText;
};

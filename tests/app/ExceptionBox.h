// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include <Numtools/TApplication.h>
#include <QAbstractButton>
#include <QMessageBox>
#include <QMetaObject>
#include <QRect>
#include <QScreen>
#include <QString>

// What the application's error box showed, answered with OK as soon as it is open.
struct ShownBox {
    int Count = 0;
    QString Text;
    QString Message; // the exception's own
    QString Caption;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    Qt::TextFormat Format = Qt::AutoText;
    bool Modal = false;
    QRect Frame;      // the box's place once shown
    QRect ScreenArea; // the available area of its screen
};

class ExceptionBoxWatch {
public:
    ExceptionBoxWatch() {
        FConnection = QObject::connect(&Numtools::TApplication::Instance(),
                                       &Numtools::TApplication::ExceptionBoxShown,
                                       [this](QMessageBox& box, const QString& message) {
                                           ++Box.Count;
                                           Box.Text = box.text();
                                           Box.Message = message;
                                           Box.Caption = box.windowTitle();
                                           Box.Icon = box.icon();
                                           Box.Format = box.textFormat();
                                           Box.Modal = QApplication::activeModalWidget() == &box;
                                           Box.Frame = box.frameGeometry();
                                           Box.ScreenArea = box.screen()->availableGeometry();
                                           box.button(QMessageBox::Ok)->click();
                                       });
    }
    ~ExceptionBoxWatch() { QObject::disconnect(FConnection); }
    ExceptionBoxWatch(const ExceptionBoxWatch&) = delete;
    ExceptionBoxWatch& operator=(const ExceptionBoxWatch&) = delete;

    ShownBox Box;

private:
    QMetaObject::Connection FConnection;
};

// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
// The program's own start-up, one click with a valid bet and one with the empty bet (its
// error box answered), then the window closed: the run that memcheck watches.
#include "LotoMain.h"
#include "TForm1.h"

#include <Numtools/TApplication.h>
#include <Numtools/TButton.h>
#include <Numtools/TMemo.h>
#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>

using namespace Numtools;

int main(int argc, char* argv[]) {
    return LotoMain(argc, argv, [](TApplication& application) {
        QObject::connect(&application, &TApplication::ExceptionBoxShown,
                         [](QMessageBox& box) { box.button(QMessageBox::Ok)->click(); });
        QTimer::singleShot(0, &application, [&application] {
            auto* form = static_cast<TForm1*>(application.MainForm());
            form->mePari->SetLines({"1", "2", "3", "4", "5", "6"});
            form->bnTirage->click();
            form->mePari->SetLines(QStringList(6, QString()));
            form->bnTirage->click();
            form->close();
        });
    });
}

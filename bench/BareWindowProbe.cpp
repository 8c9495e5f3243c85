// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
// A bare Qt window of the main window's stored size, started and ended as the start-up
// probe is: the yardstick for the program's start-up.
#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(257, 287);
    window.setWindowTitle(QStringLiteral("Simulation de tirages du Loto"));
    window.show();
    QTimer::singleShot(0, &application, &QCoreApplication::quit);
    return application.exec();
}

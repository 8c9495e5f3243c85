// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
// The main window's widgets in stock Qt (four labels, a list, a button, a multi-line and a
// single-line edit, same texts and fonts) with no layout reader and no controls of ours:
// shows how much of the start-up is Qt's own text and widget machinery.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringListModel>
#include <QTimer>
#include <QWidget>

namespace {

template <class T>
T* Place(QWidget& window, QRect place, int pixelSize) {
    auto* widget = new T(&window);
    widget->setGeometry(place);
    QFont font = widget->font();
    font.setPixelSize(pixelSize);
    widget->setFont(font);
    return widget;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Simulation de tirages du Loto"));
    Place<QLabel>(window, {0, 0, 81, 24}, 20)->setText(QStringLiteral("Votre pari"));
    Place<QLabel>(window, {176, 0, 54, 24}, 20)->setText(QStringLiteral("Tirage"));
    Place<QLabel>(window, {0, 232, 74, 20}, 17)->setText(QStringLiteral("Vous avez"));
    Place<QLabel>(window, {128, 232, 121, 20}, 17)->setText(QStringLiteral("bon(s) numéro(s)"));
    auto* list = Place<QListView>(window, {184, 24, 41, 161}, 20);
    list->setModel(new QStringListModel(list));
    Place<QPushButton>(window, {80, 96, 81, 33}, 11)->setText(QStringLiteral("Tirage"));
    Place<QPlainTextEdit>(window, {16, 24, 41, 161}, 20)
        ->setPlainText(QStringLiteral("\n\n\n\n\n"));
    auto* count = Place<QLineEdit>(window, {80, 232, 41, 21}, 11);
    count->setText(QStringLiteral("0"));
    count->setEnabled(false);
    window.resize(257, 287);
    window.show();
    QTimer::singleShot(0, &application, &QCoreApplication::quit);
    return application.exec();
}

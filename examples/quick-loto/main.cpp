// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
// The lottery window's draw in QML: numtools-quick-loto [--bet 1,2,3,4,5,6] [--click N]
// --bet types the numbers into the bet, one a line; --click N presses "Tirage" N times,
// prints the list and the count after each press, and quits.
#include "DisplayCheck.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QMetaObject>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTextStream>
#include <QUrl>
#include <cstdlib>

int main(int argc, char* argv[]) {
    // One line where no display opens, before Qt would abort.
    if (ReportDisplayProblem("numtools-quick-loto"))
        return EXIT_FAILURE;
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("numtools-quick-loto"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Simulation de tirages du Loto, in QML."));
    parser.addHelpOption();
    const QCommandLineOption clicks(QStringLiteral("click"),
                                    QStringLiteral("Press \"Tirage\" <n> times, print, quit."),
                                    QStringLiteral("n"));
    const QCommandLineOption bet(QStringLiteral("bet"),
                                 QStringLiteral("Type <numbers> into the bet, one a line."),
                                 QStringLiteral("numbers"));
    parser.addOptions({bet, clicks});
    parser.process(app);

    QQmlApplicationEngine engine;
#ifdef NUMTOOLS_QML_DIR
    // Built with the library: the module from the build, before an installed one.
    engine.addImportPath(QStringLiteral(NUMTOOLS_QML_DIR));
#endif
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/LotoQuick/Loto.qml")));
    if (engine.rootObjects().isEmpty())
        return EXIT_FAILURE;
    QObject* window = engine.rootObjects().constFirst();
    if (QObject* lines = window->findChild<QObject*>(QStringLiteral("bet"));
        lines && parser.isSet(bet))
        lines->setProperty("text", parser.value(bet).split(u',').join(u'\n'));
    if (!parser.isSet(clicks))
        return app.exec();

    QObject* list = window->findChild<QObject*>(QStringLiteral("drawnNumbers"));
    QObject* count = window->findChild<QObject*>(QStringLiteral("matches"));
    if (!list || !count)
        return EXIT_FAILURE;
    QTextStream out(stdout);
    const int n = parser.value(clicks).toInt();
    for (int i = 0; i < n; ++i) {
        QMetaObject::invokeMethod(window, "drawAndCount");
        out << list->property("texts").toStringList().join(u' ') << " : "
            << count->property("text").toString() << '\n';
    }
    return EXIT_SUCCESS;
}

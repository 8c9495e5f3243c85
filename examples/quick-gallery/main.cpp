// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
// The gallery of the number controls in QML:
//   numtools-quick-gallery [--locale fr_FR] [--screenshot file.png]
#ifdef LOTO_DISPLAY_CHECK
#include "DisplayCheck.h"
#endif
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QUrl>
#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
#ifdef LOTO_DISPLAY_CHECK
    // Built with the project: one line where no display opens, before Qt would abort.
    if (ReportDisplayProblem("numtools-quick-gallery"))
        return EXIT_FAILURE;
#endif
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("numtools-quick-gallery"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("The Numtools number controls in QML, in several locales."));
    parser.addHelpOption();
    const QCommandLineOption locale(QStringLiteral("locale"),
                                    QStringLiteral("Switch to <name> once the window is shown."),
                                    QStringLiteral("name"));
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                        QStringLiteral("Save a picture of the window and quit."),
                                        QStringLiteral("file"));
    parser.addOptions({locale, screenshot});
    parser.process(app);
    if (parser.isSet(screenshot)) {
        // Drawn without a GPU, so that the picture is the same on any machine.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }

    QQmlApplicationEngine engine;
#ifdef NUMTOOLS_QML_DIR
    // Built with the library: the module from the build, before an installed one.
    engine.addImportPath(QStringLiteral(NUMTOOLS_QML_DIR));
#endif
    engine.setInitialProperties({{QStringLiteral("startLocale"), parser.value(locale)}});
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/NumtoolsGallery/Gallery.qml")));
    if (engine.rootObjects().isEmpty())
        return EXIT_FAILURE;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    if (!window->property("localeFound").toBool()) {
        std::fprintf(stderr, "numtools-quick-gallery: no locale %s in the gallery\n",
                     qPrintable(parser.value(locale)));
        return EXIT_FAILURE;
    }
    if (!parser.isSet(screenshot))
        return app.exec();

    QObject::connect(window, &QQuickWindow::frameSwapped, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    app.exec();
    if (!window->grabWindow().save(parser.value(screenshot))) {
        std::fprintf(stderr, "numtools-quick-gallery: cannot write %s\n",
                     qPrintable(parser.value(screenshot)));
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

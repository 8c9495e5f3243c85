// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
// The gallery of the number controls: numtools-gallery [--locale fr_FR] [--screenshot file.png]
#include "GalleryWindow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <cstdio>
#include <cstdlib>

// Parses the options, shows the window and switches its locale on request, then either runs the
// event loop or saves one picture and returns. A locale the gallery lacks or a picture that cannot
// be saved ends with a message on stderr and EXIT_FAILURE.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("numtools-gallery"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("The Numtools number controls, in several locales."));
    parser.addHelpOption();
    const QCommandLineOption locale(QStringLiteral("locale"),
                                    QStringLiteral("Switch to <name> once the window is shown."),
                                    QStringLiteral("name"));
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                        QStringLiteral("Save a picture of the window and quit."),
                                        QStringLiteral("file"));
    parser.addOptions({locale, screenshot});
    // Ends the process itself after --help or an unknown option, so no window is built then.
    parser.process(app);

    GalleryWindow window;
    window.show();
    if (parser.isSet(locale) && !window.SelectLocale(parser.value(locale))) {
        std::fprintf(stderr, "numtools-gallery: no locale %s in the gallery\n",
                     qPrintable(parser.value(locale)));
        return EXIT_FAILURE;
    }
    if (!parser.isSet(screenshot))
        return app.exec();

    // The event loop never runs on this path, so the pending show and layout events are handled
    // here, before the grab.
    QApplication::processEvents();
    // The file's suffix picks the image format, so an unknown suffix fails here just as an
    // unwritable path does.
    if (!window.grab().save(parser.value(screenshot))) {
        std::fprintf(stderr, "numtools-gallery: cannot write %s\n",
                     qPrintable(parser.value(screenshot)));
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

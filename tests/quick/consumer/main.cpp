// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
// A Qt Quick program that links the QML module's library and nothing else of Numtools: it
// assigns the locale settings in C++, then formats through the module. Exits with 0 when both give
// the same text, 1 otherwise.
#include <Numtools/FormatFloat.h>
#include <Numtools/LocaleSettings.h>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <cstdio>
#include <memory>

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    Numtools::SetLocaleSettings(Numtools::FormatSettings(u',', u'.', QStringLiteral("€")));
    const QString inCpp = Numtools::FormatFloat(u"#,##0.00", 1234.5L);

    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(
        "import QtQuick\n"
        "import Numtools\n"
        "QtObject { property string text: Numtools.formatFloat(\"#,##0.00\", 1234.5) }\n",
        QUrl());
    const std::unique_ptr<QObject> object(component.create());
    if (!object) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    const QString inQml = object->property("text").toString();
    std::printf("C++ %s, QML %s\n", qPrintable(inCpp), qPrintable(inQml));
    return inCpp == QStringLiteral("1.234,50") && inQml == inCpp ? 0 : 1;
}

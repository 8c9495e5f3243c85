// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
// Loads a Designer plugin from the file given, as Designer does, makes each of its widgets
// and prints their class names, one a line.
#include <QApplication>
#include <QPluginLoader>
#include <QWidget>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>
#include <cstdio>
#include <memory>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fputs("usage: load-designer-plugin <plugin file>\n", stderr);
        return 2;
    }
    QPluginLoader loader(QString::fromLocal8Bit(argv[1]));
    auto* collection = qobject_cast<QDesignerCustomWidgetCollectionInterface*>(loader.instance());
    if (collection == nullptr) {
        std::fprintf(stderr, "%s\n", qPrintable(loader.errorString()));
        return 1;
    }
    QWidget form;
    for (QDesignerCustomWidgetInterface* control : collection->customWidgets()) {
        const std::unique_ptr<QWidget> widget(control->createWidget(&form));
        if (widget == nullptr) {
            std::fprintf(stderr, "no widget made for %s\n", qPrintable(control->name()));
            return 1;
        }
        std::puts(widget->metaObject()->className());
    }
    return 0;
}

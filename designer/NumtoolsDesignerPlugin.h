// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

// The plugin that Designer, uic-based previews and QUiLoader load: the number label and
// the number list, in a "Numtools" group of the widget box.
class NumtoolsDesignerPlugin : public QObject, public QDesignerCustomWidgetCollectionInterface {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetCollectionInterface")
    Q_INTERFACES(QDesignerCustomWidgetCollectionInterface)

public:
    explicit NumtoolsDesignerPlugin(QObject* parent = nullptr);

    QList<QDesignerCustomWidgetInterface*> customWidgets() const override { return FControls; }

private:
    // Children of this object.
    QList<QDesignerCustomWidgetInterface*> FControls;
};

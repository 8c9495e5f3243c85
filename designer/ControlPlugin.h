// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

// One number control in Designer's widget box: what the box and the property editor show
// about it, the form snippet a new control starts from, and how Designer creates one.
class ControlPlugin : public QObject, public QDesignerCustomWidgetInterface {
    Q_OBJECT
    Q_INTERFACES(QDesignerCustomWidgetInterface)

public:
    struct Description {
        QString ClassName; // with its namespace, as generated code names it
        QString IconFile;
        QString ToolTip;
        QString WhatsThis;
        QString DomXml;
        QWidget* (*Create)(QWidget* parent);
    };

    ControlPlugin(Description description, QObject* parent);

    QString name() const override { return FDescription.ClassName; }
    QString group() const override { return QStringLiteral("Numtools"); }
    QString toolTip() const override { return FDescription.ToolTip; }
    QString whatsThis() const override { return FDescription.WhatsThis; }
    // "<Numtools/TNumLabel.h>": a global include, as an installed library is included.
    QString includeFile() const override;
    QIcon icon() const override;
    bool isContainer() const override { return false; }
    QString domXml() const override { return FDescription.DomXml; }
    QWidget* createWidget(QWidget* parent) override { return FDescription.Create(parent); }
    bool isInitialized() const override { return FInitialized; }
    void initialize(QDesignerFormEditorInterface*) override { FInitialized = true; }

private:
    Description FDescription;
    bool FInitialized = false;
};

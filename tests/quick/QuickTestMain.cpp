// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
// Runs the Qt Quick tests (tst_*.qml) with the widgets beside them: `widgets` gives the
// texts that TNumLabel and TNumList show for the same settings, `accessible` what assistive
// technology reads of an item, `platform` the platform's announcements, `catalogues` the
// library's message catalogues.
#include "AccessibleTexts.h"
#include "Catalogues.h"
#include "PlatformEvents.h"
#include "WidgetTexts.h"

#include <QApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

class Setup : public QObject {
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine* engine) {
        engine->rootContext()->setContextProperty(QStringLiteral("widgets"), &FTexts);
        engine->rootContext()->setContextProperty(QStringLiteral("accessible"), &FAccessible);
        engine->rootContext()->setContextProperty(QStringLiteral("platform"), &FPlatform);
        engine->rootContext()->setContextProperty(QStringLiteral("catalogues"), &FCatalogues);
    }

private:
    WidgetTexts FTexts;
    AccessibleTexts FAccessible;
    PlatformEvents FPlatform;
    Catalogues FCatalogues;
};

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The widgets need a QApplication; Qt Quick Test uses the one that exists.
    QApplication application(argc, argv);
    Setup setup;
    return quick_test_main_with_setup(argc, argv, "numtools_quick", QUICK_TEST_SOURCE_DIR, &setup);
}

#include "QuickTestMain.moc"

// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include "LotoMain.h"

#include "DisplayCheck.h"
#include "ProgramFont.h"
#include "TDestroyWatch.h"
#include "TForm1.h"

#include <Numtools/TApplication.h>
#include <QAccessible>
#include <QAccessibleObject>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QResource>
#include <cstdio>
#include <cstdlib>
#include <exception>

namespace {
#include "icons/loto.xpm"

// Screen readers name the program as its launcher does. Qt would give the application's
// name, which is the program's id here, and a display name would be added to every window
// title.
class TProgramAccessible : public QAccessibleApplication {
public:
    QString text(QAccessible::Text T) const override {
        if (T == QAccessible::Name)
            return QStringLiteral("Loto");
        return QAccessibleApplication::text(T);
    }
};

QAccessibleInterface* ProgramAccessible(const QString&, QObject* Object) {
    if (Object == QCoreApplication::instance())
        return new TProgramAccessible;
    return nullptr;
}
} // namespace

// Read from its XPM text: no image-format plugin is looked for at start-up.
QImage ProgramIcon() {
    return QImage(loto_xpm);
}

void SetUpProgram(Numtools::TApplication& Application) {
    // Docks and task bars tie the window to its launcher by this id: the Wayland app id,
    // and on X11 the window's class.
    QGuiApplication::setDesktopFileName(QStringLiteral(LOTO_APP_ID));
    QCoreApplication::setApplicationName(QStringLiteral(LOTO_APP_ID));
    // The window's own picture, and the launcher's sizes, so that task switchers need not
    // scale it up.
    QIcon icon(QPixmap::fromImage(ProgramIcon()));
    for (const int size : {48, 64, 128})
        icon.addPixmap(QPixmap::fromImage(LauncherIcon(size)));
    Application.setWindowIcon(icon);
    InstallProgramFont();
    QAccessible::installFactory(ProgramAccessible);
    Application.Initialize();
}

QImage LauncherIcon(int Size) {
    // Bare RGBA rows, stored uncompressed: the image uses the resource's bytes in place.
    const QResource rows(QStringLiteral(":/icons/loto-%1.rgba").arg(Size));
    if (!rows.isValid() || rows.compressionAlgorithm() != QResource::NoCompression ||
        rows.size() != qint64(Size) * Size * 4)
        return {};
    return QImage(rows.data(), Size, Size, Size * 4, QImage::Format_RGBA8888);
}

int LotoMain(int argc, char* argv[],
             const std::function<void(Numtools::TApplication&)>& WhenRunning) {
    // Qt would abort, with advice that does not fit, where no display opens.
    if (ReportDisplayProblem("loto"))
        return EXIT_FAILURE;
    Numtools::TApplication Application(argc, argv);
    SetUpProgram(Application);
    const TDestroyWatch destroyWatch(Application);
    TForm1* Form1 = nullptr;
    try {
        Application.CreateForm(Form1);
    } catch (const std::exception& E) {
        // A window that cannot be built (a fault in its layout) stops the program before
        // it opens.
        std::fprintf(stderr, "loto: %s\n", E.what());
        Application.HandleException(E);
        return EXIT_FAILURE;
    }
    if (WhenRunning)
        WhenRunning(Application);
    return Application.Run();
}

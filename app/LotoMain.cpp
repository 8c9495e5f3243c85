#include "LotoMain.h"

#include "TForm1.h"

#include <Numtools/TApplication.h>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <cstdio>
#include <cstdlib>
#include <exception>

namespace {
#include "icons/loto.xpm"
} // namespace

// Read from its XPM text: no image-format plugin is looked for at start-up.
QImage ProgramIcon() {
    return QImage(loto_xpm);
}

int LotoMain(int argc, char* argv[],
             const std::function<void(Numtools::TApplication&)>& WhenRunning) {
    const bool platformChosen = std::getenv("QT_QPA_PLATFORM") != nullptr;
    if (!platformChosen && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        std::fputs("loto: no display found (set DISPLAY, or QT_QPA_PLATFORM=offscreen)\n", stderr);
        return EXIT_FAILURE;
    }
    Numtools::TApplication Application(argc, argv);
    Application.setWindowIcon(QIcon(QPixmap::fromImage(ProgramIcon())));
    Application.Initialize();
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

#include <QApplication>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    const bool platformChosen = std::getenv("QT_QPA_PLATFORM") != nullptr;
    if (!platformChosen && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        std::fputs("loto: no display found (set DISPLAY, or QT_QPA_PLATFORM=offscreen)\n", stderr);
        return EXIT_FAILURE;
    }
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Simulation de tirages du Loto"));
    window.show();
    return application.exec();
}

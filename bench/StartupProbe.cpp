// The program's start-up, ending as soon as the window is shown and the event loop idle.
#include "LotoMain.h"
#include "TApplication.h"

#include <QTimer>

int main(int argc, char* argv[]) {
    return LotoMain(argc, argv, [](TApplication& application) {
        QTimer::singleShot(0, &application, &QCoreApplication::quit);
    });
}

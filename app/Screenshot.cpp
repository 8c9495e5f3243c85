// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
// Saves a picture of the main window after one click on a bet of 1 to 6:
// loto_screenshot <file.png>. Run on the offscreen platform by scripts/screenshot.
#include "LotoMain.h"
#include "TForm1.h"

#include <Numtools/TApplication.h>
#include <Numtools/TButton.h>
#include <Numtools/TMemo.h>
#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    Numtools::TApplication Application(argc, argv);
    if (argc != 2) {
        std::fputs("usage: loto_screenshot <file.png>\n", stderr);
        return EXIT_FAILURE;
    }
    SetUpProgram(Application);
    TForm1* Form1 = nullptr;
    Application.CreateForm(Form1);
    Form1->show();
    Form1->mePari->SetLines({"1", "2", "3", "4", "5", "6"});
    Form1->bnTirage->Click();
    Application.processEvents();
    if (!Form1->grab().save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "loto_screenshot: cannot write %s\n", argv[1]);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

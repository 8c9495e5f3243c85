// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
// One click of "Tirage" on the real window with a valid bet: draw, list, count and the
// repaint requests, without the painting itself. And a paste of ten megabytes into the bet
// until the window has shown it and answered a click: the time the window is held.
#include "LotoMain.h"
#include "TForm1.h"

#include <Numtools/TApplication.h>
#include <Numtools/TButton.h>
#include <Numtools/TMemo.h>
#include <QClipboard>
#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <memory>

using namespace Numtools;

namespace {

void BM_Click(benchmark::State& state) {
    TForm1 form;
    form.mePari->SetLines({"1", "2", "3", "4", "5", "6"});
    form.show();
    QCoreApplication::processEvents();
    for (auto _ : state)
        form.bnTirage->Click();
    QCoreApplication::processEvents();
}
BENCHMARK(BM_Click);

// Ten megabytes of lines of "7", or a bet and then a line of ten megabytes, which is never
// read: a bet line that is not a number would open the error box.
void BM_PasteThenClick(benchmark::State& state) {
    const QString text = state.range(0) == 0 ? QStringLiteral("7\n").repeated(5'000'000)
                                             : "1\n2\n3\n4\n5\n6\n" + QString(10'000'000, u'7');
    TForm1 form;
    form.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        form.mePari->SetLines({});
        QGuiApplication::clipboard()->setText(text);
        form.mePari->paste();
        form.repaint();
        form.bnTirage->Click();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_PasteThenClick)->ArgName("one_line")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    SetUpProgram(application);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
// One click of "Tirage" on the real window with a valid bet: draw, list, count and the
// repaint requests, without the painting itself.
#include "LotoMain.h"
#include "TForm1.h"

#include <Numtools/TApplication.h>
#include <Numtools/TButton.h>
#include <Numtools/TMemo.h>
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

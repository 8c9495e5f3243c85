// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
// Reading a stored layout of many components into a form: labels with a place, a caption
// and a tab position each, as a generated form would have them. The time should grow with
// the number of components, not with its square.
#include <Numtools/TForm.h>
#include <Numtools/TLayoutReader.h>
#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

QString LayoutOf(int Components) {
    QString text = QStringLiteral("Main: TForm\n    Caption = \"Beaucoup\"\n");
    for (int i = 0; i < Components; ++i) {
        text += QStringLiteral("Label%1: TLabel\n"
                               "    Left = %2\n"
                               "    Top = %3\n"
                               "    Caption = \"Étiquette %1\"\n"
                               "    TabOrder = %4\n")
                    .arg(i)
                    .arg(i % 100 * 40)
                    .arg(i / 100 * 20)
                    .arg(Components - i);
    }
    return text;
}

void ReadLayout(benchmark::State& State) {
    const int components = static_cast<int>(State.range(0));
    const QString text = LayoutOf(components);
    for (auto _ : State) {
        State.PauseTiming();
        auto form = std::make_unique<Numtools::TForm>();
        State.ResumeTiming();
        Numtools::TLayoutReader(QStringLiteral("Bench.layout"), text).Read(*form);
        benchmark::DoNotOptimize(form->children().size());
        // The events the components posted go before them, as the event loop would have
        // them go: a widget deleted with events pending looks through all that are posted.
        State.PauseTiming();
        QCoreApplication::sendPostedEvents();
        form.reset();
        State.ResumeTiming();
    }
    State.SetItemsProcessed(State.iterations() * components);
}
BENCHMARK(ReadLayout)->Arg(3000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

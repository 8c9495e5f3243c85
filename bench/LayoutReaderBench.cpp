// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
// Reading a stored layout into a form. ReadLayout: many labels with a place, a caption and a
// tab position each, as a generated form would have them; the time should grow with the
// number of components, not with its square. ReadMegabyte: a megabyte of each kind of line
// that costs the most, as many components as a layout may hold and their properties, with
// bytes_per_second (the time per megabyte is its inverse).
#include <Numtools/Numtools.h>
#include <Numtools/TForm.h>
#include <Numtools/TLayoutReader.h>
#include <QApplication>
#include <benchmark/benchmark.h>
#include <functional>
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

void Read(benchmark::State& State, const QString& Text) {
    for (auto _ : State) {
        State.PauseTiming();
        auto form = std::make_unique<Numtools::TForm>();
        State.ResumeTiming();
        Numtools::TLayoutReader(QStringLiteral("Bench.layout"), Text).Read(*form);
        benchmark::DoNotOptimize(form->children().size());
        // The events the components posted go before them, as the event loop would have
        // them go: a widget deleted with events pending looks through all that are posted.
        State.PauseTiming();
        QCoreApplication::sendPostedEvents();
        form.reset();
        State.ResumeTiming();
    }
    State.SetBytesProcessed(State.iterations() * Text.toUtf8().size());
}

void ReadLayout(benchmark::State& State) {
    const int components = static_cast<int>(State.range(0));
    Read(State, LayoutOf(components));
    State.SetItemsProcessed(State.iterations() * components);
}
BENCHMARK(ReadLayout)->Arg(256)->Arg(1024)->Unit(benchmark::kMillisecond);

constexpr qsizetype MegabyteSize = 1 << 20;

// The form, then Line(i) for i = 0, 1, ... up to a megabyte; the lines of component i come
// where i is below the most components a layout holds.
QString Megabyte(const std::function<QString(int)>& Line) {
    QString text = QStringLiteral("Main: TForm\n");
    for (int i = 0; text.size() < MegabyteSize; ++i)
        text += Line(i);
    return text;
}

// Each component with a property line, then the same property again and again.
QString Components(const QString& ClassName, const QString& Property, int I) {
    const QString component = I < Numtools::TLayoutReader::MaxComponents
                                  ? QStringLiteral("C%1: %2\n").arg(I).arg(ClassName)
                                  : QString();
    return component + Property + u'\n';
}

void ReadMegabyte(benchmark::State& State, const std::function<QString(int)>& Line) {
    Read(State, Megabyte(Line));
}

BENCHMARK_CAPTURE(ReadMegabyte, positive_font_heights, [](int i) {
    return QStringLiteral("    Font.Height = %1\n")
        .arg(i % Numtools::TLayoutReader::MaxFontHeight + 1);
})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadMegabyte, labels_with_captions, [](int i) {
    return Components(QStringLiteral("TLabel"),
                      QStringLiteral("    Caption = \"Étiquette %1\"").arg(i), i);
})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadMegabyte, memos_with_lines, [](int i) {
    return Components(QStringLiteral("TMemo"),
                      QStringLiteral("    Lines = [\"1\", \"2\", \"3\", \"4\", \"5\", \"6\"]"), i);
})->Unit(benchmark::kMillisecond);
// The shortest line that makes a memo lay out its text again.
BENCHMARK_CAPTURE(ReadMegabyte, memos_with_alternating_short_lines, [](int i) {
    return Components(
        QStringLiteral("TMemo"),
        i % 2 == 0 ? QStringLiteral("    Lines = []") : QStringLiteral("    Lines = [\"1\"]"), i);
})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadMegabyte, number_lists_with_items, [](int i) {
    return Components(
        QStringLiteral("TNumList"),
        QStringLiteral("    Items = [\"01\", \"02\", \"03\", \"04\", \"05\", \"06\"]"), i);
})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadMegabyte, number_labels_with_masks, [](int i) {
    return Components(QStringLiteral("TNumLabel"),
                      QStringLiteral("    Mask = \"#,##0.%1\"").arg(i % 100, 2, 10, QChar(u'0')),
                      i);
})->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

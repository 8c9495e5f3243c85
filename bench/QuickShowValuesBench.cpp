// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
// The QML NumList showing sorted values until the window has drawn them, beside the widget
// list (show_values_bench): the cost must grow with the number of values, and the list view
// makes items only for the rows in sight.
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <benchmark/benchmark.h>
#include <memory>
#include <random>

namespace {

QList<int> drawnNumbers(qsizetype count) {
    std::mt19937 generator(1);
    std::uniform_int_distribution<int> number(1, 49);
    QList<int> values(count);
    for (int& v : values)
        v = number(generator);
    return values;
}

void QuickShowValuesSorted(benchmark::State& state) {
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral(NUMTOOLS_QML_DIR));
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import Numtools
        Window {
            property alias list: list
            width: 41; height: 161; visible: true
            NumList { id: list; anchors.fill: parent; sorted: true; mask: "0,00" }
        })",
                      QUrl());
    std::unique_ptr<QObject> root(component.create());
    if (!root) {
        state.SkipWithError(qPrintable(component.errorString()));
        return;
    }
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    auto* list = root->property("list").value<QQuickItem*>();
    QSignalSpy frames(window, &QQuickWindow::frameSwapped);
    frames.wait(5000);
    const QVariant values = QVariant::fromValue(drawnNumbers(state.range(0)));
    const QVariant none = QVariant::fromValue(QList<int>());
    for (auto _ : state) {
        list->setProperty("values", values);
        window->update();
        if (!frames.wait(5000)) {
            state.SkipWithError("no frame");
            return;
        }
        state.PauseTiming();
        list->setProperty("values", none);
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}

BENCHMARK(QuickShowValuesSorted)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace

int main(int argc, char* argv[]) {
    // Drawing needs a platform, not a display; the software renderer needs no GPU.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
// Reads any text as the main window's stored layout: it is read, or it raises ELayoutError;
// nothing else is thrown, and every extent of the form and its controls, the form fitted to
// them included, stays within the largest, as every font within the largest height.
#include <Numtools/ControlTypes.h>
#include <Numtools/ELayoutError.h>
#include <Numtools/TForm.h>
#include <Numtools/TLayoutReader.h>
#include <QApplication>
#include <QCoreApplication>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

using namespace Numtools;

namespace {

// The form the real layout names, with its one handler.
class TForm1 : public TForm {
    Q_OBJECT

public slots:
    void bnTirageClick(QObject*) {}
};

void check(bool condition) {
    if (!condition)
        std::abort();
}

bool withinLimits(const QWidget& widget) {
    const QFont font = widget.font();
    return widget.width() <= ControlTypes::MaxExtent &&
           widget.height() <= ControlTypes::MaxExtent &&
           font.pixelSize() <= TLayoutReader::MaxFontHeight;
}

// Made on the first input and ended when the fuzzer exits, so that Qt releases its fonts.
QApplication& application() {
    static int argc = 1;
    static char name[] = "layout_reader_fuzzer";
    static char* argv[] = {name, nullptr};
    static const std::unique_ptr<QApplication> app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return std::make_unique<QApplication>(argc, argv);
    }();
    return *app;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    application();
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    auto form = std::make_unique<TForm1>();
    try {
        TLayoutReader(QStringLiteral("TForm1.layout"), text).Read(*form);
    } catch (const ELayoutError&) {
    }
    form->SetAutoSize(true);
    check(withinLimits(*form));
    for (const QWidget* child : form->findChildren<QWidget*>())
        check(withinLimits(*child));
    // What the controls posted goes before them, as in the event loop.
    QCoreApplication::sendPostedEvents();
    return 0;
}

#include "LayoutReaderFuzzer.moc"

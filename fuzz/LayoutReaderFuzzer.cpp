// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
// Reads any text as the main window's stored layout: it is read, or it raises ELayoutError;
// nothing else is thrown, and every extent of the form and its controls, the form fitted to
// them included, stays within the largest, as every font within the largest height, and no
// more components are made than a layout may hold. Then the form is shown and painted
// (offscreen) and each of its buttons clicked: a click runs the form's public handler and
// nothing else, never one of its signals or a slot it keeps to itself.
#include <Numtools/ControlTypes.h>
#include <Numtools/ELayoutError.h>
#include <Numtools/TApplication.h>
#include <Numtools/TButton.h>
#include <Numtools/TForm.h>
#include <Numtools/TLayoutReader.h>
#include <QCoreApplication>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

using namespace Numtools;

namespace {

void check(bool condition) {
    if (!condition)
        std::abort();
}

// The form the real layout names, with its one handler, and a signal and a private slot of
// the handler's shape, which no layout may bind.
class TForm1 : public TForm {
    Q_OBJECT

public slots:
    void bnTirageClick(QObject*) {}

signals:
    void Announced(QObject*);

private slots:
    void Hidden(QObject*) { check(false); }
};

bool withinLimits(const QWidget& widget) {
    const QFont font = widget.font();
    return widget.width() <= ControlTypes::MaxExtent &&
           widget.height() <= ControlTypes::MaxExtent &&
           font.pixelSize() <= TLayoutReader::MaxFontHeight;
}

// Made on the first input and ended when the fuzzer exits, so that Qt releases its fonts.
// The component layer's own, through which a button's handler runs.
TApplication& application() {
    static int argc = 1;
    static char name[] = "layout_reader_fuzzer";
    static char* argv[] = {name, nullptr};
    static const std::unique_ptr<TApplication> app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return std::make_unique<TApplication>(argc, argv);
    }();
    return *app;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    application();
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // Outlives the form, whose destruction emits destroyed after the form's own part is gone.
    bool clicking = false;
    auto form = std::make_unique<TForm1>();
    const qsizetype ownChildren = form->children().size();
    try {
        TLayoutReader(QStringLiteral("TForm1.layout"), text).Read(*form);
    } catch (const ELayoutError&) {
    }
    form->SetAutoSize(true);
    check(withinLimits(*form));
    for (const QWidget* child : form->findChildren<QWidget*>())
        check(withinLimits(*child));
    check(form->children().size() <= ownChildren + TLayoutReader::MaxComponents);

    const auto signalled = [&clicking] {
        check(!clicking);
    };
    QObject::connect(form.get(), &TForm1::Announced, signalled);
    QObject::connect(form.get(), &QObject::destroyed, signalled);
    form->show();
    check(!form->grab().isNull());
    clicking = true;
    for (TButton* button : form->findChildren<TButton*>())
        button->click();
    clicking = false;
    // What the controls posted goes before them, as in the event loop.
    QCoreApplication::sendPostedEvents();
    return 0;
}

#include "LayoutReaderFuzzer.moc"

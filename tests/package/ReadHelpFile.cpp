// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
// Opens a Qt Help file as Qt Assistant and Qt Creator do, through a help collection of its
// own, and checks that the reference is in it: the main page, the controls' and the
// formatter's pages found by their names, and the pages of the QML types and the examples.
#include <QCoreApplication>
#include <QFileInfo>
#include <QHelpEngineCore>
#include <QHelpLink>
#include <QTemporaryDir>
#include <QUrl>
#include <cstdio>

namespace {

int failures = 0;

void Check(bool ok, const QString& what) {
    if (!ok) {
        std::fprintf(stderr, "%s\n", qPrintable(what));
        ++failures;
    }
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    if (argc != 3) {
        std::fputs("usage: read-help-file <qch file> <namespace>\n", stderr);
        return 2;
    }
    // The collection keeps the file's path relative to its own folder.
    const QString file = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    const QString expectedNamespace = QString::fromLocal8Bit(argv[2]);
    Check(QHelpEngineCore::namespaceName(file) == expectedNamespace,
          QStringLiteral("namespace %1, not %2")
              .arg(QHelpEngineCore::namespaceName(file), expectedNamespace));

    QTemporaryDir scratch;
    QHelpEngineCore engine(scratch.filePath(QStringLiteral("collection.qhc")));
    // Read-only by default: the engine could not write the collection it registers into.
    engine.setReadOnly(false);
    if (!engine.setupData() || !engine.registerDocumentation(file)) {
        std::fprintf(stderr, "cannot register %s: %s\n", qPrintable(file),
                     qPrintable(engine.error()));
        return 1;
    }

    const auto page = [&](const QString& path) {
        return engine.fileData(
            QUrl(QStringLiteral("qthelp://%1/numtools/%2").arg(expectedNamespace, path)));
    };
    const QByteArray mainPage = page(QStringLiteral("index.html"));
    Check(mainPage.contains("Pictures") && mainPage.contains("TNumLabel"),
          QStringLiteral("the main page is missing or empty"));
    // The index, as Assistant's and Creator's index pane shows it, leads to the controls.
    for (const char* name : {"Numtools::TNumLabel", "Numtools::TNumList"}) {
        const QList<QHelpLink> links = engine.documentsForKeyword(QString::fromLatin1(name));
        Check(!links.isEmpty() && engine.fileData(links.first().url).contains(name),
              QStringLiteral("no page for %1 in the index").arg(QString::fromLatin1(name)));
    }
    Check(page(QStringLiteral("namespaceNumtools.html")).contains("FormatFloat"),
          QStringLiteral("the namespace's page does not document the formatter"));
    // The pages written by hand: each QML type with its properties, and the examples whole.
    const struct {
        const char* Path;
        const char* Holds;
    } handWritten[] = {
        {"md_docs_qml_NumLabel.html", "numericType"},
        {"md_docs_qml_NumList.html", "clicked"},
        {"md_docs_qml_Numtools.html", "formatFloat"},
        {"quick-loto_2Loto_8qml-example.html", "NumList"},
        {"gallery_2GalleryWindow_8cpp-example.html", "TNumLabel"},
    };
    for (const auto& expected : handWritten)
        Check(page(QString::fromLatin1(expected.Path)).contains(expected.Holds),
              QStringLiteral("%1 is missing or does not mention %2")
                  .arg(QString::fromLatin1(expected.Path), QString::fromLatin1(expected.Holds)));
    if (failures == 0)
        std::puts("read-help-file: ok");
    return failures == 0 ? 0 : 1;
}

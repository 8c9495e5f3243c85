// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include "report/Plot.h"

#include "report/FrenchFigures.h"

#include <Numtools/FormatFloat.h>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unistd.h>
#include <vector>

using Numtools::FormatFloat;

namespace {

// Draws observed and expected hit counts as bars on a logarithmic scale and writes the picture as
// SVG or PNG. WritePlot chooses the paint device by the file name's suffix, DrawChart sets the
// font and divides the picture into panels, and DrawPanel draws one bet. Both devices go through
// the same drawing code. The picture is finished in memory before its file is opened. Drawing text
// needs the application that MakePlotApplication creates, so that call comes first.
constexpr std::size_t MaxPanels = 4;

// A power of ten as the scale shows it: 1 000, 1, 0,01, 0,000 01 (every decimal written).
QString TickText(double tick) {
    if (tick >= 1)
        return FormatFloat(u"#,##0", tick, FrenchFigures());
    // Rounded, as the logarithm of a tick reached by repeated multiplication may be just off a
    // whole number: 0.01 gives 2, hence the picture 0.00.
    const int decimals = static_cast<int>(std::lround(-std::log10(tick)));
    return FormatFloat(QStringLiteral("0.") + QString(decimals, u'0'), tick, FrenchFigures());
}

// One bet's chart, in a panel of the given size at the painter's origin.
void DrawPanel(QPainter& painter, const std::vector<HitRow>& hits, const QString& title,
               QSize size) {
    // Lengths are multiples of the text's height, so the layout follows the font DrawChart sets.
    const int line = painter.fontMetrics().height();
    // Margins in lines: 5.5 on the left for the scale and its title, 1.5 on the right, 3.5 above
    // for the panel's title and 4 below for the hits and their title.
    const QRectF area(line * 5.5, line * 3.5, size.width() - line * 7.0,
                      size.height() - line * 7.5);

    // Powers of ten that hold every positive count.
    double low = 1, high = 10;
    // The first positive value replaces the starting 1 and 10 instead of widening them: counts
    // from 200 to 3 000 give a scale from 100 to 10 000. With no positive value, 1 to 10 stands.
    bool any = false;
    for (const HitRow& row : hits) {
        // The upper end of the deviation mark counts as a value, so that the scale reaches it. The
        // max keeps the root defined should rounding take 1 - Probability below 0.
        const double whisker =
            row.Expected + 2 * std::sqrt(std::max(0.0, row.Expected * (1 - row.Probability)));
        for (const double value : {static_cast<double>(row.Observed), row.Expected, whisker}) {
            // Zero has no logarithm.
            if (value <= 0)
                continue;
            const double below = std::pow(10.0, std::floor(std::log10(value)));
            // The small addition sends an exact power of ten to the next one, which leaves room
            // above its bar: 350 is held by 100 and 1 000, but 1 000 by 1 000 and 10 000.
            const double above = std::pow(10.0, std::ceil(std::log10(value) + 1e-12));
            low = any ? std::min(low, below) : below;
            high = any ? std::max(high, above) : above;
            any = true;
        }
    }
    // Keeps at least one decade, as yOf divides by their number.
    high = std::max(high, low * 10);
    const double decades = std::log10(high / low);
    // low falls on the bottom of the area and high on its top, with equal heights per decade: on a
    // scale from 1 to 1 000, 10 is a third of the way up.
    const auto yOf = [&](double value) {
        return area.bottom() - area.height() * std::log10(value / low) / decades;
    };

    painter.setPen(Qt::black);
    painter.drawText(QRectF(0, 0, size.width(), line * 2.5), Qt::AlignCenter, title);
    // The scale, one line per power of ten.
    for (double tick = low; tick <= high * 1.0001; tick *= 10) {
        const double y = yOf(tick);
        painter.setPen(QColor(220, 220, 220));
        painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(0, y - line / 2.0, area.left() - line * 0.5, line),
                         Qt::AlignRight | Qt::AlignVCenter, TickText(tick));
    }
    painter.save();
    painter.translate(line, area.center().y());
    // After the turn the text runs upwards, so its rectangle takes the area's height as its width.
    // The restore below puts the later drawing back upright.
    painter.rotate(-90);
    painter.drawText(QRectF(-area.height() / 2, -line, area.height(), line * 2), Qt::AlignCenter,
                     QStringLiteral("Tirages (échelle logarithmique)"));
    painter.restore();
    painter.drawText(QRectF(area.left(), size.height() - line * 2.0, area.width(), line * 2),
                     Qt::AlignCenter, QStringLiteral("Bons numéros"));

    const QColor observedColour(46, 104, 170), expectedColour(235, 150, 60);
    const double slot = area.width() / static_cast<double>(hits.size());
    for (std::size_t k = 0; k < hits.size(); ++k) {
        const HitRow& row = hits[k];
        const double left = area.left() + slot * static_cast<double>(k);
        // Each bar takes 0.36 of the slot: observed from 0.12 to 0.48, expected from 0.52 to 0.88,
        // with 0.12 free at either side.
        const double bar = slot * 0.36;
        const auto drawBar = [&](double x, double value, const QColor& colour) {
            if (value <= 0)
                return; // nothing to show on a logarithmic scale
            painter.fillRect(QRectF(QPointF(x, yOf(value)), QPointF(x + bar, area.bottom())),
                             colour);
        };
        if (row.Combinations == 0) {
            // No draw can give this count of hits (a bet with repeated or out-of-range
            // numbers): said in words, not drawn as if observed 0.
            painter.setPen(Qt::gray);
            painter.drawText(QRectF(left, area.bottom() - line * 1.4, slot, line), Qt::AlignCenter,
                             QStringLiteral("impossible"));
        } else if (row.Observed == 0) {
            // Nothing to show on a logarithmic scale: a mark on the axis says "none seen".
            const QPointF foot(left + slot * 0.30, area.bottom());
            // The mark is centred where the observed bar would be: 0.12 + 0.36 / 2 = 0.30 of the
            // slot.
            painter.setPen(QPen(observedColour, std::max(1.5, line / 8.0)));
            painter.drawLine(foot - QPointF(bar / 2, 0), foot + QPointF(bar / 2, 0));
            painter.drawLine(foot, foot - QPointF(0, line * 0.5));
            painter.drawText(QRectF(foot.x() - bar, foot.y() - line * 1.6, bar * 2, line),
                             Qt::AlignCenter, QStringLiteral("0"));
        }
        drawBar(left + slot * 0.12, static_cast<double>(row.Observed), observedColour);
        drawBar(left + slot * 0.52, row.Expected, expectedColour);
        if (row.Expected > 0) {
            // Two standard deviations of the binomial count either side of the expectation,
            // cut at the scale's foot.
            const double spread = 2 * std::sqrt(row.Expected * (1 - row.Probability));
            const double x = left + slot * 0.52 + bar / 2;
            const double top = yOf(row.Expected + spread);
            const double bottom =
                row.Expected > spread ? yOf(row.Expected - spread) : area.bottom();
            painter.setPen(QPen(Qt::black, 1));
            painter.drawLine(QPointF(x, top), QPointF(x, bottom));
            painter.drawLine(QPointF(x - bar / 4, top), QPointF(x + bar / 4, top));
            painter.drawLine(QPointF(x - bar / 4, bottom), QPointF(x + bar / 4, bottom));
        }
        painter.setPen(Qt::black);
        painter.drawText(QRectF(left, area.bottom() + line * 0.2, slot, line), Qt::AlignCenter,
                         QString::number(row.Hits));
    }
    // The axes come after the bars, which would otherwise cover the base line.
    painter.setPen(Qt::black);
    painter.drawLine(area.bottomLeft(), area.bottomRight());
    painter.drawLine(area.bottomLeft(), area.topLeft());

    // The legend, top right.
    const QString names[] = {QStringLiteral("Observé"), QStringLiteral("Attendu")};
    const QColor colours[] = {observedColour, expectedColour};
    for (int i = 0; i < 2; ++i) {
        // Drawn last, over bars that reach this high; the two entries are 1.3 lines apart.
        const QPointF at(area.right() - line * 7.0, area.top() + line * (0.5 + 1.3 * i));
        painter.fillRect(QRectF(at, QSizeF(line, line)), colours[i]);
        painter.drawText(QRectF(at + QPointF(line * 1.4, 0), QSizeF(line * 6, line)),
                         Qt::AlignLeft | Qt::AlignVCenter, names[i]);
    }
}

// The bet's chart, or with --bets one panel per bet, one above the other, the first
// MaxPanels only: past a few, the panels would be too small to read.
void DrawChart(QPainter& painter, const SimRun& report, const Summary& summary, QSize size) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    QFont font = painter.font();
    // Taken from the whole picture's height, not a panel's, so the text keeps its size however
    // many bets there are: 800 pixels give 20, and small pictures stop at 10.
    font.setPixelSize(std::max(10, size.height() / 40));
    painter.setFont(font);
    QString draws = Grouped(report.Counts.Draws());
    if (report.Partial)
        draws += QStringLiteral(", rapport partiel : interrompu");
    if (!report.Bets) {
        DrawPanel(
            painter, summary.Hits.Hits,
            QStringLiteral("Bons numéros : tirages observés et attendus (%1 tirages)").arg(draws),
            size);
        return;
    }
    const std::size_t bets = report.Bets->size();
    const std::size_t panels = std::min(bets, MaxPanels);
    // The max avoids a division by zero for an empty list of bets. Pixels left over by the
    // division stay white at the bottom.
    const int height = size.height() / static_cast<int>(std::max<std::size_t>(1, panels));
    for (std::size_t b = 0; b < panels; ++b) {
        // DrawPanel draws from the origin, so the origin is moved for each panel and put back
        // after it; otherwise the offsets would add up.
        painter.save();
        painter.translate(0, height * static_cast<int>(b));
        // The bet's lines and the count are filled in by one call to arg, so a "%3" inside a line
        // is not taken for the place of the count.
        QString title = QStringLiteral("Pari n° %1 (%2) : tirages observés et attendus (%3 "
                                       "tirages)")
                            .arg(b + 1)
                            .arg((*report.Bets)[b].Lines.join(QStringLiteral(" | ")), draws);
        if (b == 0 && bets > panels)
            title += QStringLiteral(" ; les %1 premiers paris sur %2").arg(panels).arg(bets);
        DrawPanel(painter, summary.Bets[b].Hits, title, QSize(size.width(), height));
        painter.restore();
    }
}

// Qt's notes about its set-up (no XDG_RUNTIME_DIR for root, fonts it substitutes) are meant
// for developers: the user of a command-line program sees only its own messages.
void KeepQtsNotesQuiet(QtMsgType type, const QMessageLogContext&, const QString& message) {
    // Debug, information and warning messages are dropped. After a fatal one Qt still ends the
    // program when this handler returns.
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qUtf8Printable(message));
}

} // namespace

// Counts how many descriptors can still be opened, up to wanted, by duplicating standard error
// until that fails. They are held together and closed at the end: closed one by one, the same
// descriptor would be counted again. With standard error closed the answer is 0, and it holds only
// until something else opens a file.
int FreeDescriptors(int wanted) {
    std::vector<int> opened;
    for (int i = 0; i < wanted; ++i) {
        const int descriptor = ::dup(STDERR_FILENO);
        if (descriptor < 0)
            break;
        opened.push_back(descriptor);
    }
    for (const int descriptor : opened)
        ::close(descriptor);
    return static_cast<int>(opened.size());
}

// The handler and the platform must be set before the application is constructed, as it chooses
// its platform then; "offscreen" needs no display and replaces a value from the environment. Qt
// keeps using argc and argv, so both must outlive the application.
std::unique_ptr<QCoreApplication> MakePlotApplication(int& argc, char** argv) {
    qInstallMessageHandler(KeepQtsNotesQuiet);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QGuiApplication>(argc, argv);
}

// An SVG needs no pixel buffer and passes at once. For other names an image of the size and format
// WritePlot uses is allocated and released, a null one meaning that it could not be made.
bool PlotFitsInMemory(const QString& fileName, QSize size) {
    return QFileInfo(fileName).suffix().toLower() == u"svg" ||
           !QImage(size, QImage::Format_RGB32).isNull();
}

// The case of the suffix does not matter. WritePlot writes PNG for whatever is not "svg", so a
// name refused here would get PNG data under another suffix.
bool IsPlotFileName(const QString& fileName) {
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    return suffix == u"svg" || suffix == u"png";
}

// Returns an empty string on success, else a message in French for the user.
QString WritePlot(const SimRun& report, const Summary& summary, const QString& fileName,
                  QSize size) {
    // Drawn in memory, then written and checked: neither Qt SVG nor the image writer says
    // when the file lost what they wrote.
    QBuffer picture;
    picture.open(QIODevice::WriteOnly);
    if (QFileInfo(fileName).suffix().toLower() == u"svg") {
        QSvgGenerator svg;
        svg.setOutputDevice(&picture);
        svg.setSize(size);
        // With a view box equal to the size, one unit is one pixel, and DrawChart's coordinates
        // serve both formats.
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setTitle(QStringLiteral("loto-sim"));
        QPainter painter;
        if (!painter.begin(&svg))
            return QStringLiteral("impossible de dessiner le graphique « %1 »").arg(fileName);
        DrawChart(painter, report, summary, size);
        // The generator writes its document when painting ends, so this must come before the
        // buffer is read.
        painter.end();
    } else {
        QImage image(size, QImage::Format_RGB32);
        if (image.isNull())
            return QStringLiteral("mémoire insuffisante pour le graphique « %1 »").arg(fileName);
        {
            // The block ends the painter's life before the image is saved, so that painting on it
            // is over.
            QPainter painter(&image);
            DrawChart(painter, report, summary, size);
        }
        if (!image.save(&picture, "PNG"))
            return QStringLiteral("impossible de coder le graphique « %1 »").arg(fileName);
    }
    // Opened only now, so that a failure to draw or encode leaves an existing file as it was. From
    // here on it is truncated, and a failed write may leave it incomplete.
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(picture.data()) != picture.data().size() || !file.flush()) {
        return QStringLiteral("impossible d'écrire « %1 » : %2").arg(fileName, file.errorString());
    }
    file.close();
    // Closing can itself report an error, even after a successful flush.
    if (file.error() != QFileDevice::NoError)
        return QStringLiteral("impossible d'écrire « %1 » : %2").arg(fileName, file.errorString());
    return {};
}

// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include "count/SimRun.h"
#include "stats/Summary.h"

#include <QCoreApplication>
#include <QSize>
#include <QString>
#include <memory>

// The file descriptors a chart needs free: Qt's platform plugin, the chart's file, an input
// file and one to spare.
inline constexpr int PlotDescriptors = 4;

// How many file descriptors the process can still open, up to `wanted`.
int FreeDescriptors(int wanted);

// The application object loto-sim needs for a chart: a QGuiApplication on Qt's offscreen
// platform, so that text can be drawn without a display.
std::unique_ptr<QCoreApplication> MakePlotApplication(int& argc, char** argv);

// Writes the bar chart of observed against expected draws per count of hits, on a
// logarithmic scale, as SVG or PNG after the file's suffix. Returns an error text, empty on
// success. Needs the application object above.
QString WritePlot(const SimRun& report, const Summary& summary, const QString& fileName,
                  QSize size);

// The widest and highest chart: a PNG of 8192 × 8192 pixels takes 256 MiB while it is drawn.
inline constexpr int MaxPlotSide = 8192;

// Whether the picture of a chart of that size can be made (a PNG's pixels are allocated).
bool PlotFitsInMemory(const QString& fileName, QSize size);

// Whether the file name asks for a format WritePlot writes.
bool IsPlotFileName(const QString& fileName);

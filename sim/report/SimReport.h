// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include "count/SimRun.h"
#include "stats/Summary.h"

#include <QJsonObject>
#include <QString>

// The report as a table in French, as CSV (key,value rows) and as JSON; the keys of CSV and
// JSON are listed in the README. Each is given the run's summary, made once for every output.
QString TableReport(const SimRun& report, const Summary& summary);
QString CsvReport(const SimRun& report, const Summary& summary);
QString JsonReport(const SimRun& report, const Summary& summary);
// The JSON report's object, before it is written.
QJsonObject ReportObject(const SimRun& report, const Summary& summary);

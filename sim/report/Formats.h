// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#pragma once

#include "report/SimReport.h"

#include <QString>
#include <QStringView>
#include <cstddef>

enum class ReportFormat { Table, Csv, Json };

// A format of --format: its name and its writer.
struct FormatEntry {
    ReportFormat Format;
    const char16_t* Name;
    QString (*Write)(const SimRun& report, const Summary& summary);
};

// Every format, in the order the help names them; the options, the help and the run all read
// this table, so that a new format is one row here.
inline constexpr FormatEntry ReportFormats[] = {
    {ReportFormat::Table, u"table", TableReport},
    {ReportFormat::Csv, u"csv", CsvReport},
    {ReportFormat::Json, u"json", JsonReport},
};

// The row of the format of that name; null for none.
const FormatEntry* FindFormat(QStringView name);
// The row of the format: the rows are in the enumeration's order.
inline const FormatEntry& FormatOf(ReportFormat format) {
    return ReportFormats[static_cast<std::size_t>(format)];
}
static_assert(ReportFormats[0].Format == ReportFormat::Table &&
              ReportFormats[1].Format == ReportFormat::Csv &&
              ReportFormats[2].Format == ReportFormat::Json);
// The names as a French list: "table, csv ou json".
QString FormatNames();

// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
// Reads any text as --resume reads a saved report: it is either refused with a reason (the
// program's exit status 2) or resumed, and a report resumed, written and read again is the
// same report.
#include "report/ResumeReport.h"
#include "report/SimReport.h"

#include <Numtools/Exception.h>
#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray json(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    SimRun report;
    try {
        report = ReadResumeReport(json);
    } catch (const std::runtime_error&) {
        return 0;
    } catch (const Numtools::EConvertError&) {
        return 0;
    }
    // Any other exception escapes, and the fuzzer reports it.
    const QByteArray written = JsonReport(report, Summarize(report)).toUtf8();
    const SimRun again = ReadResumeReport(written);
    if (JsonReport(again, Summarize(again)).toUtf8() != written)
        std::abort();
    return 0;
}

// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include "LotoDraw.h"

#include "LottoDraw.h"

#include <Numtools/Exception.h>
#include <Numtools/MessageText.h>
#include <Numtools/Random.h>
#include <QJSEngine>
#include <algorithm>

// Carries draws and counts between QML and the C++ functions, converting lists to and from TDraw
// and turning Numtools exceptions into JavaScript errors.
QList<int> LotoDraw::draw() const {
    const TDraw drawn = Draw(Numtools::ProcessRandom());
    return QList<int>(drawn.cbegin(), drawn.cend());
}

int LotoDraw::countMatches(const QList<int>& draw, const QStringList& betLines) const {
    TDraw drawn{};
    // Checked before the copy, which would write past the six places of drawn for a longer list.
    if (draw.size() != qsizetype(drawn.size())) {
        if (QJSEngine* engine = qjsEngine(this))
            engine->throwError(QJSValue::RangeError, QStringLiteral("a draw has six numbers"));
        // throwError only records the error, so the method must still return.
        return 0;
    }
    std::transform(draw.cbegin(), draw.cend(), drawn.begin(),
                   [](int v) { return static_cast<std::uint8_t>(v); });
    try {
        // Past the end of a short list, value() gives an empty text.
        return CountMatches(drawn, [&](int line) { return betLines.value(line); });
    } catch (const Numtools::Exception& error) {
        if (QJSEngine* engine = qjsEngine(this))
            engine->throwError(Numtools::WithFullStop(error.Message()));
        return 0;
    }
}

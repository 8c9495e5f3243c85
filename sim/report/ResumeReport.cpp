// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
// SPDX-License-Identifier: MIT
#include "report/ResumeReport.h"

#include "engine/DrawRunner.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace {

[[noreturn]] void Fail(const QString& reason) {
    throw std::runtime_error(reason.toStdString());
}

QJsonValue Field(const QJsonObject& object, const QString& key, const QString& where) {
    if (!object.contains(key))
        Fail(QStringLiteral("il manque %1%2").arg(where, key));
    return object[key];
}

// A whole number from 0 to max, written as an integer (a double would have lost digits).
std::uint64_t Whole(const QJsonValue& value, const QString& name, std::uint64_t max) {
    const QVariant number = value.toVariant();
    if (number.typeId() != QMetaType::LongLong || number.toLongLong() < 0 ||
        static_cast<std::uint64_t>(number.toLongLong()) > max)
        Fail(QStringLiteral("%1 n'est pas un entier de 0 à %2").arg(name).arg(max));
    return static_cast<std::uint64_t>(number.toLongLong());
}

QJsonArray Array(const QJsonValue& value, const QString& name, qsizetype size) {
    if (!value.isArray() || value.toArray().size() != size)
        Fail(QStringLiteral("%1 n'est pas un tableau de %2 éléments").arg(name).arg(size));
    return value.toArray();
}

// The "observed" counts of an array of the object (named `at` + `array` in messages), each at
// most `draws`, checked to add up to `perDraw` times the draws, or to the draws less one for
// `perDraw` 0 (the pairs of successive draws). `name(i)` is the item's expected name in its
// `key`.
template <std::size_t Size, class Name>
std::array<std::uint64_t, Size>
Observed(const QJsonObject& object, const QString& at, const QString& array, const QString& key,
         Name name, std::size_t size, std::uint64_t draws, std::uint64_t perDraw) {
    const std::uint64_t total = perDraw != 0 ? perDraw * draws : draws - (draws != 0);
    std::array<std::uint64_t, Size> counts{};
    const QJsonArray items =
        Array(Field(object, array, at), at + array, static_cast<qsizetype>(size));
    // Each count at most draws <= 10^18, their sum checked as it grows: no overflow.
    std::uint64_t sum = 0;
    for (std::size_t i = 0; i < size; ++i) {
        const QString where = QStringLiteral("%1%2[%3].").arg(at, array).arg(i);
        const QJsonObject item = items[static_cast<qsizetype>(i)].toObject();
        // A string (the pairs' names) or a whole number (k, number), never a number's text
        // nor 1.0.
        const QVariant named = Field(item, key, where).toVariant();
        if (named.typeId() != (key == u"pair" ? QMetaType::QString : QMetaType::LongLong) ||
            named.toString() != name(i))
            Fail(QStringLiteral("%1%2 n'est pas %3").arg(where, key, name(i)));
        const std::uint64_t observed =
            Whole(Field(item, "observed", where), where + "observed", draws);
        sum += observed;
        if (sum > total)
            break;
        counts[i + (Size == 50 ? 1 : 0)] = observed;
    }
    if (sum != total && perDraw == 0)
        Fail(QStringLiteral("les comptes de %1%2 ne font pas les %3 paires de tirages successifs")
                 .arg(at, array)
                 .arg(total));
    if (sum != total)
        Fail(QStringLiteral("les comptes de %1%2 ne font pas %3 fois les %4 tirages")
                 .arg(at, array)
                 .arg(perDraw)
                 .arg(draws));
    return counts;
}

QString Index(std::size_t i) {
    return QString::number(i);
}

// A bet's keys (`at` names the object in messages): its lines as given, read as the window
// reads them, their values, and its hits, which add up to the draws.
BetCounts ReadBet(const QJsonObject& object, const QString& at, std::uint64_t draws) {
    BetCounts bet;
    const QJsonValue lines = Field(object, "bet", at);
    if (!lines.isArray() || lines.toArray().size() > MaxBetLines)
        Fail(QStringLiteral("%1bet n'est pas un tableau d'au plus %2 lignes")
                 .arg(at)
                 .arg(MaxBetLines));
    for (const QJsonValue& line : lines.toArray()) {
        if (!line.isString() || line.toString().size() > MaxBetLineLength)
            Fail(QStringLiteral("%1bet n'a pas que des lignes d'au plus %2 caractères")
                     .arg(at)
                     .arg(MaxBetLineLength));
        bet.Lines << line.toString();
    }
    bet.Bet = ReadBetLines(bet.Lines);
    QJsonArray values;
    for (const std::int32_t value : bet.Bet)
        values.append(value);
    if (Field(object, "bet_values", at) != values)
        Fail(QStringLiteral("%1bet_values ne sont pas les valeurs de %1bet").arg(at));
    bet.Hits = Observed<7>(object, at, "hits", "k", Index,
                           static_cast<std::size_t>(bet.Lines.size()) + 1, draws, 1);
    return bet;
}

// What the parser does not keep of a valid JSON text, found in one pass: the first key given
// twice in one object (the parser keeps the last, which would silently change what is read),
// and which numbers are written as whole numbers (it reads 1.0 as 1). Returns the text with
// every number written with a fraction or an exponent put in quotes.
QByteArray WrittenForms(QByteArrayView json, QString& repeatedKey) {
    struct Level {
        bool Object = false;
        bool KeyNext = false;
        QSet<QString> Keys;
    };
    std::vector<Level> levels;
    QByteArray forms;
    forms.reserve(json.size());
    for (qsizetype i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (c == '"') {
            qsizetype end = i + 1;
            bool escaped = false;
            for (; json[end] != '"'; ++end) {
                if (json[end] == '\\') {
                    escaped = true;
                    ++end;
                }
            }
            const QByteArrayView quoted = json.sliced(i, end + 1 - i);
            if (!levels.empty() && levels.back().KeyNext && repeatedKey.isEmpty()) {
                const QString key = escaped
                                        ? QJsonDocument::fromJson("[" + quoted.toByteArray() + "]")
                                              .array()[0]
                                              .toString()
                                        : QString::fromUtf8(quoted.sliced(1, quoted.size() - 2));
                if (levels.back().Keys.contains(key))
                    repeatedKey = key;
                levels.back().Keys.insert(key);
            }
            if (!levels.empty())
                levels.back().KeyNext = false;
            forms += quoted;
            i = end;
            continue;
        }
        if (c == '-' || (c >= '0' && c <= '9')) {
            qsizetype end = i;
            bool whole = true;
            for (; end < json.size() && std::strchr("+-.0123456789eE", json[end]) != nullptr; ++end)
                whole = whole && json[end] != '.' && json[end] != 'e' && json[end] != 'E';
            const QByteArrayView number = json.sliced(i, end - i);
            forms += whole ? number.toByteArray() : '"' + number.toByteArray() + '"';
            i = end - 1;
            continue;
        }
        if (c == '{' || c == '[')
            levels.push_back({c == '{', c == '{', {}});
        else if (c == '}' || c == ']')
            levels.pop_back();
        else if (c == ',' && levels.back().Object)
            levels.back().KeyNext = true;
        forms += c;
    }
    return forms;
}

// What a value written as `written` must be, in words.
QString Kind(const QJsonValue& written) {
    switch (written.type()) {
    case QJsonValue::Bool:
        return written.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double:
        return written.toVariant().typeId() == QMetaType::LongLong
                   ? QString::number(written.toInteger())
                   : QStringLiteral("un nombre");
    case QJsonValue::String:
        return QStringLiteral("« %1 »").arg(written.toString());
    case QJsonValue::Array:
        return QStringLiteral("un tableau de %1 éléments").arg(written.toArray().size());
    case QJsonValue::Object:
        return QStringLiteral("un objet");
    default:
        return QStringLiteral("null");
    }
}

// Whether the version is one whose reports this one reads: the same major version.
bool ReadableVersion(const QJsonValue& version) {
    static const QRegularExpression form(QStringLiteral("^(\\d+)\\.\\d+\\.\\d+$"));
    const auto match = form.match(version.toString());
    return version.isString() && match.hasMatch() &&
           match.captured(1) == QStringLiteral(LOTO_VERSION).section(u'.', 0, 0);
}

// The report read holds exactly the keys that the report of its counts holds, each value of
// the same kind: every whole number (written as one: `form`, from WrittenForms), text and flag
// the same, every other number a number, a value with nothing to show null. `at` names the
// value in messages.
void SameShape(const QJsonValue& written, const QJsonValue& read, const QJsonValue& form,
               const QString& at) {
    const auto fail = [&] {
        Fail(QStringLiteral("%1 n'est pas %2").arg(at, Kind(written)));
    };
    if (at == u"version") {
        if (!ReadableVersion(read))
            Fail(QStringLiteral("version n'est pas une version %1.x.y")
                     .arg(QStringLiteral(LOTO_VERSION).section(u'.', 0, 0)));
        return;
    }
    if (written.type() != read.type())
        fail();
    if (written.isObject()) {
        const QJsonObject want = written.toObject(), have = read.toObject();
        const QString prefix = at.isEmpty() ? at : at + u'.';
        for (auto item = want.begin(); item != want.end(); ++item) {
            if (!have.contains(item.key()))
                Fail(QStringLiteral("il manque %1%2").arg(prefix, item.key()));
            SameShape(item.value(), have[item.key()], form[item.key()], prefix + item.key());
        }
        for (auto item = have.begin(); item != have.end(); ++item) {
            if (!want.contains(item.key()))
                Fail(QStringLiteral("%1%2 n'est pas une clé d'un rapport de loto-sim")
                         .arg(prefix, item.key()));
        }
    } else if (written.isArray()) {
        const QJsonArray want = written.toArray(), have = read.toArray();
        if (want.size() != have.size())
            fail();
        for (qsizetype i = 0; i < want.size(); ++i)
            SameShape(want[i], have[i], form[i], QStringLiteral("%1[%2]").arg(at).arg(i));
    } else if (written.isDouble()) {
        if (written.toVariant().typeId() == QMetaType::LongLong &&
            (form.toVariant().typeId() != QMetaType::LongLong ||
             read.toInteger() != written.toInteger()))
            fail();
    } else if (written != read) {
        fail();
    }
}

} // namespace

SimRun ReadResumeReport(const QByteArray& json) {
    if (json.size() > MaxResumeBytes)
        Fail(QStringLiteral("plus de %1 octets").arg(MaxResumeBytes));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        Fail(QStringLiteral("JSON incorrect à l'octet %1 : %2")
                 .arg(error.offset)
                 .arg(error.errorString()));
    if (!document.isObject() || document.object()["program"].toString() != u"loto-sim")
        Fail(QStringLiteral("ce n'est pas un rapport de loto-sim"));
    const QJsonObject object = document.object();
    if (object.contains("full_cycle"))
        Fail(QStringLiteral("un rapport de --full-cycle ne se poursuit pas"));
    QString repeatedKey;
    const QJsonObject forms = QJsonDocument::fromJson(WrittenForms(json, repeatedKey)).object();
    if (!repeatedKey.isEmpty())
        Fail(QStringLiteral("la clé %1 est donnée deux fois").arg(repeatedKey));

    SimRun report;
    constexpr std::uint64_t MaxState = 0xFFFFFFFFu;
    report.StartState = static_cast<std::uint32_t>(
        Whole(Field(object, "start_state", {}), "start_state", MaxState));
    report.EndState =
        static_cast<std::uint32_t>(Whole(Field(object, "end_state", {}), "end_state", MaxState));
    report.Skip = Whole(Field(object, "skip", {}), "skip", MaxRunDraws);
    report.SkippedDraws = Whole(Field(object, "skipped_draws", {}), "skipped_draws", MaxRunDraws);
    if (report.SkippedDraws != report.Skip)
        Fail(QStringLiteral("interrompu pendant --skip, il n'a compté aucun tirage : relancez-le"));
    const std::uint64_t draws = Whole(Field(object, "draws", {}), "draws", MaxRunDraws);

    // One bet, or the bets of --bets, each with its hits; the other counts are the draws'.
    std::array<std::uint64_t, 7> hits{};
    if (object.contains("bets")) {
        const QJsonValue bets = object["bets"];
        if (!bets.isArray() || bets.toArray().isEmpty() || bets.toArray().size() > MaxBets)
            Fail(QStringLiteral("bets n'est pas un tableau de 1 à %1 paris").arg(MaxBets));
        report.Bets.emplace();
        hits[0] = draws; // the shared counts: no bet, so every draw 0 hits
        for (qsizetype b = 0; b < bets.toArray().size(); ++b)
            report.Bets->push_back(
                ReadBet(bets.toArray()[b].toObject(), QStringLiteral("bets[%1].").arg(b), draws));
    } else {
        BetCounts bet = ReadBet(object, {}, draws);
        report.BetLines = bet.Lines;
        report.Bet = bet.Bet;
        hits = bet.Hits;
    }

    const auto numbers = Observed<50>(
        object, {}, "numbers", "number", [](std::size_t i) { return QString::number(i + 1); }, 49,
        draws, 6);
    std::vector<QString> pairNames;
    for (int a = 1; a <= 49; ++a) {
        for (int b = a + 1; b <= 49; ++b)
            pairNames.push_back(QStringLiteral("%1-%2").arg(a).arg(b));
    }
    const auto pairs = Observed<PairCount>(
        object, {}, "pairs", "pair", [&](std::size_t i) { return pairNames[i]; }, PairCount, draws,
        15);
    // n draws make n - 1 pairs of successive draws; the last draw goes on with the next run.
    const auto successions = Observed<7>(object, {}, "successive", "k", Index, 7, draws, 0);
    report.Counts = DrawTally(HitTableOf(report.Bet), hits, numbers, pairs, successions);
    const QJsonValue last = Field(object, "last_draw", {});
    if (draws == 0 && !last.isNull())
        Fail(QStringLiteral("last_draw n'est pas null, sans tirage"));
    if (draws != 0) {
        const QJsonArray items = Array(last, "last_draw", 6);
        TDraw draw{};
        std::uint64_t seen = 0;
        for (std::size_t k = 0; k < draw.size(); ++k) {
            const auto value = Whole(items[static_cast<qsizetype>(k)], "last_draw", 49);
            if (value == 0 || (seen >> value & 1) != 0)
                Fail(QStringLiteral("last_draw n'est pas un tirage de six numéros de 1 à 49"));
            seen |= std::uint64_t{1} << value;
            draw[k] = static_cast<std::uint8_t>(value);
        }
        report.LastDraw = draw;
    }
    const QJsonValue partial = Field(object, "partial", {});
    if (!partial.isBool())
        Fail(QStringLiteral("partial n'est pas true ou false"));
    report.Partial = partial.toBool();
    report.RequestedDraws =
        Whole(Field(object, "requested_draws", {}), "requested_draws", MaxRunDraws);
    if (report.Partial && report.RequestedDraws < draws)
        Fail(QStringLiteral("requested_draws est moins que draws"));
    if (!report.Partial && report.RequestedDraws != draws)
        Fail(QStringLiteral("requested_draws n'est pas draws dans un rapport complet"));
    // Everything else the report holds follows from what was read.
    SameShape(ReportObject(report, Summarize(report)), object, forms, {});
    return report;
}

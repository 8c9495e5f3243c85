// SPDX-License-Identifier: MIT
#include <Numtools/ControlTypes.h>
#include <Numtools/ELayoutError.h>
#include <Numtools/TComponentClasses.h>
#include <Numtools/TComponentName.h>
#include <Numtools/TLayoutReader.h>
#include <Numtools/TNotifyEvent.h>
#include <QApplication>
#include <QFontMetrics>
#include <QMetaEnum>
#include <QMetaProperty>
#include <algorithm>
#include <optional>
#include <vector>

namespace Numtools {

namespace {

struct TValue {
    enum TKind { Integer, Decimal, String, Name, List };
    TKind Kind = Integer;
    QString Source; // as written, for messages
    qlonglong Whole = 0;
    double Number = 0;
    QString Text; // String and Name
    std::vector<TValue> Items;
};

// Reads one value; nullopt when the text is not exactly one value.
class TValueParser {
public:
    explicit TValueParser(QStringView Text)
        : FText(Text) {}

    std::optional<TValue> ParseAll() {
        std::optional<TValue> value = Parse();
        SkipSpaces();
        if (FPos != FText.size())
            return std::nullopt;
        return value;
    }

private:
    std::optional<TValue> Parse() {
        SkipSpaces();
        const qsizetype start = FPos;
        std::optional<TValue> value;
        if (FPos >= FText.size())
            return std::nullopt;
        const QChar c = FText[FPos];
        if (c == u'"')
            value = ParseString();
        else if (c == u'[')
            value = ParseList();
        else if (c == u'-' || c.isDigit())
            value = ParseNumber();
        else if (c.isLetter() || c == u'_')
            value = ParseName();
        if (value)
            value->Source = FText.sliced(start, FPos - start).toString();
        return value;
    }

    std::optional<TValue> ParseString() {
        TValue value;
        value.Kind = TValue::String;
        for (++FPos; FPos < FText.size(); ++FPos) {
            QChar c = FText[FPos];
            if (c == u'"') {
                ++FPos;
                return value;
            }
            if (c == u'\\') {
                if (++FPos >= FText.size())
                    return std::nullopt;
                c = FText[FPos];
                if (c != u'"' && c != u'\\')
                    return std::nullopt;
            }
            value.Text.append(c);
        }
        return std::nullopt;
    }

    std::optional<TValue> ParseList() {
        TValue value;
        value.Kind = TValue::List;
        ++FPos;
        SkipSpaces();
        if (Take(u']'))
            return value;
        do {
            std::optional<TValue> item = Parse();
            if (!item || item->Kind == TValue::List)
                return std::nullopt;
            value.Items.push_back(std::move(*item));
            SkipSpaces();
        } while (Take(u','));
        return Take(u']') ? std::optional(std::move(value)) : std::nullopt;
    }

    std::optional<TValue> ParseNumber() {
        const qsizetype start = FPos;
        Take(u'-');
        const bool whole = SkipDigits();
        const bool decimal = Take(u'.');
        if (!whole || (decimal && !SkipDigits()))
            return std::nullopt;
        const QStringView digits = FText.sliced(start, FPos - start);
        TValue value;
        bool ok = false;
        if (decimal) {
            value.Kind = TValue::Decimal;
            value.Number = digits.toDouble(&ok);
        } else {
            value.Whole = digits.toLongLong(&ok);
        }
        return ok ? std::optional(std::move(value)) : std::nullopt;
    }

    // Whether at least one digit was skipped.
    bool SkipDigits() {
        const qsizetype start = FPos;
        while (FPos < FText.size() && FText[FPos] >= u'0' && FText[FPos] <= u'9')
            ++FPos;
        return FPos > start;
    }

    std::optional<TValue> ParseName() {
        TValue value;
        value.Kind = TValue::Name;
        while (FPos < FText.size() && (FText[FPos].isLetterOrNumber() || FText[FPos] == u'_'))
            value.Text.append(FText[FPos++]);
        return value;
    }

    void SkipSpaces() {
        while (FPos < FText.size() && FText[FPos].isSpace())
            ++FPos;
    }

    bool Take(QChar c) {
        if (FPos < FText.size() && FText[FPos] == c) {
            ++FPos;
            return true;
        }
        return false;
    }

    QStringView FText;
    qsizetype FPos = 0;
};

// A fault of the line being read; the reader adds the layout and the line.
struct TFault {
    QString Text;
};

QString ClassOf(const QObject& Object) {
    return TComponentClasses::ClassName(*Object.metaObject());
}

TFault WrongValue(const QObject& Object, const QString& Property, const TValue& Value) {
    return {QStringLiteral("valeur incorrecte pour %1.%2 : %3")
                .arg(ClassOf(Object), Property, Value.Source)};
}

std::optional<bool> BooleanOf(const TValue& Value) {
    if (Value.Kind == TValue::Name && Value.Text == u"true")
        return true;
    if (Value.Kind == TValue::Name && Value.Text == u"false")
        return false;
    return std::nullopt;
}

// A negative height is the character height in pixels; a positive one the full cell
// height, leading included, which the pixel size is fitted into.
void SetFontHeight(QFont& Font, qlonglong Height) {
    if (Height < 0) {
        Font.setPixelSize(static_cast<int>(-Height));
        return;
    }
    int size = static_cast<int>(Height);
    Font.setPixelSize(size);
    while (size > 1 && QFontMetrics(Font).height() > Height)
        Font.setPixelSize(--size);
}

class TPropertyWriter {
public:
    TPropertyWriter(QWidget& Root, std::vector<std::pair<qlonglong, QWidget*>>& TabOrders)
        : FRoot(Root)
        , FTabOrders(TabOrders) {}

    void Write(QWidget& Target, const QString& Property, const TValue& Value) {
        if (Property.startsWith(u"Font."))
            return WriteFont(Target, Property, Value);
        if (Property == u"Left" || Property == u"Top" || Property == u"Width" ||
            Property == u"Height")
            return WriteGeometry(Target, Property, WholeOf(Target, Property, Value, 0, 32767));
        if (Property == u"Name") {
            if (Value.Kind != TValue::String)
                throw WrongValue(Target, Property, Value);
            return Target.setObjectName(Value.Text);
        }
        // What a screen reader says of the control, for any component.
        if (Property == u"AccessibleName" || Property == u"AccessibleDescription") {
            if (Value.Kind != TValue::String)
                throw WrongValue(Target, Property, Value);
            if (Property == u"AccessibleName")
                return Target.setAccessibleName(Value.Text);
            return Target.setAccessibleDescription(Value.Text);
        }
        if (Property == u"Enabled")
            return Target.setEnabled(BoolOf(Target, Property, Value));
        if (Property == u"TabStop")
            return Target.setFocusPolicy(BoolOf(Target, Property, Value) ? Qt::StrongFocus
                                                                         : Qt::ClickFocus);
        if (Property == u"TabOrder") {
            const qlonglong order = WholeOf(Target, Property, Value, -1, 32767);
            std::erase_if(FTabOrders, [&](const auto& entry) { return entry.second == &Target; });
            if (order >= 0)
                FTabOrders.emplace_back(order, &Target);
            return;
        }
        WritePublished(Target, Property, Value);
    }

private:
    static qlonglong WholeOf(const QObject& Target, const QString& Property, const TValue& Value,
                             qlonglong Low, qlonglong High) {
        if (Value.Kind != TValue::Integer || Value.Whole < Low || Value.Whole > High)
            throw WrongValue(Target, Property, Value);
        return Value.Whole;
    }

    static bool BoolOf(const QObject& Target, const QString& Property, const TValue& Value) {
        const std::optional<bool> flag = BooleanOf(Value);
        if (!flag)
            throw WrongValue(Target, Property, Value);
        return *flag;
    }

    static void WriteGeometry(QWidget& Target, const QString& Property, qlonglong V) {
        const int v = static_cast<int>(V);
        if (Property == u"Left")
            Target.move(v, Target.y());
        else if (Property == u"Top")
            Target.move(Target.x(), v);
        else if (Property == u"Width")
            Target.resize(v, Target.height());
        else
            Target.resize(Target.width(), v);
    }

    static void WriteFont(QWidget& Target, const QString& Property, const TValue& Value) {
        QFont font = Target.font();
        if (Property == u"Font.Name") {
            if (Value.Kind != TValue::String || Value.Text.isEmpty())
                throw WrongValue(Target, Property, Value);
            font.setFamily(Value.Text);
        } else if (Property == u"Font.Height") {
            if (Value.Kind != TValue::Integer || Value.Whole == 0 || Value.Whole < -32767 ||
                Value.Whole > 32767)
                throw WrongValue(Target, Property, Value);
            SetFontHeight(font, Value.Whole);
        } else if (Property == u"Font.Style") {
            WriteFontStyle(Target, font, Value);
        } else if (Property == u"Font.Color") {
            return WriteFontColor(Target, Value);
        } else if (Property == u"Font.Charset") {
            // Text is Unicode here: the font's own coverage serves every character set.
            const bool named = Value.Kind == TValue::Name && Value.Text.endsWith(u"_CHARSET");
            if (!named)
                WholeOf(Target, Property, Value, 0, 255);
            return;
        } else {
            throw TFault{QStringLiteral("propriété inconnue %1.%2").arg(ClassOf(Target), Property)};
        }
        Target.setFont(font);
    }

    static void WriteFontStyle(const QWidget& Target, QFont& Font, const TValue& Value) {
        if (Value.Kind != TValue::List)
            throw WrongValue(Target, QStringLiteral("Font.Style"), Value);
        bool bold = false, italic = false, underline = false, strikeOut = false;
        for (const TValue& item : Value.Items) {
            bool* style = nullptr;
            if (item.Kind == TValue::Name) {
                if (item.Text == u"fsBold")
                    style = &bold;
                else if (item.Text == u"fsItalic")
                    style = &italic;
                else if (item.Text == u"fsUnderline")
                    style = &underline;
                else if (item.Text == u"fsStrikeOut")
                    style = &strikeOut;
            }
            if (!style)
                throw WrongValue(Target, QStringLiteral("Font.Style"), Value);
            *style = true;
        }
        Font.setBold(bold);
        Font.setItalic(italic);
        Font.setUnderline(underline);
        Font.setStrikeOut(strikeOut);
    }

    static void WriteFontColor(QWidget& Target, const TValue& Value) {
        const QMetaEnum colors = QMetaEnum::fromType<ControlTypes::TColor>();
        bool ok = false;
        const int key =
            Value.Kind == TValue::Name ? colors.keyToValue(Value.Text.toLatin1(), &ok) : -1;
        if (!ok)
            throw WrongValue(Target, QStringLiteral("Font.Color"), Value);
        QPalette palette = Target.palette();
        const QColor color =
            ControlTypes::ColorOf(static_cast<TColor>(key), QApplication::palette(&Target));
        for (const QPalette::ColorRole role :
             {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(role, color);
        Target.setPalette(palette);
    }

    void WritePublished(QWidget& Target, const QString& Property, const TValue& Value) {
        const QMetaObject& meta = *Target.metaObject();
        const int index = meta.indexOfProperty(Property.toLatin1().constData());
        const QMetaProperty property = index < 0 ? QMetaProperty() : meta.property(index);
        if (!property.isValid() || !property.isWritable())
            throw TFault{QStringLiteral("propriété inconnue %1.%2").arg(ClassOf(Target), Property)};
        const std::optional<QVariant> converted = Convert(property, Value);
        if (!converted || !property.write(&Target, *converted))
            throw WrongValue(Target, Property, Value);
    }

    std::optional<QVariant> Convert(const QMetaProperty& Property, const TValue& Value) {
        const QMetaType type = Property.metaType();
        if (type == QMetaType::fromType<TNotifyEvent>()) {
            if (Value.Kind != TValue::Name)
                return std::nullopt;
            const TNotifyEvent handler = TNotifyEvent::Find(FRoot, Value.Text);
            if (!handler)
                throw TFault{
                    QStringLiteral("gestionnaire inconnu %1.%2").arg(ClassOf(FRoot), Value.Text)};
            return QVariant::fromValue(handler);
        }
        if (type == QMetaType::fromType<TComponentName>()) {
            if (Value.Kind != TValue::Name)
                return std::nullopt;
            return QVariant::fromValue(TComponentName{Value.Text});
        }
        if (Property.isEnumType()) {
            bool ok = false;
            const int key = Value.Kind == TValue::Name
                                ? Property.enumerator().keyToValue(Value.Text.toLatin1(), &ok)
                                : -1;
            return ok ? ConvertedTo(type, QVariant(key)) : std::nullopt;
        }
        switch (type.id()) {
        case QMetaType::Bool: {
            const std::optional<bool> flag = BooleanOf(Value);
            return flag ? std::optional(QVariant(*flag)) : std::nullopt;
        }
        case QMetaType::QString:
            return Value.Kind == TValue::String ? std::optional(QVariant(Value.Text))
                                                : std::nullopt;
        case QMetaType::QStringList: {
            if (Value.Kind != TValue::List)
                return std::nullopt;
            QStringList texts;
            for (const TValue& item : Value.Items) {
                if (item.Kind != TValue::String)
                    return std::nullopt;
                texts.append(item.Text);
            }
            return QVariant(texts);
        }
        case QMetaType::Double:
        case QMetaType::Float:
            if (Value.Kind == TValue::Decimal)
                return ConvertedTo(type, QVariant(Value.Number));
            if (Value.Kind == TValue::Integer)
                return ConvertedTo(type, QVariant(static_cast<double>(Value.Whole)));
            return std::nullopt;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::UChar:
        case QMetaType::LongLong:
        case QMetaType::ULongLong: {
            if (Value.Kind != TValue::Integer)
                return std::nullopt;
            std::optional<QVariant> whole = ConvertedTo(type, QVariant(Value.Whole));
            // A value outside the type's range would arrive cut: refuse it.
            if (!whole || whole->toLongLong() != Value.Whole)
                return std::nullopt;
            return whole;
        }
        default:
            return std::nullopt;
        }
    }

    static std::optional<QVariant> ConvertedTo(QMetaType Type, QVariant Value) {
        if (!Value.convert(Type))
            return std::nullopt;
        return Value;
    }

    QWidget& FRoot;
    std::vector<std::pair<qlonglong, QWidget*>>& FTabOrders;
};

// A name: a letter or "_", then letters, digits and "_"; empty when there is none at Pos.
QStringView NameAt(QStringView Text, qsizetype& Pos) {
    const qsizetype start = Pos;
    const auto isNameChar = [](QChar c, bool first) {
        return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_' ||
               (!first && c >= u'0' && c <= u'9');
    };
    while (Pos < Text.size() && isNameChar(Text[Pos], Pos == start))
        ++Pos;
    return Text.sliced(start, Pos - start);
}

void SkipBlanks(QStringView Text, qsizetype& Pos) {
    while (Pos < Text.size() && (Text[Pos] == u' ' || Text[Pos] == u'\t'))
        ++Pos;
}

struct TComponentLine {
    QString Name;
    QString ClassName;
};

// "Name: Class", starting in the first column.
std::optional<TComponentLine> ComponentLine(QStringView Line) {
    qsizetype pos = 0;
    const QStringView name = NameAt(Line, pos);
    SkipBlanks(Line, pos);
    if (name.isEmpty() || pos >= Line.size() || Line[pos] != u':')
        return std::nullopt;
    ++pos;
    SkipBlanks(Line, pos);
    const QStringView className = NameAt(Line, pos);
    SkipBlanks(Line, pos);
    if (className.isEmpty() || pos != Line.size())
        return std::nullopt;
    return TComponentLine{name.toString(), className.toString()};
}

struct TPropertyLine {
    QString Name;
    QString Value;
};

// "    Name = value" or "    Font.Name = value", indented.
std::optional<TPropertyLine> PropertyLine(QStringView Line) {
    qsizetype pos = 0;
    SkipBlanks(Line, pos);
    if (pos == 0)
        return std::nullopt;
    const qsizetype start = pos;
    if (NameAt(Line, pos).isEmpty())
        return std::nullopt;
    if (pos < Line.size() && Line[pos] == u'.') {
        ++pos;
        if (NameAt(Line, pos).isEmpty())
            return std::nullopt;
    }
    const QStringView name = Line.sliced(start, pos - start);
    SkipBlanks(Line, pos);
    if (pos >= Line.size() || Line[pos] != u'=')
        return std::nullopt;
    return TPropertyLine{name.toString(), Line.sliced(pos + 1).toString()};
}

} // namespace

TLayoutReader::TLayoutReader(QString LayoutName, QString Text)
    : FLayoutName(std::move(LayoutName))
    , FText(std::move(Text)) {}

QList<QWidget*> TLayoutReader::Read(QWidget& Root) const {
    std::vector<std::pair<qlonglong, QWidget*>> tabOrders;
    TPropertyWriter writer(Root, tabOrders);
    QWidget* current = nullptr;
    const QStringList lines = FText.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int lineNumber = static_cast<int>(i + 1);
        QString line = lines[i];
        if (line.endsWith(u'\r'))
            line.chop(1);
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(u'#'))
            continue;
        try {
            if (const std::optional<TComponentLine> component = ComponentLine(line)) {
                const QString& name = component->Name;
                const QString& className = component->ClassName;
                if (!current) {
                    if (className != ClassOf(Root))
                        throw TFault{QStringLiteral("fiche de classe %1 attendue, %2 trouvée")
                                         .arg(ClassOf(Root), className)};
                    Root.setObjectName(name);
                    current = &Root;
                    continue;
                }
                if (name == Root.objectName() ||
                    Root.findChild<QObject*>(name, Qt::FindDirectChildrenOnly))
                    throw TFault{QStringLiteral("nom de composant déjà pris %1").arg(name)};
                current = TComponentClasses::Create(className, Root);
                if (!current)
                    throw TFault{QStringLiteral("classe inconnue %1").arg(className)};
                current->setObjectName(name);
            } else if (const std::optional<TPropertyLine> property = PropertyLine(line)) {
                if (!current)
                    throw TFault{QStringLiteral("propriété hors de tout composant")};
                const std::optional<TValue> value = TValueParser(property->Value).ParseAll();
                if (!value)
                    throw TFault{QStringLiteral("valeur illisible pour %1 : %2")
                                     .arg(property->Name, property->Value.trimmed())};
                writer.Write(*current, property->Name, *value);
            } else {
                throw TFault{QStringLiteral("ligne illisible")};
            }
        } catch (const TFault& fault) {
            throw ELayoutError(FLayoutName, lineNumber, fault.Text);
        }
    }
    if (!current)
        throw ELayoutError(FLayoutName, 0, QStringLiteral("disposition vide"));

    std::stable_sort(tabOrders.begin(), tabOrders.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<QWidget*> tabOrder;
    for (const auto& entry : tabOrders) {
        if (!tabOrder.isEmpty())
            QWidget::setTabOrder(tabOrder.back(), entry.second);
        tabOrder.append(entry.second);
    }
    return tabOrder;
}

} // namespace Numtools

// SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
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
#include <QSet>
#include <algorithm>
#include <optional>
#include <vector>

namespace Numtools {

namespace {

// A fault of the line being read; the reader adds the layout and the line.
struct TFault {
    QString Text;
};

// One parsed value. Kind tells which field carries it: Whole for Integer, Number for Decimal, Text
// for String and Name, Items for List; the others keep their defaults. An Integer 12 leaves Number
// at 0, so code that takes both kinds of number must look at Kind first.
struct TValue {
    enum TKind { Integer, Decimal, String, Name, List };
    TKind Kind = Integer;
    QString Source; // as written, for messages
    qlonglong Whole = 0;
    double Number = 0;
    QString Text; // String and Name
    std::vector<TValue> Items;
};

// The one lexer of every line: a name is an ASCII letter or "_", then ASCII letters, digits
// and "_" (the names of classes, handlers and enumeration values in code); a blank is a space
// or a tab. Nothing else counts as either, wherever it stands.
class TLexer {
public:
    // The lexer keeps a view, not a copy: the text must outlive the lexer and the views it hands
    // out.
    explicit TLexer(QStringView Text)
        : FText(Text) {}

    bool AtEnd() const { return FPos >= FText.size(); }
    // False at the end of the text, so callers may test for a character without checking AtEnd
    // first.
    bool At(QChar C) const { return !AtEnd() && FText[FPos] == C; }
    qsizetype Pos() const { return FPos; }
    QStringView Since(qsizetype Start) const { return FText.sliced(Start, FPos - Start); }
    QStringView Rest() const { return FText.sliced(FPos); }

    bool Take(QChar C) {
        if (!At(C))
            return false;
        ++FPos;
        return true;
    }

    // Any one character; at the end, nothing.
    std::optional<QChar> Next() {
        if (AtEnd())
            return std::nullopt;
        return FText[FPos++];
    }

    void SkipBlanks() {
        while (At(u' ') || At(u'\t'))
            ++FPos;
    }

    static bool IsNameStart(QChar C) {
        return (C >= u'A' && C <= u'Z') || (C >= u'a' && C <= u'z') || C == u'_';
    }
    static bool IsDigit(QChar C) { return C >= u'0' && C <= u'9'; }
    bool AtNameStart() const { return !AtEnd() && IsNameStart(FText[FPos]); }
    bool AtDigit() const { return !AtEnd() && IsDigit(FText[FPos]); }

    // The name at the position; empty when there is none.
    QStringView Name() {
        const qsizetype start = FPos;
        // A digit may continue a name but not start one: "a1" is read whole, while "1a" gives an
        // empty name and leaves the position where it was.
        if (AtNameStart())
            while (!AtEnd() && (IsNameStart(FText[FPos]) || IsDigit(FText[FPos])))
                ++FPos;
        return Since(start);
    }

    // Whether at least one digit was skipped.
    bool SkipDigits() {
        const qsizetype start = FPos;
        while (AtDigit())
            ++FPos;
        return FPos > start;
    }

private:
    QStringView FText;
    qsizetype FPos = 0;
};

// Reads one value; nullopt when the text is not exactly one value. A list holds strings,
// numbers and names, never a list: no value nests deeper than one list.
class TValueParser {
public:
    // Property names the value in messages.
    TValueParser(QStringView Text, QStringView Property)
        : FLexer(Text)
        , FProperty(Property) {}

    // Blanks around the value are skipped; anything else left after it makes the whole text
    // unreadable, as the x in "12 x". Text that is no value gives nullopt, for which the caller
    // words the message, while a list inside a list throws its own TFault.
    std::optional<TValue> ParseAll() {
        FLexer.SkipBlanks();
        std::optional<TValue> value = FLexer.At(u'[') ? ParseList() : ParseItem();
        FLexer.SkipBlanks();
        if (!FLexer.AtEnd())
            return std::nullopt;
        return value;
    }

private:
    // A value other than a list, at the position.
    std::optional<TValue> ParseItem() {
        const qsizetype start = FLexer.Pos();
        std::optional<TValue> value;
        // The first character alone decides the kind. One that starts no value, such as "+" or
        // "]", and the end of the text leave the value empty.
        if (FLexer.At(u'"'))
            value = ParseString();
        else if (FLexer.At(u'-') || FLexer.AtDigit())
            value = ParseNumber();
        else if (FLexer.AtNameStart())
            value = ParseName();
        else if (FLexer.At(u'['))
            throw TFault{QStringLiteral("liste dans une liste pour %1").arg(FProperty)};
        // The source keeps the quotes and escapes of a string, so that a message shows the value
        // as the layout has it.
        if (value)
            value->Source = FLexer.Since(start).toString();
        return value;
    }

    // Two escapes exist, a backslash before a quote and before another backslash; a backslash
    // before anything else makes the string unreadable. The closing quote is the one way to
    // succeed: when the text ends first, the loop runs out and the result is nullopt.
    std::optional<TValue> ParseString() {
        TValue value;
        value.Kind = TValue::String;
        FLexer.Take(u'"');
        while (std::optional<QChar> c = FLexer.Next()) {
            if (*c == u'"')
                return value;
            if (*c == u'\\') {
                c = FLexer.Next();
                if (!c || (*c != u'"' && *c != u'\\'))
                    return std::nullopt;
            }
            value.Text.append(*c);
        }
        return std::nullopt;
    }

    // "[]" is an empty list. After a comma an item must follow, so "[a,]" is refused: ParseItem
    // finds "]" there and gives nothing. Blanks may stand around the items and the commas.
    std::optional<TValue> ParseList() {
        const qsizetype start = FLexer.Pos();
        TValue value;
        value.Kind = TValue::List;
        FLexer.Take(u'[');
        FLexer.SkipBlanks();
        if (!FLexer.Take(u']')) {
            do {
                FLexer.SkipBlanks();
                std::optional<TValue> item = ParseItem();
                if (!item)
                    return std::nullopt;
                value.Items.push_back(std::move(*item));
                FLexer.SkipBlanks();
            } while (FLexer.Take(u','));
            if (!FLexer.Take(u']'))
                return std::nullopt;
        }
        value.Source = FLexer.Since(start).toString();
        return value;
    }

    // Called where a name start has been seen, so the text is not empty.
    TValue ParseName() {
        TValue value;
        value.Kind = TValue::Name;
        value.Text = FLexer.Name().toString();
        return value;
    }

    // Digits must stand on both sides of a point: "-3" and "0.5" are numbers, "-" and "5." are
    // not. The point decides the kind, so "3.0" is a Decimal and is refused where a whole number
    // is asked for.
    std::optional<TValue> ParseNumber() {
        const qsizetype start = FLexer.Pos();
        FLexer.Take(u'-');
        const bool whole = FLexer.SkipDigits();
        const bool decimal = FLexer.Take(u'.');
        // This test also moves the lexer past the digits after the point, so it must come before
        // the number's text is taken below.
        if (!whole || (decimal && !FLexer.SkipDigits()))
            return std::nullopt;
        const QStringView digits = FLexer.Since(start);
        TValue value;
        bool ok = false;
        if (decimal) {
            value.Kind = TValue::Decimal;
            value.Number = digits.toDouble(&ok);
        } else {
            // A whole number too large for 64 bits clears ok and is refused, not wrapped.
            value.Whole = digits.toLongLong(&ok);
        }
        return ok ? std::optional(std::move(value)) : std::nullopt;
    }

    TLexer FLexer;
    QStringView FProperty;
};

QString ClassOf(const QObject& Object) {
    return TComponentClasses::ClassName(*Object.metaObject());
}

// Builds the fault for the caller to throw. The three texts go into one arg call, which fills the
// places in a single pass: a "%1" inside the value is shown as it is and not taken for a place to
// fill.
TFault WrongValue(const QObject& Object, const QString& Property, const TValue& Value) {
    return {QStringLiteral("valeur incorrecte pour %1.%2 : %3")
                .arg(ClassOf(Object), Property, Value.Source)};
}

TFault TakenName(const QString& Name) {
    return {QStringLiteral("nom de composant déjà pris %1").arg(Name)};
}

// The bare words true and false, in lower case. A quoted "true" is a String and 1 an Integer, so
// both give nullopt, and the caller decides what fault that is.
std::optional<bool> BooleanOf(const TValue& Value) {
    if (Value.Kind == TValue::Name && Value.Text == u"true")
        return true;
    if (Value.Kind == TValue::Name && Value.Text == u"false")
        return false;
    return std::nullopt;
}

// A negative height is the character height in pixels; a positive one the full cell
// height, leading included, which the largest pixel size that fits is found for. The cell
// grows with the pixel size, nearly in proportion: the search starts from the size that
// proportion gives and steps from there, a font lookup a step.
int PixelSizeForCell(QFont Font, int Height) {
    // Sets the size on the function's own copy of the font, so the caller's font keeps its size.
    auto cellAt = [&Font](int size) {
        Font.setPixelSize(size);
        return QFontMetrics(Font).height();
    };
    // With Height 20 and a cell of 24 at pixel size 20, the search starts at 20 * 20 / 24 = 16.
    // The product is taken in 64 bits so that it can't overflow, and the cell is held to at least
    // 1 against a division by zero. Height must be at least 1, or the clamp has no valid range.
    int size = std::clamp(static_cast<int>(qint64{Height} * Height / std::max(cellAt(Height), 1)),
                          1, Height);
    // If the start was too small, go up while the next size still fits; if it was too large, the
    // loop below comes down. The result stays from 1 to Height, and is 1 even when the cell at
    // size 1 is still too high.
    while (size < Height && cellAt(size + 1) <= Height)
        ++size;
    while (size > 1 && cellAt(size) > Height)
        --size;
    return size;
}

// Puts parsed values into controls. One writer serves a whole Read, because its tables of tab
// orders and font sizes run across components. The root, the tab orders and the names belong to
// Read and must outlive it.
class TPropertyWriter {
public:
    TPropertyWriter(QWidget& Root, std::vector<std::pair<qlonglong, QWidget*>>& TabOrders,
                    QSet<QString>& Names)
        : FRoot(Root)
        , FTabOrders(TabOrders)
        , FNames(Names) {}

    // Properties with a meaning of their own in layouts are handled first; a name not caught here
    // is looked up among those the class publishes. Each write takes effect at once, so a later
    // line for the same property has the last word. A value or name that is refused leaves as a
    // TFault, to which Read adds the line number.
    void Write(QWidget& Target, const QString& Property, const TValue& Value) {
        if (Property.startsWith(u"Font."))
            return WriteFont(Target, Property, Value);
        if (Property == u"Left" || Property == u"Top")
            return WriteGeometry(Target, Property,
                                 WholeOf(Target, Property, Value, 0, TLayoutReader::MaxPosition));
        if (Property == u"Width" || Property == u"Height")
            return WriteGeometry(Target, Property,
                                 WholeOf(Target, Property, Value, 0, ControlTypes::MaxExtent));
        if (Property == u"Name")
            return WriteName(Target, Value);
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
        // StrongFocus takes the focus by Tab and by click; ClickFocus leaves the click, so a
        // control without a tab stop can still be clicked into.
        if (Property == u"TabStop")
            return Target.setFocusPolicy(BoolOf(Target, Property, Value) ? Qt::StrongFocus
                                                                         : Qt::ClickFocus);
        if (Property == u"TabOrder") {
            // -1 means no place in the order. After "TabOrder = 3" a line "TabOrder = -1" empties
            // the earlier entry and adds none, so the control is absent from the list Read
            // returns.
            const qlonglong order = WholeOf(Target, Property, Value, -1, 32767);
            // A later TabOrder of the same control replaces the earlier one.
            if (const auto earlier = FTabOrderAt.constFind(&Target); earlier != FTabOrderAt.cend())
                FTabOrders[*earlier].second = nullptr;
            FTabOrderAt.remove(&Target);
            if (order >= 0) {
                // The size before the entry is added is the index the entry gets, so this line
                // must stay ahead of the emplace_back.
                FTabOrderAt.insert(&Target, FTabOrders.size());
                FTabOrders.emplace_back(order, &Target);
            }
            return;
        }
        WritePublished(Target, Property, Value);
    }

private:
    // A name as a component line gives it: the same characters, and not taken by another.
    void WriteName(QWidget& Target, const TValue& Value) {
        if (Value.Kind != TValue::String || !IsName(Value.Text))
            throw WrongValue(Target, QStringLiteral("Name"), Value);
        // The control's own name is in FNames too: without this return, giving a control the name
        // it already has would be refused as taken.
        if (Value.Text == Target.objectName())
            return;
        if (FNames.contains(Value.Text))
            throw TakenName(Value.Text);
        // The old name is free again for a later component.
        FNames.remove(Target.objectName());
        FNames.insert(Value.Text);
        Target.setObjectName(Value.Text);
    }

    // The name must be the whole text: "Edit1" passes, "Edit 1", "1Edit" and an empty text do not.
    static bool IsName(QStringView Text) {
        TLexer lexer(Text);
        return !lexer.Name().isEmpty() && lexer.AtEnd();
    }

    // Both bounds are allowed values. A value of another kind and a number outside the bounds give
    // different messages, the second one showing the range.
    static qlonglong WholeOf(const QObject& Target, const QString& Property, const TValue& Value,
                             qlonglong Low, qlonglong High) {
        if (Value.Kind != TValue::Integer)
            throw WrongValue(Target, Property, Value);
        if (Value.Whole < Low || Value.Whole > High)
            throw OutOfRange(Target, Property, Value,
                             QStringLiteral("de %1 à %2").arg(Low).arg(High));
        return Value.Whole;
    }

    static TFault OutOfRange(const QObject& Target, const QString& Property, const TValue& Value,
                             const QString& Range) {
        return {QStringLiteral("valeur hors limites pour %1.%2 : %3 (%4)")
                    .arg(ClassOf(Target), Property, Value.Source, Range)};
    }

    static bool BoolOf(const QObject& Target, const QString& Property, const TValue& Value) {
        const std::optional<bool> flag = BooleanOf(Value);
        if (!flag)
            throw WrongValue(Target, Property, Value);
        return *flag;
    }

    // V has passed WholeOf's range check before it is narrowed to int. Each property changes one
    // coordinate or one side and hands back the present value of the other, so Left and Top, or
    // Width and Height, may come in either order.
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

    // Layouts give the same font and height to many components: each pair is searched once.
    int CellPixelSize(const QFont& Font, int Height) {
        // The key is taken with Height as the pixel size, so the font's present size plays no part
        // in it. The search ignores that size as well, and fonts that differ in nothing else share
        // one entry.
        QFont probe = Font;
        probe.setPixelSize(Height);
        const QString key = probe.key();
        if (const auto known = FCellSizes.constFind(key); known != FCellSizes.cend())
            return *known;
        const int size = PixelSizeForCell(Font, Height);
        FCellSizes.insert(key, size);
        return size;
    }

    // Starts from the control's present font and changes one aspect of it, so that successive Font
    // lines add up. A positive Font.Height is therefore measured with the family and style the
    // font has at that line.
    void WriteFont(QWidget& Target, const QString& Property, const TValue& Value) {
        QFont font = Target.font();
        if (Property == u"Font.Name") {
            if (Value.Kind != TValue::String || Value.Text.isEmpty())
                throw WrongValue(Target, Property, Value);
            font.setFamily(Value.Text);
        } else if (Property == u"Font.Height") {
            constexpr int highest = TLayoutReader::MaxFontHeight;
            if (Value.Kind != TValue::Integer)
                throw WrongValue(Target, Property, Value);
            if (Value.Whole == 0 || Value.Whole < -highest || Value.Whole > highest)
                throw OutOfRange(Target, Property, Value,
                                 QStringLiteral("de %1 à %2, sauf 0").arg(-highest).arg(highest));
            const int height = static_cast<int>(Value.Whole);
            // -13 gives 13 pixels directly; 16 gives the largest pixel size found whose cell is at
            // most 16 high.
            font.setPixelSize(height < 0 ? -height : CellPixelSize(font, height));
        } else if (Property == u"Font.Style") {
            WriteFontStyle(Target, font, Value);
        } else if (Property == u"Font.Color") {
            // The colour lives in the palette, not in the font, so the setFont at the end is
            // skipped.
            return WriteFontColor(Target, Value);
        } else if (Property == u"Font.Charset") {
            // Text is Unicode here: the font's own coverage serves every character set.
            const bool named = Value.Kind == TValue::Name && Value.Text.endsWith(u"_CHARSET");
            // Called for its check alone: a number must be from 0 to 255, and the result is
            // dropped.
            if (!named)
                WholeOf(Target, Property, Value, 0, 255);
            return;
        } else {
            throw TFault{QStringLiteral("propriété inconnue %1.%2").arg(ClassOf(Target), Property)};
        }
        Target.setFont(font);
    }

    // The list replaces the whole style: "[fsBold]" also takes italic, underline and strike-out
    // away, and "[]" clears all four. A style named twice counts once.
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
            // Reached with no style for an unknown name and for an item that is not a name; the
            // message shows the whole list.
            if (!style)
                throw WrongValue(Target, QStringLiteral("Font.Style"), Value);
            *style = true;
        }
        Font.setBold(bold);
        Font.setItalic(italic);
        Font.setUnderline(underline);
        Font.setStrikeOut(strikeOut);
    }

    // Takes the name of a TColor value; a number is refused. The -1 is never used as a colour,
    // since ok stays false with it.
    static void WriteFontColor(QWidget& Target, const TValue& Value) {
        const QMetaEnum colors = QMetaEnum::fromType<ControlTypes::TColor>();
        bool ok = false;
        const int key =
            Value.Kind == TValue::Name ? colors.keyToValue(Value.Text.toLatin1(), &ok) : -1;
        if (!ok)
            throw WrongValue(Target, QStringLiteral("Font.Color"), Value);
        QPalette palette = Target.palette();
        // System colours are looked up in the application's palette, because the control's own may
        // already have been changed by its Color.
        const QColor color =
            ControlTypes::ColorOf(static_cast<TColor>(key), QApplication::palette(&Target));
        // Controls draw their text in different roles: a label in WindowText, an edit in Text, a
        // button in ButtonText. Setting the three spares a test of the control's class.
        for (const QPalette::ColorRole role :
             {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(role, color);
        Target.setPalette(palette);
    }

    // The component classes publish their properties for layouts under capitalised names;
    // Qt's own (minimumWidth, objectName, visible, ...) are not a layout's to set.
    void WritePublished(QWidget& Target, const QString& Property, const TValue& Value) {
        const QMetaObject& meta = *Target.metaObject();
        // Property lines give a name that is not empty and is plain ASCII, which front() and the
        // Latin-1 conversion below rely on.
        const QByteArray name = Property.toLatin1();
        const int index = name.front() >= 'A' && name.front() <= 'Z'
                              ? meta.indexOfProperty(name.constData())
                              : -1;
        // A default QMetaProperty is not valid, so a name in lower case, an unknown one and a
        // read-only property end in the same message.
        const QMetaProperty property = index < 0 ? QMetaProperty() : meta.property(index);
        if (!property.isValid() || !property.isWritable())
            throw TFault{QStringLiteral("propriété inconnue %1.%2").arg(ClassOf(Target), Property)};
        const std::optional<QVariant> converted = Convert(property, Value);
        // The order matters: the control is touched only after the value has been converted and
        // found within range.
        if (!converted || !WithinRange(meta, name, Value) || !property.write(&Target, *converted))
            throw WrongValue(Target, Property, Value);
    }

    // The range a class gives a whole-number property (ControlTypes::RangeInfo); without
    // one, the property's type bounds it.
    static bool WithinRange(const QMetaObject& Meta, const QByteArray& Name, const TValue& Value) {
        // The class info is named RangeInfo followed by the property's name and holds two whole
        // numbers with one space between. With "1 99", 99 is accepted and 100 refused, as is any
        // value that is not an Integer. An info without exactly two parts refuses every value.
        const int info = Meta.indexOfClassInfo(ControlTypes::RangeInfo + Name);
        if (info < 0)
            return true;
        const QList<QByteArray> bounds = QByteArray(Meta.classInfo(info).value()).split(' ');
        return Value.Kind == TValue::Integer && bounds.size() == 2 &&
               Value.Whole >= bounds[0].toLongLong() && Value.Whole <= bounds[1].toLongLong();
    }

    // Turns a parsed value into a variant of the property's own type. nullopt means that the value
    // doesn't suit the type, and the caller words that fault; an unknown handler throws a message
    // of its own.
    std::optional<QVariant> Convert(const QMetaProperty& Property, const TValue& Value) {
        const QMetaType type = Property.metaType();
        if (type == QMetaType::fromType<TNotifyEvent>()) {
            if (Value.Kind != TValue::Name)
                return std::nullopt;
            // Handlers are slots of the form, so the name is looked up in the root and not in the
            // control whose event it is.
            const TNotifyEvent handler = TNotifyEvent::Find(FRoot, Value.Text);
            if (!handler)
                throw TFault{
                    QStringLiteral("gestionnaire inconnu %1.%2").arg(ClassOf(FRoot), Value.Text)};
            return QVariant::fromValue(handler);
        }
        if (type == QMetaType::fromType<TComponentName>()) {
            if (Value.Kind != TValue::Name)
                return std::nullopt;
            // The name is passed on without a check that such a component exists, so a line may
            // name one that is created further down.
            return QVariant::fromValue(TComponentName{Value.Text});
        }
        // An enumeration takes one of its value names, not a number. The key is then converted
        // from int to the enumeration type, which the property expects.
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
        // One item that is not a string refuses the whole list.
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
        // A property with a fraction takes both "5" and "5.0"; the whole number is widened to
        // double first.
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
        // A property of any other type can't be set from a layout: a new type needs a case of its
        // own here.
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
    // In stored order; an entry replaced by a later TabOrder has no control.
    std::vector<std::pair<qlonglong, QWidget*>>& FTabOrders;
    // Index in FTabOrders of the entry that counts for a control. Entries are emptied but not
    // erased while lines are read, so the indexes stay valid; Read erases the empty ones once it
    // is done with the writer.
    QHash<const QWidget*, std::size_t> FTabOrderAt;
    // Shared with Read, which adds the name of each component it creates; WriteName keeps it in
    // step when a control is renamed.
    QSet<QString>& FNames;
    QHash<QString, int> FCellSizes;
};

struct TComponentLine {
    QString Name;
    QString ClassName;
};

// "Name: Class", starting in the first column.
std::optional<TComponentLine> ComponentLine(QStringView Line) {
    TLexer lexer(Line);
    const QStringView name = lexer.Name();
    lexer.SkipBlanks();
    // An indented line has no name in its first column and fails here, which keeps component lines
    // and property lines apart. Blanks may stand around the colon: "Edit1 : TEdit" is accepted.
    if (name.isEmpty() || !lexer.Take(u':'))
        return std::nullopt;
    lexer.SkipBlanks();
    const QStringView className = lexer.Name();
    lexer.SkipBlanks();
    if (className.isEmpty() || !lexer.AtEnd())
        return std::nullopt;
    return TComponentLine{name.toString(), className.toString()};
}

struct TPropertyLine {
    QString Name;
    QString Value; // without the blanks around it
};

// "    Name = value" or "    Font.Name = value", indented.
std::optional<TPropertyLine> PropertyLine(QStringView Line) {
    TLexer lexer(Line);
    lexer.SkipBlanks();
    const qsizetype start = lexer.Pos();
    // start is the number of leading blanks; a line without an indent is no property line.
    if (start == 0 || lexer.Name().isEmpty())
        return std::nullopt;
    // One point at most, with a name right after it: "Font." and "Font .Name" are refused.
    if (lexer.Take(u'.') && lexer.Name().isEmpty())
        return std::nullopt;
    const QStringView name = lexer.Since(start);
    lexer.SkipBlanks();
    if (!lexer.Take(u'='))
        return std::nullopt;
    lexer.SkipBlanks();
    // The value may be empty here: "Caption =" still counts as a property line, and the value
    // parser then finds nothing to read, so the message names the property.
    QStringView value = lexer.Rest();
    while (value.endsWith(u' ') || value.endsWith(u'\t'))
        value.chop(1);
    return TPropertyLine{name.toString(), value.toString()};
}

// A line of blanks only, or a comment.
bool IsBlankLine(QStringView Line) {
    // "#" opens a comment only as the first character after the blanks. Behind a value it is part
    // of that value, so "12 # x" is refused as unreadable.
    TLexer lexer(Line);
    lexer.SkipBlanks();
    return lexer.AtEnd() || lexer.At(u'#');
}

} // namespace

TLayoutReader::TLayoutReader(QString LayoutName, QString Text)
    : FLayoutName(std::move(LayoutName))
    , FText(std::move(Text)) {}

// Goes through the lines once. The first component line must name the root's class and gives the
// root its name; each later one creates a component in the root, and property lines apply to the
// latest component. Changes are made as the lines are read and are not undone: after an
// ELayoutError the root keeps what was created and set before the fault. Returns the controls that
// have a TabOrder, in that order.
QList<QWidget*> TLayoutReader::Read(QWidget& Root) const {
    std::vector<std::pair<qlonglong, QWidget*>> tabOrders;
    // The names taken among the form's components, for a check that stays linear.
    QSet<QString> names;
    // Children the form has before the layout is read hold their names, so that no component can
    // take one of them.
    for (const QObject* child : Root.children())
        names.insert(child->objectName());
    TPropertyWriter writer(Root, tabOrders, names);
    QWidget* current = nullptr;
    int components = 0;
    const QStringList lines = FText.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Lines count from 1; 0 in an ELayoutError stands for the layout as a whole.
        const int lineNumber = static_cast<int>(i + 1);
        QString line = lines[i];
        // Splitting at line feeds leaves the carriage return of a CR LF ending on the line, where
        // no line form would accept it.
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (IsBlankLine(line))
            continue;
        try {
            // Tested after blank lines and comments are passed over, so a long comment is no
            // fault.
            if (line.size() > MaxLineLength)
                throw TFault{
                    QStringLiteral("ligne trop longue (plus de %1 caractères)").arg(MaxLineLength)};
            if (const std::optional<TComponentLine> component = ComponentLine(line)) {
                const QString& name = component->Name;
                const QString& className = component->ClassName;
                if (!current) {
                    if (className != ClassOf(Root))
                        throw TFault{QStringLiteral("fiche de classe %1 attendue, %2 trouvée")
                                         .arg(ClassOf(Root), className)};
                    Root.setObjectName(name);
                    names.insert(name);
                    current = &Root;
                    continue;
                }
                // The checks come before Create, so a taken name or one component too many leaves
                // nothing behind.
                if (names.contains(name))
                    throw TakenName(name);
                // The root is not counted. The count goes up before the test, so component number
                // MaxComponents is still accepted and the next one refused.
                if (++components > MaxComponents)
                    throw TFault{
                        QStringLiteral("plus de %1 composants dans la fiche").arg(MaxComponents)};
                names.insert(name);
                // The root owns each component whatever line came before, so a layout has a single
                // level.
                current = TComponentClasses::Create(className, Root);
                if (!current)
                    throw TFault{QStringLiteral("classe inconnue %1").arg(className)};
                current->setObjectName(name);
            } else if (const std::optional<TPropertyLine> property = PropertyLine(line)) {
                if (!current)
                    throw TFault{QStringLiteral("propriété hors de tout composant")};
                // The parser holds views of the property's strings and is gone at the end of this
                // statement; the value it returns has strings of its own.
                const std::optional<TValue> value =
                    TValueParser(property->Value, property->Name).ParseAll();
                if (!value)
                    throw TFault{QStringLiteral("valeur illisible pour %1 : %2")
                                     .arg(property->Name, property->Value)};
                writer.Write(*current, property->Name, *value);
            } else {
                throw TFault{QStringLiteral("ligne illisible")};
            }
        } catch (const TFault& fault) {
            // Faults of the line gain the layout's name and the line number here; an exception of
            // another type passes through unchanged.
            throw ELayoutError(FLayoutName, lineNumber, fault.Text);
        }
    }
    if (!current)
        throw ELayoutError(FLayoutName, 0, QStringLiteral("disposition vide"));

    // The stable sort keeps controls with equal TabOrder in the order of their lines.
    std::stable_sort(tabOrders.begin(), tabOrders.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // Entries emptied by a later TabOrder go before the loop below, which passes each control on
    // to Qt.
    std::erase_if(tabOrders, [](const auto& entry) { return !entry.second; });
    QList<QWidget*> tabOrder;
    for (const auto& entry : tabOrders) {
        // Qt takes the order in pairs: for A, B and C the calls are (A, B) and then (B, C). The
        // first control has none before it and makes no call.
        if (!tabOrder.isEmpty())
            QWidget::setTabOrder(tabOrder.back(), entry.second);
        tabOrder.append(entry.second);
    }
    return tabOrder;
}

} // namespace Numtools

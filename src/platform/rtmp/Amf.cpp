/*
 * Holds the AMF0 value tree, writes it as bytes and reads it back. Encoding recurses over a value
 * and appends to the caller's buffer; decoding recurses over one shared input, which carries the
 * position, the failure and an allowance of values to spend. Objects and arrays are also
 * registered while they are read, so that a later reference marker can copy them. The AMF3 marker
 * hands over to another reader on the same input.
 */
#include "platform/rtmp/Amf.h"

#include "platform/rtmp/Amf3.h"
#include "platform/rtmp/AmfInput.h"

#include <QDateTime>
#include <QtEndian>

#include <bit>
#include <cstring>

namespace rtmp::amf {

namespace {

// The byte that opens each encoded value and decides how the rest is read. ObjectEndMarker is the
// exception: it closes a property list and starts no value.
enum Marker : char {
    NumberMarker = 0x00,
    BooleanMarker = 0x01,
    StringMarker = 0x02,
    ObjectMarker = 0x03,
    NullMarker = 0x05,
    UndefinedMarker = 0x06,
    EcmaArrayMarker = 0x08,
    ObjectEndMarker = 0x09,
    StrictArrayMarker = 0x0A,
    DateMarker = 0x0B,
    ReferenceMarker = 0x07,
    LongStringMarker = 0x0C,
    UnsupportedMarker = 0x0D,
    XmlDocumentMarker = 0x0F,
    TypedObjectMarker = 0x10,
    AvmPlusMarker = 0x11,
};

void putNumber(QByteArray& out, double number)
{
    // The IEEE 754 bits are taken as an integer so that they can be put in network order: 1.0 goes
    // out as 3F F0 and six zero bytes.
    const auto bits = qToBigEndian(std::bit_cast<quint64>(number));
    out.append(reinterpret_cast<const char*>(&bits), sizeof bits);
}

// The type argument fixes the width on the wire, so callers name it: as a quint16, 258 is written
// as 01 02.
template <class T>
void putInteger(QByteArray& out, T integer)
{
    const auto big = qToBigEndian(integer);
    out.append(reinterpret_cast<const char*>(&big), sizeof big);
}

void putShortText(QByteArray& out, const QString& text)
{
    QByteArray utf8 = text.toUtf8();
    utf8.truncate(0xFFFF); // a property name cannot say more
    putInteger<quint16>(out, quint16(utf8.size()));
    out.append(utf8);
}

void putProperties(QByteArray& out, const Properties& properties)
{
    for (const auto& [key, value] : properties) {
        putShortText(out, key);
        encode(out, value);
    }
    // An empty key alone does not end the list, since a property may have an empty name; the end
    // marker in the place of a value does.
    out.append("\0\0", 2);
    out.append(ObjectEndMarker);
}

// These are handed out by reference when there is nothing to find, so they must outlive the call.
const Value undefinedValue;
const Properties noProperties;

} // namespace

Value::Value() = default;
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

Value::Value(double number) : type_(Type::Number), number_(number) {}
Value::Value(bool boolean) : type_(Type::Boolean), boolean_(boolean) {}
Value::Value(QString text) : type_(Type::String), text_(std::move(text)) {}

Value Value::null()
{
    Value value;
    value.type_ = Type::Null;
    return value;
}

Value Value::object()
{
    return object(Properties());
}

Value Value::ecmaArray()
{
    return ecmaArray(Properties());
}

Value Value::strictArray()
{
    return strictArray(std::vector<Value>());
}

Value Value::object(Properties properties)
{
    Value value;
    value.type_ = Type::Object;
    value.properties_ = std::move(properties);
    return value;
}

Value Value::ecmaArray(Properties properties)
{
    // Both kinds keep their contents in properties_ and differ only in type, which decides the
    // marker and the count written by encode().
    Value value = object(std::move(properties));
    value.type_ = Type::EcmaArray;
    return value;
}

Value Value::strictArray(std::vector<Value> items)
{
    Value value;
    value.type_ = Type::StrictArray;
    value.items_ = std::move(items);
    return value;
}

Value Value::date(double milliseconds, qint16 zoneMinutes)
{
    // A date keeps its milliseconds in number_, where encode() reads them through toNumber().
    Value value(milliseconds);
    value.type_ = Type::Date;
    value.zone_ = zoneMinutes;
    return value;
}

const Properties& Value::properties() const
{
    // Other types give an empty list, so operator[] and extentOf() may ask any value without
    // testing its type first.
    return isObject() ? properties_ : noProperties;
}

const Value& Value::operator[](const QString& key) const
{
    // A linear search in stored order. The decoder appends properties without looking for repeats,
    // so of two with the same key the first one answers.
    for (const auto& property : properties())
        if (property.key == key)
            return property.value;
    return undefinedValue;
}

Value& Value::set(const QString& key, Value value)
{
    // An existing key keeps its place and only its value changes, so the order on the wire stays
    // as it was first set.
    for (auto& property : properties_)
        if (property.key == key) {
            property.value = std::move(value);
            return *this;
        }
    properties_.push_back({key, std::move(value)});
    return *this;
}

Value& Value::append(Value value)
{
    items_.push_back(std::move(value));
    return *this;
}

QVariant Value::toVariant() const
{
    switch (type_) {
    // Both become an invalid variant, which fromVariant() reads as null, so undefined does not
    // survive the way there and back.
    case Type::Undefined:
    case Type::Null:
        return {};
    case Type::Number:
        return number_;
    case Type::Boolean:
        return boolean_;
    case Type::String:
        return text_;
    case Type::Date:
        return QDateTime::fromMSecsSinceEpoch(qint64(number_), Qt::UTC);
    case Type::Object:
    case Type::EcmaArray: {
        // The map sorts by key, so the order of the properties is lost.
        QVariantMap map;
        for (const auto& [key, value] : properties_)
            map.insert(key, value.toVariant());
        return map;
    }
    case Type::StrictArray: {
        QVariantList list;
        for (const auto& item : items_)
            list.append(item.toVariant());
        return list;
    }
    }
    return {};
}

Value Value::fromVariant(const QVariant& variant)
{
    switch (variant.typeId()) {
    case QMetaType::UnknownType:
        return null();
    case QMetaType::Bool:
        return variant.toBool();
    // Text is matched before the default case, because a QString also counts as convertible to
    // double and "42" would turn into a number.
    case QMetaType::QString:
    case QMetaType::QByteArray:
        return variant.toString();
    case QMetaType::QDateTime:
        return date(double(variant.toDateTime().toMSecsSinceEpoch()));
    case QMetaType::QVariantMap: {
        Value object = Value::object();
        const auto map = variant.toMap();
        for (auto it = map.begin(); it != map.end(); ++it)
            object.set(it.key(), fromVariant(it.value()));
        return object;
    }
    case QMetaType::QVariantList:
    case QMetaType::QStringList: {
        Value array = strictArray();
        for (const auto& item : variant.toList())
            array.append(fromVariant(item));
        return array;
    }
    // Integers of every width end here and become doubles, the one number type a value has; beyond
    // 2^53 not every integer is kept exactly.
    default:
        if (variant.canConvert<double>())
            return variant.toDouble();
        return variant.toString();
    }
}

bool Value::operator==(const Value& other) const
{
    // Null and undefined therefore differ, and so do an object and an ECMA array with the same
    // properties.
    if (type_ != other.type_)
        return false;
    switch (type_) {
    case Type::Undefined:
    case Type::Null:
        return true;
    case Type::Number:
        return number_ == other.number_;
    case Type::Date:
        return number_ == other.number_ && zone_ == other.zone_;
    case Type::Boolean:
        return boolean_ == other.boolean_;
    case Type::String:
        return text_ == other.text_;
    case Type::Object:
    case Type::EcmaArray:
        // The lists are compared in order, so the same properties set in another order are not
        // equal.
        return properties_ == other.properties_;
    case Type::StrictArray:
        return items_ == other.items_;
    }
    return false;
}

void encode(QByteArray& out, const Value& value)
{
    switch (value.type()) {
    case Value::Type::Undefined:
        out.append(UndefinedMarker);
        break;
    case Value::Type::Null:
        out.append(NullMarker);
        break;
    case Value::Type::Number:
        out.append(NumberMarker);
        putNumber(out, value.toNumber());
        break;
    case Value::Type::Boolean:
        out.append(BooleanMarker);
        out.append(value.toBool() ? '\1' : '\0');
        break;
    case Value::Type::String: {
        const QByteArray utf8 = value.toString().toUtf8();
        // The length counts UTF-8 bytes, not characters: 40,000 letters of two bytes each make
        // 80,000 and need the long form with its 32-bit length.
        if (utf8.size() > 0xFFFF) {
            out.append(LongStringMarker);
            putInteger<quint32>(out, quint32(utf8.size()));
        } else {
            out.append(StringMarker);
            putInteger<quint16>(out, quint16(utf8.size()));
        }
        out.append(utf8);
        break;
    }
    case Value::Type::Object:
        out.append(ObjectMarker);
        putProperties(out, value.properties());
        break;
    case Value::Type::EcmaArray:
        out.append(EcmaArrayMarker);
        // The count goes before the properties, but the list still closes with the end marker,
        // which is what the decoder goes by.
        putInteger<quint32>(out, quint32(value.properties().size()));
        putProperties(out, value.properties());
        break;
    case Value::Type::StrictArray:
        out.append(StrictArrayMarker);
        putInteger<quint32>(out, quint32(value.items().size()));
        for (const auto& item : value.items())
            encode(out, item);
        break;
    case Value::Type::Date:
        out.append(DateMarker);
        putNumber(out, value.toNumber());
        putInteger<qint16>(out, value.zoneMinutes());
        break;
    }
}

QByteArray encode(const std::vector<Value>& values)
{
    // Values are laid end to end with no count or separator; all() reads them back until the bytes
    // run out.
    QByteArray out;
    for (const auto& value : values)
        encode(out, value);
    return out;
}

namespace {

// The size of a value tree: `values` counts the value and everything inside it, `height` the
// levels below it. A plain number is 1 and 0; an array holding one object with two numbers is 4
// and 2.
struct Extent {
    qsizetype values = 1;
    int height = 0;
};

Extent extentOf(const Value& value)
{
    Extent extent;
    const auto add = [&](const Value& child) {
        const Extent inner = extentOf(child);
        extent.values += inner.values;
        extent.height = std::max(extent.height, inner.height + 1);
    };
    for (const auto& property : value.properties())
        add(property.value);
    for (const auto& item : value.items())
        add(item);
    return extent;
}

} // namespace

// Resolves a reference by copying the earlier value it names. An index not registered yet fails
// the input, as does a copy that is too deep or too large.
std::optional<Value> References::copy(quint32 index, int depth, Input& input) const
{
    if (index >= values_.size()) {
        input.fail();
        return std::nullopt;
    }
    const Value& value = values_[index];
    // Measured before copying. Without the charge, an array that refers twice to the one before it
    // would double in size at every step, for only a few bytes of input each time.
    const Extent extent = extentOf(value);
    // The copy counts as what it holds, and in its new place it may not nest deeper than a decoder reads.
    if (depth + extent.height > MaxDepth || !input.spend(extent.values)) {
        input.fail();
        return std::nullopt;
    }
    return value;
}

Decoder::Decoder(QByteArrayView bytes)
    : input_(std::make_unique<Input>(bytes)), references_(std::make_unique<References>())
{
}

// Defined here, where the types behind the unique_ptr members are complete, as destroying them
// requires.
Decoder::~Decoder() = default;

bool Decoder::atEnd() const
{
    return input_->atEnd();
}

bool Decoder::failed() const
{
    return input_->failed();
}

qsizetype Decoder::position() const
{
    return input_->position();
}

bool Decoder::properties(Properties& into, int depth)
{
    for (;;) {
        quint16 keyLength = 0;
        if (!input_->number(keyLength))
            return false;
        auto key = input_->text(keyLength);
        if (!key)
            return false;
        // Only an empty key followed by the end marker closes the list. The byte is peeked, not
        // read, because after an empty key that names a property it is the marker value() needs
        // next.
        if (keyLength == 0 && input_->peek() == ObjectEndMarker) {
            input_->skip(1);
            return true;
        }
        auto value = this->value(depth + 1);
        if (!value)
            return false;
        into.push_back({std::move(*key), std::move(*value)});
    }
}

// Reads an object or array and registers it for references. The index is taken before the contents
// are read, so an outer object is numbered before those inside it, which is the order AMF0
// references count in. The finished value replaces the empty one under that index.
std::optional<Value> Decoder::complex(Value empty, const std::function<bool(Value&)>& read)
{
    const size_t index = references_->begin(empty);
    if (!read(empty))
        return std::nullopt;
    references_->complete(index, empty);
    return empty;
}

std::optional<Value> Decoder::value(int depth)
{
    Input& input = *input_;
    quint8 marker = 0;
    // The depth check bounds the recursion, and with it the stack, as nested values come back here
    // with depth + 1. Each value is charged before its marker is read.
    if (depth > MaxDepth || !input.spend(1) || !input.number(marker)) {
        input.fail();
        return std::nullopt;
    }
    switch (char(marker)) {
    case NumberMarker: {
        double number = 0;
        return input.real(number) ? std::optional<Value>(number) : std::nullopt;
    }
    case BooleanMarker: {
        quint8 flag = 0;
        return input.number(flag) ? std::optional<Value>(flag != 0) : std::nullopt;
    }
    case StringMarker: {
        quint16 length = 0;
        if (!input.number(length))
            return std::nullopt;
        auto string = input.text(length);
        return string ? std::optional<Value>(std::move(*string)) : std::nullopt;
    }
    case LongStringMarker:
    // An XML document has the same layout as a long string and is kept as plain text.
    case XmlDocumentMarker: {
        quint32 length = 0;
        if (!input.number(length))
            return std::nullopt;
        auto string = input.text(qsizetype(length));
        return string ? std::optional<Value>(std::move(*string)) : std::nullopt;
    }
    case ObjectMarker:
        return complex(Value::object(), [&](Value& object) { return properties(object.properties_, depth); });
    case TypedObjectMarker:
        // The class name is read past: nothing here knows classes.
        return complex(Value::object(), [&](Value& object) {
            // The operands run from left to right, which is the order of the bytes: the name's
            // length, the name, then the properties.
            quint16 length = 0;
            return input.number(length) && input.text(length) && properties(object.properties_, depth);
        });
    case EcmaArrayMarker:
        return complex(Value::ecmaArray(), [&](Value& array) {
            quint32 announced = 0; // only a hint, and never trusted for an allocation
            return input.number(announced) && properties(array.properties_, depth);
        });
    case StrictArrayMarker:
        return complex(Value::strictArray(), [&](Value& array) {
            quint32 count = 0;
            if (!input.number(count))
                return false;
            // Each item takes at least its marker byte, so a count beyond the bytes left is a lie.
            if (qsizetype(count) > input.left())
                return input.fail();
            // The count has been checked against the bytes left, so the reservation cannot exceed
            // what the input could hold.
            array.items_.reserve(count);
            for (quint32 i = 0; i < count; ++i) {
                auto item = value(depth + 1);
                if (!item)
                    return false;
                array.items_.push_back(std::move(*item));
            }
            return true;
        });
    case ReferenceMarker: {
        quint16 index = 0;
        // The depth passed is that of the reference itself, since the copy will stand in its
        // place.
        return input.number(index) ? references_->copy(index, depth, input) : std::nullopt;
    }
    case AvmPlusMarker:
        // Made at the first AMF3 value and kept for later ones. It reads from the same input, so
        // decoding goes on right after what it consumed.
        if (!amf3_)
            amf3_ = std::make_unique<Amf3Reader>(input);
        return amf3_->value(depth);
    case DateMarker: {
        double milliseconds = 0;
        qint16 zone = 0;
        if (!input.real(milliseconds) || !input.number(zone))
            return std::nullopt;
        return Value::date(milliseconds, zone);
    }
    case NullMarker:
        return Value::null();
    // An unsupported value carries nothing after its marker, so it is read as undefined.
    case UndefinedMarker:
    case UnsupportedMarker:
        return Value();
    default: // a stray object end, a movie clip, a record set: no peer sends them
        input.fail();
        return std::nullopt;
    }
}

std::optional<Value> Decoder::next()
{
    auto result = value(0);
    // Whichever path gave no value, the input is marked here, so failed() agrees with the empty
    // result.
    if (!result)
        input_->fail();
    return result;
}

// All or nothing: a failure drops the values already read, while a decoder already at its end
// gives an empty list.
std::optional<std::vector<Value>> Decoder::all()
{
    std::vector<Value> values;
    while (!atEnd()) {
        auto value = next();
        if (!value)
            return std::nullopt;
        values.push_back(std::move(*value));
    }
    return values;
}

std::optional<std::vector<Value>> decodeAll(QByteArrayView bytes)
{
    return Decoder(bytes).all();
}

} // namespace rtmp::amf

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

/// Action Message Format, version 0: the encoding of commands, answers and metadata.
namespace rtmp::amf {

class Value;

struct Property;
using Properties = std::vector<Property>;

class Value {
public:
    enum class Type { Undefined, Null, Number, Boolean, String, Object, EcmaArray, StrictArray, Date };

    /// Undefined.
    Value();
    // Out of line, where the properties' type is complete.
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    Value(double number);
    Value(int number) : Value(double(number)) {}
    Value(bool boolean);
    Value(QString text);
    Value(const char* text) : Value(QString::fromUtf8(text)) {}

    static Value null();
    static Value object();
    static Value object(Properties properties);
    static Value ecmaArray();
    static Value ecmaArray(Properties properties);
    static Value strictArray();
    static Value strictArray(std::vector<Value> items);
    /// Milliseconds since the epoch; the zone is kept as sent, in minutes.
    static Value date(double milliseconds, qint16 zoneMinutes = 0);

    Type type() const { return type_; }
    bool isUndefined() const { return type_ == Type::Undefined; }
    bool isNull() const { return type_ == Type::Null; }
    bool isNumber() const { return type_ == Type::Number || type_ == Type::Date; }
    bool isString() const { return type_ == Type::String; }
    bool isBoolean() const { return type_ == Type::Boolean; }
    /// An object or an ECMA array: named properties.
    bool isObject() const { return type_ == Type::Object || type_ == Type::EcmaArray; }
    bool isArray() const { return type_ == Type::StrictArray; }

    double toNumber(double fallback = 0) const { return isNumber() ? number_ : fallback; }
    bool toBool() const { return type_ == Type::Boolean ? boolean_ : false; }
    QString toString() const { return type_ == Type::String ? text_ : QString(); }
    qint16 zoneMinutes() const { return zone_; }

    const Properties& properties() const;
    const std::vector<Value>& items() const { return items_; }
    /// A named property, undefined when absent.
    const Value& operator[](const QString& key) const;
    /// Adds or replaces a property of an object or ECMA array.
    Value& set(const QString& key, Value value);
    /// Appends to a strict array.
    Value& append(Value value);

    /// Objects become maps, arrays lists, null and undefined an invalid variant.
    QVariant toVariant() const;
    /// Maps become objects, lists strict arrays, numbers doubles.
    static Value fromVariant(const QVariant& variant);

    bool operator==(const Value& other) const;

private:
    friend class Decoder;

    Type type_ = Type::Undefined;
    double number_ = 0;
    bool boolean_ = false;
    qint16 zone_ = 0;
    QString text_;
    std::vector<Property> properties_;
    std::vector<Value> items_;
};

struct Property {
    QString key;
    Value value;
    bool operator==(const Property&) const = default;
};

/// Nesting deeper than this is refused: no peer needs it and it would let a message exhaust the stack.
constexpr int MaxDepth = 64;

/// Appends the encoding of each value. Strings past 65,535 bytes become long strings.
void encode(QByteArray& out, const Value& value);
QByteArray encode(const std::vector<Value>& values);

class Input;
class References;
class Amf3Reader;

/// Reads values one after another from bytes that are not owned: those of AMF0, its references to objects read
/// before, its typed objects (whose class names are not kept) and the AMF3 values that follow its switch marker.
class Decoder {
public:
    explicit Decoder(QByteArrayView bytes);
    ~Decoder();

    /// The next value, or nothing when the input is malformed or ends early; after a failure, every read fails.
    std::optional<Value> next();
    /// Every remaining value, or nothing when any of them is malformed.
    std::optional<std::vector<Value>> all();

    bool atEnd() const;
    bool failed() const;
    qsizetype position() const;

private:
    std::optional<Value> value(int depth);
    bool properties(Properties& into, int depth);
    /// Reads an object or array into `empty`, in its place among those that references can name.
    std::optional<Value> complex(Value empty, const std::function<bool(Value&)>& read);

    std::unique_ptr<Input> input_;
    std::unique_ptr<References> references_;
    std::unique_ptr<Amf3Reader> amf3_;
};

/// Decodes a whole message body of values.
std::optional<std::vector<Value>> decodeAll(QByteArrayView bytes);

} // namespace rtmp::amf

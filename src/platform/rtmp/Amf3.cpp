/*
 * Decodes AMF3 values into the AMF0 value types by recursive descent: value() reads a marker and
 * either builds a simple value itself or calls a reader that comes back to value() one level
 * deeper. Three tables grow on the way, one for texts, one for complex values and one for object
 * traits, and later references name their entries by index. Reads must therefore follow the order
 * of the bytes, and an entry left out or added twice would shift the indices after it. A failed
 * read marks the shared input, and the empty result is passed up through the callers.
 */
#include "platform/rtmp/Amf3.h"

namespace rtmp::amf {

namespace {

// The byte that opens a value. False and true have markers of their own, so no byte follows them.
enum Marker : quint8 {
    UndefinedMarker = 0x00,
    NullMarker = 0x01,
    FalseMarker = 0x02,
    TrueMarker = 0x03,
    IntegerMarker = 0x04,
    DoubleMarker = 0x05,
    StringMarker = 0x06,
    XmlDocumentMarker = 0x07,
    DateMarker = 0x08,
    ArrayMarker = 0x09,
    ObjectMarker = 0x0A,
    XmlMarker = 0x0B,
    ByteArrayMarker = 0x0C,
    IntVectorMarker = 0x0D,
    UintVectorMarker = 0x0E,
    DoubleVectorMarker = 0x0F,
    ObjectVectorMarker = 0x10,
    DictionaryMarker = 0x11,
};

// Marks the input failed as well as returning nothing, so that a bad index or count stops later
// reads just as running out of bytes does.
std::optional<Value> failure(Input& input)
{
    input.fail();
    return std::nullopt;
}

} // namespace

// The first three bytes give seven bits each, highest first, and their top bit says that another
// follows; a fourth gives all eight, which makes 29. For example, 0x81 0x00 reads as 1 << 7 | 0 =
// 128.
bool Amf3Reader::u29(quint32& into)
{
    into = 0;
    for (int i = 0; i < 4; ++i) {
        quint8 byte = 0;
        if (!input_.number(byte))
            return false;
        if (i == 3) {
            into = into << 8 | byte;
            return true;
        }
        into = into << 7 | (byte & 0x7F);
        if (!(byte & 0x80))
            return true;
    }
    return true;
}

// The lowest bit tells the two cases apart and the other 28 are the number: 0x07 is an inline item
// with value 3, 0x06 a reference to index 3.
bool Amf3Reader::head(quint32& value, bool& inlined)
{
    quint32 bits = 0;
    if (!u29(bits))
        return false;
    inlined = bits & 1;
    value = bits >> 1;
    return true;
}

std::optional<QString> Amf3Reader::text()
{
    quint32 value = 0;
    bool inlined = false;
    if (!head(value, inlined))
        return std::nullopt;
    if (!inlined) {
        // An index may only name a text already read, so the first text of a message cannot be a
        // reference.
        if (value >= strings_.size()) {
            input_.fail();
            return std::nullopt;
        }
        return strings_[value];
    }
    auto string = input_.text(qsizetype(value));
    // The empty text is never referred to, so it takes no index.
    if (string && !string->isEmpty())
        strings_.push_back(*string);
    return string;
}

// For an inline item, `read` gets the rest of the head, which is a length, a count or flags
// depending on the kind. `depth` matters here only for a reference, whose copy is placed at that
// level.
template <class Read>
std::optional<Value> Amf3Reader::complex(Value empty, int depth, Read read)
{
    quint32 value = 0;
    bool inlined = false;
    if (!head(value, inlined))
        return std::nullopt;
    if (!inlined)
        return objects_.copy(value, depth, input_);
    // The place is taken before `read` runs because values inside this one take the indices after
    // it. If an outer array gets index 0, an object inside it gets 1, even though the object is
    // complete first.
    const size_t index = objects_.begin(std::move(empty));
    auto made = read(value);
    if (made)
        objects_.complete(index, *made);
    return made;
}

std::optional<Value> Amf3Reader::value(int depth)
{
    quint8 marker = 0;
    // Depth 64 is still read and 65 fails. Each marker also spends one value of the input's
    // allowance before anything is built.
    if (depth > MaxDepth || !input_.spend(1) || !input_.number(marker))
        return failure(input_);
    switch (marker) {
    case UndefinedMarker:
        return Value();
    case NullMarker:
        return Value::null();
    case FalseMarker:
        return Value(false);
    case TrueMarker:
        return Value(true);
    case IntegerMarker: {
        quint32 bits = 0;
        if (!u29(bits))
            return std::nullopt;
        // 29 bits with their sign.
        return Value(double(qint32(bits << 3) >> 3));
    }
    case DoubleMarker: {
        double number = 0;
        return input_.real(number) ? std::optional<Value>(number) : std::nullopt;
    }
    case StringMarker: {
        auto string = text();
        return string ? std::optional<Value>(std::move(*string)) : std::nullopt;
    }
    case XmlDocumentMarker:
    case XmlMarker:
    case ByteArrayMarker:
        // The head's number is a length in bytes. These kinds become text but take a place in the
        // object table, not among the strings, so string indices do not move. Latin-1 maps each
        // byte to one character and so keeps arbitrary bytes apart, which UTF-8 decoding would
        // not.
        return complex(Value(QString()), depth, [&](quint32 length) -> std::optional<Value> {
            QByteArrayView bytes;
            if (!input_.take(qsizetype(length), bytes))
                return std::nullopt;
            return Value(marker == ByteArrayMarker ? QString::fromLatin1(bytes) : QString::fromUtf8(bytes));
        });
    case DateMarker:
        // Only the inline bit of a date's head counts; the number beside it is ignored. No zone is
        // read, so it stays 0.
        return complex(Value::date(0), depth, [&](quint32) -> std::optional<Value> {
            double milliseconds = 0;
            return input_.real(milliseconds) ? std::optional<Value>(Value::date(milliseconds)) : std::nullopt;
        });
    case ArrayMarker:
        return array(depth);
    case ObjectMarker:
        return object(depth);
    case IntVectorMarker:
    case UintVectorMarker:
    case DoubleVectorMarker:
    case ObjectVectorMarker:
        return vector(char(marker), depth);
    case DictionaryMarker:
        return dictionary(depth);
    default:
        // An unknown marker gives no length to skip by, so decoding cannot go on after it.
        return failure(input_);
    }
}

// The named part comes first and ends at an empty key; the `dense` unnamed items follow.
std::optional<Value> Amf3Reader::array(int depth)
{
    return complex(Value::strictArray(), depth, [&](quint32 dense) -> std::optional<Value> {
        Properties named;
        for (;;) {
            auto key = text();
            if (!key)
                return std::nullopt;
            if (key->isEmpty())
                break;
            auto item = value(depth + 1);
            if (!item)
                return std::nullopt;
            named.push_back({std::move(*key), std::move(*item)});
        }
        // Each item needs at least its marker byte, so this check bounds the reserve below by the
        // bytes that are really there.
        if (qsizetype(dense) > input_.left())
            return failure(input_);
        std::vector<Value> items;
        items.reserve(dense);
        for (quint32 i = 0; i < dense; ++i) {
            auto item = value(depth + 1);
            if (!item)
                return std::nullopt;
            items.push_back(std::move(*item));
        }
        // A key "a" with two dense items gives an ECMA array with the keys "a", "0" and "1".
        // Without named entries, the result is a strict array, even when it is empty.
        if (named.empty())
            return Value::strictArray(std::move(items));
        // Both parts: the dense items join the named ones under their indices.
        for (size_t i = 0; i < items.size(); ++i)
            named.push_back({QString::number(i), std::move(items[i])});
        return Value::ecmaArray(std::move(named));
    });
}

// With the inline bit gone, bit 0 of `bits` says that the traits are inline, bit 1 externalizable
// and bit 2 dynamic, and the rest counts the sealed names. A head of 0x0B leaves 5: inline,
// dynamic traits with no sealed names. A head of 0x05 leaves 2, a reference to traits 1.
std::optional<Value> Amf3Reader::object(int depth)
{
    return complex(Value::object(), depth, [&](quint32 bits) -> std::optional<Value> {
        Traits traits;
        if (!(bits & 1)) {
            const quint32 index = bits >> 1;
            if (index >= traits_.size())
                return failure(input_);
            // This has to be a copy: reading the members may add to traits_ and move its elements.
            traits = traits_[index];
        } else {
            if (bits & 2) // externalizable: only its class knows how to read it
                return failure(input_);
            traits.dynamic = bits & 4;
            const quint32 sealed = bits >> 3;
            // The class name is dropped but must still go through text(), which moves past it and
            // gives it its string index.
            if (!text() || qsizetype(sealed) > input_.left()) // the class name, which values do not keep
                return failure(input_);
            for (quint32 i = 0; i < sealed; ++i) {
                auto name = text();
                if (!name)
                    return std::nullopt;
                traits.sealed.push_back(std::move(*name));
            }
            // Stored before the members are read, so that an object nested in this one can already
            // refer to these traits.
            traits_.push_back(traits);
        }
        Properties properties;
        // Sealed members come as bare values in the order of their names; dynamic ones each bring
        // a key, up to an empty one.
        for (const QString& name : traits.sealed) {
            auto member = value(depth + 1);
            if (!member)
                return std::nullopt;
            properties.push_back({name, std::move(*member)});
        }
        while (traits.dynamic) {
            auto key = text();
            if (!key)
                return std::nullopt;
            if (key->isEmpty())
                break;
            auto member = value(depth + 1);
            if (!member)
                return std::nullopt;
            properties.push_back({std::move(*key), std::move(*member)});
        }
        return Value::object(std::move(properties));
    });
}

std::optional<Value> Amf3Reader::vector(char marker, int depth)
{
    return complex(Value::strictArray(), depth, [&](quint32 count) -> std::optional<Value> {
        // The fixed-length flag, and the type name that only object vectors carry, are read to get
        // past them and then dropped.
        quint8 fixed = 0;
        if (!input_.number(fixed) || (marker == char(ObjectVectorMarker) && !text()) ||
            qsizetype(count) > input_.left())
            return failure(input_);
        std::vector<Value> items;
        items.reserve(count);
        for (quint32 i = 0; i < count; ++i) {
            if (marker == char(IntVectorMarker) || marker == char(UintVectorMarker)) {
                quint32 bits = 0;
                if (!input_.number(bits))
                    return std::nullopt;
                // The same four bytes differ by kind: 0xFFFFFFFF is -1 in an int vector and
                // 4294967295 in a uint vector. Numeric elements have no marker, so they do not go
                // through value().
                items.emplace_back(marker == char(IntVectorMarker) ? double(qint32(bits)) : double(bits));
            } else if (marker == char(DoubleVectorMarker)) {
                double number = 0;
                if (!input_.real(number))
                    return std::nullopt;
                items.emplace_back(number);
            } else {
                auto item = value(depth + 1);
                if (!item)
                    return std::nullopt;
                items.push_back(std::move(*item));
            }
        }
        return Value::strictArray(std::move(items));
    });
}

std::optional<Value> Amf3Reader::dictionary(int depth)
{
    return complex(Value::ecmaArray(), depth, [&](quint32 count) -> std::optional<Value> {
        quint8 weakKeys = 0;
        if (!input_.number(weakKeys) || qsizetype(count) > input_.left())
            return failure(input_);
        Properties entries;
        for (quint32 i = 0; i < count; ++i) {
            auto key = value(depth + 1);
            if (!key)
                return std::nullopt;
            // This tests the decoded type, so XML and byte arrays pass as text and dates as
            // numbers. An object, a boolean or null as key fails the whole read.
            if (!key->isString() && !key->isNumber())
                return failure(input_);
            auto item = value(depth + 1);
            if (!item)
                return std::nullopt;
            entries.push_back({key->isString() ? key->toString() : QString::number(key->toNumber()), std::move(*item)});
        }
        return Value::ecmaArray(std::move(entries));
    });
}

} // namespace rtmp::amf

/*
 * Checks the AMF encoder and decoder against bytes written out by hand, both for AMF0 and for the
 * AMF3 values that can appear inside it. Values are encoded and read back, while malformed, very
 * deep or hugely expanding input has to be refused. Most cases sit in tables of hex text, which
 * hex turns into bytes.
 */
#include "platform/rtmp/Amf.h"
#include "support/Testing.h"

using rtmp::amf::Value;

namespace rtmp::amf {
// GoogleTest finds this by the namespace of its argument, so it has to stay in the one that holds
// Value.
inline void PrintTo(const Value& value, std::ostream* out)
{
    *out << QDebug::toString(value.toVariant()).toStdString();
}
} // namespace rtmp::amf

namespace {

// fromHex skips characters that are not hex digits, so the blanks in the tables just separate
// fields.
QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

QByteArray encoded(const Value& value)
{
    QByteArray out;
    rtmp::amf::encode(out, value);
    return out;
}

// Wraps an empty object depth times: nested(0) is the empty object, and nested(3) is four objects,
// one inside the other.
Value nested(int depth)
{
    Value value = Value::object();
    for (int i = 0; i < depth; ++i)
        value = Value::object({{"a", value}});
    return value;
}

} // namespace

TEST(Amf, EncodesEachTypeAsPeersExpectAndDecodesItBack)
{
    const QByteArray longText(70000, 'x');
    // In 0200026162, 02 marks a string, 0002 is its length and 61 62 is "ab". The length counts
    // UTF-8 bytes, so one Chinese character has length 3. The date ends in its time zone as a
    // signed 16-bit number: -60 is ffc4.
    const struct {
        Value value;
        QByteArray bytes;
    } cases[] = {
        {1.0, hex("003ff0000000000000")},
        {true, hex("0101")},
        {"ab", hex("0200026162")},
        {Value::null(), hex("05")},
        {Value(), hex("06")},
        {Value::object({{"a", true}}), hex("03000161010100 0009")},
        {Value::ecmaArray({{"w", 2.0}}), hex("0800000001 000177 004000000000000000 000009")},
        {Value::strictArray({"x", Value::null()}), hex("0a00000002 02000178 05")},
        {Value::date(1.0, -60), hex("0b3ff0000000000000ffc4")},
        {QString::fromUtf8("中"), hex("020003e4b8ad")},
        {nested(3), hex("030001610300016103000161030000090000090000090000 09")},
    };
    for (const auto& [value, bytes] : cases) {
        EXPECT_EQ(encoded(value), bytes);
        rtmp::amf::Decoder decoder(bytes);
        EXPECT_EQ(decoder.next(), value);
        EXPECT_TRUE(decoder.atEnd());
    }

    const QByteArray longBytes = encoded(QString::fromLatin1(longText));
    // 70000 does not fit a 16-bit length, so the long form is used: marker 0c and the 32-bit
    // length 00011170.
    EXPECT_EQ(longBytes.left(5), hex("0c00011170"));
    EXPECT_EQ(rtmp::amf::decodeAll(longBytes), std::vector<Value>{QString::fromLatin1(longText)});
}

TEST(Amf, RefusesMalformedInputWithoutReservingAnnouncedLengths)
{
    // Several lengths announce far more than follows, such as ffffffff with a single byte behind
    // it, and must be refused without allocating that much.
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"number cut short", hex("003ff0")},
        {"string longer than the input", hex("02ffff6162")},
        {"long string of 4 GB", hex("0cffffffff61")},
        {"strict array of 4 billion items", hex("0affffffff05")},
        {"object without its end", hex("0300016101")},
        {"property name cut short", hex("030005616263")},
        {"stray object end", hex("09")},
        {"reference to nothing read", hex("070000")},
        {"AMF3 integer cut short", hex("1104ff")},
        {"AMF3 reference to nothing read", hex("110a00")},
        {"AMF3 object that only its class can read", hex("110a0701")},
        {"AMF3 reference to text not read", hex("110602")},
        {"unknown marker", hex("42")},
        {"empty input", {}},
    };
    for (const auto& [what, bytes] : cases) {
        rtmp::amf::Decoder decoder(bytes);
        EXPECT_FALSE(decoder.next()) << what;
        EXPECT_TRUE(decoder.failed()) << what;
        // Failure is final: asking again gives nothing rather than reading on from the middle of a
        // broken value.
        EXPECT_FALSE(decoder.next()) << what;
    }
}

// References number objects from 0 in the order their reading begins. A container counts before
// its content, so inside an array that comes first, the array is 0 and its first object is 1,
// hence 070001.
TEST(Amf, ReadsReferencesTypedObjectsAndTheSwitchToAmf3)
{
    const Value a = Value::object({{"a", true}});
    // The marker 11 switches to AMF3 for one value. Its integers hold seven bits in each of the
    // first three bytes and are signed over 29 bits: 81ff7f is 16384 + 16256 + 127 = 32767, and
    // ffffffff is -1. A text length is shifted left by one with the low bit set, so 07 announces
    // three bytes, while 00 refers to the first text read.
    const struct {
        const char* what;
        QByteArray bytes;
        std::vector<Value> values;
    } cases[] = {
        {"a reference to an object read before", hex("03000161010100 0009 070000"), {a, a}},
        {"a reference inside the array that holds what it names",
         hex("0a00000002 03000161010100 0009 070001"),
         {Value::strictArray({a, a})}},
        {"a typed object, its class name read past", hex("10 0003 466f6f 000161 0101 000009"), {a}},
        {"AMF3 integers with their sign", hex("11047f 1104ffffffff 110481ff7f"), {127.0, -1.0, 32767.0}},
        {"AMF3 text, and a reference to it", hex("11 0905 01 060761 6263 0600"), {Value::strictArray({"abc", "abc"})}},
        {"an AMF3 dynamic object", hex("11 0a0b 01 0361 03 01"), {a}},
        {"AMF3 objects of one class, its traits given once",
         hex("11 0905 01 0a13 0350 0378 0401 0a01 0402"),
         {Value::strictArray({Value::object({{"x", 1.0}}), Value::object({{"x", 2.0}})})}},
        {"an AMF3 array with named and dense parts",
         hex("11 0903 0377 0402 01 0405"),
         {Value::ecmaArray({{"w", 2.0}, {"0", 5.0}})}},
        {"an AMF3 date, double and null",
         hex("11 0801 3ff0000000000000 11 05 4004000000000000 1101"),
         {Value::date(1.0), 2.5, Value::null()}},
        {"a status info object in AMF3, as a command's argument",
         hex("0200086f6e537461747573 000000000000000000 05 11 0a0b 01 09636f6465 0607 4e6574 01"),
         {"onStatus", 0.0, Value::null(), Value::object({{"code", "Net"}})}},
    };
    for (const auto& [what, bytes, values] : cases)
        EXPECT_EQ(rtmp::amf::decodeAll(bytes), values) << what;
}

TEST(Amf, RefusesReferencesThatMakeMoreThanAMessageCouldHold)
{
    // An array of a hundred nulls, and an array of twenty thousand references to it: two million values from 60 kB.
    QByteArray bytes = hex("0a00000064") + QByteArray(100, '\x05') + hex("0a00004e20");
    // Index 0 is the array of nulls, because numbering runs on across the values of one input.
    for (int i = 0; i < 20000; ++i)
        bytes += hex("070000");
    EXPECT_FALSE(rtmp::amf::decodeAll(bytes));

    // A reference may not carry what it names deeper than a decoder reads.
    QByteArray deep;
    // One array fewer than MaxDepth, leaving room for the outer array added below.
    for (int i = 1; i < rtmp::amf::MaxDepth; ++i)
        deep += hex("0a00000001");
    deep += hex("05");
    EXPECT_TRUE(rtmp::amf::decodeAll(hex("0a00000002") + deep + hex("0a00000001 05")));
    // Index 1 is the deep array, since the outer one is 0. Repeated one level further down, its
    // null would lie under MaxDepth + 1 arrays, one more than is accepted.
    EXPECT_FALSE(rtmp::amf::decodeAll(hex("0a00000002") + deep + hex("0a00000001 070001")));
}

TEST(Amf, RefusesNestingPastTheLimitButTakesWhatPeersSend)
{
    EXPECT_TRUE(rtmp::amf::decodeAll(encoded(nested(rtmp::amf::MaxDepth))));
    EXPECT_FALSE(rtmp::amf::decodeAll(encoded(nested(rtmp::amf::MaxDepth + 1))));

    QByteArray deepArrays;
    // Arrays that open and never close; a decoder that went down for each of them could run out of
    // stack.
    for (int i = 0; i < 100000; ++i)
        deepArrays += hex("0a00000001");
    EXPECT_FALSE(rtmp::amf::decodeAll(deepArrays));
}

TEST(Amf, ReadsPropertiesAndConvertsToQtValues)
{
    const Value info = Value::object({{"code", "NetStream.Play.Start"}, {"list", Value::strictArray({1.0})}});
    EXPECT_EQ(info["code"].toString(), "NetStream.Play.Start");
    // A missing property reads as undefined, so looking one up needs no check beforehand.
    EXPECT_TRUE(info["missing"].isUndefined());
    EXPECT_EQ(info.toVariant(), QVariantMap({{"code", "NetStream.Play.Start"}, {"list", QVariantList{1.0}}}));
    EXPECT_EQ(Value::fromVariant(info.toVariant())["list"], Value::strictArray({1.0}));
}

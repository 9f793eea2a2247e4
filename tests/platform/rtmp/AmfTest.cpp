#include "platform/rtmp/Amf.h"
#include "support/Testing.h"

using rtmp::amf::Value;

namespace rtmp::amf {
inline void PrintTo(const Value& value, std::ostream* out)
{
    *out << QDebug::toString(value.toVariant()).toStdString();
}
} // namespace rtmp::amf

namespace {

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
    EXPECT_EQ(longBytes.left(5), hex("0c00011170"));
    EXPECT_EQ(rtmp::amf::decodeAll(longBytes), std::vector<Value>{QString::fromLatin1(longText)});
}

TEST(Amf, RefusesMalformedInputWithoutReservingAnnouncedLengths)
{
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
        {"reference", hex("070001")},
        {"AMF3 switch", hex("1104")},
        {"unknown marker", hex("42")},
        {"empty input", {}},
    };
    for (const auto& [what, bytes] : cases) {
        rtmp::amf::Decoder decoder(bytes);
        EXPECT_FALSE(decoder.next()) << what;
        EXPECT_TRUE(decoder.failed()) << what;
        EXPECT_FALSE(decoder.next()) << what;
    }
}

TEST(Amf, RefusesNestingPastTheLimitButTakesWhatPeersSend)
{
    EXPECT_TRUE(rtmp::amf::decodeAll(encoded(nested(rtmp::amf::MaxDepth))));
    EXPECT_FALSE(rtmp::amf::decodeAll(encoded(nested(rtmp::amf::MaxDepth + 1))));

    QByteArray deepArrays;
    for (int i = 0; i < 100000; ++i)
        deepArrays += hex("0a00000001");
    EXPECT_FALSE(rtmp::amf::decodeAll(deepArrays));
}

TEST(Amf, ReadsPropertiesAndConvertsToQtValues)
{
    const Value info = Value::object({{"code", "NetStream.Play.Start"}, {"list", Value::strictArray({1.0})}});
    EXPECT_EQ(info["code"].toString(), "NetStream.Play.Start");
    EXPECT_TRUE(info["missing"].isUndefined());
    EXPECT_EQ(info.toVariant(), QVariantMap({{"code", "NetStream.Play.Start"}, {"list", QVariantList{1.0}}}));
    EXPECT_EQ(Value::fromVariant(info.toVariant())["list"], Value::strictArray({1.0}));
}

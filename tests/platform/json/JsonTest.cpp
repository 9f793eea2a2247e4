/*
 * Checks how strictly JSON text is parsed and how values turn into text and numbers, including
 * input that is malformed, deeply nested or beyond the range of a double.
 */
#include "platform/json/Json.h"
#include "support/Testing.h"

#include <cmath>
#include <limits>

TEST(Json, RefusesWhatIsNotExactlyOneStandardValue)
{
    // The explicit lengths keep NUL bytes that would otherwise end the literal: without its 10,
    // the first such case would be a valid object. The bytes ed a0 80 encode a lone surrogate,
    // which UTF-8 forbids.
    const QByteArray malformed[] = {
        "",
        "{} x",
        "{}{}",
        "[1,]",
        "{\"a\":1,}",
        "NaN",
        "0x10",
        "'text'",
        "{\"a\" 1}",
        QByteArray("{\"a\":\"b\"}\0", 10),
        QByteArray("[\"\0\"]", 5),
        "[\"\xff\xfe\"]",
        "[\"\xed\xa0\x80\"]",
        QByteArray(100000, '[') + QByteArray(100000, ']'),
    };
    for (const QByteArray& text : malformed)
        EXPECT_FALSE(json::parse(text)) << text.left(40).toStdString();
}

TEST(Json, AcceptsStandardValuesWithinDepth)
{
    EXPECT_TRUE(json::parse(" {\"a\": [1, 2.5, \"\\u4e2d\", true, null]} \n"));
    EXPECT_TRUE(json::parse(QByteArray(200, '[') + QByteArray(200, ']')));
    // Brackets inside a string do not count as nesting.
    EXPECT_TRUE(json::parse("\"[[[[\""));
    // Too large for a double: parsing succeeds, but the value has no text.
    EXPECT_EQ(json::toText(*json::parse("1e400")), "");
}

TEST(Json, TextsAndNumbersConvertLikeAnAnswerIsRead)
{
    EXPECT_EQ(json::toText(5), "5");
    EXPECT_EQ(json::toText(2.5), "2.5");
    EXPECT_EQ(json::toText(true), "true");
    EXPECT_TRUE(json::toText(nullptr).isNull());
    EXPECT_EQ(json::toNumber(" 12 ", -1), 12);
    EXPECT_EQ(json::toNumber("x", -1), -1);
    // A byte that is not UTF-8 is written as U+FFFD, ef bf bd.
    EXPECT_EQ(json::dump("\xff"), "\"\xef\xbf\xbd\"");
}

TEST(Json, RealsArePlainDecimalsThatReadBackTheSame)
{
    const std::pair<double, const char*> cases[] = {
        {2.5, "2.5"},
        {100000.0, "100000"},
        {0.0001, "0.0001"},
        {-12.75, "-12.75"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1e21, "1000000000000000000000"},
        {5e-324, nullptr},
        {std::numeric_limits<double>::max(), nullptr},
    };
    for (const auto& [number, text] : cases) {
        SCOPED_TRACE(number);
        const QString written = json::toText(number);
        // Without an expected text, only the absence of an exponent and the exact way back are
        // checked.
        if (text) {
            EXPECT_EQ(written, text);
        }
        EXPECT_FALSE(written.contains('e'));
        EXPECT_EQ(written.toDouble(), number);
    }
    EXPECT_EQ(json::decimal(std::nan("")), "");
    EXPECT_EQ(json::decimal(-std::numeric_limits<double>::infinity()), "");
}

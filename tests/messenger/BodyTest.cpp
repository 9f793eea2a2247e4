/*
 * Checks the message body's XML round trip and the small text helpers that the messenger builds
 * on, with no server involved. The body tests push text through encodeText, toXML, setBody and
 * decodedText, then feed setBody documents it must refuse or read in part. The helper tests pin
 * down edge values of emptiness, durations and thumbnail addresses. The address test also assigns
 * the process-wide Config::MESSENGER_PATH.
 */
#include "messenger/config/APIService.h"
#include "messenger/models/chat/ChatMessageBodyModel.h"
#include "messenger/utils/FunctionHelper.h"
#include "messenger/utils/StringUtil.h"
#include "services/Config.h"
#include "support/Testing.h"

using namespace messenger;

namespace {

TEST(Body, GoesThereAndBackWithTheTextAsTyped)
{
    // QString() compares equal to "" in Qt, so the last case passes whether decodedText gives back
    // a null or an empty string.
    for (const QString& typed :
         {QString("Hello"), QString("你好，世界"), QString("🙂🎉"), QString("<&> \"'"), QString()}) {
        ChatMessageBodyModel sent;
        sent.message_id("17");
        sent.message_type(ChatMessageType::TEXT);
        sent.text(ChatMessageBodyModel::encodeText(typed));
        ChatMessageBodyModel received;
        ASSERT_TRUE(received.setBody(sent.toXML()));
        EXPECT_EQ(received.decodedText(), typed);
        EXPECT_EQ(received.message_type(), "TEXT");
        EXPECT_TRUE(received.image_url().isNull()) << "a field without an element stays unset";
    }
}

TEST(Body, KeepsMarkupInAFieldAsText)
{
    ChatMessageBodyModel sent;
    // Unlike the text, this field is not Base64, so escaping in toXML and unescaping in setBody
    // must carry the markup on their own.
    sent.image_url("a<b>&c");
    ChatMessageBodyModel received;
    ASSERT_TRUE(received.setBody(sent.toXML()));
    EXPECT_EQ(received.image_url(), "a<b>&c");
}

struct Hostile {
    const char* what;
    QString document;
};

TEST(Body, HostileOrBrokenDocumentsSetNothing)
{
    // Each level is ten times the one before: a is 10 characters, b is 100, and the single &c; in
    // the text would grow to 1000.
    const QString laughs = "<?xml version=\"1.0\"?><!DOCTYPE b [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b "
                           "\"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">]>"
                           "<body><message_type>TEXT</message_type><text>&c;</text></body>";
    // Several cases put a good message_type ahead of the fault. A setBody that filled in fields
    // while still reading would leave TEXT behind, which the null checks below would catch.
    const Hostile cases[] = {
        {"broken", "<body><message_type>TEXT</message_type><text>abc"},
        {"not XML", "just words"},
        {"empty", ""},
        {"entity expansion", laughs},
        {"external entity",
         "<!DOCTYPE b [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><body><message_type>TEXT</message_type>"
         "<text>&x;</text></body>"},
        {"undeclared entity", "<body><message_type>&nope;</message_type></body>"},
        {"two roots", "<body><message_type>TEXT</message_type></body><body/>"},
        {"too large", "<body><text>" + QString(ChatMessageBodyModel::MaximumDocument, 'A') + "</text></body>"},
    };
    for (const Hostile& hostile : cases) {
        ChatMessageBodyModel body;
        EXPECT_FALSE(body.setBody(hostile.document)) << hostile.what;
        EXPECT_TRUE(body.message_type().isNull()) << hostile.what;
        EXPECT_TRUE(body.text().isNull()) << hostile.what;
    }
}

TEST(Body, IgnoresUnknownAndNestedElements)
{
    ChatMessageBodyModel body;
    // The y inside the nested element must not be joined to IMAGE, and the unknown element in
    // front must not stop the later fields from being read.
    ASSERT_TRUE(body.setBody("<body><future>x</future><message_type>IMAGE<i>y</i></message_type>"
                             "<image_thumb>p.jpg</image_thumb></body>"));
    EXPECT_EQ(body.message_type(), "IMAGE");
    EXPECT_EQ(body.image_thumb(), "p.jpg");
}

TEST(Body, BadBase64ReadsAsNoText)
{
    for (const char* text : {"%%%", "YWJj=x", "!!", "\xe4\xbd\xa0"}) {
        ChatMessageBodyModel body;
        body.text(QString::fromUtf8(text));
        EXPECT_EQ(body.decodedText(), "") << text;
    }
}

TEST(MessengerText, EmptinessTakesOnlyTheFirstBlankAway)
{
    EXPECT_TRUE(FunctionHelper::StringIsEmpty(QString()));
    EXPECT_TRUE(FunctionHelper::StringIsEmpty(""));
    EXPECT_TRUE(FunctionHelper::StringIsEmpty(" "));
    EXPECT_FALSE(FunctionHelper::StringIsEmpty("  "));
    EXPECT_FALSE(FunctionHelper::StringIsEmpty("a"));
}

TEST(MessengerText, DurationsAndInsertions)
{
    // An hour exactly still counts as 60 minutes; one second more switches to the fixed label.
    EXPECT_EQ(StringUtil::convertToMMSS(0), "00:00");
    EXPECT_EQ(StringUtil::convertToMMSS(75), "01:15");
    EXPECT_EQ(StringUtil::convertToMMSS(3600), "60:00");
    EXPECT_EQ(StringUtil::convertToMMSS(3601), "+1hr");
    EXPECT_EQ(StringUtil::insert("abc.jpg", "-100x100", 3), "abc-100x100.jpg");
    EXPECT_EQ(StringUtil::insert("abc.jpg", "-100x100", -1), "abc.jpg");
}

TEST(MessengerText, PictureAddressesTakeTheSizeInTheFileName)
{
    services::Config::MESSENGER_PATH = "http://media.test/1.0/";
    const QString base = APIService::PATH_MEDIA_MESSAGE_IMAGES_URL();
    // The size goes before the last dot of the file name. Dots in the host or in the base path do
    // not count, so "abc" and "picture" stay as they are, while ".jpg" takes the size at position
    // 0.
    const std::pair<const char*, QString> cases[] = {
        {"abc.jpg", base + "abc-100x100.jpg"},
        {"abc", base + "abc"},
        {".jpg", base + "-100x100.jpg"},
        {"see http://cdn.test/p.png", "see http://cdn.test/p-100x100.png"},
        {"http://cdn.test/p.png", "http://cdn.test/p-100x100.png"},
        {"https://cdn.test/x/p.png", "https://cdn.test/x/p-100x100.png"},
        {"https://cdn.example.test/picture", "https://cdn.example.test/picture"},
        {"", ""},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(StringUtil::thumbnailAddress(value), expected) << value;
}

} // namespace

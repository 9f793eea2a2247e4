/*
 * Runs StreamItem lookups against the fixture's content server and checks the result code, message
 * and play list they leave on the item. lookUp() handles the asynchronous part: it fills the item,
 * calls getStream() and uses two signal spies to tell a lookup that was never sent from one that
 * completed. answerWith() replaces the body served for a path, so it has to come before the lookup
 * it is meant for. The requests recorded by the server show which path and fields were used.
 */
#include "media/StreamItem.h"
#include "manager/LanguageManager.h"
#include "services/Config.h"
#include "support/Testing.h"
#include "support/client/ServiceClient.h"

using media::StreamItem;

namespace {

class StreamItemTest : public support::ServiceClientTest {
protected:
    // GoogleTest builds a new fixture for each test, so this static setting is written again
    // before each test body runs.
    StreamItemTest() { services::Config::BASE_PATH = servers.contentHost() + "/api303/"; }

    /// Looks up `channelId` of `type`, with a programme when `programId` is given, and tells whether it answered.
    /// A lookup that was sent but is not to answer is given until its request has been handled.
    bool lookUp(StreamItem& item, const QString& channelId, int type, const QString& programId = {},
                bool answers = true)
    {
        item.channel = model::make<model::Channel>();
        item.channel->channel_id(channelId);
        item.channel->channel_type_id(type);
        // The default argument is a null string and gives no programme; an empty string that is
        // not null would still make one.
        if (!programId.isNull()) {
            item.program = model::make<model::Program>();
            item.program->program_id(programId);
        }
        // Both spies must exist before getStream(), because the processing signal is looked for
        // right after the call, without running the event loop.
        QSignalSpy processing(&item, &StreamItem::getStreamProcessing);
        QSignalSpy completed(&item, &StreamItem::getStreamCompleted);
        item.getStream();
        if (processing.empty())
            return false;
        if (!answers) {
            // The rising count shows that the server has the request; only then do the 300 ms
            // begin in which a completion would still count as an answer.
            const qsizetype before = servers.http().received().size();
            EXPECT_TRUE(support::eventually([&] { return servers.http().received().size() > before; }));
            return support::eventually([&] { return !completed.empty(); }, 300ms);
        }
        return support::eventually([&] { return !completed.empty(); });
    }

    void answerWith(const QString& path, const char* body)
    {
        servers.http().setFault(path, {demo::Fault::Wrong, {}, body});
    }
};

} // namespace

TEST_F(StreamItemTest, LiveChannelGivesOneItemWithTheProgrammeOnAirAndItsResolutions)
{
    StreamItem item;
    ASSERT_TRUE(lookUp(item, "101", 2));
    EXPECT_EQ(item.rcode(), 1);
    ASSERT_EQ(item.playList()->size(), 1);
    const auto& content = item.playList()->at(0);
    EXPECT_FALSE(content->content_id().isEmpty());
    EXPECT_FALSE(content->title().isEmpty());
    EXPECT_EQ(content->auth(), 1);
    EXPECT_EQ(content->resList()->size(), 3);
    EXPECT_EQ(content->resListTemp()->size(), 1);
    EXPECT_TRUE(content->message().isNull());

    const auto sent = servers.http().receivedAt("/global/play/channel").at(0).fields;
    EXPECT_EQ(sent.value("channel_id"), "101");
    EXPECT_TRUE(sent.contains("vcodec"));
    EXPECT_TRUE(sent.contains("customer_id"));
}

TEST_F(StreamItemTest, NothingOnAirSaysWhatComesNext)
{
    manager::LanguageManager::instance().setLocaleChain("en_US");
    struct Case {
        const char* answer;
        QString message;
    };
    const QString next = manager::LanguageManager::instance().getTranslation("programnotavailablenexton");
    const QString now = manager::LanguageManager::instance().getTranslation("programnotavailablenow");
    // With an empty text the first case would compare the message with "21:00" alone.
    ASSERT_FALSE(next.isEmpty());
    // Nothing is on air when schedule_now has an empty id, is absent or is null. The first case
    // has a next schedule with id 9, so its start time follows the text; the other two have no
    // usable next one and get the plain message.
    const Case cases[] = {
        {R"({"rcode": "1", "schedule_now": {"schedule_id": ""},
             "schedule_next": {"schedule_id": "9", "start_time_text": "21:00"}})",
         next + "21:00"},
        {R"({"rcode": 1, "schedule_next": {"schedule_id": ""}})", now},
        {R"({"rcode": 1, "schedule_now": null})", now},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.answer);
        answerWith("/global/play/channel", test.answer);
        StreamItem item;
        ASSERT_TRUE(lookUp(item, "101", 2));
        EXPECT_EQ(item.rcode(), 6);
        EXPECT_EQ(item.rmessage(), test.message);
        // The list holds an item on this outcome too, with its resListTemp set, although there is
        // nothing to play.
        EXPECT_TRUE(item.playList()->at(0)->resListTemp());
    }
}

TEST_F(StreamItemTest, EachTypeAsksItsOwnPath)
{
    struct Case {
        int type;
        const char* path;
        const char* idField;
    };
    // The same programme id is sent under a different field name depending on the type: type 3
    // uses program_id, types 5 and 6 use content_id.
    const Case cases[] = {
        {5, "/global/play/content", "content_id"},
        {3, "/api303/play/program", "program_id"},
        {6, "/api303/channel/play_tvod", "content_id"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.path);
        StreamItem item;
        ASSERT_TRUE(lookUp(item, "7", test.type, "c-9"));
        EXPECT_EQ(servers.http().receivedAt(test.path).at(0).fields.value(test.idField), "c-9");
        EXPECT_EQ(item.playList()->at(0)->video_duration(), 5400);

        StreamItem withoutProgramme;
        EXPECT_FALSE(lookUp(withoutProgramme, "7", test.type));
    }
    StreamItem social;
    EXPECT_FALSE(lookUp(social, "7", 4, "c-9"));
    support::processEvents();
    // Only the three lookups with a programme reached the server. Type 4 and the lookups without a
    // programme add nothing, and events were processed first so that a late request would be
    // counted.
    EXPECT_EQ(servers.http().received().size(), 3);
}

TEST_F(StreamItemTest, FailuresCarryTheServersMessageOrNothing)
{
    answerWith("/api303/play/program", R"({"rcode": 6, "message": "Not today"})");
    // A refusal completes the lookup as well, so completion alone does not mean success; the play
    // list stays null here.
    StreamItem refused;
    ASSERT_TRUE(lookUp(refused, "7", 3, "p"));
    EXPECT_EQ(refused.rcode(), 6);
    EXPECT_EQ(refused.rmessage(), "Not today");
    EXPECT_FALSE(refused.playList());

    answerWith("/api303/play/program", R"({"rcode": 1})");
    // A success code without any content gives an empty list, not a null one, so callers have to
    // tell the two apart.
    StreamItem empty;
    ASSERT_TRUE(lookUp(empty, "7", 3, "p"));
    EXPECT_TRUE(empty.playList()->empty());

    // The trailing x makes the body invalid JSON. No completion is expected, so lookUp() is told
    // not to wait for one at full length.
    answerWith("/api303/play/program", R"({"rcode": 1} x)");
    StreamItem malformed;
    EXPECT_FALSE(lookUp(malformed, "7", 3, "p", false));
}

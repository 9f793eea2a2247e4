/*
 * Exercises the channel and schedule services against the test server: programme and category
 * lists, favourites, today's schedule and recording. Answers arrive after the call has returned,
 * so tests wait on a signal or on the server's record of requests, then read the list the service
 * keeps. Favourites join two services, as they edit the category list inside the application
 * record that `startApplication` fetches.
 */
#include "services/ChannelServices.h"
#include "services/AppsServices.h"
#include "services/ScheduleServices.h"
#include "support/Testing.h"
#include "support/client/ServiceClient.h"

using services::ChannelServices;
using services::ScheduleServices;

namespace {

class ChannelServicesTest : public support::ServiceClientTest {
protected:
    ChannelServices& channels = ChannelServices::getInstance();

    void startApplication()
    {
        QSignalSpy completed(&services::AppsServices::getInstance(), &services::AppsServices::HTTPCompleted);
        services::AppsServices::getInstance().auth({{"apps_id", "com.norvane.zelvo.kestrum"}, {"version", "1.0"}});
        ASSERT_EVENTUALLY(completed.size() == 1);
    }

    std::shared_ptr<model::ChannelCategory> favourites() const
    {
        // Call this after an accepted answer: the record and its category list must both exist,
        // and a refused answer brings no list. Favourites are the category with id "-1"; null
        // means that the record has no such category.
        for (const auto& category : *services::AppsServices::getInstance().apps()->channelCategoryList())
            if (category->channel_category_id() == "-1")
                return category;
        return nullptr;
    }

    static std::shared_ptr<model::Channel> channel(const char* id)
    {
        auto channel = model::make<model::Channel>();
        channel->channel_id(id);
        channel->channel_type_id(ChannelServices::CHANNEL_LIVE);
        return channel;
    }
};

} // namespace

TEST_F(ChannelServicesTest, ProgrammeListSendsItsFieldsAndFollowsTheAnswer)
{
    QSignalSpy processing(&channels, &ChannelServices::HTTPProcessing);
    QSignalSpy completed(&channels, &ChannelServices::HTTPCompleted);
    // The service picks the fields it knows: `other` is dropped, while `program_category_id` and
    // `search_key` are sent though the caller gave neither. The processing signal is out before
    // the call returns.
    channels.getChannelVodList({{"channel_id", "301"}, {"other", "x"}}, "", "");
    EXPECT_EQ(processing.size(), 1);
    ASSERT_EVENTUALLY(completed.size() == 1);
    EXPECT_GT(channels.vodList().size(), 0);
    EXPECT_FALSE(channels.vodList().at(0)->program_name().isEmpty());

    const auto sent = servers.http().receivedAt("channel/vod_list").at(0).fields;
    EXPECT_EQ(sent.value("page"), "");
    EXPECT_EQ(sent.value("limit"), "");
    EXPECT_EQ(sent.value("channel_id"), "301");
    EXPECT_FALSE(sent.contains("other"));
    EXPECT_TRUE(sent.contains("program_category_id") && sent.contains("search_key"));

    // An answer without the list empties it, and still completes.
    servers.http().setFault("/api303/channel/vod_list", {demo::Fault::Wrong, {}, R"({"rcode": 1})"});
    channels.getChannelVodList({}, "", "");
    ASSERT_EVENTUALLY(completed.size() == 2);
    EXPECT_TRUE(channels.vodList().empty());
}

TEST_F(ChannelServicesTest, CategoriesAreAskedForOnceAndContentsNumbered)
{
    QSignalSpy completed(&channels, &ChannelServices::HTTPCompleted);
    QSignalSpy processing(&channels, &ChannelServices::HTTPProcessing);
    channels.getChannelVodCategoryList({{"channel_id", "301"}});
    ASSERT_EVENTUALLY(completed.size() == 1);
    ASSERT_FALSE(channels.vodCategoryList().empty());
    // Once filled, the list is not asked for again, not even for another channel. Processing
    // events gives a stray request the chance to show up at the server.
    channels.getChannelVodCategoryList({{"channel_id", "302"}});
    support::processEvents();
    EXPECT_EQ(servers.http().receivedAt("channel/vod_category_list").size(), 1);
    EXPECT_EQ(processing.size(), 1);

    channels.getProgramContentList("301-p1");
    ASSERT_EVENTUALLY(completed.size() == 2);
    // The size is asserted first because the loop indexes four entries, which are numbered 0 to 3
    // by their place in the list.
    ASSERT_EQ(channels.programContentList().size(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(channels.programContentList().at(i)->order_number(), i);
    EXPECT_EQ(servers.http().receivedAt("program_content_list").at(0).fields.value("program_id"), "301-p1");
}

TEST_F(ChannelServicesTest, PartnerCategoriesRepeatAtEveryCall)
{
    QSignalSpy processing(&channels, &ChannelServices::HTTPProcessing);
    channels.getChannelSNCategoryList();
    channels.getChannelSNCategoryList();
    const auto& rows = channels.snCategoryList();
    // Two calls append the same 13 rows twice, 2 x 13 = 26, so row 13 is "All" again. Ids are not
    // positions: row 10 has id "12". The rows come without a request and without a processing
    // signal.
    ASSERT_EQ(rows.size(), 26);
    EXPECT_EQ(rows.at(0)->category_name(), "All");
    EXPECT_EQ(rows.at(0)->program_category_id(), "");
    EXPECT_EQ(rows.at(10)->program_category_id(), "12");
    EXPECT_EQ(rows.at(12)->category_name(), "School/Campus");
    EXPECT_EQ(rows.at(13)->category_name(), "All");
    EXPECT_TRUE(rows.at(3)->vodList() && rows.at(3)->vodList()->empty());
    EXPECT_EQ(processing.size(), 0);
    EXPECT_TRUE(servers.http().received().empty());
}

TEST_F(ChannelServicesTest, FavouritesEditTheApplicationRecord)
{
    startApplication();
    QSignalSpy success(&channels, &ChannelServices::http_success);
    const auto news = channel("101");

    channels.addChannelFavorite(*news, "someone-else");
    ASSERT_EVENTUALLY(success.size() == 1);
    ASSERT_EQ(favourites()->channelList()->size(), 1);
    EXPECT_EQ(favourites()->channelList()->at(0)->channel_category_id(), "-1");
    // The entry is a separate object from the caller's channel, with the category id "-1" on it.
    EXPECT_NE(favourites()->channelList()->at(0).get(), news.get());
    // The signal carries one event, whose `user_info` holds the answer as text.
    const auto event = success.at(0).at(0).value<services::HTTPCustomEvents>();
    EXPECT_EQ(event.type, "http_success");
    EXPECT_EQ(event.message, "Success");
    EXPECT_TRUE(event.user_info.toString().contains("rcode"));
    // Nobody is logged in: the stored customer's "-2" goes, never the caller's id.
    EXPECT_EQ(servers.http().receivedAt("add_favorite").at(0).fields.value("customer_id"), "-2");

    // Already there: nothing is sent.
    channels.addChannelFavorite(*news, "");
    support::processEvents();
    EXPECT_EQ(servers.http().receivedAt("add_favorite").size(), 1);

    // Channel 999 is no favourite, so its removal sends nothing: the first request the server gets
    // is for 101. The list shrinks at once, without waiting for the server.
    channels.removeChannelFavorite(*channel("999"), "");
    channels.removeChannelFavorite(*news, "");
    EXPECT_TRUE(favourites()->channelList()->empty());
    ASSERT_EVENTUALLY(servers.http().receivedAt("remove_favorite").size() == 1);
    EXPECT_EQ(servers.http().receivedAt("remove_favorite").at(0).fields.value("channel_id"), "101");
}

TEST_F(ChannelServicesTest, FavouriteWithoutAFavouritesCategoryIsStillSent)
{
    QSignalSpy success(&channels, &ChannelServices::http_success);
    // No application record at all, then one whose answer was refused and so has no categories.
    channels.addChannelFavorite(*channel("101"), "");
    ASSERT_EVENTUALLY(success.size() == 1);
    servers.http().setFault("/global/apps/auth", {demo::Fault::Wrong, {}, R"({"status": 0})"});
    startApplication();
    channels.addChannelFavorite(*channel("101"), "");
    ASSERT_EVENTUALLY(success.size() == 2);
    // The answer is passed on undecoded, even when it is no JSON.
    servers.http().setFault("/api303/channel/add_favorite", {demo::Fault::Wrong, {}, "OK"});
    channels.addChannelFavorite(*channel("102"), "");
    // `success` counts on through the whole test, so this answer's event is the third, at index 2.
    ASSERT_EVENTUALLY(success.size() == 3);
    EXPECT_EQ(success.at(2).at(0).value<services::HTTPCustomEvents>().user_info.toString(), "OK");

    // A failed request reports HTTPError and no success, so the count stays at 3.
    QSignalSpy failed(&channels, &ChannelServices::HTTPError);
    servers.http().setFault("/api303/channel/add_favorite", {demo::Fault::Failing, {}, ""});
    channels.addChannelFavorite(*channel("103"), "");
    ASSERT_EVENTUALLY(failed.size() == 1);
    EXPECT_EQ(success.size(), 3);
}

TEST_F(ChannelServicesTest, ScheduleOfTodayAndRecording)
{
    auto& schedules = ScheduleServices::getInstance();
    QSignalSpy completed(&schedules, &ScheduleServices::HTTPCompleted);
    QSignalSpy failed(&schedules, &ScheduleServices::HTTPError);
    schedules.getScheduleList({{"channel_id", "101"}});
    ASSERT_EVENTUALLY(completed.size() == 1);
    ASSERT_GT(schedules.scheduleList().size(), 5);
    EXPECT_EQ(schedules.scheduleList().at(0)->start_time_text(), "06:00");
    EXPECT_EQ(schedules.scheduleList().at(0)->channel_id(), "101");

    // The caller's "c-1" does not reach the server; the stored customer's id does, which is "-2"
    // while nobody is logged in.
    schedules.record(*schedules.scheduleList().at(1), "c-1");
    ASSERT_EVENTUALLY(servers.http().receivedAt("schedule/record").size() == 1);
    const auto sent = servers.http().receivedAt("schedule/record").at(0).fields;
    EXPECT_EQ(sent.value("schedule_id"), schedules.scheduleList().at(1)->schedule_id());
    EXPECT_EQ(sent.value("customer_id"), "-2");

    // The path is a prefix that covers both the list and the record request, so two failures are
    // awaited. The entry to record comes from the old list, which a failed request leaves in
    // place.
    servers.http().setFault("/api303/schedule/", {demo::Fault::Failing, {}, ""});
    schedules.getScheduleList({});
    schedules.record(*schedules.scheduleList().at(1), "");
    ASSERT_EVENTUALLY(failed.size() == 2);
    EXPECT_EQ(completed.size(), 1);
    EXPECT_GT(schedules.scheduleList().size(), 5);
}

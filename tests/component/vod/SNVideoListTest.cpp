/*
 * Drives the partner video list through a staged main view and checks both what it asks of the
 * server and what it hands over to play. The fixture shows the list in its constructor; the first
 * test then picks categories, opens a video and plays it once a channel has been given. The second
 * needs no stage, since it turns stream records into programmes through a static method and
 * compares the addresses.
 */
#include "component/SNVideoList.h"
#include "CatalogueStage.h"
#include "services/ChannelServices.h"
#include "services/Config.h"

using component::SNVideoList;

namespace {

class PartnerList : public vodtest::CatalogueTest {
protected:
    PartnerList()
    {
        main.setCurrentState("snVideoListState");
        show(list);
    }

    QList<demo::Received> asked() { return servers.http().receivedAt("FendoApi/videolist"); }

    // A member of the derived class is destroyed before those of the base, so the list goes while
    // the main view and the stage still exist.
    SNVideoList list;
};

TEST_F(PartnerList, ListsACategoryAndPlaysAVideoThroughItsChannel)
{
    ASSERT_EQ(services::ChannelServices::getInstance().snCategoryList().size(), 13);
    list.programVodCategoryList()->select(10);
    ASSERT_EVENTUALLY(!list.vodList().empty());
    ASSERT_EQ(asked().size(), 1);
    // The position in the list is not the id that is sent: row 10 asks for channel 12, and row 0
    // below sends an empty id.
    EXPECT_EQ(asked()[0].fields.value("channel_id"), "12") << "Trafic";
    EXPECT_FALSE(asked()[0].headers.contains("authorization")) << "the partner site takes no credential";
    EXPECT_FALSE(asked()[0].fields.contains("apps_id"));

    list.programVodCategoryList()->select(0);
    ASSERT_EVENTUALLY(asked().size() == 2);
    EXPECT_EQ(asked()[1].fields.value("channel_id"), "");
    ASSERT_EVENTUALLY(list.vodList().size() > 5);

    ASSERT_EVENTUALLY(stage.showing("btnClose"));
    list.programVodList()->select(0);
    EXPECT_EQ(list.currentState(), "videoDetail");
    stage.tap("btnPlayVod");
    EXPECT_TRUE(main.plays().empty()) << "nothing plays without a channel";

    auto channel = std::make_shared<model::Channel>();
    channel->channel_type_id(4);
    list.channel(channel);
    stage.tap("btnPlayPipVod");
    ASSERT_EQ(main.plays().size(), 1);
    EXPECT_TRUE(main.plays()[0].pip());
    // The list writes the chosen video's address into the very channel object the test handed
    // over.
    EXPECT_EQ(channel->video_url(), list.program()->video_url());

    // A tap on the frame steps back, a second closes the panel.
    list.mainFrame()->click();
    EXPECT_EQ(list.currentState(), "normal");
    EXPECT_EQ(list.programVodList()->selectedIndex(), -1);
    list.mainFrame()->click();
    EXPECT_EQ(main.currentState(), "default");
}

TEST(PartnerStreams, BecomeProgrammesWithTheSiteAndLiveHostAddresses)
{
    services::Config::PARTNER_VIDEO_HOST = "http://site";
    services::Config::PARTNER_LIVE_HOST = "http://live";
    const json::Value live = {
        {"stream_id", 7}, {"title", "Goal"}, {"orig_preview", "a.jpg"}, {"orig_url", "v/7.mp4"}, {"islive", "1"}};
    const auto programme = SNVideoList::programOf(live);
    EXPECT_EQ(programme->program_id(), "7");
    EXPECT_EQ(programme->program_name(), "Goal");
    EXPECT_EQ(programme->thumbnail(), "http://site/preview/a.jpg?");
    EXPECT_EQ(programme->video_url(), "http://live/v/7.mp4");
    EXPECT_EQ(programme->price(), 0);
    // The flag may come as a boolean, a number or a string. These three forms mean archived and
    // give the site's host with "/archived/" before the path, while "1", true and 1 give the live
    // host.
    for (const json::Value& archived : {json::Value(false), json::Value(0), json::Value("0")}) {
        json::Value stream = live;
        stream["islive"] = archived;
        EXPECT_EQ(SNVideoList::programOf(stream)->video_url(), "http://site/archived/v/7.mp4");
    }
    EXPECT_EQ(SNVideoList::programOf({{"islive", true}, {"orig_url", "x"}})->video_url(), "http://live/x");
    EXPECT_EQ(SNVideoList::programOf({{"islive", 1}, {"orig_url", "x"}})->video_url(), "http://live/x");
}

} // namespace

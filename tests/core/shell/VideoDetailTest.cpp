/*
 * Drives the panel beside the video through its toggle button and checks which page it shows, what
 * it asks of the server and where its buttons lead. The subject comes either from what the player
 * holds or from the last viewed records in UserActivity, so each test sets up one of these before
 * it opens the panel. The pages are made on demand and filled by an answer, so the tests wait for
 * content and the "default" state before they read items.
 */
#include "Client.h"

#include "component/VodChannelViewDetail.h"
#include "component/VodDetailPanel.h"
#include "component/VodView.h"
#include "component/VodViewDetail.h"
#include "demo/Library.h"

using shelltest::ClientTest;

namespace {

class VideoDetailTest : public ClientTest {
protected:
    component::VodDetailPanel& panel() { return *view().vodDetailPanel(); }
    // The search starts at the panel, as names such as btnPlay also occur in other parts of the
    // client.
    QQuickItem* inPanel(const QString& name) { return support::Stage::find(name, panel()); }

    /// Whether the named item of the panel is on show.
    bool panelShows(const QString& name)
    {
        QQuickItem* item = inPanel(name);
        return item && stage.showing(name) && item->isVisible();
    }
};

// The type helps to pick the page: here a record of type 2 leads to vod/channel_detail, and one of
// type 5, paired with a program, to vod/content_detail.
std::shared_ptr<model::Channel> channelRecord(const std::string& id, int type)
{
    const json::Value source = {{"channel_id", id}, {"channel_type_id", type}, {"alias", "Channel"}};
    return model::make<model::Channel>(&source);
}

} // namespace

TEST_F(VideoDetailTest, TheToggleShowsTheLastWatchedChannelOrSaysThatNothingWasWatched)
{
    startClient();
    stage.tap("btnVodDetail");
    ASSERT_TRUE(bar().btnVodDetail()->selected());
    stage.settle();
    EXPECT_TRUE(stage.showing("vodDetailPanel"));
    EXPECT_TRUE(inPanel("emptyMessage")->isVisible());
    // With nothing watched there is no id to ask about, so the empty message must appear without a
    // request.
    EXPECT_TRUE(servers.http().receivedAt("vod/channel_detail").isEmpty());
    stage.tap("btnVodDetail");
    EXPECT_FALSE(bar().btnVodDetail()->selected());

    core::UserActivity::getInstance().saveLastViewed(channelRecord("101", 2).get());
    stage.tap("btnVodDetail");
    ASSERT_EVENTUALLY(!servers.http().receivedAt("vod/channel_detail").isEmpty());
    EXPECT_EQ(servers.http().receivedAt("vod/channel_detail").last().fields.value("channel_id"), "101");
    component::VodChannelViewDetail* page = panel().channelDetailComponentIfMade();
    ASSERT_TRUE(page);
    ASSERT_EVENTUALLY(page->content() && page->currentState() == "default");
    stage.settle();
    EXPECT_FALSE(inPanel("emptyMessage")->isVisible());
    auto* name = inPanel("channelName");
    ASSERT_TRUE(name);
    EXPECT_TRUE(name->isVisible());
    // The record's alias is "Channel", so this name can only have come from the server's answer.
    EXPECT_EQ(name->property("text").toString(), "Harbour News 24");

    // Its back closes the panel, as the toggle would.
    stage.tap(inPanel("btnBack"));
    EXPECT_FALSE(bar().btnVodDetail()->selected());
    EXPECT_EVENTUALLY(!stage.showing("vodDetailPanel"));
}

TEST_F(VideoDetailTest, AContentThatPlaysShowsItsOwnPageAndAPlayFromThereClosesThePanel)
{
    const demo::Json* content = servers.library().content("c1000");
    ASSERT_TRUE(content);
    const std::string channelId = (*content)["channel_id"];
    startClient();
    const json::Value programSource = {{"program_id", "c1000"}, {"program_name", "Film"}};
    controller().play(channelRecord(channelId, 5), model::make<model::Program>(&programSource), 0, 0);
    ASSERT_EVENTUALLY(player().getContent());

    stage.tap("btnVodDetail");
    ASSERT_EVENTUALLY(!servers.http().receivedAt("vod/content_detail").isEmpty());
    EXPECT_EQ(servers.http().receivedAt("vod/content_detail").last().fields.value("content_id"), "c1000");
    component::VodViewDetail* page = panel().vodDetailComponentIfMade();
    ASSERT_TRUE(page);
    ASSERT_EVENTUALLY(page->content() && page->currentState() == "default");
    stage.settle();
    EXPECT_EQ(inPanel("detailTitle")->property("text").toString(),
              QString::fromStdString((*content)["title"].get<std::string>()));
    EXPECT_TRUE(inPanel("detailTitle")->isVisible());

    // The same subject again keeps the page as it was left.
    stage.tap("btnVodDetail");
    // The first tap closes the panel and this one reopens it; a count still at 1 shows that the
    // page was not loaded again.
    stage.tap("btnVodDetail");
    EXPECT_EQ(servers.http().receivedAt("vod/content_detail").size(), 1);

    // The play call above may already have made lookups, so the button is judged by the increase
    // of exactly one.
    const qsizetype lookupsBefore = lookups().size();
    stage.tap(inPanel("btnPlay"));
    ASSERT_EVENTUALLY(lookups().size() == lookupsBefore + 1);
    EXPECT_EQ(lookups().last().fields.value("content_id"), "c1000");
    EXPECT_FALSE(bar().btnVodDetail()->selected()) << "the panel gives the video its room";
}

TEST_F(VideoDetailTest, ANameOnTheContentsPageSearchesTheCatalogue)
{
    const demo::Json* content = servers.library().content("c1000");
    ASSERT_TRUE(content);
    const std::string channelId = (*content)["channel_id"];
    const std::string crewId = (*content)["crew_category_list"][0]["crew_list"][0]["crew_id"];
    // Both records are stored before the client starts, so the panel has a subject without any
    // playback.
    core::UserActivity::getInstance().saveLastViewed(channelRecord(channelId, 5).get());
    const json::Value programSource = {{"program_id", "c1000"}};
    core::UserActivity::getInstance().saveLastProgram(model::make<model::Program>(&programSource).get());
    startClient();
    stage.tap("btnVodDetail");
    component::VodViewDetail* page = nullptr;
    // The pointer is fetched anew on each poll, because the page may not exist yet at the first
    // one.
    ASSERT_EVENTUALLY((page = panel().vodDetailComponentIfMade()) && page->content() &&
                      page->currentState() == "default");
    stage.settle();

    stage.tap(inPanel(QString::fromStdString("crew_" + crewId)));
    EXPECT_EQ(view().currentState(), "vodViewState");
    ASSERT_TRUE(view().vodViewFrame());
    EXPECT_EQ(view().vodViewFrame()->currentState(), "searchResultState");
    // Other lists may be asked for at the same address, so the last request is matched by its crew
    // id; last() needs a list that isn't empty.
    const auto searchedCrew = [&] {
        const auto asked = servers.http().receivedAt("vod/content_vod_list");
        return !asked.isEmpty() && asked.last().fields.value("crew_id") == QString::fromStdString(crewId);
    };
    EXPECT_EVENTUALLY(searchedCrew());
}

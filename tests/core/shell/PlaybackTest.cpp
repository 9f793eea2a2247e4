#include "Client.h"
#include "Players.h"

#include "core/UserActivity.h"

using namespace shelltest;

namespace {

std::shared_ptr<model::Channel> channelRecord(const char* id, int type = 2)
{
    const json::Value source = {{"channel_id", id}, {"channel_type_id", type}, {"alias", "Channel"}};
    return model::make<model::Channel>(&source);
}

/// An item with `resolutions` entries, a length and an advert text.
std::shared_ptr<model::Content> item(const char* title, int resolutions, int duration = 0, const char* advert = "",
                                     const char* link = "")
{
    json::Value source = {{"title", title},      {"video_duration", duration},
                          {"message", advert},   {"message_status", *advert ? 1 : 0},
                          {"message_url", link}, {"res_list", json::Value::array()}};
    for (int index = 0; index < resolutions; ++index)
        source["res_list"].push_back({{"res_id", std::to_string(index)}, {"available", 1}});
    return model::make<model::Content>(&source);
}

class PlaybackTest : public ClientTest {
protected:
    PlaybackTest()
    {
        core::PlaybackParts::bind([this](core::MainControllerView&) {
            return core::PlaybackParts{&player, &pip, &panel, &ticker};
        });
        core::MainController::webViewComponent = "import QtQuick\nItem { property url url }\n";
    }
    ~PlaybackTest() override
    {
        core::PlaybackParts::bind({});
        core::MainController::webViewComponent = "import QtWebView\nWebView {}\n";
    }

    /// Plays `channel` and answers its lookup with `items`.
    void playWith(std::shared_ptr<model::Channel> channel, QList<std::shared_ptr<model::Content>> items,
                  std::shared_ptr<model::Program> program = {})
    {
        controller().play(std::move(channel), std::move(program), 0, 12);
        ASSERT_FALSE(lookups.empty());
        lookups.back()->answer(1, {}, std::move(items));
    }

    ScriptedMainPlayer player;
    ScriptedPip pip;
    ScriptedPanel panel;
    ScriptedTicker ticker;
};

} // namespace

TEST_F(PlaybackTest, ALiveChannelIsHandedOverAndRemembered)
{
    startClient();
    EXPECT_TRUE(player.isAuto);
    EXPECT_TRUE(panel.isAuto);
    core::UserActivity::getInstance().saveLastProgram(model::make<model::Program>().get());

    playWith(channelRecord("101"), {item("News at nine", 3)});
    EXPECT_EQ(player.plays, 1);
    EXPECT_EQ(player.resListIdx(), 1) << "one step above the lowest";
    EXPECT_EQ(player.seekTime(), 12);
    EXPECT_EQ(player.flags, (std::array<bool, 3>{true, false, false}));
    EXPECT_EQ(bar().mode(), 1);
    EXPECT_EQ(panel.options, 3);
    EXPECT_EQ(panel.selectedIndex(), 1);
    EXPECT_EQ(core::UserActivity::getInstance().getLastViewed()->channel_id(), "101");
    EXPECT_FALSE(core::UserActivity::getInstance().getLastProgram()) << "a live channel clears the programme";
    EXPECT_FALSE(controller().alert().isOpen());
    EXPECT_TRUE(view().mainPlayer()->visible());
    EXPECT_FALSE(view().appsImage()->visible());

    // The stream's own title names a live channel.
    emit player.metadata({{"title", "Late news"}});
    EXPECT_EQ(bar().title(), "Late news");

    // The viewer's choice carries over, bounded by the next channel's list.
    panel.setSelectedIndex(2);
    playWith(channelRecord("102"), {item("Two", 2)});
    EXPECT_EQ(player.resListIdx(), 1);
    playWith(channelRecord("103"), {item("One", 1)});
    EXPECT_EQ(player.resListIdx(), 0);
}

TEST_F(PlaybackTest, AVideoSetsTheSeekBarTitleAndTickerWhoseTapOpensThatItemsPage)
{
    startClient();
    const json::Value programSource = {{"program_id", "12"}, {"program_name", "Film"}};
    playWith(channelRecord("34", 3),
             {item("First film", 2, 3723, "Sale!", "http://127.0.0.1:1/a"),
              item("Second film", 2, 60, "Another", "http://127.0.0.1:1/b"), item("Third film", 2, 60)},
             model::make<model::Program>(&programSource));
    EXPECT_EQ(bar().mode(), 2);
    EXPECT_EQ(bar().seekBar()->maximum(), 3723);
    EXPECT_EQ(bar().seekBarEnd()->text(), "01:02.03");
    EXPECT_EQ(bar().title(), "First film");
    EXPECT_EQ(core::UserActivity::getInstance().getLastProgram()->program_id(), "12");
    EXPECT_EQ(ticker.shown, "Sale!");
    EXPECT_TRUE(view().adsComponent()->visible());

    emit player.metadata({{"title", "not this"}});
    EXPECT_EQ(bar().title(), "First film");

    player.setPlayListIdx(1);
    player.play();
    emit ticker.tapped();
    ASSERT_TRUE(controller().webView());
    EXPECT_EQ(controller().webView()->property("url").toUrl().toString(), "http://127.0.0.1:1/b");
    EXPECT_EQ(view().browserTitle()->text(), "Second film");

    player.setPlayListIdx(2);
    player.play();
    EXPECT_FALSE(view().adsComponent()->visible());
}

TEST_F(PlaybackTest, AVideoOfNoLengthKeepsTheBoxWithFileNotFound)
{
    startClient();
    playWith(channelRecord("34", 5), {item("Empty", 2, 0)});
    EXPECT_TRUE(controller().alert().isOpen());
    EXPECT_EQ(controller().alert().message(), "File not found");
    EXPECT_TRUE(controller().alert().closeShown());
    EXPECT_FALSE(bar().isPlay());
    EXPECT_TRUE(view().mainPlayer()->visible());
}

TEST_F(PlaybackTest, PlayerEventsMoveTheBarAndThePlaylist)
{
    startClient();
    playWith(channelRecord("34", 3), {item("A", 2, 60), item("B", 2, 60)});
    emit player.playing({{"code", 5}, {"message", "Playing"}});
    EXPECT_TRUE(bar().isPlay());
    player.setSeekTime(30);
    emit player.playing({{"code", 2}, {"seekbar_value", 30}});
    EXPECT_EQ(bar().seekBar()->value(), 30);
    EXPECT_FALSE(bar().btnSchedule()->visible());
    emit player.playing({{"code", 3}, {"player_status", "<i>1.2 Mbps</i>"}});
    EXPECT_EQ(bar().status(), "<i>1.2 Mbps</i>");
    emit player.playing({{"code", 6}, {"message", "Play Stop"}});
    EXPECT_EQ(player.nexts, 1) << "the end of an item moves on";
    EXPECT_EQ(player.status, qtTrId("ready"));

    emit player.connclosed({{"code", 7}});
    EXPECT_EQ(player.reconnections, 1);
    bar().btnPause()->click();
    EXPECT_EQ(player.flags, (std::array<bool, 3>{false, true, true}));
    EXPECT_EQ(player.pauses, 1);
    bar().btnPlay()->click();
    EXPECT_EQ(player.resumes, 1);
    EXPECT_EQ(player.flags, (std::array<bool, 3>{true, false, false}));
    EXPECT_FALSE(bar().isPause());

    bar().seekBar()->dragStart();
    EXPECT_TRUE(player.seekDragging);
    bar().seekBar()->dragEnd(41.8);
    EXPECT_EQ(player.seekedTo, 41);

    emit player.playing({{"code", 7}});
    EXPECT_EQ(player.stops, 1);
    EXPECT_EQ(player.flags, (std::array<bool, 3>{false, false, true}));
    emit player.connclosed({{"code", 7}});
    EXPECT_EQ(player.reconnections, 1) << "a stop never reconnects";

    // A live stream that ends only says so.
    playWith(channelRecord("101"), {item("Live", 2)});
    emit player.playing({{"code", 5}});
    emit player.playing({{"code", 6}});
    EXPECT_EQ(player.nexts, 1);
    EXPECT_EQ(player.status, qtTrId("stop"));
    emit player.playing({{"code", 2}});
    EXPECT_TRUE(bar().btnSchedule()->visible());
}

TEST_F(PlaybackTest, ThePictureInPictureWindowPlaysMutedAtTheLowestRateAndSwitchesPlaces)
{
    startClient();
    controller().playPip(channelRecord("7"), nullptr, 0, 5);
    EXPECT_TRUE(pip.messageShown);
    EXPECT_EQ(pip.message, "Connecting…");
    EXPECT_FALSE(pip.messageButton);
    lookups.back()->answer(0, "Not now");
    EXPECT_EQ(pip.message, "Not now");
    EXPECT_TRUE(pip.messageButton);

    controller().playPip(channelRecord("7"), nullptr, 0, 5);
    lookups.back()->answer(1, {}, {item("Pip", 3)});
    EXPECT_EQ(pip.resListIdx(), 0);
    EXPECT_EQ(pip.volume, 0);
    EXPECT_FALSE(pip.messageShown);

    // With the main player stopped, a switch closes the window and plays its stream in the main player.
    emit pip.switchTapped();
    EXPECT_EQ(pip.stops, 1);
    EXPECT_FALSE(view().pipComponent()->visible());
    ASSERT_FALSE(lookups.empty());
    EXPECT_EQ(lookups.back()->channel->channel_id(), "7");
    EXPECT_EQ(lookups.back()->vcodec, "");
}

TEST_F(PlaybackTest, TheResolutionPanelReachesThePlayer)
{
    startClient();
    emit panel.resolutionChosen(2);
    emit panel.autoToggled(false);
    EXPECT_EQ(player.resolutionChanges, QList<int>{2});
    EXPECT_FALSE(player.isAuto);
    player.setResListIdx(1);
    emit player.ChangeResolution();
    EXPECT_EQ(panel.selectedIndex(), 1);
}

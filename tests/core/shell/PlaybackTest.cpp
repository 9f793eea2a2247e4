#include "Client.h"

#include "component/Ads.h"
#include "component/ContentDetail.h"
#include "demo/media/MediaPeer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using shelltest::ClientTest;

namespace {

// The type decides the kind of playback: the default 2 gives a live channel and bar mode 1, while
// the video tests pass 5 with the id "-1" and get mode 2.
std::shared_ptr<model::Channel> channelRecord(const char* id, int type = 2)
{
    const json::Value source = {{"channel_id", id}, {"channel_type_id", type}, {"alias", "Channel"}};
    return model::make<model::Channel>(&source);
}

std::shared_ptr<model::Program> programRecord(const char* id)
{
    const json::Value source = {{"program_id", id}, {"program_name", "Film"}};
    return model::make<model::Program>(&source);
}

/// A playlist item of the stand-in's media server with `resolutions` entries, a length and an advert text.
QJsonObject item(const QString& title, int resolutions, int duration, const QString& mediaApplication,
                 const QString& advert = {}, const QString& link = {})
{
    QJsonArray list;
    // Every entry names the same stream, so the number of entries matters to the resolution list
    // but not to what is streamed.
    for (int index = 0; index < resolutions; ++index)
        list.push_back(QJsonObject{{"res_id", QString::number(index)},
                                   {"available", 1},
                                   {"connection_url", mediaApplication},
                                   {"stream_name", "content-7-360"}});
    // The status follows the advert text: "Sale!" gives 1 and an empty text gives 0, which is how
    // a test asks for an item without a ticker.
    return {{"title", title},
            {"video_duration", duration},
            {"message", advert},
            {"message_status", advert.isEmpty() ? 0 : 1},
            {"message_url", link},
            {"res_list", list},
            {"res_list_temp", QJsonArray()}};
}

class PlaybackTest : public ClientTest {
protected:
    /// The next lookups under `path` answer with these items.
    void answerWith(const char* path, const QJsonArray& items, const char* listKey = "content_list")
    {
        const QJsonObject answer{{"rcode", 1}, {listKey, items}};
        // This body takes the place of the server's own answer, so it has to be set before the
        // play call whose lookup should receive it.
        servers.http().setFault(path, {demo::Fault::Wrong, {}, QJsonDocument(answer).toJson()});
    }

    QString media() const { return servers.mediaApplication(); }
};

} // namespace

TEST_F(PlaybackTest, TheBarsPlayButtonPlaysTheLastChannelAndRemembersIt)
{
    // Both records are stored before the client starts. The programme is there so that the later
    // check for its absence proves that playing a live channel cleared it.
    core::UserActivity::getInstance().saveLastViewed(channelRecord("101").get());
    core::UserActivity::getInstance().saveLastProgram(programRecord("9").get());
    startClient();
    EXPECT_TRUE(player().isAuto());
    EXPECT_TRUE(setting().autoOn());
    EXPECT_FALSE(bar().btnFullscreen()->visible());

    stage.tap("btnPlay");
    ASSERT_EVENTUALLY(player().channel());
    EXPECT_EQ(player().channel()->channel_id(), "101");
    EXPECT_EQ(lookups().last().fields.value("channel_id"), "101");
    EXPECT_EQ(player().resListIdx(), 1) << "one step above the lowest";
    EXPECT_TRUE(player().isBtnPlay());
    EXPECT_FALSE(player().isBtnStop());
    EXPECT_EQ(bar().mode(), 1);
    EXPECT_EQ(setting().resolutions().size(), 3);
    EXPECT_EQ(setting().resOption()->selectedIndex(), 1);
    EXPECT_EQ(core::UserActivity::getInstance().getLastViewed()->channel_id(), "101");
    EXPECT_FALSE(core::UserActivity::getInstance().getLastProgram()) << "a live channel clears the programme";
    EXPECT_FALSE(controller().alert().isOpen());
    EXPECT_TRUE(view().mainPlayer()->visible());
    EXPECT_FALSE(view().appsImage()->visible());
    ASSERT_EVENTUALLY(bar().isPlay()) << "the stream started";
    // The button is shown by hand first; if it were already hidden, the wait below would pass
    // without any status having arrived.
    bar().btnVodDetail()->show(true);
    clock.advance(media::PlayerView::StatusInterval);
    EXPECT_EVENTUALLY(!bar().btnVodDetail()->visible()) << "the status of a live stream hides the video detail";
    EXPECT_TRUE(bar().btnSchedule()->visible());

    // The viewer's choice in the resolution panel reaches the player and carries over, bounded by the next list.
    bar().btnSetting()->click();
    // The click opens the panel, so the stage settles before the tap aims at an entry inside it.
    stage.settle();
    stage.tap("res2");
    ASSERT_EVENTUALLY(player().resListIdx() == 2);
    EXPECT_EQ(setting().resOption()->selectedIndex(), 2);
    controller().play(channelRecord("102"));
    ASSERT_EVENTUALLY(player().channel()->channel_id() == "102");
    EXPECT_EQ(player().resListIdx(), 2);
    // With one entry only index 0 exists, so the carried index 2 has to come down to 0. The
    // channel before it kept 2 because its list was long enough.
    QJsonObject single{
        {"rcode", 1},
        {"schedule_now", QJsonObject{{"schedule_id", "103-1"}, {"program_name", "Debate"}}},
        {"res_list",
         QJsonArray{QJsonObject{
             {"res_id", "360"}, {"available", 1}, {"connection_url", media()}, {"stream_name", "channel-103-360"}}}},
        {"res_list_temp", QJsonArray()}};
    servers.http().setFault("/global/play/channel", {demo::Fault::Wrong, {}, QJsonDocument(single).toJson()});
    controller().play(channelRecord("103"));
    ASSERT_EVENTUALLY(player().channel()->channel_id() == "103");
    EXPECT_EQ(player().resListIdx(), 0);
}

TEST_F(PlaybackTest, TheContentDetailShowsWhatTheMainPlayerPlays)
{
    startClient();
    controller().play(channelRecord("101"));
    ASSERT_EVENTUALLY(player().getContent());
    EXPECT_FALSE(view().contentDetailComponent()) << "no panel before its state";
    stage.tap("btnContentDetail");
    EXPECT_EQ(view().currentState(), "contentDetailState");
    // The pointer is kept to the end of the test, where comparing it tells a panel that was kept
    // from one that was made again.
    const auto* detail = view().contentDetailComponent();
    ASSERT_NE(detail, nullptr) << "made in the same step";
    EXPECT_EQ(detail->content(), player().getContent());
    ASSERT_NE(detail->productList()->model(), nullptr);
    EXPECT_EQ(detail->productList()->model()->rowCount(), 1);

    // Leaving the state keeps the panel with its data for the next entry.
    stage.tap("mainPlayer");
    EXPECT_EQ(view().currentState(), "default");
    EXPECT_EQ(view().contentDetailComponent(), detail);
    EXPECT_EQ(detail->content(), player().getContent());
}

TEST_F(PlaybackTest, AVideoSetsTheSeekBarTitleAndTickerWhoseTapOpensThatItemsPage)
{
    startClient();
    // The first two items differ in text, link and title, so a value left over from the wrong item
    // would show. The third has no advert at all.
    answerWith("/global/play/content", {item("First film", 2, 3723, media(), "Sale!", "http://127.0.0.1:1/a"),
                                        item("Second film", 2, 60, media(), "Another", "http://127.0.0.1:1/b"),
                                        item("Third film", 2, 60, media())});
    controller().play(channelRecord("-1", 5), programRecord("12"), 0, 0);
    ASSERT_EVENTUALLY(bar().mode() == 2);
    EXPECT_EQ(bar().seekBar()->maximum(), 3723);
    // 3723 seconds are 1 hour (3600), 2 minutes (120) and 3 seconds, written as hours, a colon,
    // minutes, a point and seconds.
    EXPECT_EQ(bar().seekBarEnd()->text(), "01:02.03");
    EXPECT_EQ(bar().title(), "First film");
    EXPECT_EQ(core::UserActivity::getInstance().getLastViewed()->channel_id(), "-1");
    EXPECT_EQ(core::UserActivity::getInstance().getLastProgram()->program_id(), "12");
    EXPECT_EQ(view().adsView()->newsTicker()->text(), "Sale!");
    EXPECT_TRUE(view().adsComponent()->visible());

    // Each item sets the ticker anew; a tap opens the page of the item whose message it shows.
    player().playListIdx(1);
    // Setting the index only selects the item; play() then reports it before returning, which is
    // why the ticker is checked without a wait.
    player().play();
    EXPECT_EQ(view().adsView()->newsTicker()->text(), "Another");
    stage.settle();
    stage.tap("adsView");
    ASSERT_TRUE(controller().webView());
    EXPECT_EQ(controller().webView()->property("url").toUrl().toString(), "http://127.0.0.1:1/b");
    EXPECT_EQ(view().browserTitle()->text(), "Second film");

    // The item without a message must hide the ticker, not leave "Another" from the item before
    // it.
    player().playListIdx(2);
    player().play();
    EXPECT_FALSE(view().adsComponent()->visible());
}

TEST_F(PlaybackTest, AVideoOfNoLengthKeepsTheBoxWithFileNotFoundAndAnEmptyListSaysNothing)
{
    startClient();
    // The item has two resolutions and a valid address, so its length of 0 is the only reason left
    // for the refusal.
    answerWith("/global/play/content", {item("Empty", 2, 0, media())});
    controller().play(channelRecord("-1", 5), programRecord("12"), 0, 0);
    // The wait is on the player's view because the bar never shows playing here and so could not
    // signal that the answer was handled.
    ASSERT_EVENTUALLY(view().mainPlayer()->visible());
    EXPECT_TRUE(controller().alert().isOpen());
    EXPECT_EQ(controller().alert().message(), "File not found");
    EXPECT_TRUE(controller().alert().btnClose()->visible());
    EXPECT_FALSE(bar().isPlay());
    EXPECT_FALSE(view().appsImage()->visible());

    // The stop hides the main player again. Without it the next wait for that view would be met at
    // once by the first video, before the second answer came.
    controller().stop();
    // The lookup itself still succeeds with rcode 1; only its list is empty, and that case must
    // not open the alert.
    answerWith("/global/play/content", {});
    controller().play(channelRecord("-1", 5), programRecord("13"), 0, 0);
    ASSERT_EVENTUALLY(view().mainPlayer()->visible());
    EXPECT_FALSE(controller().alert().isOpen());
    EXPECT_FALSE(bar().isPlay());
    EXPECT_FALSE(view().appsImage()->visible());
}

TEST_F(PlaybackTest, TheBarsButtonsDriveThePlayerAndALostLineReconnectsUntilAStop)
{
    startClient();
    controller().play(channelRecord("102"));
    ASSERT_EVENTUALLY(bar().isPlay());
    // The bar names the resolution that plays, and follows a switch.
    const auto resNameAt = [&](int index) { return player().resList()->at(index)->res_name().left(4); };
    // The bar shows at most the first four characters of the resolution's name, so the expected
    // name is cut in the same way.
    EXPECT_EQ(bar().resName(), resNameAt(player().resListIdx()));
    // Two empty names would also be equal, so this check gives the comparison above its meaning.
    EXPECT_FALSE(bar().resName().isEmpty());
    const int played = player().resListIdx();
    // The index is set before the signal is raised, because the bar takes the name of the current
    // index when the signal reaches it. The played index is put back afterwards for the rest of
    // the test.
    player().resListIdx(0);
    emit player().ChangeResolution();
    EXPECT_EQ(bar().resName(), resNameAt(0));
    player().resListIdx(played);

    stage.tap("btnPause");
    EXPECT_TRUE(bar().isPause());
    EXPECT_TRUE(player().isBtnPause());
    // The stop flag is up during a pause as well as after a stop, so it cannot tell the two apart
    // without the pause flag.
    EXPECT_TRUE(player().isBtnStop());
    EXPECT_FALSE(player().isBtnPlay());
    stage.settle();
    stage.tap("btnPlay");
    EXPECT_FALSE(bar().isPause());
    EXPECT_TRUE(player().isBtnPlay());
    EXPECT_FALSE(player().isBtnStop());
    EXPECT_TRUE(bar().btnPause()->visible());
    EXPECT_FALSE(bar().btnPlay()->visible());

    // The drag flag is up only between these two calls.
    bar().seekBar()->dragStart();
    EXPECT_TRUE(player().seekBarChangeStart());
    bar().seekBar()->dragEnd(41.8);
    EXPECT_FALSE(player().seekBarChangeStart());

    // The server drops the line while the bar shows playing: the reconnection runs every ten seconds.
    const auto connections = servers.media().peers().size();
    for (demo::MediaPeer* peer : servers.media().peers())
        delete peer;
    // The client notices the loss only after some event handling. Advancing the clock before the
    // timer runs would spend the interval on nothing, and no reconnection would follow.
    ASSERT_EVENTUALLY(player()._tryReconnectTimer.running());
    clock.advance(media::PlayerView::ReconnectInterval);
    ASSERT_EVENTUALLY(servers.media().peers().size() == connections) << "connected again";

    stage.tap("btnStop");
    EXPECT_EQ(bar().mode(), 0);
    EXPECT_FALSE(bar().isPlay());
    EXPECT_TRUE(player().isBtnStop());
    EXPECT_TRUE(view().appsImage()->visible());
    EXPECT_FALSE(view().mainPlayer()->visible());
    clock.advance(media::PlayerView::ReconnectInterval);
    EXPECT_FALSE(player()._tryReconnectTimer.running()) << "a stop ends the reconnection at its next tick";
}

TEST_F(PlaybackTest, ThePictureInPictureWindowPlaysMutedAtTheLowestRateAndSwitchesPlaces)
{
    startClient();
    // An rcode of 0 is a refusal, and its message is what the window has to show.
    servers.http().setFault("/global/play/channel", {demo::Fault::Wrong, {}, R"({"rcode": 0, "message": "Not now"})"});
    controller().playPip(channelRecord("104"), nullptr, 0, 0);
    // These checks come before any wait: the window opens with its connecting text in the same
    // step as the call, and the button appears only once the refusal is in.
    EXPECT_TRUE(view().pipComponent()->visible());
    EXPECT_TRUE(pip().alertFrame()->visible());
    EXPECT_EQ(pip().alertMessage()->text(), "Connecting…");
    EXPECT_FALSE(pip().alertBtn()->visible());
    ASSERT_EVENTUALLY(pip().alertMessage()->text() == "Not now");
    EXPECT_TRUE(pip().alertBtn()->visible());
    // The window's lookup asks for the flv codec; the main player's lookup further down carries no
    // codec.
    EXPECT_EQ(lookups().last().fields.value("vcodec"), "flv");

    // An empty fault lifts the refusal, so the same call now gets the server's normal answer.
    servers.http().setFault("/global/play/channel", {});
    controller().playPip(channelRecord("104"), nullptr, 0, 0);
    ASSERT_EVENTUALLY(!pip().alertFrame()->visible());
    stage.settle();
    EXPECT_TRUE(stage.showing("pipView"));
    EXPECT_EQ(pip().resListIdx(), 0);
    EXPECT_EQ(pip().soundLevel(), 0);
    EXPECT_EQ(pip().channel()->channel_id(), "104");

    // With the main player stopped, a switch closes the window and plays its stream in the main player.
    stage.settle();
    stage.tap(support::Stage::find("btnSwitch", pip()));
    EXPECT_FALSE(view().pipComponent()->visible());
    // The main player has not played yet and its channel may still be null, so it is tested before
    // its id is read. Later waits can leave that test out.
    ASSERT_EVENTUALLY(player().channel() && player().channel()->channel_id() == "104");
    EXPECT_EQ(lookups().last().fields.value("vcodec"), "");
    // The next switch exchanges the streams only if the main player is playing; otherwise it would
    // close the window as the switch above did.
    ASSERT_EVENTUALLY(bar().isPlay());

    // While the main player plays, the two streams change places.
    controller().playPip(channelRecord("105"), nullptr, 0, 0);
    // The window must hold 105 and have dropped its message, so that the switch works on a running
    // stream.
    ASSERT_EVENTUALLY(pip().channel()->channel_id() == "105" && !pip().alertFrame()->visible());
    stage.settle();
    stage.tap(support::Stage::find("btnSwitch", pip()));
    ASSERT_EVENTUALLY(player().channel()->channel_id() == "105" && pip().channel()->channel_id() == "104");
    EXPECT_TRUE(view().pipComponent()->visible());

    // Full screen takes the window's stream into the main player and closes the window.
    stage.settle();
    // The search starts at the window because the bar has a full-screen button of its own.
    stage.tap(support::Stage::find("btnFullscreen", pip()));
    EXPECT_FALSE(view().pipComponent()->visible());
    ASSERT_EVENTUALLY(player().channel()->channel_id() == "104");

    controller().playPip(channelRecord("105"), nullptr, 0, 0);
    ASSERT_EVENTUALLY(!pip().alertFrame()->visible());

    stage.settle();
    stage.tap(support::Stage::find("btnClose", pip()));
    EXPECT_FALSE(view().pipComponent()->visible());
}

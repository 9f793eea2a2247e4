#include "media/PlayerView.h"
#include "PlayerFixture.h"
#include "demo/media/DemoMedia.h"
#include "demo/media/MediaPeer.h"
#include "manager/LanguageManager.h"
#include "platform/rtmp/Commands.h"

using media::PlayerView;
using playertest::colourAt;
using playertest::Events;
using playertest::looksLike;

namespace {

// Expected texts come from the same translations that the player shows, so the checks hold no
// wording of their own.
QString tr(const char* key)
{
    return manager::LanguageManager::instance().getTranslation(key);
}

// Takes the clock's place in PlayerOn where a test runs in real time; it replaces nothing.
struct NoClock {};

/// The main player on the stage, on the system's clock or on one that the test advances.
template <class Clock>
class PlayerOn : public playertest::PlayerTest {
protected:
    // The lookup waits for its answer, but play itself is not waited for: a caller has to wait for
    // an event before it checks the picture. The indexes and the seek time are set ahead of play,
    // which starts from them.
    void play(const std::shared_ptr<model::Channel>& of, const QString& programId = {}, int resIndex = 0,
              double seekTime = 0)
    {
        player.channel(of);
        player.playList(lookUp(of, programId));
        player.playListIdx(0);
        player.resListIdx(resIndex);
        player.seekTime(seekTime);
        player.play();
    }

    /// Lets `span` of the test's clock pass a second at a time, the line and the decoders running between.
    void pass(base::Milliseconds span)
    {
        // Small steps let the replies to one timer tick be handled before the next tick is due.
        // The last step is cut to what remains, so 2500 ms would go as 1 s, 1 s and 500 ms.
        for (base::Milliseconds gone{}; gone < span; gone += 1s) {
            clock.advance(std::min<base::Milliseconds>(1s, span - gone));
            (void)support::eventually([] { return false; }, 20ms);
        }
    }

    // Member order matters: the clock exists before the player is built and outlives it, and
    // events comes last because it connects to the player.
    Clock clock;
    support::Stage stage;
    PlayerView player;
    Events events{player};
};

using MainPlayer = PlayerOn<NoClock>;
using TimedPlayer = PlayerOn<support::ManualClock>;

} // namespace

TEST_F(MainPlayer, PlaysALiveChannelWithPictureAndReportsEachStep)
{
    QSignalSpy connected(&servers.media(), &demo::MediaServer::clientConnected);
    stage.show(player);
    play(channel("101", 2), {}, 1);

    ASSERT_EVENTUALLY(events.has("playing:5"));
    // The pointer leads into the vector of events, which may move when another event arrives, so
    // it is read before the event loop runs again.
    const auto* started = events.last("play:1");
    ASSERT_TRUE(started);
    EXPECT_FALSE(started->message.contains("duration")) << "a live item has no duration";
    EXPECT_FALSE(player.alert().isOpen()) << "the box closes when the picture starts";
    EXPECT_EQ(player.mode(), 1);

    // The six connect arguments, in order; nobody is logged in.
    ASSERT_EQ(connected.size(), 1);
    const auto arguments = connected[0][1].value<rtmp::Arguments>();
    ASSERT_EQ(arguments.size(), 6u);
    EXPECT_EQ(arguments[2].toString(), "guest");
    EXPECT_EQ(arguments[3].toString(), "101");

    // The channel's own colour fills the video area, the picture decoded and on the surface.
    const QColor colour(demo::DemoMedia::channelColour("101"));
    EXPECT_EVENTUALLY(looksLike(colourAt(stage.window().grabWindow(), 0.1, 0.3), colour));
    EXPECT_EQ(player.getPlayingInfo().items().size(), 11u);
    // Entry 10 is the name of the stream that plays; resolution index 1 of this channel is the 480
    // one.
    EXPECT_EQ(player.getPlayingInfo().items().at(10).toString(), "channel-101-480");

    // Another channel on the same application keeps the connection and opens a new stream on it.
    rtmp::Connection* connection = player.connection();
    play(channel("103", 2), {}, 1);
    EXPECT_EVENTUALLY(
        looksLike(colourAt(stage.window().grabWindow(), 0.1, 0.3), QColor(demo::DemoMedia::channelColour("103"))));
    EXPECT_EQ(player.connection(), connection);
    EXPECT_EQ(connected.size(), 1);

    // A stop closes the connection, which reports it.
    player.stop();
    EXPECT_EVENTUALLY(events.has("connclosed:7"));
    EXPECT_EQ(player._netStreamStatus(), tr("closed"));
}

TEST_F(MainPlayer, ARecordingPausesSeeksEndsAndOffersAReplay)
{
    stage.show(player);
    // Starting at 16 s leaves about four seconds of the 20 s recording, which keeps the wait for
    // its end short. The 5400 checked below is the duration that the lookup gives, not the
    // recording's own length.
    play(channel("-1", 5), "77", 0, 16);
    ASSERT_EVENTUALLY(events.has("playing:5"));
    EXPECT_EQ(events.last("play:1")->message.value("duration").toInt(), 5400);
    EXPECT_EVENTUALLY(player.mainPlayback()->position() >= 16s) << "the picture, not only the time asked for";

    player.pause();
    EXPECT_EVENTUALLY(player._netStreamStatus() == tr("pause"));
    // Time is taken from the stream after the pause is confirmed; 300 ms of real time may then
    // move it by no more than 0.05 s.
    const double pausedAt = player.mainStream()->time();
    (void)support::eventually([] { return false; }, 300ms);
    EXPECT_NEAR(player.mainStream()->time(), pausedAt, 0.05);
    player.playResume();
    player.seekBarChangeStart(true);
    player.seekBarChangeEnd(17);
    EXPECT_FALSE(player.seekBarChangeStart());

    // The 20 s recording plays out: the stop notice, then the caller's next step finds no item and asks.
    ASSERT_EVENTUALLY(events.has("playing:6"));
    player.playNext();
    ASSERT_TRUE(player.replayAlert());
    EXPECT_EQ(player.replayAlert()->message()->text(), tr("replay"));
    EXPECT_FALSE(player.getContent()) << "the index stands past the end while the question shows";
    EXPECT_EQ(player.getPlayingInfo().items().size(), 0u);
    stage.tap("btnNoReplay");
    EXPECT_TRUE(events.has("playing:7"));
}

TEST_F(MainPlayer, FailsWithoutAnItemAResolutionOrADuration)
{
    stage.show(player);
    player.channel(channel("101", 2));
    player.play();
    // Without a playlist the failure is reported as an event alone, and the box stays shut. An
    // item that lacks resolutions, further down, gives the same code but opens the box.
    EXPECT_EQ(events.codes(), QStringList{"play:-1"});
    EXPECT_FALSE(player.alert().isOpen());

    auto playlist = lookUp(channel("101", 2));
    player.playList(playlist);
    player.playListIdx(-1);
    player.play();
    EXPECT_EQ(events.codes().size(), 2) << "a negative index is no item";

    // An item without resolutions says so in the player's box.
    auto bare = model::make<model::Content>();
    bare->title("Nothing to see");
    player.playList(std::make_shared<media::StreamItem::Playlist>(QList{bare}));
    player.playListIdx(0);
    player.play();
    EXPECT_EQ(events.codes().last(), "play:-1");
    EXPECT_TRUE(player.alert().isOpen());
    EXPECT_TRUE(player.alert().btnClose()->visible());

    // A video of no duration connects nothing; the box times out after 20 s.
    support::ManualClock clock;
    // This box opens after the manual clock is in place. Opened at 0 s and again at 15 s, it would
    // time out at 20 s by the first opening but does so at 35 s by the second: still waiting at 30
    // s, timed out five seconds later.
    media::Alert alert;
    alert.open(&stage.root());
    clock.advance(15s);
    alert.open(&stage.root());
    clock.advance(15s);
    EXPECT_FALSE(alert.btnClose()->visible()) << "a second opening replaces the first time-out";
    clock.advance(5s);
    EXPECT_TRUE(alert.btnClose()->visible());
    EXPECT_EQ(alert.message()->text(), tr("progresstimeout"));

    auto noDuration = lookUp(channel("-1", 5), "78");
    noDuration->at(0)->video_duration(0);
    player.channel(channel("-1", 5));
    player.playList(noDuration);
    player.play();
    // A missing duration has its own code, -2, apart from the -1 for a missing item or resolution.
    EXPECT_EQ(events.codes().last(), "play:-2");
}

TEST_F(MainPlayer, PicksTheLastAvailableResolutionAndBoundsTheIndex)
{
    auto playlist = lookUp(channel("101", 2));
    auto& resolutions = *playlist->at(0)->resList();
    // With index 1 unavailable, a request for 1 moves up to 2, because the last available entry is
    // taken and not the nearest lower one.
    resolutions.at(1)->available(0);
    player.channel(channel("101", 2));
    player.playList(playlist);
    player.resListIdx(1);
    player.play();
    EXPECT_EQ(player.resListIdx(), 2);

    resolutions.at(2)->available(0);
    // Index 7 is first bounded to the end of the list; 2 and 1 are both unavailable by now, which
    // leaves 0.
    player.resListIdx(7);
    player.play();
    EXPECT_EQ(player.resListIdx(), 0) << "bounded by the list, then the last available";
    player.stop();
}

TEST_F(TimedPlayer, ReconnectsEveryTenSecondsAfterTheServerDropsTheLine)
{
    stage.show(player);
    play(channel("102", 2));
    ASSERT_EVENTUALLY(events.has("playing:5"));
    // The test does the owner's part here: it ties the timer to its handler and starts it when the
    // connection closes.
    QObject::connect(&player._tryReconnectTimer, &base::Timer::ticked, &player, &PlayerView::onTryReconnectTimer);
    QObject::connect(&player, &PlayerView::playerEvent, [&](const media::PlayerEvent& event) {
        if (event.type == "connclosed")
            player._tryReconnectTimer.start();
    });

    // Removing the peers ends the line from the server's side, so the close is reported without a
    // stop from the player.
    for (demo::MediaPeer* peer : servers.media().peers())
        delete peer;
    ASSERT_EVENTUALLY(events.has("connclosed:7"));
    EXPECT_EQ(player._netStreamStatus(), tr("closed"));
    pass(1s);
    const auto* line = events.last("playing:3");
    ASSERT_TRUE(line) << "the status line no longer says that it plays";
    EXPECT_EQ(line->message.value("player_status").toString(), "360p 0Kbps " + tr("closed") + " 0");

    // Events pile up over the whole test, so a restart shows as one more "playing:5" than before,
    // not as its mere presence.
    const qsizetype starts = events.codes().count("playing:5");
    // A marker text, so that "connecting" can only have been written by the reconnection.
    player.alert().message()->text("-");
    clock.advance(10s);
    EXPECT_EQ(player.alert().message()->text(), tr("connecting")) << "a reconnection connects as a play does";
    ASSERT_EVENTUALLY(events.codes().count("playing:5") == starts + 1);
    pass(10s);
    EXPECT_FALSE(player._tryReconnectTimer.running()) << "the tick after the reconnection ends the timer";
}

TEST_F(TimedPlayer, SwitchesThroughTheBridgingStreamAndHandsBackAfterFourAndSevenSeconds)
{
    stage.show(player);
    play(channel("101", 2), {}, 0);
    ASSERT_EVENTUALLY(events.has("playing:5"));
    QSignalSpy changes(&player, &PlayerView::ChangeResolution);

    player.changeResolution(2);
    EXPECT_EQ(changes.size(), 1);
    ASSERT_TRUE(player.bridgeStream());
    QSignalSpy bridge(player.bridgeStream(), &rtmp::Stream::status);
    // The test's clock stands still during this wait, so the four seconds passed below all come
    // after the bridge has started.
    ASSERT_EVENTUALLY(std::any_of(bridge.begin(), bridge.end(), [](const QList<QVariant>& notice) {
        return notice[0].value<rtmp::amf::Value>()["code"].toString() == "NetStream.Play.Start";
    }));
    EXPECT_TRUE(player.videoHolder()->visible()) << "the main picture stays until the first step";
    EXPECT_EQ(player.getPlayingInfo().items().at(10).toString(), "channel-101-720");

    const qsizetype starts = events.codes().count("playing:5");
    // At four seconds the bridge's area takes over the view, which hides the restart of the main
    // stream. Three more seconds make seven, when the main area returns and the bridge is gone.
    pass(4s);
    EXPECT_TRUE(player.videoHolderTemp()->visible());
    EXPECT_FALSE(player.videoHolder()->visible());
    ASSERT_EVENTUALLY(events.codes().count("playing:5") == starts + 1) << "the main stream restarts at 720p";
    pass(3s);
    EXPECT_TRUE(player.videoHolder()->visible());
    EXPECT_FALSE(player.videoHolderTemp()->visible());
    EXPECT_FALSE(player.bridgeStream());

    // A stop during a hand-over ends it and shows the main area.
    player.changeResolution(1);
    ASSERT_TRUE(player.bridgeStream());
    QSignalSpy second(player.bridgeStream(), &rtmp::Stream::status);
    ASSERT_EVENTUALLY(!second.empty());
    player.stop();
    EXPECT_FALSE(player.bridgeStream());
    // Long enough for both hand-over steps, so one that outlived the stop would show in the areas
    // checked next.
    pass(7s);
    EXPECT_TRUE(player.videoHolder()->visible());
    EXPECT_FALSE(player.videoHolderTemp()->visible());
}

TEST_F(TimedPlayer, StepsDownAfterBadSignalsAndUpAfterAFastTest)
{
    // The bandwidth test's picture: noise that does not compress, answered a little late.
    servers.http().handle("/media/thumbnail", [](const demo::Received&) {
        QByteArray noise(300 * 1024, Qt::Uninitialized);
        for (qsizetype at = 0; at < noise.size(); ++at)
            noise[at] = char((at * 2654435761u) >> 13);
        return demo::Answer{noise, 200, "image/png"};
    });
    services::Config::TEST_PACKAGE = servers.contentHost() + "/media/thumbnail?id=check.png&w=500";
    // Half a minute before a five-minute mark, when the player checks its line, so 31 one-second
    // steps are enough to cross it.
    clock.setNow(QDateTime(QDate(2026, 3, 14), QTime(20, 4, 30)));
    stage.show(player);
    auto playlist = lookUp(channel("104", 2));
    playlist->at(0)->resListTemp()->clear(); // switch directly, for a quicker test
    player.channel(channel("104", 2));
    player.playList(playlist);
    player.resListIdx(2);
    player.play();
    ASSERT_EVENTUALLY(events.has("playing:5"));
    // Taken away after the start at index 2, so the step down has to pass over 1 and land on 0.
    playlist->at(0)->resList()->at(1)->available(0);

    const auto weakSignal = [&] {
        // The notice is emitted on the stream by hand, so the line itself need not be slowed.
        emit player.mainStream()->status(rtmp::statusInfo("warning", "NetStream.Play.InsufficientBW"));
    };
    weakSignal();
    weakSignal();
    weakSignal();
    EXPECT_EQ(player.lowBwCount(), 3);
    EXPECT_EQ(player._netStreamStatus(), tr("badsignal"));
    // The delay gives the download a measurable length; it is set before 20:05:00, when the test
    // begins.
    servers.http().setFault("/media/thumbnail", {demo::Fault::Late, 300ms});
    pass(31s); // to 20:05:00 and a second beyond
    EXPECT_EQ(player.resListIdx(), 0) << "the nearest lower resolution that can be played";
    EXPECT_EQ(player.lowBwCount(), 0);
    const auto* line = events.last("playing:3");
    ASSERT_TRUE(line);
    EXPECT_TRUE(line->message.value("player_status").toString().startsWith("360p "))
        << line->message.value("player_status").toString().toStdString();

    // The test started at 20:05:00 finished a second later; at 20:10:00 its speed lifts one step.
    ASSERT_EVENTUALLY(player.downloadSpeed() > 1000);
    playlist->at(0)->resList()->at(1)->available(1);
    // Jumping to 1.5 s before the next mark spares nearly five minutes of steps; two seconds then
    // end at 20:10:00.5. Index 1 can be played again, so one step up from 0 reaches it.
    clock.setNow(QDateTime(QDate(2026, 3, 14), QTime(20, 9, 58, 500)));
    pass(2s);
    EXPECT_EQ(player.resListIdx(), 1);

    // Paused, the ticks say "Stop"; a resume after the timer ran out renews it.
    player.isBtnPause(true);
    player.isBtnStop(true);
    player.pause();
    pass(2s);
    EXPECT_EQ(events.last("playing:3")->message.value("player_status").toString(), "Stop");
    // Outlasts the status timer. At 20 ms of real time a step, these 500 steps take about ten
    // seconds.
    pass(500s);
    EXPECT_FALSE(player.statusTimer().running()) << "no renewal while paused";
    player.isBtnPause(false);
    player.isBtnStop(false);
    player.playResume();
    EXPECT_TRUE(player.statusTimer().running());
}

// A viewer at the control bar while nginx-rtmp carries the channels live: pause, then another channel; stop, then
// Play; pause, then the picture-in-picture window's switch; stop, then the window's switch.
#include "JourneyFixture.h"

#include "media/PipView.h"
#include "media/PlayerView.h"
#include "platform/av/media/TestMedia.h"
#include "platform/rtmp/Connection.h"
#include "platform/rtmp/Stream.h"
#include "support/nginx/Nginx.h"
#include "support/sound/SoundDevices.h"

#include <QElapsedTimer>
#include <QTimer>

#include <deque>
#include <sys/prctl.h>

using journeys::JourneyTest;

namespace {

/// Each channel's picture is one colour, with a tone of its own.
struct ChannelLook {
    const char* id;
    QColor colour;
    int toneHz;
};
const ChannelLook First{"101", QColor(220, 30, 30), 440};
const ChannelLook Second{"102", QColor(30, 30, 220), 660};

/// The clips that ffmpeg makes once for the program: four seconds, a key frame every half second.
QString clip(const ChannelLook& channel)
{
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("channel-%1.flv").arg(channel.id));
    if (!QFile::exists(path))
        avtest::makeMediaFile({"-f", "lavfi", "-i",
                               QStringLiteral("color=c=%1:size=320x180:rate=25").arg(channel.colour.name()), "-f",
                               "lavfi", "-i", QStringLiteral("sine=f=%1:sample_rate=44100").arg(channel.toneHz), "-c:v",
                               "libx264", "-g", "12", "-pix_fmt", "yuv420p", "-c:a", "aac", "-t", "4"},
                              path);
    return path;
}

/// Pulls what the client plays from the sound device as the device would, in step with the wall clock, and tells
/// whether a stream's tone sounds.
class Ear {
public:
    explicit Ear(support::SoundDevices& devices) : devices_(devices)
    {
        since_.start();
        QObject::connect(&timer_, &QTimer::timeout, [this] { listen(); });
        timer_.start(10);
    }

    /// The tone sounded without a break over the latest half second.
    bool hearing() const
    {
        return loud_.size() >= Span && std::all_of(loud_.end() - Span, loud_.end(), [](bool loud) { return loud; });
    }
    bool silent() const
    {
        return loud_.size() >= Span && std::none_of(loud_.end() - Span, loud_.end(), [](bool loud) { return loud; });
    }

private:
    static constexpr size_t Span = 25; // pieces of 20 ms

    void listen()
    {
        // A whole piece at a time, so that a short click of a button cannot pass for a stream.
        while (since_.elapsed() >= 20) {
            since_.restart();
            const QList<double> left = devices_.play(20);
            const qsizetype loud =
                std::count_if(left.begin(), left.end(), [](double sample) { return std::abs(sample) > 0.02; });
            loud_.push_back(!left.isEmpty() && loud > left.size() * 3 / 4);
            if (loud_.size() > 4 * Span)
                loud_.pop_front();
        }
    }

    support::SoundDevices& devices_;
    QElapsedTimer since_;
    QTimer timer_;
    std::deque<bool> loud_;
};

/// ffmpeg sending a clip to nginx over and over, in real time, as a broadcaster does.
class Publisher {
public:
    Publisher(const QString& clip, const QString& address)
    {
        process_.setProcessChannelMode(QProcess::MergedChannels);
        process_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
        process_.start("ffmpeg", {"-hide_banner", "-loglevel", "error", "-nostdin", "-re", "-stream_loop", "-1", "-i",
                                  clip, "-c", "copy", "-f", "flv", address});
    }
    ~Publisher()
    {
        process_.kill(); // by its own id
        process_.waitForFinished(5000);
    }
    QString output() { return QString::fromLocal8Bit(process_.readAll()); }

private:
    QProcess process_;
};

class PlayerJourney : public JourneyTest {
protected:
    PlayerJourney() { servers.setCommercial(false); }

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(startServer());
        servers.setMediaApplication(nginx.url("live"));
    }

    /// nginx, on its old port when it comes back, and the broadcasters' streams on it.
    void startServer()
    {
        publishers.clear();
        const QString failure = nginx.start("        application live { live on; }", nginx.port());
        ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
        // The main player starts at the second resolution, the window at the first; the first channel has its
        // third and the stream that bridges a switch too.
        for (const ChannelLook* channel : {&First, &Second})
            for (const char* resolution : {"360", "480", "720", "bridge-360"}) {
                if (channel == &Second && QByteArrayView(resolution) != "360" && QByteArrayView(resolution) != "480")
                    continue;
                const QString name = QStringLiteral("channel-%1-%2").arg(channel->id, resolution);
                publishers.push_back(std::make_unique<Publisher>(clip(*channel), nginx.url("live/" + name)));
                ASSERT_NO_FATAL_FAILURE(waitUntilLive(name));
            }
    }

    /// Until nginx hands on the stream's pictures.
    void waitUntilLive(const QString& name)
    {
        rtmp::Connection connection;
        connection.connect(nginx.url("live"));
        ASSERT_TRUE(support::eventually([&] { return connection.isConnected(); }, 20s))
            << nginx.errorLog().toStdString();
        rtmp::Stream stream(&connection);
        int tags = 0;
        QObject::connect(&stream, &rtmp::Stream::media, [&](rtmp::MediaKind kind, quint32, const QByteArray&) {
            tags += kind == rtmp::MediaKind::Video;
        });
        stream.play(name, -1);
        ASSERT_TRUE(support::eventually([&] { return tags > 5; }, 20s))
            << name.toStdString() << " is not live: " << publishers.back()->output().toStdString()
            << nginx.errorLog().toStdString();
    }

    component::PlayerControl& bar() { return *view().controlBar(); }
    av::Playback& mainPictures() { return *view().playerView()->mainPlayback(); }

    /// Taps a control of the bar, which must be on show.
    void tapOnBar(const QString& name) { tapIn("playerControl", name); }

    /// Opens the channel menu, chooses the channel of that row and taps one of its buttons.
    void chooseInMenu(int row, const QString& button)
    {
        if (!bar().btnChannel()->selected())
            tapOnBar("btnChannel");
        const QString entry = "menuEntry" + QString::number(row);
        // On a small window the chosen row fills the list: the viewer scrolls to the next.
        // With the bar on two rows the chosen row is taller than the list, its buttons at its foot below the
        // list's edge: the viewer scrolls on to them.
        const auto scrollTo = [&](int mode) {
            ASSERT_TRUE(showing("subMenuList"));
            QMetaObject::invokeMethod(shown("subMenuList"), "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, mode));
            stage.settle();
        };
        scrollTo(0 /* its top at the list's top */);
        tapIn("menuListComponent", entry);
        scrollTo(2 /* its foot at the list's foot */);
        ASSERT_TRUE(support::eventually([&] { return shown(entry) && support::Stage::find(button, *shown(entry)); }));
        tapIn(entry, button);
    }

    /// The main player shows this channel, its pictures move on and its tone sounds: it plays.
    void expectPlaying(const ChannelLook& channel, const char* when)
    {
        SCOPED_TRACE(when);
        ASSERT_TRUE(
            support::eventually([&] { return playingChannel() && playingChannel()->channel_id() == channel.id; }));
        EXPECT_TRUE(videoShows(channel.colour)) << "the channel's picture";
        const qint64 shown = mainPictures().counters().picturesShown;
        const auto position = mainPictures().position();
        EXPECT_TRUE(support::eventually(
            [&] {
                return mainPictures().counters().picturesShown > shown + 12 &&
                       mainPictures().position() > position + 500ms;
            },
            10s))
            << "the pictures stand still at " << mainPictures().position().count() << " ms";
        EXPECT_TRUE(support::eventually([&] { return ear->hearing(); }, 10s)) << "no sound";
        EXPECT_TRUE(bar().isPlay());
        EXPECT_FALSE(bar().isPause());
        EXPECT_TRUE(bar().btnPause()->visible());
        EXPECT_FALSE(bar().btnPlay()->visible());
    }

    /// The main player's pictures stand still and its sound is gone, with Play in the bar to go on.
    void expectPaused()
    {
        EXPECT_TRUE(support::eventually([&] { return ear->silent(); }, 5s)) << "the sound goes on";
        const qint64 shown = mainPictures().counters().picturesShown;
        (void)support::eventually([] { return false; }, 1s);
        EXPECT_EQ(mainPictures().counters().picturesShown, shown) << "the pictures go on";
        EXPECT_TRUE(bar().isPause());
        EXPECT_TRUE(bar().btnPlay()->visible());
        EXPECT_FALSE(bar().btnPause()->visible());
    }

    support::SoundDevices devices;
    std::unique_ptr<Ear> ear = std::make_unique<Ear>(devices);
    support::Nginx nginx;
    std::vector<std::unique_ptr<Publisher>> publishers;
};

} // namespace

TEST_P(PlayerJourney, APauseEndsWithTheNextChannelAndAfterAStopPlayLooksTheChannelUpAgain)
{
    startClient();
    chooseInMenu(0, "btnPlay");
    expectPlaying(First, "the first channel");

    tapOnBar("btnPause");
    expectPaused();

    // Another channel while paused plays, with its sound, and the bar offers Pause again.
    chooseInMenu(1, "btnPlay");
    expectPlaying(Second, "another channel after a pause");

    // Pause, then Play: the same stream goes on, without a new lookup.
    const auto lookups = servers.http().receivedAt("/global/play/channel").size();
    tapOnBar("btnPause");
    expectPaused();
    tapOnBar("btnPlay");
    expectPlaying(Second, "resumed");
    EXPECT_EQ(servers.http().receivedAt("/global/play/channel").size(), lookups);

    // A stop leaves Play, which looks the last channel up again.
    tapOnBar("btnStop");
    EXPECT_TRUE(support::eventually([&] { return showing("appsImage"); }));
    EXPECT_FALSE(bar().isPlay());
    EXPECT_TRUE(bar().btnPlay()->visible());
    EXPECT_FALSE(bar().btnPause()->visible()) << "nothing to pause";
    tapOnBar("btnPlay");
    expectPlaying(Second, "Play after a stop");
    EXPECT_EQ(servers.http().receivedAt("/global/play/channel").size(), lookups + 1);
    EXPECT_EQ(servers.http().receivedAt("/global/play/channel").last().fields.value("channel_id"), Second.id);

    // Pause, stop, and a channel from the menu: nothing of the pause is left.
    tapOnBar("btnPause");
    expectPaused();
    tapOnBar("btnStop");
    EXPECT_TRUE(bar().btnPlay()->visible());
    chooseInMenu(0, "btnPlay");
    expectPlaying(First, "a channel after a pause and a stop");
}

TEST_P(PlayerJourney, APauseEndsWithThePictureInPictureSwitchAndAfterAStopTheSwitchPlaysTheWindowsChannel)
{
    startClient();
    chooseInMenu(0, "btnPlay");
    expectPlaying(First, "the first channel");
    chooseInMenu(1, "btnPlayPip");
    media::PipView& pip = *view().pipView();
    ASSERT_TRUE(showing("pipComponent"));
    ASSERT_TRUE(support::eventually([&] { return pip.mainPlayback()->counters().picturesShown > 12; }));

    // Paused, the two change places: the main player plays the window's channel.
    tap("mainPlayer"); // the panels make way
    tapOnBar("btnPause");
    expectPaused();
    tapIn("pipComponent", "btnSwitch");
    expectPlaying(Second, "the window's channel after a pause");
    ASSERT_TRUE(support::eventually([&] { return pip.channel() && pip.channel()->channel_id() == First.id; }));

    // Stopped, the switch closes the window and plays its channel in the main player.
    tapOnBar("btnStop");
    tapIn("pipComponent", "btnSwitch");
    expectPlaying(First, "the window's channel after a stop");
    EXPECT_FALSE(showing("pipComponent"));
}

TEST_P(PlayerJourney, AResolutionChosenWhilePausedPlays)
{
    startClient();
    chooseInMenu(0, "btnPlay");
    expectPlaying(First, "the first channel");
    tap("mainPlayer");
    tapOnBar("btnPause");
    expectPaused();

    tapOnBar("btnSetting");
    tapIn("settingComponent", "res2");
    media::PlayerView& player = *view().playerView();
    // The bridging stream takes over for a moment, then the chosen resolution's own stream plays.
    ASSERT_TRUE(support::eventually(
        [&] { return player.resListIdx() == 2 && !player.bridgeStream() && player.mainStream(); }, 20s));
    tap("mainPlayer"); // the panel makes way
    expectPlaying(First, "the chosen resolution");
}

TEST_P(PlayerJourney, PlayAfterAPauseConnectsAgainWhenTheServerWentAndCameBack)
{
    startClient();
    chooseInMenu(0, "btnPlay");
    expectPlaying(First, "the first channel");
    tap("mainPlayer");
    tapOnBar("btnPause");
    expectPaused();

    nginx.stop();
    media::PlayerView& player = *view().playerView();
    ASSERT_TRUE(support::eventually([&] { return !player.connection()->isConnected(); }));
    // Paused, the reconnection gives up at its first tick.
    ASSERT_TRUE(support::eventually([&] { return !player._tryReconnectTimer.running(); }, 15s));
    ASSERT_NO_FATAL_FAILURE(startServer());
    tapOnBar("btnPlay");
    expectPlaying(First, "Play after the server came back");
}

INSTANTIATE_TEST_SUITE_P(Sizes, PlayerJourney, journeys::screenSizes, journeys::sizeName);

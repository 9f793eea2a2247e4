#include "PlayerFixture.h"
#include "TimeCode.h"
#include "demo/media/MediaServer.h"
#include "manager/LanguageManager.h"
#include "media/PlayerView.h"
#include "support/nginx/Nginx.h"

#include <QDir>
#include <QProcess>
#include <QTcpServer>

#include <sys/prctl.h>

using media::PlayerView;
using playertest::timeCodeClip;
using playertest::timeCodeOf;

namespace {

/// A program that the test starts, ended with the test by its own id.
class Program {
public:
    explicit Program(const QStringList& arguments)
    {
        process_.setProcessChannelMode(QProcess::MergedChannels);
        process_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
        process_.start("ffmpeg", arguments);
    }
    ~Program()
    {
        process_.kill();
        process_.waitForFinished(5000);
    }
    QString output() { return QString::fromLocal8Bit(process_.readAll()); }

private:
    QProcess process_;
};

quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

/// Where a server of the table plays the clip: live, and as two recordings of it, for two resolutions.
struct Place {
    QString liveUrl, liveName;
    QString recordedUrl;
    QStringList recordedNames;
};

/// The main player against each of the servers that operators run, and against the stand-in, which must agree
/// with them. Each server plays the clip whose pictures carry their time, so every case checks the time of the
/// decoded picture. The player runs on the test's clock, the servers on their own.
class MediaServers : public playertest::PlayerTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        const QString server = GetParam();
        const QString clip = timeCodeClip();
        if (server == "stand-in") {
            servers.media().application("tablelive").live["clock"] = clip;
            auto& recorded = servers.media().application("tablevod");
            recorded.recordings["clock"] = recorded.recordings["clock-hi"] = clip;
            place = {servers.media().url("tablelive"), "clock", servers.media().url("tablevod"), {"clock", "clock-hi"}};
        } else if (server == "nginx") {
            ASSERT_TRUE(QDir().mkpath(nginx.path("vod")));
            for (const char* name : {"clock.flv", "clock-hi.flv"})
                ASSERT_TRUE(QFile::copy(clip, nginx.path("vod/") + name));
            const QString failure = nginx.start(R"(        application live { live on; }
        application vod { play %1/vod; })");
            ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
            publisher = std::make_unique<Program>(QStringList{"-v", "error", "-re", "-stream_loop", "-1", "-i", clip,
                                                              "-c", "copy", "-f", "flv", nginx.url("live/clock")});
            place = {nginx.url("live"), "clock", nginx.url("vod"), {"clock.flv", "clock-hi.flv"}};
        } else {
            // It serves one player and plays only live, sending the media on message stream 0.
            const QString url = QString("rtmp://127.0.0.1:%1/live").arg(freePort());
            publisher = std::make_unique<Program>(QStringList{"-v", "error", "-re", "-stream_loop", "-1", "-i", clip,
                                                              "-c", "copy", "-f", "flv", "-listen", "1", url + "/tv"});
            place = {url, "tv", {}, {}};
        }
        QObject::connect(player.mainPlayback(), &av::Playback::frameChanged, [this] {
            pictures.push_back({player.mainStream(), timeCodeOf(player.mainPlayback()->frame())});
        });
        stage.show(player);
    }

    /// Plays the stand-in lookup's item of this type from the server under test, all its resolutions there.
    void play(int channelType, const QString& url, const QStringList& names, double seekTime = 0)
    {
        const auto of = channel("-1", channelType);
        auto playlist = channelType == 2 ? lookUp(channel("101", 2)) : lookUp(of, "77");
        ASSERT_TRUE(playlist && !playlist->empty());
        const auto& item = playlist->at(0);
        item->video_duration(30);
        for (const auto& list : {item->resList(), item->resListTemp()})
            for (int index = 0; list && index < list->size(); ++index) {
                list->at(index)->connection_url(url);
                list->at(index)->stream_name(names.value(std::min<int>(index, int(names.size()) - 1)));
                list->at(index)->available(1);
            }
        player.channel(of);
        player.playList(playlist);
        player.playListIdx(0);
        player.resListIdx(0);
        player.seekTime(seekTime);
        // ffmpeg listens a moment after it starts: until then the connection fails, and the player plays again.
        for (int attempt = 0; attempt < 150; ++attempt) {
            player._netStreamStatus({});
            player.play();
            if (support::eventually(
                    [&] { return events.has("playing:5") || player._netStreamStatus() == tr("failed"); }) &&
                events.has("playing:5"))
                return;
            (void)support::eventually([] { return false; }, 100ms);
        }
        FAIL() << "no play start from " << url.toStdString();
    }

    /// Lets `span` of the test's clock pass in small steps, the servers and decoders running between.
    void pass(base::Milliseconds span)
    {
        for (base::Milliseconds gone{}; gone < span; gone += 250ms) {
            clock.advance(std::min<base::Milliseconds>(250ms, span - gone));
            (void)support::eventually([] { return false; }, 20ms);
        }
    }

    /// Lets `span` of the test's clock pass at about the pace of the servers' own clocks.
    void play(base::Milliseconds span)
    {
        for (base::Milliseconds gone{}; gone < span; gone += 50ms) {
            clock.advance(50ms);
            (void)support::eventually([] { return false; }, 50ms);
        }
    }

    /// The time of the first picture of the main stream that plays now shown after `since` pictures, letting the
    /// test's clock run until one comes.
    std::optional<int> nextPicture(size_t since)
    {
        for (int step = 0; step < 200; ++step) {
            for (size_t at = since; at < pictures.size(); ++at)
                if (pictures[at].stream == player.mainStream() && pictures[at].timeMs)
                    return pictures[at].timeMs;
            pass(100ms);
        }
        return std::nullopt;
    }

    static QString tr(const char* key) { return manager::LanguageManager::instance().getTranslation(key); }

    struct Picture {
        rtmp::Stream* stream;
        std::optional<int> timeMs;
    };

    support::ManualClock clock;
    support::Nginx nginx;
    std::unique_ptr<Program> publisher;
    Place place;
    support::Stage stage;
    PlayerView player;
    playertest::Events events{player};
    std::vector<Picture> pictures;
};

using LiveServers = MediaServers;
using RecordingServers = MediaServers;

} // namespace

TEST_P(LiveServers, ShowTheFirstPictureWithSoundAndGoOnAfterASeekTheyCannotDo)
{
    play(2, place.liveUrl, {place.liveName});
    const auto first = nextPicture(0);
    ASSERT_TRUE(first) << "a decoded picture of the clip";
    ASSERT_EVENTUALLY(player.mainPlayback()->counters().soundFramesDecoded > 0);

    // A live stream cannot seek: the stand-in says that it failed, nginx says nothing, and either way the
    // pictures go on.
    const size_t before = pictures.size();
    player.seekBarChangeEnd(5);
    pass(rtmp::Stream::SeekPatience);
    EXPECT_TRUE(nextPicture(before)) << "the picture goes on after the seek";
}

TEST_P(RecordingServers, StartSeekResumeAndSwitchWhereTheVideoIs)
{
    // From a start position.
    play(5, place.recordedUrl, place.recordedNames, 12);
    auto shown = nextPicture(0);
    ASSERT_TRUE(shown) << player.mainPlayback()->counters().picturesDecoded << " pictures decoded";
    EXPECT_NEAR(*shown, 12000, 1000);

    // A seek.
    size_t before = pictures.size();
    player.seekBarChangeStart(true);
    player.seekBarChangeEnd(20);
    shown = nextPicture(before);
    ASSERT_TRUE(shown);
    EXPECT_NEAR(*shown, 20000, 1000);
    pass(2s);
    ASSERT_TRUE(timeCodeOf(player.mainPlayback()->frame()));
    EXPECT_NEAR(player.seekTime() * 1000, *timeCodeOf(player.mainPlayback()->frame()), 1000)
        << "the seek bar says where the picture is";

    // Five seconds of pause, and a resume where it paused: nginx would play again from where it last started.
    play(4s);
    player.pause();
    ASSERT_EVENTUALLY(player._netStreamStatus() == tr("pause"));
    const auto paused = timeCodeOf(player.mainPlayback()->frame());
    ASSERT_TRUE(paused);
    pass(5s);
    before = pictures.size();
    player.playResume();
    shown = nextPicture(before);
    ASSERT_TRUE(shown);
    EXPECT_NEAR(*shown, *paused, 1500) << "not from the start";
    // What plays on, once the pictures held from before the pause have gone, is what follows them.
    play(3s);
    const auto playing = timeCodeOf(player.mainPlayback()->frame());
    ASSERT_TRUE(playing);
    EXPECT_GE(*playing, *paused - 1000) << "not from the start";
    EXPECT_LE(*playing, *paused + 5000);
    EXPECT_NEAR(player.seekTime() * 1000, *playing, 1000) << "the seek bar says where the picture is";

    // A resolution change, through the bridging stream where the server gives a second stream.
    const int switchedAt = *timeCodeOf(player.mainPlayback()->frame());
    rtmp::Stream* const old = player.mainStream();
    before = pictures.size();
    player.changeResolution(1);
    for (int step = 0; step < 100 && player.mainStream() == old; ++step)
        pass(100ms);
    ASSERT_NE(player.mainStream(), old);
    shown = nextPicture(before);
    ASSERT_TRUE(shown);
    EXPECT_GE(*shown, switchedAt - 1500) << "not from the start";
    EXPECT_LE(*shown, switchedAt + 6000);
    EXPECT_EQ(player.getPlayingInfo().items().at(10).toString(), place.recordedNames.at(1));
}

INSTANTIATE_TEST_SUITE_P(Each, LiveServers, testing::Values("stand-in", "nginx", "ffmpeg"),
                         [](const auto& info) { return QString(info.param).remove('-').toStdString(); });
INSTANTIATE_TEST_SUITE_P(Each, RecordingServers, testing::Values("stand-in", "nginx"),
                         [](const auto& info) { return QString(info.param).remove('-').toStdString(); });

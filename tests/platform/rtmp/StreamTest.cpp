#include "Listening.h"
#include "ScriptedServer.h"
#include "support/Testing.h"

using rtmp::MediaKind;
using rtmp::amf::Value;
using testing_media::Notices;
using testing_media::Received;
using testing_media::ScriptedServer;

namespace {

class StreamOnLine : public testing::Test {
protected:
    void SetUp() override
    {
        connection.connect(server.url());
        ASSERT_EVENTUALLY(connection.isConnected());
    }

    /// A stream that has been given its id and asked to play.
    std::unique_ptr<rtmp::Stream> playing(const QString& name, double start = -2)
    {
        const auto plays = [&] {
            return std::ranges::count(server.heard, QString("play"),
                                      [](const auto& entry) { return entry.first.name; });
        };
        const auto before = plays();
        auto stream = std::make_unique<rtmp::Stream>(&connection);
        stream->play(name, start);
        EXPECT_EVENTUALLY(plays() > before);
        return stream;
    }

    /// The last command of this name that the server heard.
    const rtmp::Command* heard(const QString& name) const
    {
        for (auto entry = server.heard.rbegin(); entry != server.heard.rend(); ++entry)
            if (entry->first.name == name)
                return &entry->first;
        return nullptr;
    }

    /// Where the `nth` command of this name stands among those heard.
    std::optional<size_t> indexOf(const QString& name, int nth = 0) const
    {
        for (size_t i = 0; i < server.heard.size(); ++i)
            if (server.heard[i].first.name == name && nth-- == 0)
                return i;
        return std::nullopt;
    }

    static std::vector<quint32> times(const Received& received)
    {
        std::vector<quint32> out;
        for (const auto& frame : received.frames)
            out.push_back(frame.timestamp);
        return out;
    }

    support::ManualClock clock;
    ScriptedServer server;
    rtmp::Connection connection;
};

} // namespace

TEST_F(StreamOnLine, MediaWithoutAStreamOfItsOwnGoesToTheStreamThatPlayedLast)
{
    auto first = playing("one");
    server.heard.clear();
    auto second = playing("two");
    Received one(first.get()), two(second.get());

    server.video(first->id(), 10);
    server.video(0, 20);  // as ffmpeg's listening server sends it
    server.video(77, 30); // an id that no stream here has had
    ASSERT_EVENTUALLY(one.frames.size() + two.frames.size() == 3);
    EXPECT_EQ(times(one), std::vector<quint32>{10});
    EXPECT_EQ(times(two), (std::vector<quint32>{20, 30}));

    // What comes for a stream that has closed is the rest of its play, and nobody's.
    const quint32 closed = second->id();
    second.reset();
    server.video(closed, 40);
    server.video(0, 50);
    ASSERT_EVENTUALLY(one.frames.size() == 2);
    EXPECT_EQ(times(one), (std::vector<quint32>{10, 50}));
}

TEST_F(StreamOnLine, StartsARecordingWhereAskedInMillisecondsAndResumesItWhereItPaused)
{
    // nginx sends no codec configuration after a play's start, so the start is a seek once the media comes: the
    // configuration is taken, the first picture is not, and what follows the seek's answer is.
    for (const bool recorded : {true, false}) {
        server.heard.clear();
        auto stream = playing("clip", 90.5);
        ASSERT_TRUE(heard("play"));
        EXPECT_EQ(heard("play")->arguments.at(1).toNumber(), -2);
        Received received(stream.get());
        if (recorded)
            server.send(rtmp::userControlMessage(rtmp::UserControl::StreamIsRecorded, stream->id()));
        server.status(stream->id(), "NetStream.Play.Start");
        server.send(rtmp::makeMessage(rtmp::MessageType::Video, stream->id(), 0, QByteArray::fromHex("1700")));
        server.video(stream->id(), 0);
        if (recorded) {
            ASSERT_EVENTUALLY(heard("seek"));
            EXPECT_EQ(heard("seek")->arguments.at(0).toNumber(), 90500);
            server.status(stream->id(), "NetStream.Seek.Notify");
        }
        server.video(stream->id(), 90500);
        ASSERT_EVENTUALLY(!received.frames.empty() && received.frames.back().timestamp == 90500);
        EXPECT_EQ(times(received), (recorded ? std::vector<quint32>{0, 90500} : std::vector<quint32>{0, 0, 90500}))
            << "a live stream cannot seek and plays as it comes";
        EXPECT_EQ(heard("seek") != nullptr, recorded);
    }
    for (const double start : {0.0, -1.0, -2.0}) {
        server.heard.clear();
        auto stream = playing("clip", start);
        EXPECT_EQ(heard("play")->arguments.at(1).toNumber(), start);
    }

    // A live stream resumes with the unpause alone; a recording also seeks back to where it paused, since nginx
    // plays a recording from its start after an unpause.
    for (const bool recorded : {false, true}) {
        server.heard.clear();
        auto stream = playing("clip", 0);
        if (recorded)
            server.send(rtmp::userControlMessage(rtmp::UserControl::StreamIsRecorded, stream->id()));
        server.status(stream->id(), "NetStream.Play.Start");
        server.video(stream->id(), 7000);
        Received received(stream.get());
        ASSERT_EVENTUALLY(!received.frames.empty());
        stream->pause();
        stream->resume();
        ASSERT_EVENTUALLY(indexOf("pause", 1) && (!recorded || indexOf("seek")));
        const rtmp::Command& unpause = server.heard.at(*indexOf("pause", 1)).first;
        EXPECT_FALSE(unpause.arguments.at(0).toBool());
        EXPECT_EQ(indexOf("seek").has_value(), recorded);
        if (recorded) {
            EXPECT_GT(*indexOf("seek"), *indexOf("pause", 1)) << "after the unpause";
            EXPECT_EQ(heard("seek")->arguments.at(0).toNumber(), unpause.arguments.at(1).toNumber());
        }
    }
}

TEST_F(StreamOnLine, ASeekDropsWhatCameBeforeItUntilTheServerAnswersOrFallsSilent)
{
    const struct {
        const char* what;
        const char* answer; // null: none
    } cases[] = {
        {"confirmed", "NetStream.Seek.Notify"},
        {"a start in its place", "NetStream.Play.Start"},
        {"failed", "NetStream.Seek.Failed"},
        {"at a time that the stream does not have", "NetStream.Seek.InvalidTime"},
        {"never answered, as by nginx's live application", nullptr},
    };
    for (const auto& [what, answer] : cases) {
        auto stream = playing("clip", 0);
        Received received(stream.get());
        Notices notices(stream.get());
        server.status(stream->id(), "NetStream.Play.Start");
        server.video(stream->id(), 1000);
        ASSERT_EVENTUALLY(received.frames.size() == 1) << what;

        stream->seek(20);
        const auto before = connection.bytesReceived();
        server.video(stream->id(), 1040); // on its way before the seek
        if (answer) {
            server.status(stream->id(), answer);
        } else {
            ASSERT_EVENTUALLY(connection.bytesReceived() > before) << what;
            clock.advance(rtmp::Stream::SeekPatience);
        }
        server.video(stream->id(), 20000);
        ASSERT_EVENTUALLY(received.frames.size() == 2) << what;
        // Without an answer, the first message after the wait is the first one taken.
        EXPECT_EQ(received.frames.back().timestamp, 20000u) << what;
        if (answer) {
            EXPECT_EQ(notices.codes.last(), answer) << what;
        }
    }
}

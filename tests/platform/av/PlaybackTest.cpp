/*
 * Drives a whole playback, from FLV tags to shown pictures and played sound, and checks its
 * signals, counters and position. Tests push tags, then move a manual clock with play() or
 * playUntil(), so playing time does not depend on the machine's speed, while decoding still takes
 * real time and is waited for. Counters run on across flush(), so tests that reuse a playback
 * compare against a value taken beforehand. Where sound output matters, a SoundDevices object
 * stands in for the device and is pulled by hand.
 */
#include "platform/av/media/PlaybackFixture.h"
#include "support/sound/SoundDevices.h"

#include <QDir>

#include <random>
#include <ranges>

using av::Kind;
using av::Playback;
using avtest::Tags;

namespace {

// Splits a stream together with from(), with no tag lost or sent twice: a tag at exactly 500 is
// left out here and kept by from(stream, 500).
Tags before(const Tags& tags, quint32 timestampMs)
{
    Tags result;
    for (const auto& tag : tags) {
        if (tag.timestampMs < timestampMs)
            result << tag;
    }
    return result;
}

Tags from(const Tags& tags, quint32 timestampMs)
{
    Tags result;
    for (const auto& tag : tags) {
        if (tag.timestampMs >= timestampMs)
            result << tag;
    }
    return result;
}

// Takes the largest timestamp rather than that of the last tag, so the result does not depend on
// how sound and picture are interleaved. The list must not be empty, as std::ranges::max has no
// result for an empty range.
qint64 lastTimestamp(const Tags& tags)
{
    return std::ranges::max(tags, {}, &av::MediaFile::Tag::timestampMs).timestampMs;
}

} // namespace

using avtest::PlaybackTest;

TEST_F(PlaybackTest, ShowsTheFirstPictureAtOnceAndPlaysWhenTheBufferIsFull)
{
    const Tags stream = avtest::testStream(3);
    QSignalSpy full(&playback, &Playback::bufferFull);
    QSignalSpy empty(&playback, &Playback::bufferEmpty);
    QSignalSpy sized(&playback, &Playback::sizeChanged);

    push(before(stream, 500));
    ASSERT_EVENTUALLY(!playback.frame().isNull());
    EXPECT_EQ(playback.videoSize(), QSize(320, 180));
    EXPECT_EQ(sized.size(), 1);
    // The clock moves a full second, yet the position stays at 0: with about 480 ms queued the
    // buffer is not full, and only the first picture is shown.
    play(1s);
    EXPECT_EQ(full.size(), 0);
    EXPECT_EQ(playback.position(), 0ms);
    EXPECT_NEAR(double(playback.bufferLength().count()), 480, 30);
    EXPECT_EQ(playback.counters().picturesShown, 1);

    push(from(stream, 500));
    play(20ms);
    EXPECT_EQ(full.size(), 1);
    play(1s);
    EXPECT_NEAR(double(playback.position().count()), 1000, 30);
    EXPECT_NEAR(double(playback.bufferLength().count()), double(lastTimestamp(stream) - 1000), 30);
    // One second at 25 pictures a second, plus the picture at 0 that was shown before playing
    // began, makes 26.
    EXPECT_NEAR(double(playback.counters().picturesShown), 26, 2);
    EXPECT_EQ(playback.counters().droppedLate, 0);

    ASSERT_TRUE(playUntil([&] { return !empty.empty(); }, 3s));
    EXPECT_NEAR(double(playback.position().count()), double(lastTimestamp(stream)), 20);
    // The tone is generated at 44100 samples a second but counted at 48000, so the count is of
    // resampled sound. The margin of 4800 is a tenth of a second.
    EXPECT_NEAR(double(playback.counters().soundFramesDecoded), 3 * 48000, 4800);
    EXPECT_EQ(playback.bufferLength(), 0ms);
    EXPECT_EQ(full.size(), 1);
    EXPECT_EQ(sized.size(), 1);
}

TEST_F(PlaybackTest, PlaysALiveStreamJoinedAnHourIn)
{
    Tags stream = avtest::testStream(2);
    for (auto& tag : stream)
        tag.timestampMs += 3'600'000;
    push(stream);
    ASSERT_EVENTUALLY(!playback.frame().isNull());
    play(1s);
    // The hour before the first tag must not count as queued time, or the tags would seem too far
    // ahead and be dropped. The position still reports the stream's own time.
    EXPECT_EQ(playback.counters().droppedQueueFull, 0);
    EXPECT_NEAR(double(playback.position().count()), 3'601'000, 30);
}

TEST_F(PlaybackTest, PlaysOutOnceWhatWasPushedBeforeTheEnd)
{
    QSignalSpy empty(&playback, &Playback::bufferEmpty);
    QSignalSpy playedOut(&playback, &Playback::playedOut);
    const Tags stream = avtest::testStream(0.5); // shorter than the buffer time
    push(stream);
    // The end has to start the playing here, since half a second never fills the buffer. Running
    // dry after it is reported as playedOut, not as bufferEmpty.
    playback.endOfStream();

    ASSERT_TRUE(playUntil([&] { return !playedOut.empty(); }, 2s));
    play(1s);
    EXPECT_EQ(playedOut.size(), 1);
    EXPECT_TRUE(empty.empty());
    // Half a second at 25 pictures a second gives pictures at 0, 40 and so on up to 480, which is
    // 13.
    EXPECT_EQ(playback.counters().picturesShown, 13); // every picture, the last ones held back by the decoder too
    EXPECT_EQ(playback.counters().droppedLate, 0);
    // The last picture is due a little after the last tag arrived.
    EXPECT_GE(playback.position().count(), lastTimestamp(stream));
    EXPECT_LE(playback.position().count(), lastTimestamp(stream) + 100);
}

TEST_F(PlaybackTest, ASoundDeviceThatFoundNoSoundTakesTheSoundThatFollows)
{
    // A device pulls again after a dry pull only when told; one that fills its buffer before it plays would
    // otherwise wait for good when the first sound comes slower than it asks.
    support::SoundDevices devices;
    Tags pictures, firstSound, laterSound;
    for (const auto& tag : avtest::testStream(3)) {
        if (tag.kind == Kind::Video)
            pictures << tag;
        else
            (firstSound.size() < 2 ? firstSound : laterSound) << tag;
    }
    push(pictures);
    push(firstSound);
    ASSERT_TRUE(playUntil([&] { return devices.open() == 1; }, 2s));
    settle();
    (void)devices.play(200);
    ASSERT_TRUE(devices.play(100).isEmpty()) << "all the sound there is was taken";

    push(laterSound);
    ASSERT_TRUE(playUntil([&] { return playback.counters().soundQueued > 0; }, 1s));
    play(20ms);
    EXPECT_FALSE(devices.play(100).isEmpty());
}

TEST_F(PlaybackTest, PlaysOnThroughSizeChangesAndTimestampJumps)
{
    struct Case {
        const char* name;
        qint64 secondStart;
    };
    // The first stream covers 0 to about 1000 ms, so a second start at 400 overlaps times already
    // played, while 60'000 leaves a gap that must not be waited out: the limit is 3 s.
    for (const Case c : {Case{"a restart at 0", 0}, Case{"a leap ahead", 60'000}, Case{"a step back", 400}}) {
        SCOPED_TRACE(c.name);
        playback.flush();
        QSignalSpy sized(&playback, &Playback::sizeChanged);
        QSignalSpy playedOut(&playback, &Playback::playedOut);
        const qint64 shown = playback.counters().picturesShown;
        const Tags second = avtest::shifted(avtest::testStream(1, QStringLiteral("160x120")), c.secondStart);
        push(avtest::testStream(1));
        push(second);
        playback.endOfStream();

        ASSERT_TRUE(playUntil([&] { return !playedOut.empty(); }, 3s));
        EXPECT_NEAR(double(playback.counters().picturesShown - shown), 50, 2);
        EXPECT_EQ(playback.videoSize(), QSize(160, 120));
        // One change to 320x180 and one to 160x120. The later cases count two as well, because the
        // case before left the size at 160x120.
        EXPECT_EQ(sized.size(), 2);
        // The position is in the second stream's own time, so after the leap it ends near 61'000,
        // although only about two seconds were played.
        EXPECT_GE(playback.position().count(), lastTimestamp(second));
        EXPECT_LE(playback.position().count(), lastTimestamp(second) + 100);
        EXPECT_EQ(playback.counters().droppedLate, 0);
        EXPECT_EQ(playback.counters().droppedUndecodable, 0);
    }
}

TEST_F(PlaybackTest, PlaysAHoleInTheSoundAsSilenceOfItsLength)
{
    support::SoundDevices devices;
    Tags stream = avtest::testStream(2.5);
    stream.removeIf(
        [](const auto& tag) { return tag.kind == Kind::Audio && tag.timestampMs >= 1000 && tag.timestampMs < 1300; });
    push(stream);
    playback.endOfStream();

    // The longest run of digital silence in what the device played; the tone around the hole has none.
    qsizetype longest = 0, run = 0;
    // 300 steps of 10 ms make 3 s, enough to pass the end of the 2.5 s stream. Clock and device
    // move by the same amount, so neither drifts from the other.
    for (int step = 0; step < 300; ++step) {
        play(10ms);
        for (const double sample : devices.play(10)) {
            run = sample == 0 ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    }
    const double rate = support::SoundDevices::Format.sampleRate;
    // Tags go missing whole, and an AAC frame lasts about 23 ms at 44100 samples a second, so the
    // hole can differ from 300 ms by up to one frame.
    EXPECT_NEAR(double(longest) * 1000 / rate, 300, 25);
    EXPECT_EQ(playback.counters().droppedUnheard, 0);
}

TEST_F(PlaybackTest, ThePictureKeepsCloseToASoundDeviceWhoseClockRunsSlow)
{
    support::SoundDevices devices;
    devices.readAhead(100);
    const Tags stream = avtest::testStream(6);
    // Leaves out the AAC configuration tag, which has a timestamp but no sound; playedMs has to be
    // counted from the first tag that is heard.
    const auto sound = [](const av::MediaFile::Tag& tag) {
        const auto audio = tag.kind == Kind::Audio ? av::parseAudioTag(tag.payload) : std::nullopt;
        return audio && audio->packet == av::AudioTag::Packet::Data;
    };
    const qint64 firstSound =
        std::ranges::min(stream | std::views::filter(sound), {}, &av::MediaFile::Tag::timestampMs).timestampMs;
    push(stream);
    playback.endOfStream();

    // The device plays 1 % slower than the clock runs: 9 ms instead of 10 in every tenth step. Between two steps
    // the picture's clock is checked against what it had played when the clock moved.
    qint64 playedMs = 0, worst = 0;
    for (int step = 0; step < 500; ++step) {
        play(10ms);
        // The first half second is left out, so that the start of the sound does not count as
        // drift.
        if (playedMs > 500)
            worst = std::max(worst, std::abs(playback.position().count() - (firstSound + playedMs)));
        // Each ten steps play 99 ms of sound against 100 ms of clock. Over 500 steps that adds up
        // to 50 ms, so a picture that followed the clock alone would miss the limit of 5 ms.
        const int ms = step % 10 == 9 ? 9 : 10;
        if (!devices.play(ms).isEmpty())
            playedMs += ms;
    }
    // Shows that sound really played; without it `worst` would stay 0 and the next check would
    // pass with nothing measured.
    EXPECT_GT(playedMs, 4000);
    EXPECT_LE(worst, 5);
    EXPECT_EQ(playback.counters().droppedUnheard, 0);
}

TEST_F(PlaybackTest, StopsReadingWhilePausedAndKeepsItsQueuesBounded)
{
    const Tags stretch = avtest::testStream(2);
    push(stretch);
    play(1500ms);
    // Made after playing has begun, so that it counts only what comes later: neither pausing nor
    // resuming may report a full buffer again.
    QSignalSpy full(&playback, &Playback::bufferFull);
    playback.pause();
    const auto position = playback.position();
    const qint64 shown = playback.counters().picturesShown;

    for (int i = 1; i < 60; ++i) { // two minutes of stream, pushed as fast as it comes
        // Each round continues where the one before ended: round 1 starts at 2000 ms and round 59
        // at 118'000.
        push(avtest::shifted(stretch, 2000 * i));
        play(10ms);
    }
    play(1s);
    const auto counters = playback.counters();
    EXPECT_EQ(playback.position(), position);
    EXPECT_EQ(counters.picturesShown, shown);
    // With nothing being played, the queues fill to their limits and further tags are dropped, so
    // a long pause cannot make memory grow without end.
    EXPECT_LE(counters.picturesQueued, Playback::PictureQueue);
    EXPECT_LE(counters.soundQueued, Playback::SoundQueue);
    EXPECT_GT(counters.droppedQueueFull, 0);
    EXPECT_NEAR(double(playback.bufferLength().count()),
                double(std::chrono::milliseconds(Playback::QueueAhead).count()), 100);

    playback.resume();
    play(1s);
    EXPECT_NEAR(double((playback.position() - position).count()), 1000, 30);
    EXPECT_GT(playback.counters().picturesShown, shown + 20);
    EXPECT_TRUE(full.empty());
}

TEST_F(PlaybackTest, FlushDropsWhatIsQueuedAndShowsTheNewPlaceAtOnce)
{
    const Tags stream = avtest::testStream(3);
    QSignalSpy full(&playback, &Playback::bufferFull);
    push(stream);
    play(1s);
    const QImage before = playback.frame();

    playback.flush();
    EXPECT_EQ(playback.bufferLength(), 0ms);
    EXPECT_EQ(playback.frame(), before); // no black picture while seeking
    const qint64 shown = playback.counters().picturesShown;
    // Key frames come every 12 pictures of 40 ms, that is every 480 ms, and 1920 is four times
    // that.
    push(from(stream, 1920)); // from a key frame, as a server sends after a seek
    // The clock does not move here, so exactly one picture, the first of the new place, may
    // appear.
    ASSERT_EVENTUALLY(playback.counters().picturesShown == shown + 1);
    EXPECT_EQ(playback.position(), 1920ms);
    EXPECT_NE(playback.frame(), before);

    play(100ms);
    // Once for the first start and once for the refill after the flush.
    EXPECT_EQ(full.size(), 2);
    EXPECT_NEAR(double(playback.position().count()), 2020, 20);
}

// A live stream joined late carries the publisher's time, minutes in: fresh and after a flush, it plays.
TEST_F(PlaybackTest, PlaysAStreamWhoseTimeStartsFarIn)
{
    const Tags stream = avtest::testStream(2);
    QSignalSpy full(&playback, &Playback::bufferFull);
    for (const qint64 start : {90'000, 3'600'000}) {
        playback.flush();
        const qint64 shown = playback.counters().picturesShown;
        push(avtest::shifted(stream, start));
        ASSERT_EVENTUALLY(playback.counters().picturesShown > shown);
        play(100ms);
        EXPECT_EQ(playback.counters().droppedQueueFull, 0);
        EXPECT_NEAR(double(playback.position().count()), double(start + 100), 30);
    }
    EXPECT_EQ(full.size(), 2);
}

TEST_F(PlaybackTest, DropsTagsItCannotReadAndSkipsToTheNextKeyFrame)
{
    const Tags stream = avtest::testStream(1, QStringLiteral("320x180"), false);
    // These two, a payload of a single byte and an empty one, are the tags counted as unreadable
    // below.
    playback.push(Kind::Video, 0, QByteArray("\x1f", 1));
    playback.push(Kind::Audio, 0, QByteArray());
    // The pictures from 40 to 960 are 24. All are skipped, even the key frames among them, as no
    // configuration has come yet.
    push(from(stream, 40)); // the configuration and the first key frame are missing
    playback.push(Kind::Video, 0, stream[0].payload);
    // Starts on the key frame at 480, now that the configuration is there. The 12 pictures before
    // it are left out, so 13 of the 25 are shown.
    push(from(stream, 480));
    playback.endOfStream();
    QSignalSpy playedOut(&playback, &Playback::playedOut);
    ASSERT_TRUE(playUntil([&] { return !playedOut.empty(); }, 3s));

    const auto counters = playback.counters();
    EXPECT_EQ(counters.droppedUnreadable, 2);
    EXPECT_EQ(counters.skippedToKeyFrame, 24);
    EXPECT_EQ(counters.picturesShown, 25 - 12);
}

TEST_F(PlaybackTest, OutlastsGarbageAndPlaysWhatFollows)
{
    // Heads of every codec, with bodies of noise: a hostile or broken stream.
    std::mt19937 random(7);
    const auto byte = [&] { return char(random() & 0xff); };
    const char videoHeads[] = {0x12, 0x14, 0x15, 0x17, 0x27, 0x22};
    const char audioHeads[] = {char(0xaf), 0x2e, 0x42, 0x52, 0x6a, char(0xb6)};
    quint32 time = 0;
    for (int i = 0; i < 3000; ++i) {
        const bool video = random() & 1;
        // The length is 1 to 400, so there is always a first byte to put the head in, while the
        // second has to be checked for.
        QByteArray payload(1 + int(random() % 400), '\0');
        std::ranges::generate(payload, byte);
        payload[0] =
            video ? videoHeads[random() % std::size(videoHeads)] : audioHeads[random() % std::size(audioHeads)];
        if (payload.size() > 1 && random() % 4 == 0)
            payload[1] = 0; // a configuration
        // Grows by 0 to 2 ms a tag, so 3000 tags span less than 6 s and the 20 s limit leaves
        // ample room.
        time += random() % 3;
        playback.push(video ? Kind::Video : Kind::Audio, time, payload);
    }
    QSignalSpy playedOut(&playback, &Playback::playedOut);
    playback.endOfStream();
    ASSERT_TRUE(playUntil([&] { return !playedOut.empty(); }, 20s));

    // Without the flush the good stream would follow an ended one. The spy is kept, so its second
    // signal marks the end of the good stream.
    playback.flush();
    const qint64 shown = playback.counters().picturesShown;
    push(avtest::testStream(1));
    playback.endOfStream();
    ASSERT_TRUE(playUntil([&] { return playedOut.size() == 2; }, 3s));
    EXPECT_GE(playback.counters().picturesShown - shown, 24);
    EXPECT_EQ(playback.videoSize(), QSize(320, 180));
}

TEST_F(PlaybackTest, LeavesNoThreadBehindAcrossManyChannelChanges)
{
    // Linux lists one entry for each thread there. The count also holds the entries "." and "..",
    // which does not matter as only two counts are compared. A new QDir each time reads the list
    // afresh.
    const auto threads = [] { return QDir(QStringLiteral("/proc/self/task")).count(); };
    const Tags stream = avtest::testStream(0.5);
    const auto change = [&] {
        // Lives only for this call and is destroyed once its first picture is out, when decoding
        // has certainly begun.
        av::Playback channel;
        for (const auto& tag : stream)
            channel.push(tag.kind, tag.timestampMs, tag.payload);
        ASSERT_EVENTUALLY(!channel.frame().isNull());
    };
    // Threads that a process starts once, at its first thread (a sanitizer's, a library's), come with the first.
    change();
    support::processEvents();
    const auto before = threads();
    for (int changes = 1; changes < 30; ++changes)
        change();
    support::processEvents();
    EXPECT_EQ(threads(), before);
}

/*
 * Runs the audio and video decoders over short generated streams and judges the results by amount,
 * loudness, counters and colour, since lossy codecs do not give back exact samples or pixels. The
 * sound tests share one helper that sends a whole stream through a single decoder. The video tests
 * check that each codec opens, and that damage costs only the pictures up to the next usable key
 * frame.
 */
#include "platform/av/AudioDecoder.h"
#include "platform/av/FrameConverter.h"
#include "platform/av/VideoDecoder.h"
#include "platform/av/media/TestMedia.h"
#include "support/Testing.h"

#include <cmath>

using namespace av;

namespace {

// Frames count one sample for both channels together; the loudness is taken over the samples of
// both.
struct Sound {
    qint64 frames = 0;
    double rms = 0;
};

/// Decodes the sound of `tags` to stereo float at 48 kHz.
Sound decodeSound(const avtest::Tags& tags)
{
    DecodeCounters counters;
    AudioDecoder decoder({.sampleRate = 48000, .channels = 2, .sample = PcmFormat::Sample::Float}, counters);
    std::vector<Pcm> sound;
    for (const auto& tag : tags) {
        if (tag.kind == Kind::Audio)
            decoder.decode({*parseAudioTag(tag.payload), tag.payload, tag.timestampMs}, sound);
    }
    // Fetches what the decoder still holds after the last tag, which belongs to the length being
    // checked.
    decoder.drain(sound);
    Sound result;
    double squares = 0;
    for (const Pcm& pcm : sound) {
        result.frames += pcm.frames;
        const auto* samples = reinterpret_cast<const float*>(pcm.samples.constData());
        // The two channels are interleaved, so a frame is two floats.
        for (int i = 0; i < pcm.frames * 2; ++i)
            squares += double(samples[i]) * samples[i];
    }
    result.rms = result.frames ? std::sqrt(squares / double(result.frames * 2)) : 0;
    // The decoded counter goes by frames of sound put out, not by packets taken in.
    EXPECT_EQ(counters.decoded, result.frames);
    EXPECT_EQ(counters.failed, 0);
    return result;
}

} // namespace

TEST(AudioDecoder, DecodesEachCodecToTheOutputFormat)
{
    struct Case {
        const char* codec;
        QStringList arguments;
    };
    const Case cases[] = {
        {"AAC", {"-c:a", "aac"}},
        {"MP3", {"-c:a", "libmp3lame", "-ar", "44100"}},
        {"MP3 at 22 kHz", {"-c:a", "libmp3lame", "-ar", "22050"}},
        {"Nellymoser", {"-c:a", "nellymoser", "-ac", "1", "-ar", "22050"}},
        {"Nellymoser at 8 kHz", {"-c:a", "nellymoser", "-ac", "1", "-ar", "8000"}},
        {"Speex", {"-c:a", "libspeex", "-ac", "1", "-ar", "16000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.codec);
        // A sine of amplitude 1/8 has an RMS of 1/8 divided by the square root of 2; being mono, it is spread over
        // both channels at -3 dB.
        const Sound sound = decodeSound(avtest::makeMedia(
            QStringList{"-f", "lavfi", "-i", "sine=f=440:sample_rate=44100", "-t", "2"} + c.arguments));
        // Two seconds make 96,000 frames, give or take 4,800, which leaves room for the padding
        // that codecs add at either end.
        EXPECT_NEAR(double(sound.frames), 2 * 48000, 48000 * 0.1);
        // 0.125 / 1.414 = 0.088, and 3 dB less is 0.0625, which is 0.125 / 2.
        EXPECT_NEAR(sound.rms, 0.125 / 2, 0.01);
    }
}

TEST(AudioDecoder, FollowsAChangeOfCodecAndRateInMidStream)
{
    const QStringList sine{"-f", "lavfi", "-i", "sine=f=440:sample_rate=44100", "-t", "1"};
    const avtest::Tags first = avtest::makeMedia(sine + QStringList{"-c:a", "aac"});
    const avtest::Tags second = avtest::makeMedia(sine + QStringList{"-c:a", "nellymoser", "-ac", "1", "-ar", "8000"});
    // Shifted by a second, the second stream follows on from the first, and the same decoder has
    // to change from AAC to Nellymoser at 8 kHz on the way. The output format stays, so length and
    // loudness are those of one sound of two seconds.
    const Sound sound = decodeSound(first + avtest::shifted(second, 1000));
    EXPECT_NEAR(double(sound.frames), 2 * 48000, 48000 * 0.1);
    EXPECT_NEAR(sound.rms, 0.125 / 2, 0.01);
}

TEST(VideoDecoder, OpensEveryCodecOfTheStream)
{
    // VP6 has no encoder at hand, so only its opening is checked; the others are decoded elsewhere.
    const QByteArray heads[] = {QByteArray("\x14\x00", 2), QByteArray("\x15\x00", 2), QByteArray("\x12", 1)};
    for (const QByteArray& head : heads) {
        DecodeCounters counters;
        VideoDecoder decoder(counters);
        std::vector<ffmpeg::Frame> pictures;
        // The lower four bits of the first byte name the codec: 4 is VP6, 5 VP6 with alpha, 2
        // Sorenson H.263. The 16 zero bytes merely stand where a picture would be, so what comes
        // out is not looked at.
        decoder.decode({*parseVideoTag(head + QByteArray(16, '\0')), head + QByteArray(16, '\0'), 0}, pictures);
        EXPECT_TRUE(decoder.open()) << head.toHex().toStdString();
    }
}

TEST(VideoDecoder, RecoversAtTheNextKeyFrameAndStartsAfreshAfterRepeatedFailures)
{
    // Two seconds at 25 a second are 50 pictures. Without B-frames they are stored in the order in
    // which they are shown, so a position in the stream is also a position in time.
    const avtest::Tags tags = avtest::makeMedia({"-f", "lavfi", "-i", "color=c=blue:size=160x90:rate=25", "-t", "2",
                                                 "-c:v", "libx264", "-g", "12", "-bf", "0", "-pix_fmt", "yuv420p"});
    DecodeCounters counters;
    VideoDecoder decoder(counters);
    FrameConverter converter;
    std::vector<ffmpeg::Frame> pictures;
    // A key frame comes every 12 pictures: 1, 13, 25, 37 and 49. Each failure skips to the next one, and the
    // third in a row starts the decoder afresh.
    const QList<int> damaged{3, 13, 25};
    int index = 0;
    for (const auto& tag : tags) {
        VideoPacket packet{*parseVideoTag(tag.payload), tag.payload, tag.timestampMs};
        // The index goes up only for picture data, because && stops before it at the
        // configuration; the numbers in the list thus count pictures from 1. Bytes 5 to 8 follow
        // the five-byte head and hold the length of the first NAL unit.
        if (packet.tag.packet == VideoTag::Packet::Data && damaged.contains(++index))
            packet.payload.replace(5, 4, QByteArray("\x7f\xff\xff\xff", 4)); // a NAL unit far longer than the packet
        decoder.decode(packet, pictures);
    }
    EXPECT_EQ(counters.failed, 3);
    EXPECT_EQ(counters.resets, 1);
    // Picture 3 fails and 4 to 12 are skipped, 13 fails and 14 to 24 are skipped, 25 fails and 26
    // to 36 are skipped.
    EXPECT_EQ(counters.skipped, 9 + 11 + 11);
    // Left are pictures 1 and 2, then 37 to 50.
    ASSERT_EQ(pictures.size(), 2 + 14);
    // The third one out is picture 37, with 36 pictures of 40 ms before it: 1440 ms.
    EXPECT_EQ(pictures[2]->pts, 36 * 40);
    EXPECT_PRED2(avtest::looksLike, avtest::colourAt(converter.convert(*pictures.back()), 0.5, 0.5), QColor(0, 0, 255));
}

/*
 * Holds the readers of tag heads and of whole FLV files against bytes written out by hand, where
 * each expected value can be worked out from the bits, and against a stream made by ffmpeg. Tables
 * cover the heads that must be read, and lists those that must be refused. The file tests then
 * check the order and times of the tags and what is kept of a damaged file.
 */
#include "platform/av/format/MediaFile.h"
#include "platform/av/media/TestMedia.h"
#include "support/Testing.h"

#include <QFile>
#include <QTemporaryDir>

using namespace av;

namespace {

// Takes ints because a value such as 0xff in braces would be a narrowing error where char is
// signed.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray result;
    for (int value : values)
        result.append(char(value));
    return result;
}

} // namespace

TEST(MediaTag, ReadsTheHeadOfVideoTags)
{
    struct Case {
        const char* name;
        QByteArray payload;
        VideoCodec codec;
        VideoTag::Frame frame;
        VideoTag::Packet packet;
        int compositionTime;
        qsizetype dataOffset;
    };
    // The upper four bits of the first byte give the kind of frame, the lower four the codec: 0x27
    // is an inter frame in AVC. AVC adds a packet type and a signed 24-bit composition time, so 00
    // 00 50 is 80 and ff ff d8 is -40, and its data begin at byte 5. A seek marker has none of
    // that, even with the codec bits of AVC.
    const Case cases[] = {
        {"AVC configuration", bytes({0x17, 0, 0, 0, 0, 1}), VideoCodec::Avc, VideoTag::Frame::Key,
         VideoTag::Packet::Config, 0, 5},
        {"AVC picture, reordered", bytes({0x27, 1, 0, 0, 0x50, 9}), VideoCodec::Avc, VideoTag::Frame::Inter,
         VideoTag::Packet::Data, 80, 5},
        {"AVC picture, negative composition time", bytes({0x27, 1, 0xff, 0xff, 0xd8, 9}), VideoCodec::Avc,
         VideoTag::Frame::Inter, VideoTag::Packet::Data, -40, 5},
        {"AVC end of sequence", bytes({0x17, 2, 0, 0, 0}), VideoCodec::Avc, VideoTag::Frame::Key,
         VideoTag::Packet::EndOfSequence, 0, 5},
        {"Sorenson H.263", bytes({0x22, 0, 0}), VideoCodec::SorensonH263, VideoTag::Frame::Inter,
         VideoTag::Packet::Data, 0, 1},
        {"VP6 with its crop", bytes({0x14, 0x21, 7}), VideoCodec::Vp6, VideoTag::Frame::Key, VideoTag::Packet::Data, 0,
         2},
        {"VP6 with alpha", bytes({0x35, 0, 0, 0, 3, 7}), VideoCodec::Vp6Alpha, VideoTag::Frame::Disposable,
         VideoTag::Packet::Data, 0, 2},
        {"seek marker", bytes({0x57, 0}), VideoCodec::Avc, VideoTag::Frame::Command, VideoTag::Packet::Data, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto tag = parseVideoTag(c.payload);
        // Stops the test here on a refusal, as the lines below look into the result.
        ASSERT_TRUE(tag);
        EXPECT_EQ(tag->codec, c.codec);
        EXPECT_EQ(tag->frame, c.frame);
        EXPECT_EQ(tag->packet, c.packet);
        EXPECT_EQ(tag->compositionTimeMs, c.compositionTime);
        EXPECT_EQ(tag->dataOffset, c.dataOffset);
    }
    // The byte after a VP6 head is kept as the picture's adjustment and does not count as data.
    EXPECT_EQ(parseVideoTag(bytes({0x14, 0x21}))->vp6Adjustment, 0x21);
}

TEST(MediaTag, RefusesVideoHeadsThatAreCutShortOrUnknown)
{
    // In order: nothing at all, AVC without its packet type, AVC one byte short of its five, an
    // unknown AVC packet type, VP6 without its adjustment byte, the codec numbers 1 and 8, and the
    // frame kinds 0 and 6.
    for (const QByteArray& payload : {QByteArray(), bytes({0x17}), bytes({0x17, 1, 0, 0}), bytes({0x17, 3, 0, 0, 0}),
                                      bytes({0x14}), bytes({0x11}), bytes({0x18}), bytes({0x07}), bytes({0x67})})
        EXPECT_FALSE(parseVideoTag(payload)) << payload.toHex().toStdString();
}

TEST(MediaTag, ReadsTheHeadOfAudioTagsWithTheRatesThatCodecsFix)
{
    struct Case {
        QByteArray payload;
        AudioCodec codec;
        int sampleRate;
        int channels;
        AudioTag::Packet packet;
        qsizetype dataOffset;
    };
    // The upper four bits are the codec, the next two the rate and the lowest the channels. In
    // 0x2b the rate bits are 10, for 22050, and the lowest bit means stereo. Some codecs overrule
    // the rate bits: 0x42 has 00 there, yet Nellymoser16k is read as 16000, and 0xb6 has 01, yet
    // Speex is read as 16000 too.
    const Case cases[] = {
        {bytes({0xaf, 0, 0x12}), AudioCodec::Aac, 44100, 2, AudioTag::Packet::Config, 2},
        {bytes({0xaf, 1, 0x21}), AudioCodec::Aac, 44100, 2, AudioTag::Packet::Data, 2},
        {bytes({0x2e, 0xff}), AudioCodec::Mp3, 44100, 1, AudioTag::Packet::Data, 1},
        {bytes({0x2b, 0xff}), AudioCodec::Mp3, 22050, 2, AudioTag::Packet::Data, 1},
        {bytes({0xe2, 0xff}), AudioCodec::Mp3At8k, 8000, 1, AudioTag::Packet::Data, 1},
        {bytes({0x42, 0}), AudioCodec::Nellymoser16k, 16000, 1, AudioTag::Packet::Data, 1},
        {bytes({0x52, 0}), AudioCodec::Nellymoser8k, 8000, 1, AudioTag::Packet::Data, 1},
        {bytes({0x6a, 0}), AudioCodec::Nellymoser, 22050, 1, AudioTag::Packet::Data, 1},
        {bytes({0xb6, 0}), AudioCodec::Speex, 16000, 1, AudioTag::Packet::Data, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.payload.toHex().toStdString());
        const auto tag = parseAudioTag(c.payload);
        ASSERT_TRUE(tag);
        EXPECT_EQ(tag->codec, c.codec);
        EXPECT_EQ(tag->sampleRate, c.sampleRate);
        EXPECT_EQ(tag->channels, c.channels);
        EXPECT_EQ(tag->packet, c.packet);
        EXPECT_EQ(tag->dataOffset, c.dataOffset);
    }
    // AAC needs a second byte for the packet type, and only 0 and 1 are known.
    for (const QByteArray& payload : {QByteArray(), bytes({0xaf}), bytes({0xaf, 2})})
        EXPECT_FALSE(parseAudioTag(payload)) << payload.toHex().toStdString();
}

TEST(MediaFile, ReadsTheTagsThatFfmpegWrites)
{
    const avtest::Tags tags = avtest::testStream(1);
    ASSERT_FALSE(tags.empty());
    QList<quint32> audio, pictures;
    for (const auto& tag : tags) {
        if (tag.kind == Kind::Audio)
            audio << tag.timestampMs;
        else if (parseVideoTag(tag.payload)->packet == VideoTag::Packet::Data)
            pictures << tag.timestampMs;
    }
    // One second at 25 pictures; the configuration tag is not among them, as only data packets
    // were collected.
    EXPECT_EQ(pictures.size(), 25);
    EXPECT_GT(audio.size(), 40);
    // Sound and pictures are each in order by themselves; the two lists are not compared with one
    // another.
    EXPECT_TRUE(std::ranges::is_sorted(pictures) && std::ranges::is_sorted(audio));
    EXPECT_EQ(parseVideoTag(tags[0].payload)->packet, VideoTag::Packet::Config);
    EXPECT_LT(tags.back().timestampMs - tags.front().timestampMs, 1100u);
}

TEST(MediaFile, KeepsTheWholeTagsOfADamagedFileAndTrustsNoAnnouncedSize)
{
    // Signature, version 1, flags, the header's length of 9 in four bytes, then the size of the
    // tag before the first, which is 0.
    QByteArray header = bytes({'F', 'L', 'V', 1, 5, 0, 0, 0, 9, 0, 0, 0, 0});
    // Eleven bytes of tag head with the size 3 and the time 0x28 = 40 ms, three bytes of payload,
    // then the tag's own size, 11 + 3 = 14.
    const QByteArray video = bytes({9, 0, 0, 3, 0, 0, 0x28, 0, 0, 0, 0, 0x17, 1, 0, 0, 0, 0, 14});
    const QByteArray script = bytes({18, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 12});

    const MediaFile whole = MediaFile::parse(header + script + video);
    EXPECT_TRUE(whole.error.isEmpty());
    ASSERT_EQ(whole.tags.size(), 1);
    EXPECT_EQ(whole.tags[0].kind, Kind::Video);
    EXPECT_EQ(whole.tags[0].timestampMs, 40u);
    // Three bytes would be too few for an AVC head, yet they are kept as they are: reading the
    // file does not look into the payload. The script tag before it is left out.
    EXPECT_EQ(whole.tags[0].payload, bytes({0x17, 1, 0}));

    // A tag that announces 16 MB and holds three bytes.
    QByteArray huge = video;
    // The top byte of the size, which now reads 0xff0003, or 16,711,683 bytes.
    huge[1] = char(0xff);
    const MediaFile cut = MediaFile::parse(header + video + huge);
    EXPECT_EQ(cut.tags.size(), 1);
    EXPECT_FALSE(cut.error.isEmpty());

    // Ends inside the head of the tag, before its eleven bytes are complete.
    EXPECT_FALSE(MediaFile::parse(header + video.first(7)).error.isEmpty());
    EXPECT_FALSE(MediaFile::parse("GIF89a").error.isEmpty());
    // The low byte of the header's length, now 255 in a file of 13 + 18 = 31 bytes.
    header[8] = char(0xff); // a header that claims to be longer than the file
    EXPECT_FALSE(MediaFile::parse(header + video).error.isEmpty());
    EXPECT_FALSE(MediaFile::read(QStringLiteral("/nonexistent.flv")).error.isEmpty());
}

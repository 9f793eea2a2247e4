/*
 * Records from a media file in place of a real microphone, with a manual clock deciding how much
 * sound is collected, and checks the WAV that stop() returns. Sizes can be compared exactly
 * because they depend on the clock alone.
 */
#include "platform/av/Microphone.h"
#include "platform/av/media/TestMedia.h"
#include "support/ManualClock.h"
#include "support/Testing.h"

#include <QTemporaryDir>
#include <QtEndian>

using namespace std::chrono_literals;

namespace {

TEST(Microphone, AStandInFileIsDecodedAndRecordedInRealTimeAsMonoWav)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("tone.flv");
    ASSERT_TRUE(avtest::makeMediaFile(
        {"-f", "lavfi", "-i", "sine=f=440:sample_rate=48000", "-ac", "2", "-c:a", "aac", "-t", "1"}, path));
    // Needed only while the microphone is made, and unset right after so that later tests do not
    // see it.
    qputenv("ZELVO_MICROPHONE", path.toUtf8() + ",/another/file.flv");
    support::ManualClock clock;
    const auto microphone = av::Microphone::defaultMicrophone();
    qunsetenv("ZELVO_MICROPHONE");
    ASSERT_TRUE(microphone);
    qint64 elapsed = 0;
    QObject::connect(microphone.get(), &av::Microphone::elapsed, [&](qint64 ms) { elapsed = ms; });
    microphone->setGain(100);

    microphone->start();
    clock.advance(2s);
    EXPECT_EQ(elapsed, 2000);
    const QByteArray wav = microphone->stop();
    EXPECT_TRUE(microphone->stop().isEmpty()) << "nothing runs any more";
    // Mono 16-bit sound at 44100 samples a second is 88200 bytes a second, so two seconds are
    // 176400 bytes after the header.
    ASSERT_EQ(wav.size(), av::Microphone::WavHeaderSize + 2 * av::Microphone::BytesPerSecond);
    // In a WAV header the channel count is at byte 22 and the sample rate at byte 24.
    EXPECT_EQ(qFromLittleEndian<quint16>(wav.constData() + 22), 1);
    EXPECT_EQ(qFromLittleEndian<quint32>(wav.constData() + 24), 44100u);

    // The tone is there, and the file starts over once its second of sound is used up.
    const auto* samples = reinterpret_cast<const qint16*>(wav.constData() + av::Microphone::WavHeaderSize);
    const auto loudest = [&](int from, int count) {
        int peak = 0;
        for (int i = from; i < from + count; ++i)
            peak = std::max(peak, std::abs(int(qFromLittleEndian(samples[i]))));
        return peak;
    };
    EXPECT_GT(loudest(4410, 4410), 1500);
    // Looks at 1.1 to 1.2 s, which a file of one second can fill only by repeating.
    EXPECT_GT(loudest(44100 + 4410, 4410), 1500);

    // A new start drops what was collected before.
    microphone->start();
    clock.advance(300ms);
    // Multiplying before dividing keeps the integer exact: 3 * 88200 / 10 is 26460.
    EXPECT_EQ(microphone->stop().size(), av::Microphone::WavHeaderSize + 3 * av::Microphone::BytesPerSecond / 10);
}

} // namespace

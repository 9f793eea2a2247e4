#include "messenger/components/AudioRecorderComponent.h"
#include "platform/av/Microphone.h"
#include "support/ManualClock.h"
#include "support/Stage.h"
#include "support/Testing.h"

#include <QFile>
#include <QtEndian>

using namespace std::chrono_literals;
using messenger::AudioRecorderComponent;
using messenger::AudioRecorderEvent;

namespace {

/// The recorder over a stage, its microphone a stand-in file that holds no sound: it records silence in real time.
class Recorder : public ::testing::Test {
protected:
    Recorder()
    {
        qputenv("ZELVO_MICROPHONE", "/nonexistent/zelvo-silence.flv");
        QObject::connect(&recorder, &AudioRecorderComponent::recordFinished,
                         [this](const AudioRecorderEvent& event) { finished = event; });
        QObject::connect(&recorder, &AudioRecorderComponent::closeRequested, [this] { closed = true; });
        recorder.open(&stage.root(), true);
        stage.settle();
    }
    ~Recorder() override { qunsetenv("ZELVO_MICROPHONE"); }

    support::ManualClock clock;
    support::Stage stage;
    AudioRecorderComponent recorder;
    std::optional<AudioRecorderEvent> finished;
    bool closed = false;
};

TEST_F(Recorder, StopWritesAMonoWavOfTheWholeSecondsRecorded)
{
    ASSERT_TRUE(recorder.hasMicrophone());
    recorder.stop();
    EXPECT_FALSE(finished) << "Stop before Record does nothing";
    stage.tap("btnRecord");
    ASSERT_TRUE(recorder.isRecording());
    clock.advance(2900ms);
    EXPECT_EQ(recorder.seekBarStart()->text(), "00:02");
    stage.tap("btnStop");
    ASSERT_TRUE(finished);
    EXPECT_EQ(finished->duration, 2);
    EXPECT_FALSE(closed);

    QFile file(finished->audioPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray wav = file.readAll();
    // 29 blocks of a tenth of a second each.
    ASSERT_EQ(wav.size(), av::Microphone::WavHeaderSize + 29 * av::Microphone::BytesPerSecond / 10);
    EXPECT_EQ(wav.left(4), "RIFF");
    EXPECT_EQ(wav.mid(8, 8), "WAVEfmt ");
    EXPECT_EQ(qFromLittleEndian<quint16>(wav.constData() + 22), 1);
    EXPECT_EQ(qFromLittleEndian<quint32>(wav.constData() + 24), 44100u);
    EXPECT_EQ(qFromLittleEndian<quint16>(wav.constData() + 34), 16);
    EXPECT_EQ(qFromLittleEndian<quint32>(wav.constData() + 40), quint32(wav.size() - 44));
    EXPECT_TRUE(finished->audioPath.endsWith(".wav"));
    EXPECT_TRUE(finished->audioPath.contains("audio"));
}

TEST_F(Recorder, BackDuringARecordingClosesWithoutAFile)
{
    stage.tap("btnRecord");
    clock.advance(1500ms);
    stage.press(Qt::Key_Escape);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(finished);
    EXPECT_FALSE(recorder.isRecording());
    // Closed, the recorder no longer hears the keys.
    closed = false;
    stage.press(Qt::Key_Escape);
    EXPECT_FALSE(closed);
}

TEST(RecorderLabel, CountsSecondsOnly)
{
    const QList<std::pair<int, QString>> cases = {{0, "00:00"}, {5, "00:05"}, {75, "00:75"}, {100, "100"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(AudioRecorderComponent::elapsedText(seconds), text) << seconds;
}

} // namespace

#pragma once

#include "platform/av/Devices.h"
#include "platform/base/Timer.h"

#include <QByteArray>
#include <QObject>
#include <memory>

class QIODevice;

namespace av {

/// The device's default microphone, recording 16-bit mono PCM at 44,100 Hz. `ZELVO_MICROPHONE` names media files
/// that stand in for it: the first one's sound is decoded and given out in real time, over and over.
class Microphone : public QObject {
    Q_OBJECT
public:
    static constexpr int SampleRate = 44100;
    static constexpr int BytesPerSecond = SampleRate * 2;
    static constexpr int WavHeaderSize = 44;

    /// The default microphone, or null when the device has none.
    static std::unique_ptr<Microphone> defaultMicrophone();
    ~Microphone() override;

    // The microphone's settings. Gain (0 to 100) scales what is captured; the others are kept for the device.
    void setGain(int gain);
    int gain() const { return gain_; }
    void setSilenceLevel(int level, int timeoutMs = -1);
    void setRate(int kiloHertz) { rateKHz_ = kiloHertz; }
    void setLoopBack(bool on) { loopBack_ = on; }
    void setUseEchoSuppression(bool on) { echoSuppression_ = on; }

    /// Starts collecting from the beginning; what was collected before is dropped.
    void start();
    /// Stops and gives the whole recording as a WAV file's bytes; empty when nothing runs.
    QByteArray stop();
    bool recording() const { return recording_; }

    /// A RIFF WAVE file of `samples` (16-bit mono at 44,100 Hz).
    static QByteArray wav(const QByteArray& samples);

signals:
    /// At each captured block: the milliseconds since the start.
    void elapsed(qint64 ms);

private:
    Microphone() = default;
    void take(QByteArray block);
    void feedFromFile();

    // A device microphone.
    std::unique_ptr<SoundSource> source_;
    QIODevice* input_ = nullptr;
    // A stand-in file, decoded at first use.
    QString file_;
    QByteArray fileSound_;
    qsizetype filePosition_ = 0;
    base::Timer fileTimer_{base::Milliseconds(100)};

    QByteArray collected_;
    bool recording_ = false;
    int gain_ = 50;
    int silenceLevel_ = 30;
    int silenceTimeoutMs_ = -1;
    int rateKHz_ = 44;
    bool loopBack_ = false;
    bool echoSuppression_ = false;
};

} // namespace av

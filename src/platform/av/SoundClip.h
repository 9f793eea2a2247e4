#pragma once

#include "platform/av/AudioOutput.h"
#include "platform/base/Timer.h"

#include <QObject>

namespace av {

/// A short sound held in memory, played on the default output device a number of times over. The device is
/// opened for each play and let go once the sound is over; on a machine without one nothing is heard.
class SoundClip : public QObject {
    Q_OBJECT
public:
    /// The rate that a clip's samples are to be at: the default device's own, or 44,100 Hz without a device. The
    /// first call loads the sound back end.
    static int deviceRate();

    explicit SoundClip(QObject* parent = nullptr);
    ~SoundClip() override;

    /// Plays mono 16-bit `samples` at `deviceRate()`, `loops` times over, in place of what played before.
    void play(QByteArray samples, int loops = 1, double volume = 1);
    void stop();

private:
    AudioOutput::Piece pull(char* data, qsizetype room);

    QByteArray samples_;
    PcmFormat format_;
    qint64 frame_ = 0;
    qint64 soundFrames_ = 0;
    std::unique_ptr<AudioOutput> output_;
    base::Timer done_{1s, base::Timer::Once};
};

} // namespace av

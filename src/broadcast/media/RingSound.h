#pragma once

#include "platform/av/SoundClip.h"
#include "platform/base/Timer.h"

#include <QObject>

namespace broadcast {

/// A packaged sound played a number of times over, then silent by itself. On a machine without a sound device it
/// keeps the same time without being heard.
class RingSound : public QObject {
    Q_OBJECT
public:
    explicit RingSound(QObject* parent = nullptr);
    ~RingSound() override;

    /// `path` within the application's resources, such as "/zelvo/assets/dial.mp3".
    void play(const QString& path, int loops);
    void stop();

    bool playing() const { return ending_.running(); }
    const QString& source() const { return source_; }
    int loops() const { return loops_; }

private:
    /// Mono 16-bit samples of the sound at `rate`; empty when it cannot be read.
    static QByteArray decode(const QString& path, int rate);

    QString source_;
    int loops_ = 0;
    av::SoundClip clip_;
    base::Timer ending_{1s, base::Timer::Once};
};

} // namespace broadcast

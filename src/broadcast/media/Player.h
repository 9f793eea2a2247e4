#pragma once

#include "broadcast/media/StreamSession.h"
#include "platform/av/Playback.h"
#include "platform/base/Property.h"
#include "platform/playback/PlaybackSink.h"

namespace broadcast {

/// Plays one named stream of a media server application, with a buffer of a second, and follows its position.
class Player : public StreamSession {
    Q_OBJECT
    /// Seconds, refreshed by the status timer while nobody drags the seek bar.
    ZELVO_PROPERTY(double, seekTime, 0)
public:
    static constexpr double BufferTime = 1;

    explicit Player(QObject* parent = nullptr) : StreamSession(parent) {}
    ~Player() override;

    void play() { connect(); }
    void openStream();
    /// Plays `streamName` in place on the same stream, from where it was.
    void changeRes();
    void pause();
    void resume();
    void stop();
    void seekBarChangeStart();
    void seekBarChangeEnd(int seconds);

    rtmp::Stream* netStream() const { return stream(); }
    av::Playback* playback() { return &playback_; }
    bool dragging() const { return dragging_; }

private:
    void prepare(rtmp::Connection&) override { playback_.flush(); }
    void connected() override { openStream(); }
    void streamStatus(const QString& code) override;
    /// Follows the stream's position while nobody drags the seek bar.
    void status() override;

    av::Playback playback_;
    playback::PlaybackSink sink_{playback_};
    bool dragging_ = false;
};

} // namespace broadcast

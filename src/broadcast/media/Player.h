#pragma once

#include "broadcast/media/BroadcastEvents.h"
#include "broadcast/media/ServerLink.h"
#include "platform/av/Playback.h"
#include "platform/base/Property.h"
#include "platform/base/Timer.h"
#include "platform/playback/PlaybackSink.h"

namespace broadcast {

/// Plays one named stream of a media server application, with a buffer of a second, and follows its position.
class Player : public QObject {
    Q_OBJECT
    /// Seconds, refreshed by the status timer while nobody drags the seek bar.
    ZELVO_PROPERTY(double, seekTime, 0)
public:
    static constexpr double BufferTime = 1;
    static constexpr base::Milliseconds StatusInterval = 1s;
    static constexpr int StatusTicks = 500;

    explicit Player(QObject* parent = nullptr);
    ~Player() override;

    QString connectionUrl;
    QString streamName;

    void play() { connect(); }
    /// A new connection; the one it replaces is closed with its stream.
    void connect();
    void openStream();
    /// Plays `streamName` in place on the same stream, from where it was.
    void changeRes();
    void pause();
    void resume();
    void stop();
    void seekBarChangeStart();
    void seekBarChangeEnd(int seconds);

    rtmp::Stream* netStream() const { return link_.stream(); }
    rtmp::Connection* connection() const { return link_.connection(); }
    av::Playback* playback() { return &playback_; }
    bool dragging() const { return dragging_; }
    const base::Timer& statusTimer() const { return statusTimer_; }

signals:
    void broadcastEvent(const broadcast::BroadcastEvents& event);

private:
    void connectionStatus(const rtmp::amf::Value& info);
    void streamStatus(const rtmp::amf::Value& info);
    void statusTick();
    void report(const char* type, const QString& message) { emit broadcastEvent({type, message}); }

    av::Playback playback_;
    playback::PlaybackSink sink_{playback_};
    ServerLink link_{*this};
    bool dragging_ = false;
    base::Timer statusTimer_{StatusInterval, StatusTicks};
};

} // namespace broadcast

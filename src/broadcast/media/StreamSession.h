#pragma once

#include "broadcast/media/BroadcastEvents.h"
#include "broadcast/media/ServerLink.h"
#include "platform/base/Timer.h"

namespace broadcast {

/// What the camera module's publisher and player share: one connection to a media server application with one
/// stream on it, the media events that tell how they go, and the status timer that the stream's start sets going.
class StreamSession : public QObject {
    Q_OBJECT
public:
    static constexpr base::Milliseconds StatusInterval = 1s;
    static constexpr int StatusTicks = 500;

    QString connectionUrl;
    QString streamName;

    /// A new connection; the one it replaces is closed with its stream, so no stream runs on unseen.
    void connect();

    rtmp::Connection* connection() const { return link_.connection(); }
    rtmp::Stream* stream() const { return link_.stream(); }
    const base::Timer& statusTimer() const { return statusTimer_; }

signals:
    void broadcastEvent(const broadcast::BroadcastEvents& event);

protected:
    explicit StreamSession(QObject* parent);

    /// The new connection, before it connects.
    virtual void prepare(rtmp::Connection& connection) = 0;
    /// The connection succeeded: time for the stream.
    virtual void connected() = 0;
    /// A status notice of the stream.
    virtual void streamStatus(const QString& code) = 0;
    /// Each tick of the status timer.
    virtual void status() = 0;

    /// A new stream on the connection, whose notices reach `streamStatus`; null without a connection.
    rtmp::Stream* newStream();
    /// A fresh run of the status timer, as the stream starts.
    void startStatus() { statusTimer_.start(); }
    void report(const char* type, const QString& message) { emit broadcastEvent({type, message}); }

    ServerLink link_{*this};

private:
    void connectionStatus(const rtmp::amf::Value& info);
    void statusTick();

    base::Timer statusTimer_{StatusInterval, StatusTicks};
};

} // namespace broadcast

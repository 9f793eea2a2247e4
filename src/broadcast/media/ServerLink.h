#pragma once

#include "platform/rtmp/Connection.h"
#include "platform/rtmp/Stream.h"

#include <QPointer>

#include <functional>

namespace broadcast {

/// One connection to a media server application and the one stream on it, as the camera module's publisher and
/// player hold them. A new connection replaces the old one whole, closing it with its stream, and what a replaced
/// connection or stream reports reaches nobody.
class ServerLink {
public:
    using Status = std::function<void(const rtmp::amf::Value& info)>;

    /// The connections are children of `owner`, which hears their events.
    explicit ServerLink(QObject& owner) : owner_(owner) {}
    ~ServerLink() { end(); }
    ServerLink(const ServerLink&) = delete;
    ServerLink& operator=(const ServerLink&) = delete;

    /// Closes the current connection and makes a new one, yet to be connected, that ignores the server's bandwidth
    /// checks; `status` hears it while it is the current one.
    rtmp::Connection& replace(Status status);
    /// A new stream on the current connection, or null without one; `status` hears it while it is the current one.
    rtmp::Stream* openStream(Status status);
    /// Closes the current connection, one still on its way too.
    void close();
    /// Forgets the stream, so that nothing more is asked of it.
    void forgetStream() { stream_ = nullptr; }
    /// Ends every connection it made, old ones too, with their streams.
    void end();

    rtmp::Connection* connection() const { return connection_; }
    rtmp::Stream* stream() const { return stream_; }

private:
    QObject& owner_;
    QPointer<rtmp::Connection> connection_;
    QPointer<rtmp::Stream> stream_;
};

} // namespace broadcast

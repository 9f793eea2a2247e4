#pragma once

#include "platform/base/Clock.h"

#include <QByteArray>
#include <QSize>

namespace rtmp {

enum class MediaKind { Audio, Video };

/// Where a played stream's audio and video go: a decoder with its buffer, or a test's stand-in. Payloads are
/// FLV tag bodies (the codec byte first) with their stream times.
///
/// The sink tells its stream how its buffer fares through the listener that the stream installs; from that the
/// stream raises its buffer, bandwidth, size and end notices, since many servers send none of them. A decoder
/// joins by forwarding these calls to itself and its own signals to the listener.
class MediaSink {
public:
    class Listener {
    public:
        virtual void sinkBufferFull() = 0;
        virtual void sinkBufferEmpty() = 0;
        virtual void sinkSizeChanged(QSize size) = 0;
        /// Everything pushed has been played.
        virtual void sinkPlayedOut() = 0;
        /// The sink is going: nothing may be pushed to it any more.
        virtual void sinkGone() = 0;

    protected:
        ~Listener() = default;
    };

    /// A sink may go before its stream: the stream is told and forgets it.
    virtual ~MediaSink()
    {
        if (listener_)
            listener_->sinkGone();
    }

    virtual void push(MediaKind kind, quint32 timestampMs, const QByteArray& payload) = 0;
    virtual void setBufferTime(base::Milliseconds time) = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
    /// Drops what is queued, for a seek.
    virtual void flush() = 0;
    /// Nothing more will come: play out what is held, without waiting for the buffer to fill again.
    virtual void endOfStream() = 0;
    virtual base::Milliseconds bufferLength() const = 0;
    /// The stream time of what plays now.
    virtual base::Milliseconds position() const = 0;

    void setListener(Listener* listener) { listener_ = listener; }

protected:
    /// For the sink's own signals: forward each to its call here.
    Listener* listener() const { return listener_; }

private:
    Listener* listener_ = nullptr;
};

} // namespace rtmp

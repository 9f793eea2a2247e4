#include "platform/playback/PlaybackSink.h"

namespace playback {

PlaybackSink::PlaybackSink(av::Playback& playback, QObject* parent) : QObject(parent), playback_(playback)
{
    // The listener is read at each signal: the stream installs it after the sink is made, and removes it.
    connect(&playback_, &av::Playback::bufferFull, this, [this] {
        if (listener())
            listener()->sinkBufferFull();
    });
    connect(&playback_, &av::Playback::bufferEmpty, this, [this] {
        if (listener())
            listener()->sinkBufferEmpty();
    });
    connect(&playback_, &av::Playback::sizeChanged, this, [this](QSize size) {
        if (listener())
            listener()->sinkSizeChanged(size);
    });
    connect(&playback_, &av::Playback::playedOut, this, [this] {
        if (listener())
            listener()->sinkPlayedOut();
    });
}

void PlaybackSink::push(rtmp::MediaKind kind, quint32 timestampMs, const QByteArray& payload)
{
    playback_.push(kind == rtmp::MediaKind::Audio ? av::Kind::Audio : av::Kind::Video, timestampMs, payload);
}

} // namespace playback

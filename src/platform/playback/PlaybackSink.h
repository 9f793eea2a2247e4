#pragma once

#include "platform/av/Playback.h"
#include "platform/rtmp/MediaSink.h"

#include <QObject>

namespace playback {

/// Hands what a stream receives to a playback, which decodes and shows it, and tells the stream how the
/// playback's buffer fares.
class PlaybackSink : public QObject, public rtmp::MediaSink {
    Q_OBJECT
public:
    explicit PlaybackSink(av::Playback& playback, QObject* parent = nullptr);

    av::Playback& playback() const { return playback_; }

    void push(rtmp::MediaKind kind, quint32 timestampMs, const QByteArray& payload) override;
    void setBufferTime(base::Milliseconds time) override { playback_.setBufferTime(time); }
    void pause() override { playback_.pause(); }
    void resume() override { playback_.resume(); }
    void flush() override { playback_.flush(); }
    void endOfStream() override { playback_.endOfStream(); }
    base::Milliseconds bufferLength() const override { return playback_.bufferLength(); }
    base::Milliseconds position() const override { return playback_.position(); }

private:
    av::Playback& playback_;
};

} // namespace playback

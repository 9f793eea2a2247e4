#pragma once

#include "platform/rtmp/Connection.h"
#include "platform/rtmp/Stream.h"

#include <QStringList>

namespace testing_media {

/// The codes of the notices that a connection or stream reports, in order.
struct Notices {
    QStringList codes;
    std::vector<rtmp::amf::Value> infos;

    template <class Source>
    explicit Notices(Source* source)
    {
        QObject::connect(source, &Source::status, [this](const rtmp::amf::Value& info) {
            codes << info["code"].toString();
            infos.push_back(info);
        });
    }
    bool has(const QString& code) const { return codes.contains(code); }
    qsizetype count(const QString& code) const { return codes.count(code); }
};

/// The media a stream delivers.
struct Received {
    struct Frame {
        rtmp::MediaKind kind;
        quint32 timestamp;
        QByteArray payload;
    };
    std::vector<Frame> frames;
    /// How many frames had come when each notice came, by its code.
    std::map<QString, size_t> marks;

    explicit Received(rtmp::Stream* stream)
    {
        QObject::connect(stream, &rtmp::Stream::media,
                         [this](rtmp::MediaKind kind, quint32 time, const QByteArray& payload) {
                             frames.push_back({kind, time, payload});
                         });
        QObject::connect(stream, &rtmp::Stream::status,
                         [this](const rtmp::amf::Value& info) { marks[info["code"].toString()] = frames.size(); });
    }
    /// The first video frame after the last notice of this code.
    const Frame* videoAfter(const QString& code) const
    {
        const auto mark = marks.find(code);
        if (mark == marks.end())
            return nullptr;
        for (size_t i = mark->second; i < frames.size(); ++i)
            if (frames[i].kind == rtmp::MediaKind::Video)
                return &frames[i];
        return nullptr;
    }
    size_t count(rtmp::MediaKind kind) const { return size_t(std::ranges::count(frames, kind, &Frame::kind)); }
    /// Whether the video frame at `index` is a key frame of H.264 pictures.
    static bool isKeyFrame(const Frame& frame) { return !frame.payload.isEmpty() && quint8(frame.payload[0]) == 0x17; }
};

/// Stands in for a decoder: holds what it is given, and says what the test makes it say.
class FakeSink : public rtmp::MediaSink {
public:
    void push(rtmp::MediaKind, quint32 timestampMs, const QByteArray&) override { pushed.push_back(timestampMs); }
    void setBufferTime(base::Milliseconds time) override { bufferTime = time; }
    void pause() override { paused = true; }
    void resume() override { paused = false; }
    void flush() override
    {
        ++flushes;
        ended = false;
    }
    void endOfStream() override { ended = true; }
    base::Milliseconds bufferLength() const override { return buffered; }
    base::Milliseconds position() const override { return 0ms; }

    void full() { listener()->sinkBufferFull(); }
    void empty() { listener()->sinkBufferEmpty(); }
    void playedOut() { listener()->sinkPlayedOut(); }
    void resized(QSize size) { listener()->sinkSizeChanged(size); }

    std::vector<quint32> pushed;
    base::Milliseconds bufferTime{};
    base::Milliseconds buffered{};
    bool paused = false;
    bool ended = false;
    int flushes = 0;
};

} // namespace testing_media

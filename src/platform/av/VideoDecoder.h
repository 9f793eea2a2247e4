#pragma once

#include "platform/av/DecodeCounters.h"
#include "platform/av/Ffmpeg.h"
#include "platform/av/format/MediaTag.h"

#include <functional>
#include <optional>
#include <vector>

namespace av {

struct VideoPacket {
    VideoTag tag;
    QByteArray payload;
    qint64 decodeTimeMs = 0;
    /// Packets before this one were lost, so it cannot lean on them.
    bool afterGap = false;
};

/// Turns the video tags of one stream into pictures. After damage it waits for the next key frame, and after
/// repeated failures it starts the codec afresh with the configuration it had.
///
/// An AVC decoder holds pictures back until it knows their order, which would keep the first picture of a stream
/// or a seek from showing while the buffer fills. So the first key frame is also decoded apart, at once.
class VideoDecoder {
public:
    /// Failures in a row that make the decoder start afresh.
    static constexpr int FailuresBeforeReset = 3;

    explicit VideoDecoder(DecodeCounters& counters);

    /// Appends the pictures that are ready; their `pts` is in milliseconds.
    /// `previewed` runs when a picture decoded apart has been added, before the decoder's own work.
    void decode(const VideoPacket& packet, std::vector<ffmpeg::Frame>& pictures,
                const std::function<void()>& previewed = {});
    /// Appends the pictures the codec still holds back, at the end of a stream.
    void drain(std::vector<ffmpeg::Frame>& pictures);
    /// Forgets the pictures in flight but keeps the configuration; the next picture shown is a key frame.
    void flush();

    /// Whether a codec is open, which needs its configuration for AVC.
    bool open() const { return context_ != nullptr || contextPending_; }

private:
    bool configure(VideoCodec codec, const QByteArray& extradata);
    bool openCodec();
    /// `threads` 0 lets FFmpeg choose.
    ffmpeg::CodecContext makeContext(int threads = 0) const;
    void preview(const AVPacket& packet, std::vector<ffmpeg::Frame>& pictures);
    void receive(std::vector<ffmpeg::Frame>& pictures);
    void fail(const QString& why);

    DecodeCounters& counters_;
    ffmpeg::CodecContext context_;
    /// Opened with the codec, so that the picture decoded apart waits for no opening.
    ffmpeg::CodecContext previewContext_;
    /// The decoder itself opens after the picture decoded apart.
    bool contextPending_ = false;
    VideoCodec codec_{};
    QByteArray extradata_;
    bool configured_ = false;
    bool awaitingKey_ = true;
    int failures_ = 0;
    bool previewNext_ = true;
    /// The time of the picture decoded apart, which the decoder itself then yields once more.
    std::optional<qint64> previewTime_;
};

} // namespace av

#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <QByteArray>
#include <QString>

#include <memory>

// Owning handles of FFmpeg's objects, and what every user of FFmpeg here needs.
namespace av::ffmpeg {

struct Deleter {
    void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
    void operator()(SwsContext* context) const { sws_freeContext(context); }
    void operator()(SwrContext* context) const { swr_free(&context); }
};

using CodecContext = std::unique_ptr<AVCodecContext, Deleter>;
using Frame = std::unique_ptr<AVFrame, Deleter>;
using Packet = std::unique_ptr<AVPacket, Deleter>;
using Scaler = std::unique_ptr<SwsContext, Deleter>;
using Resampler = std::unique_ptr<SwrContext, Deleter>;

/// Sends FFmpeg's own messages to the debug log instead of standard error. Safe to call more than once.
void routeLogToDebugLog();

QString errorText(int error);

/// Gives `context` a padded copy of `bytes` as its configuration.
bool setExtradata(AVCodecContext& context, const QByteArray& bytes);

/// A packet holding a copy of `bytes`, with the zeroed padding that the decoders read past the end.
Packet packetOf(const char* bytes, qsizetype size);

} // namespace av::ffmpeg

/*
 * Turns video packets into pictures with FFmpeg. `decode` sets up the codec, passes over packets
 * until a key frame can start it, sends the packet and collects finished pictures through
 * `receive`. For AVC, the first key frame after an opening or a flush also goes through a separate
 * single-threaded decoder, and `previewTime_` lets `receive` drop the main decoder's copy. Errors
 * go to `fail`, which waits for a key frame again and reopens the codec after repeated failures.
 */
#include "platform/av/VideoDecoder.h"

#include "platform/base/Log.h"

namespace av {

namespace {

AVCodecID codecId(VideoCodec codec)
{
    switch (codec) {
    case VideoCodec::SorensonH263:
        return AV_CODEC_ID_FLV1;
    case VideoCodec::Vp6:
        return AV_CODEC_ID_VP6F;
    case VideoCodec::Vp6Alpha:
        return AV_CODEC_ID_VP6A;
    case VideoCodec::Avc:
        return AV_CODEC_ID_H264;
    default:
        return AV_CODEC_ID_NONE;
    }
}

} // namespace

VideoDecoder::VideoDecoder(DecodeCounters& counters) : counters_(counters)
{
    ffmpeg::routeLogToDebugLog();
}

void VideoDecoder::decode(const VideoPacket& packet, std::vector<ffmpeg::Frame>& pictures,
                          const std::function<void()>& previewed)
{
    const VideoTag& tag = packet.tag;
    const char* data = packet.payload.constData() + tag.dataOffset;
    const qsizetype size = packet.payload.size() - tag.dataOffset;
    if (tag.frame == VideoTag::Frame::Command || tag.packet == VideoTag::Packet::EndOfSequence)
        return;
    if (tag.codec == VideoCodec::Avc) {
        if (tag.packet == VideoTag::Packet::Config) {
            configure(tag.codec, QByteArray(data, size));
            return;
        }
        if (codec_ != VideoCodec::Avc)
            configured_ = false; // a switch to AVC waits for its configuration
    } else {
        // VP6 keeps its crop in the one byte of configuration that FFmpeg expects.
        const bool vp6 = tag.codec == VideoCodec::Vp6 || tag.codec == VideoCodec::Vp6Alpha;
        // These codecs have no configuration packet here, so each picture passes through
        // `configure`, which leaves an open codec alone unless the codec or the adjustment byte
        // changed.
        configure(tag.codec, vp6 ? QByteArray(1, char(tag.vp6Adjustment)) : QByteArray());
    }
    // Reached by AVC pictures that come before their configuration, and by codecs that could not
    // be opened.
    if (!context_ && !contextPending_) {
        ++counters_.skipped;
        return;
    }
    if (packet.afterGap)
        awaitingKey_ = true;
    if (awaitingKey_ && !tag.key()) {
        ++counters_.skipped;
        return;
    }
    if (size <= 0) {
        fail(QStringLiteral("empty picture"));
        return;
    }
    const ffmpeg::Packet avPacket = ffmpeg::packetOf(data, size);
    if (!avPacket)
        return fail(QStringLiteral("out of memory"));
    // Both times are in milliseconds, matching `pkt_timebase`: decode time 1000 with a composition
    // offset of 80 is shown at 1080.
    avPacket->dts = packet.decodeTimeMs;
    avPacket->pts = packet.decodeTimeMs + tag.compositionTimeMs;
    if (tag.key())
        avPacket->flags |= AV_PKT_FLAG_KEY;
    if (std::exchange(previewNext_, false) && tag.key() && codec_ == VideoCodec::Avc) {
        preview(*avPacket, pictures);
        if (previewed && !pictures.empty())
            previewed();
    }
    // The main AVC decoder opens only now, after `previewed` has run, so its opening doesn't delay
    // the first picture.
    if (std::exchange(contextPending_, false) && !(context_ = makeContext()))
        return fail(QStringLiteral("cannot open the decoder"));
    const int sent = avcodec_send_packet(context_.get(), avPacket.get());
    if (sent < 0 && sent != AVERROR(EAGAIN))
        return fail(ffmpeg::errorText(sent));
    // Cleared once the codec has accepted the key frame and before `receive`, since a failure
    // there must be able to set it again.
    if (tag.key())
        awaitingKey_ = false;
    receive(pictures);
}

void VideoDecoder::preview(const AVPacket& packet, std::vector<ffmpeg::Frame>& pictures)
{
    // The context is moved into a local because it serves one picture: after being drained it
    // would need a flush to decode more.
    ffmpeg::CodecContext context = previewContext_ ? std::move(previewContext_) : makeContext(1);
    ffmpeg::Frame picture(av_frame_alloc());
    if (!context || !picture || avcodec_send_packet(context.get(), &packet) < 0)
        return;
    // A null packet begins draining, so the decoder gives up its picture now instead of waiting
    // for later ones to settle the order.
    avcodec_send_packet(context.get(), nullptr);
    if (avcodec_receive_frame(context.get(), picture.get()) < 0 || picture->decode_error_flags ||
        (picture->flags & AV_FRAME_FLAG_CORRUPT))
        return;
    picture->pts = picture->best_effort_timestamp;
    previewTime_ = picture->pts;
    ++counters_.decoded;
    pictures.push_back(std::move(picture));
}

void VideoDecoder::drain(std::vector<ffmpeg::Frame>& pictures)
{
    if (!context_)
        return;
    avcodec_send_packet(context_.get(), nullptr);
    // This may end in `fail`, which can close the codec, so `context_` is tested again afterwards.
    receive(pictures);
    // So that the stream may go on, from its next key frame.
    if (context_)
        avcodec_flush_buffers(context_.get());
    awaitingKey_ = true;
}

void VideoDecoder::flush()
{
    if (context_)
        avcodec_flush_buffers(context_.get());
    awaitingKey_ = true;
    // If `previewNext_` was still true, the prepared decoder has not been used and stays;
    // otherwise a new one is opened for the next key frame.
    if (!std::exchange(previewNext_, true) && context_ && codec_ == VideoCodec::Avc)
        previewContext_ = makeContext(1);
    previewTime_.reset();
}

void VideoDecoder::receive(std::vector<ffmpeg::Frame>& pictures)
{
    // A failure may start the codec afresh, which opens when the next key frame comes.
    while (context_) {
        ffmpeg::Frame picture(av_frame_alloc());
        const int received = avcodec_receive_frame(context_.get(), picture.get());
        // The codec either wants another packet or has been fully drained; neither is a failure.
        if (received == AVERROR(EAGAIN) || received == AVERROR_EOF)
            return;
        if (received < 0)
            return fail(ffmpeg::errorText(received));
        if (picture->decode_error_flags || (picture->flags & AV_FRAME_FLAG_CORRUPT)) {
            fail(QStringLiteral("damaged picture"));
            continue;
        }
        failures_ = 0;
        picture->pts = picture->best_effort_timestamp;
        // With a preview at 1080, the decoder's own picture at 1080 is dropped uncounted, as
        // `preview` counted it already. One at 1040 or 1120 is kept. Each case ends the
        // comparison.
        if (previewTime_ && picture->pts <= *previewTime_) {
            const bool shownAlready = picture->pts == *previewTime_;
            previewTime_.reset();
            if (shownAlready)
                continue;
        }
        previewTime_.reset();
        ++counters_.decoded;
        pictures.push_back(std::move(picture));
    }
}

void VideoDecoder::fail(const QString& why)
{
    qCDebug(debugLog) << "video decoding failed:" << why;
    ++counters_.failed;
    awaitingKey_ = true;
    // Two failures only wait for a key frame; the third in a row reopens the codec. A good picture
    // in between sets the count back to 0.
    if (++failures_ < FailuresBeforeReset)
        return;
    failures_ = 0;
    ++counters_.resets;
    openCodec();
}

bool VideoDecoder::configure(VideoCodec codec, const QByteArray& extradata)
{
    // A repeated, identical configuration must not reopen the codec, which would lose its
    // reference pictures and force a wait for a key frame.
    if (configured_ && codec == codec_ && extradata == extradata_)
        return open();
    codec_ = codec;
    extradata_ = extradata;
    configured_ = true;
    awaitingKey_ = true;
    return openCodec();
}

bool VideoDecoder::openCodec()
{
    awaitingKey_ = true;
    previewNext_ = true;
    previewTime_.reset();
    context_.reset();
    contextPending_ = false;
    previewContext_.reset();
    if (codec_ != VideoCodec::Avc) {
        context_ = makeContext();
        return context_ != nullptr;
    }
    // A picture decoded apart is worth it where the decoder holds pictures back for their order. Its decoder opens
    // first, alone: the configuration comes just before the key frame, and opening the threaded one takes a while.
    previewContext_ = makeContext(1);
    // The single-threaded decoder doubles as a trial: if it opens, the main one is left to the
    // next key frame; if not, pictures are skipped.
    contextPending_ = previewContext_ != nullptr;
    return contextPending_;
}

ffmpeg::CodecContext VideoDecoder::makeContext(int threads) const
{
    const AVCodec* codec = avcodec_find_decoder(codecId(codec_));
    if (!codec) {
        qCDebug(debugLog) << "no decoder for video codec" << int(codec_);
        return {};
    }
    ffmpeg::CodecContext context(avcodec_alloc_context3(codec));
    if (!context)
        return {};
    context->pkt_timebase = {1, 1000};
    // Slices only: frame threads would hold back each picture by one more.
    context->thread_type = FF_THREAD_SLICE;
    context->thread_count = threads;
    if (!ffmpeg::setExtradata(*context, extradata_))
        return {};
    const int opened = avcodec_open2(context.get(), codec, nullptr);
    if (opened < 0) {
        qCDebug(debugLog) << "cannot open video decoder:" << ffmpeg::errorText(opened);
        return {};
    }
    return context;
}

} // namespace av

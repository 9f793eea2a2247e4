/*
 * Turns pictures and 16-bit mono sound into FLV tags holding H.264 and AAC. Each encoder opens its
 * FFmpeg codec when first needed and sends a configuration tag ahead of its media tags. Pictures
 * are scaled to YUV 4:2:0, and the encoded units change from start codes to length prefixes. Sound
 * is resampled into a queue, from which whole frames are encoded. Both carry state from one call
 * to the next, so blocks and pictures must come in the order of their times.
 */
#include "platform/capture/Encoders.h"

#include "platform/base/Log.h"

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
}

#include <cmath>

namespace capture {

namespace {

constexpr char VideoKey = 0x17, VideoInter = 0x27; // codec 7 (AVC) with the frame kind
constexpr char AacHead = char(0xAF);               // AAC, 44 kHz, 16-bit, "stereo" as FLV wants for AAC

void appendBigEndian(QByteArray& out, quint32 value, int bytes)
{
    // Highest byte first: 300 in two bytes is 01 2C.
    for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8)
        out.append(char((value >> shift) & 0xFF));
}

} // namespace

// Splits a stream at its 00 00 01 start codes and returns the units without them. 00 00 00 01 67
// AA 00 00 00 01 68 gives 67 AA and 68. Bytes before the first start code are ignored, and without
// any start code the result is empty.
std::vector<QByteArray> annexBUnits(const QByteArray& bytes)
{
    std::vector<QByteArray> units;
    const qsizetype size = bytes.size();
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    auto startCode = [&](qsizetype at) {
        return at + 3 <= size && data[at] == 0 && data[at + 1] == 0 && data[at + 2] == 1;
    };
    qsizetype begin = -1;
    for (qsizetype i = 0; i + 3 <= size; ++i) {
        if (!startCode(i))
            continue;
        if (begin >= 0) {
            qsizetype end = i;
            // A unit does not end in a zero byte, so zeros here belong to the longer, four-byte
            // form of the next start code.
            while (end > begin && data[end - 1] == 0)
                --end;
            units.push_back(bytes.mid(begin, end - begin));
        }
        begin = i + 3;
        // Together with the loop's own step this passes the three bytes of the start code.
        i += 2;
    }
    if (begin >= 0 && begin < size)
        units.push_back(bytes.mid(begin));
    return units;
}

// Builds the AVC decoder configuration record from the first sequence and the first picture
// parameter set. The result is empty if either is missing, which makes open() fail.
QByteArray avcConfiguration(const QByteArray& extradata)
{
    // A record begins with its version, 1, whereas a start code begins with 0.
    if (!extradata.isEmpty() && extradata[0] == 1)
        return extradata; // already a configuration record
    QByteArray sps, pps;
    for (const QByteArray& unit : annexBUnits(extradata)) {
        // The low five bits are the unit type: 0x67 is 7, a sequence parameter set, and 0x68 is 8,
        // a picture parameter set.
        const int type = unit.isEmpty() ? 0 : unit[0] & 0x1F;
        if (type == 7 && sps.isEmpty())
            sps = unit;
        else if (type == 8 && pps.isEmpty())
            pps = unit;
    }
    if (sps.size() < 4 || pps.isEmpty())
        return {};
    QByteArray record;
    // Profile, compatibility flags and level are copied from bytes 1 to 3 of the set, hence the
    // minimum of four bytes above.
    record.append(char(1)).append(sps[1]).append(sps[2]).append(sps[3]);
    record.append(char(0xFF)); // four-byte unit lengths
    record.append(char(0xE1)); // one parameter set of each kind
    appendBigEndian(record, quint32(sps.size()), 2);
    record.append(sps);
    record.append(char(1));
    appendBigEndian(record, quint32(pps.size()), 2);
    record.append(pps);
    return record;
}

bool VideoEncoder::open(const Settings& settings)
{
    av::ffmpeg::routeLogToDebugLog();
    // Dropped first, so that a failed attempt leaves the encoder closed and the next picture tries
    // again.
    context_.reset();
    configuration_.clear();
    configurationSent_ = false;
    const AVCodec* codec = avcodec_find_encoder_by_name("libx264");
    if (!codec)
        codec = avcodec_find_encoder(AV_CODEC_ID_H264);
    if (!codec)
        return false;
    av::ffmpeg::CodecContext context(avcodec_alloc_context3(codec));
    if (!context)
        return false;
    // Even sizes: the colour planes are half as large.
    context->width = std::max(2, settings.size.width() & ~1);
    context->height = std::max(2, settings.size.height() & ~1);
    context->pix_fmt = AV_PIX_FMT_YUV420P;
    // One tick is a millisecond, so tag times serve as presentation times unchanged.
    context->time_base = AVRational{1, 1000};
    context->framerate = AVRational{int(std::lround(settings.fps * 1000)), 1000};
    context->gop_size = settings.keyFrameInterval;
    // Equal to the largest distance, so that the encoder does not place key frames closer together
    // by itself.
    context->keyint_min = settings.keyFrameInterval;
    // Without B-frames pictures leave in display order, which is why a composition time of 0 can
    // be written everywhere.
    context->max_b_frames = 0;
    // Puts the parameter sets into extradata, from which the configuration is built below.
    context->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    context->thread_count = 1; // frame threads would hold pictures back
    av_opt_set(context->priv_data, "preset", "veryfast", 0);
    av_opt_set(context->priv_data, "tune", "zerolatency", 0);
    av_opt_set(context->priv_data, "profile", "baseline", 0);
    // The scene cut would put key frames off the interval.
    av_opt_set(context->priv_data, "x264-params", "scenecut=0:repeat-headers=0", 0);
    // Quality 100 gives a factor of 18 and quality 50 gives 34.5. At 0 the factor is not set here.
    if (settings.quality > 0) {
        // 100 is the finest; the constant-rate factor runs the other way, 51 the coarsest.
        av_opt_set_double(context->priv_data, "crf", 51.0 - settings.quality * 0.33, 0);
    }
    if (settings.bandwidth > 0) {
        // Bandwidth is in bytes per second: 16000 becomes 128000 bits. The buffer holds one second
        // of that. With a quality set this is just a ceiling; without one it is also the target
        // rate.
        context->rc_max_rate = qint64(settings.bandwidth) * 8;
        context->rc_buffer_size = int(context->rc_max_rate);
        if (settings.quality == 0)
            context->bit_rate = context->rc_max_rate;
    }
    const int opened = avcodec_open2(context.get(), codec, nullptr);
    if (opened < 0) {
        qCDebug(debugLog) << "The video encoder did not open:" << av::ffmpeg::errorText(opened);
        return false;
    }
    const QByteArray record =
        avcConfiguration(QByteArray(reinterpret_cast<const char*>(context->extradata), context->extradata_size));
    if (record.isEmpty())
        return false;
    // Key frame head, packet kind 0 for configuration, three bytes of composition time, then the
    // record.
    configuration_ = QByteArray() + VideoKey + char(0) + QByteArray(3, 0) + record;
    frame_.reset(av_frame_alloc());
    frame_->format = AV_PIX_FMT_YUV420P;
    frame_->width = context->width;
    frame_->height = context->height;
    if (av_frame_get_buffer(frame_.get(), 0) < 0)
        return false;
    // Stored after every step has succeeded, so a context that is set always comes with its frame
    // and configuration.
    context_ = std::move(context);
    settings_ = settings;
    return true;
}

std::vector<FlvTag> VideoEncoder::encode(const QImage& image, quint32 time, const Settings& settings,
                                         bool forceKeyFrame)
{
    std::vector<FlvTag> tags;
    if (image.isNull() || settings.size.isEmpty())
        return tags;
    // Changed settings reopen the encoder in mid-stream; a new configuration tag and a key frame
    // then follow.
    if ((!context_ || !(settings == settings_)) && !open(settings)) {
        context_.reset();
        return tags;
    }
    const QImage picture = image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32
                               ? image
                               : image.convertToFormat(QImage::Format_RGB32);
    // The call takes over the old scaler and reuses or frees it, so ownership is released before
    // and taken back after. RGB32 lies in memory as B, G, R, A on little-endian machines.
    scaler_.reset(sws_getCachedContext(scaler_.release(), picture.width(), picture.height(), AV_PIX_FMT_BGRA,
                                       frame_->width, frame_->height, AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr,
                                       nullptr, nullptr));
    // The encoder may still refer to the buffer of the previous picture; in that case the frame
    // gets a new one before it is overwritten.
    if (!scaler_ || av_frame_make_writable(frame_.get()) < 0)
        return tags;
    const uint8_t* planes[] = {picture.constBits()};
    const int strides[] = {int(picture.bytesPerLine())};
    sws_scale(scaler_.get(), planes, strides, 0, picture.height(), frame_->data, frame_->linesize);
    frame_->pts = time;
    // The first picture after opening must be a key frame, as a decoder has nothing earlier to
    // build on.
    frame_->pict_type = forceKeyFrame || !configurationSent_ ? AV_PICTURE_TYPE_I : AV_PICTURE_TYPE_NONE;
    if (avcodec_send_frame(context_.get(), frame_.get()) < 0)
        return tags;
    // Waits until a picture was accepted, so a failed call does not use up the configuration.
    if (!configurationSent_) {
        tags.push_back({time, configuration_, true, true});
        configurationSent_ = true;
    }
    av::ffmpeg::Packet packet(av_packet_alloc());
    while (avcodec_receive_packet(context_.get(), packet.get()) == 0) {
        const bool key = packet->flags & AV_PKT_FLAG_KEY;
        QByteArray body;
        body.append(key ? VideoKey : VideoInter).append(char(1)).append(QByteArray(3, 0));
        // The view does not copy the packet, so the packet is released after its units have gone
        // into the body.
        for (const QByteArray& unit :
             annexBUnits(QByteArray::fromRawData(reinterpret_cast<const char*>(packet->data), packet->size))) {
            const int type = unit.isEmpty() ? 0 : unit[0] & 0x1F;
            if (type == 9 || type == 7 || type == 8) // delimiters and parameter sets live in the configuration
                continue;
            // The length takes the place of the start code, in the four bytes the configuration
            // record promises.
            appendBigEndian(body, quint32(unit.size()), 4);
            body.append(unit);
        }
        tags.push_back({quint32(packet->pts), body, key, false});
        av_packet_unref(packet.get());
    }
    return tags;
}

// Opens a mono AAC encoder. The context is stored on success, so a failure is tried again with the
// next block.
bool AudioEncoder::open()
{
    av::ffmpeg::routeLogToDebugLog();
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_AAC);
    if (!codec)
        return false;
    av::ffmpeg::CodecContext context(avcodec_alloc_context3(codec));
    context->sample_fmt = AV_SAMPLE_FMT_FLTP;
    context->sample_rate = Rate;
    context->ch_layout = AV_CHANNEL_LAYOUT_MONO;
    context->bit_rate = 64000;
    context->time_base = AVRational{1, Rate};
    context->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    const int opened = avcodec_open2(context.get(), codec, nullptr);
    if (opened < 0) {
        qCDebug(debugLog) << "The sound encoder did not open:" << av::ffmpeg::errorText(opened);
        return false;
    }
    context_ = std::move(context);
    return true;
}

std::vector<FlvTag> AudioEncoder::encode(const QByteArray& samples, int rate, quint32 time)
{
    std::vector<FlvTag> tags;
    if (samples.isEmpty() || rate <= 0 || (!context_ && !open()))
        return tags;
    // A resampler is bound to its input rate, so another rate needs a new one. The queue holds
    // samples at the output rate and can stay.
    if (!resampler_ || inputRate_ != rate) {
        AVChannelLayout mono = AV_CHANNEL_LAYOUT_MONO;
        SwrContext* resampler = nullptr;
        if (swr_alloc_set_opts2(&resampler, &mono, AV_SAMPLE_FMT_FLT, Rate, &mono, AV_SAMPLE_FMT_S16, rate, 0,
                                nullptr) < 0 ||
            swr_init(resampler) < 0) {
            swr_free(&resampler);
            return tags;
        }
        resampler_.reset(resampler);
        inputRate_ = rate;
    }
    const int in = int(samples.size() / 2);
    // Must run before the new samples join the queue, because it works out where this block should
    // begin from what is already there.
    follow(time, in * 1000.0 / rate);
    // This is an upper bound that includes samples held back in the resampler. The queue grows by
    // it and is then cut to what was really made.
    const int room = swr_get_out_samples(resampler_.get(), in);
    const size_t had = pending_.size();
    pending_.resize(had + size_t(std::max(room, 0)));
    auto* out = reinterpret_cast<uint8_t*>(pending_.data() + had);
    const auto* input = reinterpret_cast<const uint8_t*>(samples.constData());
    const int made = swr_convert(resampler_.get(), &out, room, &input, in);
    pending_.resize(had + size_t(std::max(made, 0)));

    if (!configurationSent_) {
        // Packet kind 0 announces the codec's configuration, which the global header flag put into
        // extradata.
        QByteArray head;
        head.append(AacHead).append(char(0));
        head.append(reinterpret_cast<const char*>(context_->extradata), context_->extradata_size);
        tags.push_back({time, head, false, true});
        configurationSent_ = true;
    }
    const int frameSize = context_->frame_size > 0 ? context_->frame_size : 1024;
    av::ffmpeg::Frame frame(av_frame_alloc());
    av::ffmpeg::Packet packet(av_packet_alloc());
    size_t used = 0;
    // With frames of 1024, a queue of 2500 samples gives two frames and leaves 452 for the next
    // call.
    while (pending_.size() - used >= size_t(frameSize)) {
        frame->format = AV_SAMPLE_FMT_FLTP;
        frame->sample_rate = Rate;
        frame->nb_samples = frameSize;
        av_channel_layout_copy(&frame->ch_layout, &context_->ch_layout);
        if (av_frame_get_buffer(frame.get(), 0) < 0)
            break;
        // With a single channel, planar and packed samples look the same, so one copy fills the
        // frame.
        std::memcpy(frame->data[0], pending_.data() + used, size_t(frameSize) * sizeof(float));
        // Counted in samples: an origin of 2000 ms with 3072 samples already out gives 2 * Rate +
        // 3072.
        frame->pts = std::llround(origin_ * Rate / 1000) + samplesOut_;
        samplesOut_ += frameSize;
        used += size_t(frameSize);
        if (avcodec_send_frame(context_.get(), frame.get()) < 0)
            break;
        av_frame_unref(frame.get());
        while (avcodec_receive_packet(context_.get(), packet.get()) == 0) {
            QByteArray body;
            body.append(AacHead).append(char(1));
            body.append(reinterpret_cast<const char*>(packet->data), packet->size);
            // The first packet, which carries the encoder's priming, would begin before the stream.
            const qint64 pts = std::max<qint64>(0, packet->pts);
            // The origin can move back a little, so the maximum keeps a tag from being earlier
            // than the one before it.
            lastTime_ = std::max(lastTime_, quint32(pts * 1000 / Rate));
            tags.push_back({lastTime_, body, false, false});
            av_packet_unref(packet.get());
        }
    }
    pending_.erase(pending_.begin(), pending_.begin() + qsizetype(used));
    return tags;
}

// Keeps the sound's timeline, counted in samples, close to the times of the incoming blocks. The
// first block sets the origin; later ones are compared with the time at which the samples so far
// end.
void AudioEncoder::follow(double time, double runMs)
{
    if (!std::exchange(started_, true)) {
        origin_ = time;
        return;
    }
    const double expected = origin_ + double(samplesOut_ + qint64(pending_.size())) * 1000 / Rate;
    // With an origin of 1000 ms and one second of samples so far, 2000 is expected; a block at
    // 2080 is 80 late. Negative means early.
    const double late = time - expected;
    if (late > LongestSilenceMs) {
        // A long pause moves the origin by its whole length, so the following tags jump ahead and
        // no silence is encoded.
        origin_ += late;
    } else if (late > GapMs) {
        // A shorter gap is filled with zeros. They count as queued samples, so the new block lands
        // at its own time.
        pending_.insert(pending_.end(), size_t(std::llround(late * Rate / 1000)), 0.0f);
    } else {
        // Small steps keep the tags in order and the sound whole.
        const double step = std::min(runMs * DriftShare, LargestDriftStepMs);
        origin_ += std::clamp(late, -step, step);
    }
}

} // namespace capture

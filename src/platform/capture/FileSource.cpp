/*
 * Plays media files as if they were capture devices. A reader decodes one picture or run of sound
 * at a time through FFmpeg, and the camera and the microphone each own one and pull from it on a
 * timer. Each tick works out from the clock how much is due, reads until that is covered and
 * passes the result to the base class's deliver(). At the end of the file the reader is replaced
 * by a newly opened one, which makes the loop and also shows when the file can no longer be
 * opened.
 */
#include "platform/capture/FileSource.h"

#include "platform/base/Log.h"

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
}

namespace capture {

MediaFileReader::MediaFileReader(QString path, Kind kind) : path_(std::move(path)), kind_(kind) {}

MediaFileReader::~MediaFileReader()
{
    if (format_)
        avformat_close_input(&format_);
}

// Each failure leaves format_ null, since avformat_close_input() clears the pointer it is given. A
// non-null format_ after this call therefore means that the stream and its decoder are ready, and
// nextFrame() relies on that.
bool MediaFileReader::open()
{
    av::ffmpeg::routeLogToDebugLog();
    const QByteArray path = path_.toLocal8Bit();
    if (avformat_open_input(&format_, path.constData(), nullptr, nullptr) < 0) {
        format_ = nullptr;
        return false;
    }
    const AVMediaType type = kind_ == Kind::Video ? AVMEDIA_TYPE_VIDEO : AVMEDIA_TYPE_AUDIO;
    const AVCodec* codec = nullptr;
    if (avformat_find_stream_info(format_, nullptr) < 0 ||
        (stream_ = av_find_best_stream(format_, type, -1, -1, &codec, 0)) < 0 || !codec) {
        avformat_close_input(&format_);
        return false;
    }
    decoder_.reset(avcodec_alloc_context3(codec));
    if (!decoder_ || avcodec_parameters_to_context(decoder_.get(), format_->streams[stream_]->codecpar) < 0 ||
        avcodec_open2(decoder_.get(), codec, nullptr) < 0) {
        avformat_close_input(&format_);
        return false;
    }
    return true;
}

// Asks the decoder for a frame first and feeds it a packet only when it wants more input, because
// one packet may yield no frame or several. An empty frame means the end or a decoder error;
// callers cannot tell the two apart.
av::ffmpeg::Frame MediaFileReader::nextFrame()
{
    if (!format_)
        return {};
    av::ffmpeg::Frame frame(av_frame_alloc());
    av::ffmpeg::Packet packet(av_packet_alloc());
    for (;;) {
        const int received = avcodec_receive_frame(decoder_.get(), frame.get());
        if (received == 0)
            return frame;
        if (received != AVERROR(EAGAIN))
            return {};
        if (draining_)
            return {};
        const int read = av_read_frame(format_, packet.get());
        // A read error counts as the end of the file too. The null packet makes the decoder give
        // out the frames it still holds; without it the last pictures would be lost.
        if (read < 0) {
            draining_ = true;
            avcodec_send_packet(decoder_.get(), nullptr);
            continue;
        }
        // Packets of the file's other streams are passed over. The packet is reused, so its data
        // must be released on each round.
        if (packet->stream_index == stream_)
            avcodec_send_packet(decoder_.get(), packet.get());
        av_packet_unref(packet.get());
    }
}

std::optional<std::pair<qint64, QImage>> MediaFileReader::nextPicture(QSize size)
{
    av::ffmpeg::Frame frame = nextFrame();
    if (!frame)
        return std::nullopt;
    // What does not fit the proportions asked for is cut off, not squeezed in; even offsets keep the colour
    // planes of subsampled pictures in step.
    const QRect kept = proportionedCrop(QSize(frame->width, frame->height), size);
    // The right and bottom margins take up what rounding the offsets removed, so the kept size
    // stays exact. For a 1920x1080 picture wanted at 640x480, 1440x1080 is kept: 240 columns go on
    // the left and 480 - 240 = 240 on the right.
    frame->crop_left = size_t(kept.x() & ~1);
    frame->crop_top = size_t(kept.y() & ~1);
    frame->crop_right = size_t(frame->width - kept.width()) - frame->crop_left;
    frame->crop_bottom = size_t(frame->height - kept.height()) - frame->crop_top;
    av_frame_apply_cropping(frame.get(), AV_FRAME_CROP_UNALIGNED);
    // Must come after the cropping, which changes the frame's width, height and plane pointers.
    // sws_getCachedContext() returns the old context or frees it and makes another, so ownership
    // is released to it first.
    scaler_.reset(sws_getCachedContext(scaler_.release(), frame->width, frame->height, AVPixelFormat(frame->format),
                                       size.width(), size.height(), AV_PIX_FMT_BGRA, SWS_BILINEAR, nullptr, nullptr,
                                       nullptr));
    QImage image(size, QImage::Format_RGB32);
    if (!scaler_ || image.isNull())
        return std::nullopt;
    uint8_t* planes[] = {image.bits()};
    const int strides[] = {int(image.bytesPerLine())};
    sws_scale(scaler_.get(), frame->data, frame->linesize, 0, frame->height, planes, strides);
    const AVRational base = format_->streams[stream_]->time_base;
    // A picture without a timestamp gets time 0, which makes it due at once.
    const qint64 pts = frame->best_effort_timestamp == AV_NOPTS_VALUE ? 0 : frame->best_effort_timestamp;
    return std::pair{av_rescale_q(pts, base, AVRational{1, 1000}), image};
}

// An empty array is not the end: the resampler may keep a short frame's samples back for the next
// call. Only nullopt ends the sound.
std::optional<QByteArray> MediaFileReader::nextSound(int rate)
{
    av::ffmpeg::Frame frame = nextFrame();
    if (!frame)
        return std::nullopt;
    if (!resampler_ || resamplerRate_ != rate) {
        AVChannelLayout mono = AV_CHANNEL_LAYOUT_MONO;
        SwrContext* context = nullptr;
        if (swr_alloc_set_opts2(&context, &mono, AV_SAMPLE_FMT_S16, rate, &frame->ch_layout,
                                AVSampleFormat(frame->format), frame->sample_rate, 0, nullptr) < 0 ||
            swr_init(context) < 0) {
            swr_free(&context);
            return std::nullopt;
        }
        resampler_.reset(context);
        resamplerRate_ = rate;
    }
    // This is an upper bound that counts samples still held in the resampler; the array is cut to
    // what was really made, at two bytes a sample.
    const int room = swr_get_out_samples(resampler_.get(), frame->nb_samples);
    QByteArray samples(qsizetype(std::max(room, 0)) * 2, Qt::Uninitialized);
    auto* out = reinterpret_cast<uint8_t*>(samples.data());
    const int made =
        swr_convert(resampler_.get(), &out, room, const_cast<const uint8_t**>(frame->extended_data), frame->nb_samples);
    samples.resize(qsizetype(std::max(made, 0)) * 2);
    return samples;
}

FileCamera::FileCamera(const QString& path, QObject* parent) : Camera(path, parent), path_(path)
{
    connect(&timer_, &base::Timer::ticked, this, &FileCamera::tick);
    working_ = restart();
    if (!working_)
        qCDebug(debugLog) << "The camera file gives no picture:" << path_;
    applyMode();
}

// Time 0 of the file becomes the present moment, and a picture read ahead in the former loop is
// dropped because its time belongs to the old start.
bool FileCamera::restart()
{
    reader_ = std::make_unique<MediaFileReader>(path_, MediaFileReader::Kind::Video);
    ahead_.reset();
    loopStart_ = base::Clock::current().elapsed();
    return reader_->open();
}

void FileCamera::applyMode()
{
    if (!working_)
        return;
    // The picture read ahead at another size is left out: one of the size asked for follows.
    if (ahead_ && ahead_->second.size() != requestedSize())
        ahead_.reset();
    // The timer follows the rate asked for, not the file's own: 15 fps gives a tick every 67 ms.
    timer_.start(base::Milliseconds(std::max(1, int(std::lround(1000.0 / fps())))));
}

// Reads up to the present file time and delivers only the newest picture due. With pictures at 0,
// 33, 67 and 100 ms and a first tick at 70 ms, the one at 67 is delivered and the one at 100 waits
// in ahead_.
void FileCamera::tick()
{
    const qint64 due = (base::Clock::current().elapsed() - loopStart_).count();
    std::optional<QImage> latest;
    for (;;) {
        if (!ahead_)
            ahead_ = reader_->nextPicture(requestedSize());
        if (!ahead_) {
            // The end of the file: begin again, or lose the camera when the file is gone.
            if (!restart()) {
                working_ = false;
                timer_.stop();
                emit lost();
                return;
            }
            // Leaving the loop allows one restart a tick, so a file that opens but yields no
            // picture cannot spin here. A picture found before the end is still delivered below.
            break;
        }
        if (ahead_->first > due)
            break;
        latest = std::move(ahead_->second);
        ahead_.reset();
    }
    if (latest)
        deliver(*latest);
}

FileMicrophone::FileMicrophone(const QString& path, QObject* parent) : Microphone(path, parent), path_(path)
{
    connect(&timer_, &base::Timer::ticked, this, &FileMicrophone::tick);
    start_ = base::Clock::current().elapsed();
    if (restart())
        timer_.start(20ms);
    else
        qCDebug(debugLog) << "The microphone file gives no sound:" << path_;
}

// Leaves start_ and samplesSent_ alone, so the sample count and the times run on across a loop.
bool FileMicrophone::restart()
{
    reader_ = std::make_unique<MediaFileReader>(path_, MediaFileReader::Kind::Audio);
    return reader_->open();
}

void FileMicrophone::applyRate()
{
    // The samples already sent keep their times; what follows is counted at the new rate.
    start_ = base::Clock::current().elapsed();
    samplesSent_ = 0;
    pending_.clear();
    restart();
}

void FileMicrophone::tick()
{
    // Counted from start_ rather than from the last tick, so late ticks and rounding do not add
    // up. At 8000 Hz, 20 ms after the start with nothing sent, 20 * 8000 / 1000 = 160 samples are
    // due, or 320 bytes.
    const qint64 due = (base::Clock::current().elapsed() - start_).count() * rate() / 1000 - samplesSent_;
    if (due <= 0)
        return;
    bool fresh = false;
    while (pending_.size() / 2 < due) {
        auto more = reader_->nextSound(rate());
        if (!more) {
            // A file that ends again at once has no sound to loop.
            if (fresh || !restart()) {
                timer_.stop();
                emit lost();
                return;
            }
            fresh = true;
            continue;
        }
        // An empty run does not count as sound, so the mark set by a restart stays until real
        // samples arrive.
        fresh = fresh && more->isEmpty();
        pending_ += *more;
    }
    QByteArray run = pending_.left(due * 2);
    pending_.remove(0, due * 2);
    // Must be taken before samplesSent_ grows, as it is the time of the run's first sample: after
    // 160 samples at 8000 Hz it is start_ plus 20 ms.
    const base::Milliseconds time = start_ + base::Milliseconds(samplesSent_ * 1000 / rate());
    samplesSent_ += due;
    deliver(std::move(run), time);
}

} // namespace capture

/*
 * Decodes tagged audio packets with FFmpeg and appends the sound, resampled to one output format,
 * to the caller's vector. A packet goes through decode, which sets up the codec where needed, then
 * receive, which collects the finished frames, then resample. AAC needs its configuration packet
 * before its sound, while the other codecs are set up from the tag of each packet. Errors that
 * reach fail are counted in failures_, and enough of them in a row reopen the codec with the setup
 * last stored.
 */
#include "platform/av/AudioDecoder.h"

#include "platform/base/Log.h"

namespace av {

namespace {

// A codec not listed gives AV_CODEC_ID_NONE, for which openCodec finds no decoder and leaves
// context_ empty.
AVCodecID codecId(AudioCodec codec)
{
    switch (codec) {
    case AudioCodec::Mp3:
    case AudioCodec::Mp3At8k:
        return AV_CODEC_ID_MP3;
    case AudioCodec::Nellymoser16k:
    case AudioCodec::Nellymoser8k:
    case AudioCodec::Nellymoser:
        return AV_CODEC_ID_NELLYMOSER;
    case AudioCodec::Aac:
        return AV_CODEC_ID_AAC;
    case AudioCodec::Speex:
        return AV_CODEC_ID_SPEEX;
    default:
        return AV_CODEC_ID_NONE;
    }
}

} // namespace

AudioDecoder::AudioDecoder(PcmFormat output, DecodeCounters& counters) : output_(output), counters_(counters)
{
    ffmpeg::routeLogToDebugLog();
}

AudioDecoder::~AudioDecoder()
{
    // AVChannelLayout is a plain C struct that may own a channel map, so nothing frees it by
    // itself.
    av_channel_layout_uninit(&resamplerLayout_);
}

void AudioDecoder::decode(const AudioPacket& packet, std::vector<Pcm>& sound)
{
    const AudioTag& tag = packet.tag;
    const char* data = packet.payload.constData() + tag.dataOffset;
    const qsizetype size = packet.payload.size() - tag.dataOffset;
    if (tag.codec == AudioCodec::Aac) {
        if (tag.packet == AudioTag::Packet::Config) {
            // The rate and channels that count are those in the configuration.
            configure({tag.codec, 0, 0, QByteArray(data, size)});
            return;
        }
        // This also holds after another codec has replaced the setup: AAC then needs a new
        // configuration packet.
        if (!setup_ || setup_->codec != AudioCodec::Aac) {
            ++counters_.skipped;
            return;
        }
    } else {
        // Costs little per packet, since configure returns at once while codec, rate and channels
        // stay the same.
        configure({tag.codec, tag.sampleRate, tag.channels, {}});
    }
    // An empty context_ means that the codec did not open. Such packets count as skipped, not
    // failed, so they bring no reset nearer.
    if (!context_ || size <= 0) {
        ++counters_.skipped;
        return;
    }
    const ffmpeg::Packet avPacket = ffmpeg::packetOf(data, size);
    if (!avPacket)
        return fail(QStringLiteral("out of memory"));
    // Milliseconds, which matches the 1/1000 pkt_timebase set in openCodec.
    avPacket->pts = avPacket->dts = packet.timeMs;
    const int sent = avcodec_send_packet(context_.get(), avPacket.get());
    if (sent < 0 && sent != AVERROR(EAGAIN))
        return fail(ffmpeg::errorText(sent));
    receive(packet.timeMs, sound);
}

void AudioDecoder::drain(std::vector<Pcm>& sound)
{
    if (!context_)
        return;
    // A null packet tells the codec that the stream has ended, so receive gets the frames held
    // back until AVERROR_EOF. The codec takes no more packets until its buffers are flushed.
    avcodec_send_packet(context_.get(), nullptr);
    receive(0, sound);
    avcodec_flush_buffers(context_.get());
}

void AudioDecoder::flush()
{
    if (context_)
        avcodec_flush_buffers(context_.get());
    if (resampler_)
        swr_init(resampler_.get()); // drops what it holds back
}

void AudioDecoder::receive(qint64 fallbackTimeMs, std::vector<Pcm>& sound)
{
    const ffmpeg::Frame frame(av_frame_alloc());
    for (;;) {
        const int received = avcodec_receive_frame(context_.get(), frame.get());
        // EAGAIN means that the codec wants another packet first, AVERROR_EOF that a drain is
        // complete; neither is a failure.
        if (received == AVERROR(EAGAIN) || received == AVERROR_EOF)
            return;
        if (received < 0)
            return fail(ffmpeg::errorText(received));
        // A frame may stem from an earlier packet than the one just sent, so its own timestamp
        // goes before the packet's.
        const qint64 start =
            frame->best_effort_timestamp != AV_NOPTS_VALUE ? frame->best_effort_timestamp : fallbackTimeMs;
        if (resample(*frame, start, sound))
            failures_ = 0;
        av_frame_unref(frame.get());
    }
}

// Returns true also where the resampler has nothing to give yet. An empty frame returns false
// without counting as a failure.
bool AudioDecoder::resample(const AVFrame& frame, qint64 startMs, std::vector<Pcm>& sound)
{
    if (frame.nb_samples <= 0 || frame.sample_rate <= 0 || frame.ch_layout.nb_channels <= 0)
        return false;
    AVChannelLayout input{};
    // Such a frame tells only its number of channels, so the usual layout for that number is
    // taken, stereo for 2.
    if (frame.ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
        av_channel_layout_default(&input, frame.ch_layout.nb_channels);
    else
        av_channel_layout_copy(&input, &frame.ch_layout);
    // The resampler is kept between frames because it holds samples back; it is rebuilt only when
    // the input's rate, sample format or layout changes.
    const bool same = resampler_ && resamplerRate_ == frame.sample_rate && resamplerFormat_ == frame.format &&
                      av_channel_layout_compare(&resamplerLayout_, &input) == 0;
    if (!same) {
        AVChannelLayout outputLayout{};
        av_channel_layout_default(&outputLayout, output_.channels);
        const auto outputFormat = output_.sample == PcmFormat::Sample::Float ? AV_SAMPLE_FMT_FLT : AV_SAMPLE_FMT_S16;
        SwrContext* resampler = nullptr;
        const int made = swr_alloc_set_opts2(&resampler, &outputLayout, outputFormat, output_.sampleRate, &input,
                                             AVSampleFormat(frame.format), frame.sample_rate, 0, nullptr);
        resampler_.reset(resampler);
        if (made < 0 || swr_init(resampler) < 0) {
            resampler_.reset();
            av_channel_layout_uninit(&input);
            fail(QStringLiteral("cannot resample"));
            return false;
        }
        av_channel_layout_uninit(&resamplerLayout_);
        // Takes over whatever input owns, which is why input is not released on this path.
        resamplerLayout_ = input;
        resamplerRate_ = frame.sample_rate;
        resamplerFormat_ = frame.format;
    } else {
        av_channel_layout_uninit(&input);
    }

    // An upper bound that includes samples held back earlier: 1024 frames at 44100 Hz make about
    // 1115 at 48000 Hz. The buffer is cut to the real count after the conversion.
    const int room = swr_get_out_samples(resampler_.get(), frame.nb_samples);
    if (room <= 0)
        return true;
    Pcm pcm{.startMs = startMs, .sampleRate = output_.sampleRate};
    pcm.samples.resize(qsizetype(room) * output_.bytesPerFrame());
    auto* out = reinterpret_cast<uint8_t*>(pcm.samples.data());
    const int converted =
        swr_convert(resampler_.get(), &out, room, const_cast<const uint8_t**>(frame.extended_data), frame.nb_samples);
    if (converted <= 0)
        return converted == 0;
    pcm.frames = converted;
    pcm.samples.resize(qsizetype(converted) * output_.bytesPerFrame());
    counters_.decoded += converted;
    sound.push_back(std::move(pcm));
    return true;
}

void AudioDecoder::fail(const QString& why)
{
    qCDebug(debugLog) << "audio decoding failed:" << why;
    ++counters_.failed;
    // With a limit of 3, two failures in a row are only counted; the third reopens the codec and
    // starts the count again.
    if (++failures_ < FailuresBeforeReset)
        return;
    failures_ = 0;
    ++counters_.resets;
    openCodec();
}

void AudioDecoder::configure(const Setup& setup)
{
    if (setup_ == setup)
        return;
    // Stored before opening, so a setup that cannot be opened is not tried again for each packet
    // that repeats it.
    setup_ = setup;
    openCodec();
}

// Needs setup_ to be set. The new context reaches context_ only once it is open, so an early
// return leaves context_ empty.
void AudioDecoder::openCodec()
{
    context_.reset();
    const AVCodec* codec = avcodec_find_decoder(codecId(setup_->codec));
    if (!codec) {
        qCDebug(debugLog) << "no decoder for audio codec" << int(setup_->codec);
        return;
    }
    ffmpeg::CodecContext context(avcodec_alloc_context3(codec));
    if (!context)
        return;
    context->pkt_timebase = {1, 1000};
    // Zero for AAC, whose rate and channels the codec reads from the extradata.
    if (setup_->sampleRate > 0) {
        context->sample_rate = setup_->sampleRate;
        av_channel_layout_default(&context->ch_layout, setup_->channels);
    }
    if (!ffmpeg::setExtradata(*context, setup_->extradata))
        return;
    const int opened = avcodec_open2(context.get(), codec, nullptr);
    if (opened < 0) {
        qCDebug(debugLog) << "cannot open audio decoder:" << ffmpeg::errorText(opened);
        return;
    }
    context_ = std::move(context);
}

} // namespace av

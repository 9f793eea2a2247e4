/*
 * Plays a stream of timestamped audio and video tags. push() places each tag on a common timeline
 * and queues it for a decode worker; a ticker then shows the pictures that are due and keeps the
 * sound output supplied, which fetches its samples through pullSound(). Playback starts when
 * enough is buffered, falls back to buffering when the clock catches up with the newest tag, and
 * ends once an ended stream has drained. One clock decides what is due: it runs on system time and
 * is corrected towards the position that the sound device reports.
 */
#include "platform/av/Playback.h"

#include "platform/av/AudioDecoder.h"
#include "platform/av/DecodeWorker.h"
#include "platform/av/FrameConverter.h"
#include "platform/av/VideoDecoder.h"
#include "platform/base/Log.h"

#include <cstring>

namespace av {

namespace {

/// Ticks often enough to show 60 pictures a second on time.
constexpr base::Milliseconds TickInterval = 10ms;
/// Sound this late is not worth playing.
constexpr qint64 LateSoundMs = 100;
/// The picture's clock jumps to the sound's when it is further from it than this; nearer, it follows the mean of
/// this many readings, since the device reports its position now and then and each reading is off by a few
/// milliseconds either way.
constexpr qint64 SoundDriftMs = 15;
constexpr int DriftReadings = 16;
/// Sound heard further behind the picture than this is stale: the device starts afresh with current sound.
constexpr qint64 StaleSoundMs = 300;
/// A hole in the sound's timestamps wider than this plays as silence; narrower ones are the rounding of timestamps
/// to milliseconds.
constexpr qint64 SoundHoleMs = 5;

/// What a queued tag costs beside its payload, so that a flood of tiny tags meets the bound too.
constexpr qsizetype QueuedTagCost = 128;

base::Milliseconds elapsed()
{
    return base::Clock::current().elapsed();
}

} // namespace

Playback::Playback(QObject* parent) : QObject(parent), ticker_(TickInterval)
{
    connect(&ticker_, &base::Timer::ticked, this, &Playback::tick);
}

Playback::~Playback() = default;

void Playback::push(Kind kind, quint32 timestampMs, QByteArray payload)
{
    if (ended_ || state_ == State::Ended) {
        ended_ = false; // the stream goes on after all
        if (state_ == State::Ended)
            setState(State::Buffering);
    }
    const qint64 time = timeline_.place(kind, timestampMs);
    if (kind == Kind::Video)
        pushVideo(time, std::move(payload));
    else
        pushAudio(time, std::move(payload));
    // Tags are queued during a pause too, but the ticker stays off until resume().
    if (!ticker_.running() && !paused_)
        ticker_.start();
}

void Playback::pushVideo(qint64 time, QByteArray payload)
{
    const auto tag = parseVideoTag(payload);
    if (!tag) {
        ++own_.droppedUnreadable;
        return;
    }
    if (tag->frame == VideoTag::Frame::Command)
        return;
    const qsizetype bytes = payload.size() + QueuedTagCost;
    if (queueFull(time, bytes)) {
        ++own_.droppedQueueFull;
        // The next video tag that is accepted carries this as afterGap, which tells the decoder
        // that packets are missing before it; the exchange in the call to put() then clears it.
        videoGap_ = true;
        return;
    }
    startVideo();
    // Tags may come out of time order, so both ends are tracked. first_ is where the clock stands
    // before it first runs, and newest_ less the clock's time is the buffer length.
    first_ = std::min(first_.value_or(time), time);
    newest_ = std::max(newest_.value_or(time), time);
    video_->put(
        {.tag = *tag, .payload = std::move(payload), .decodeTimeMs = time, .afterGap = std::exchange(videoGap_, false)},
        bytes);
}

void Playback::pushAudio(qint64 time, QByteArray payload)
{
    const auto tag = parseAudioTag(payload);
    if (!tag) {
        ++own_.droppedUnreadable;
        return;
    }
    const qsizetype bytes = payload.size() + QueuedTagCost;
    if (queueFull(time, bytes)) {
        ++own_.droppedQueueFull;
        return;
    }
    startSound();
    first_ = std::min(first_.value_or(time), time);
    newest_ = std::max(newest_.value_or(time), time);
    audio_->put({.tag = *tag, .payload = std::move(payload), .timeMs = time}, bytes);
}

// Limits undecoded input by bytes, with both kinds counted together, and by time ahead of the
// clock. The time limit is at least twice the buffer time, so it cannot by itself keep the buffer
// from filling: a buffer time of 10 s allows tags at least 20 s ahead.
bool Playback::queueFull(qint64 time, qsizetype bytes) const
{
    const qsizetype queued = (video_ ? video_->inputBytes() : 0) + (audio_ ? audio_->inputBytes() : 0);
    if (queued + bytes > QueueBytes)
        return true;
    // Before the first tag there is no place to be ahead of: a live stream joined late starts far from zero.
    return first_ && time - now() > std::max(QueueAhead, 2 * bufferTime_).count();
}

void Playback::startVideo()
{
    if (video_)
        return;
    struct Stage {
        explicit Stage(DecodeCounters& counters) : decoder(counters), counters(counters) {}
        VideoDecoder decoder;
        FrameConverter converter;
        DecodeCounters& counters;
        std::vector<ffmpeg::Frame> decoded;

        void convert(std::vector<Picture>& pictures)
        {
            for (const ffmpeg::Frame& frame : decoded) {
                QImage image = converter.convert(*frame);
                if (image.isNull())
                    ++counters.failed;
                else
                    pictures.push_back({std::move(image), frame->pts});
            }
            decoded.clear();
        }
    };
    // The three stage functions share this object, so the decoder, the converter and the frames
    // between them live as long as the worker holds those functions.
    auto stage = std::make_shared<Stage>(videoCounters_);
    video_ = std::make_unique<VideoWorker>(
        VideoWorker::Stage{
            .process =
                [stage](VideoPacket& packet, std::vector<Picture>& pictures, const VideoWorker::Publish& publish) {
                    // A picture decoded apart shows before the decoder's own.
                    stage->decoder.decode(packet, stage->decoded, [&] {
                        stage->convert(pictures);
                        publish();
                    });
                    stage->convert(pictures);
                },
            .drain =
                [stage](std::vector<Picture>& pictures) {
                    stage->decoder.drain(stage->decoded);
                    stage->convert(pictures);
                },
            .flush = [stage] { stage->decoder.flush(); },
        },
        PictureQueue, [this] {
            // Posts one call at a time: further pictures add no event until picturesArrived() has
            // lowered the flag. The queued connection makes the handler run on this object's
            // thread.
            if (!picturesSignalled_.exchange(true))
                QMetaObject::invokeMethod(this, &Playback::picturesArrived, Qt::QueuedConnection);
        });
}

void Playback::startSound()
{
    if (audio_)
        return;
    // Only now, so that a stream without sound never loads the sound back end.
    device_ = AudioOutput::defaultDevice();
    // The decoder produces what the device takes. Without a device the default format serves, and
    // sound is still decoded so that it can pass in step with the clock.
    soundFormat_ = device_ ? AudioOutput::formatFor(*device_) : PcmFormat{};
    if (!device_)
        qCDebug(debugLog) << "no sound output: the picture follows the system clock";
    auto decoder = std::make_shared<AudioDecoder>(soundFormat_, audioCounters_);
    // The last callback is empty because sound needs no wake-up: feedSound() looks at the queue on
    // each playing tick.
    audio_ = std::make_unique<AudioWorker>(
        AudioWorker::Stage{
            .process = [decoder](AudioPacket& packet, std::vector<Pcm>& sound,
                                 const AudioWorker::Publish&) { decoder->decode(packet, sound); },
            .drain = [decoder](std::vector<Pcm>& sound) { decoder->drain(sound); },
            .flush = [decoder] { decoder->flush(); },
        },
        SoundQueue, [] {});
}

void Playback::endOfStream()
{
    // Playback goes on after this: tick() plays out what is queued, even if it is shorter than the
    // buffer time, and enters Ended when drained() holds.
    ended_ = true;
    if (video_)
        video_->putDrain();
    if (audio_)
        audio_->putDrain();
    if (!ticker_.running() && !paused_)
        ticker_.start();
}

void Playback::setBufferTime(Milliseconds time)
{
    bufferTime_ = std::max(time, 0ms);
}

void Playback::pause()
{
    if (std::exchange(paused_, true))
        return;
    // The state stays as it is, so resume() can tell whether the clock and the output were
    // running.
    runClock(false);
    ticker_.stop();
    if (output_)
        output_->suspend();
}

void Playback::resume()
{
    if (!std::exchange(paused_, false))
        return;
    // While buffering, the clock and the output stay stopped; tick() starts them through
    // setState() once the buffer is full.
    if (state_ == State::Playing) {
        runClock(true);
        if (output_)
            output_->resume();
    }
    ticker_.start();
}

// Empties the workers and the output and forgets all timing, so that the next tag sets a new
// starting point. The workers, volume, buffer time and pause are kept, and frame_ holds the last
// picture until another replaces it.
void Playback::flush()
{
    if (video_)
        video_->clear();
    if (audio_)
        audio_->clear();
    if (output_)
        output_->clear();
    soundOffset_ = 0;
    soundEndMs_.reset();
    lastHeard_.reset();
    timeline_.reset();
    first_.reset();
    newest_.reset();
    // Without a position now() falls back to first_, so the clock will start at the first tag
    // pushed after the flush.
    clockAt_.reset();
    clockRunning_ = false;
    drift_ = {};
    ended_ = false;
    videoGap_ = false;
    shownSinceFlush_ = false;
    state_ = State::Buffering;
}

void Playback::setVolume(double volume)
{
    volume_ = std::clamp(volume, 0.0, 1.0);
    applyVolume();
}

void Playback::setMuted(bool muted)
{
    muted_ = muted;
    applyVolume();
}

void Playback::applyVolume()
{
    // The output may not exist yet; feedSound() calls this again when it creates one.
    if (output_)
        output_->setVolume(muted_ ? 0.0 : volume_);
}

Playback::Milliseconds Playback::bufferLength() const
{
    if (!newest_ || state_ == State::Ended)
        return 0ms;
    // Measured from the clock to the newest tag, decoded or not: a newest tag at 5000 with the
    // clock at 3200 gives 1800 ms. A clock past the newest tag gives zero.
    return Milliseconds(std::max<qint64>(0, *newest_ - now()));
}

Playback::Milliseconds Playback::position() const
{
    return Milliseconds(timeline_.streamTime(now()));
}

Playback::Counters Playback::counters() const
{
    Counters counters = own_;
    counters.picturesDecoded = videoCounters_.decoded;
    counters.soundFramesDecoded = audioCounters_.decoded;
    counters.skippedToKeyFrame = videoCounters_.skipped + audioCounters_.skipped;
    counters.droppedUndecodable = videoCounters_.failed + audioCounters_.failed;
    counters.decoderResets = videoCounters_.resets + audioCounters_.resets;
    if (video_) {
        counters.videoPacketsQueued = int(video_->inputCount());
        counters.picturesQueued = video_->withOutputs([](const auto& pictures) { return int(pictures.size()); });
    }
    if (audio_) {
        counters.audioPacketsQueued = int(audio_->inputCount());
        counters.soundQueued = audio_->withOutputs([](const auto& sound) { return int(sound.size()); });
    }
    return counters;
}

void Playback::tick()
{
    // The check of newest_ keeps a buffer time of zero from starting playback before a tag has
    // come. An ended stream starts with whatever it has, since no more will fill the buffer.
    if (state_ == State::Buffering && newest_ && (ended_ || bufferLength() >= bufferTime_)) {
        setState(State::Playing);
        emit bufferFull();
    }
    const bool playing = state_ == State::Playing && !paused_;
    // Corrects the clock before the pictures and the sound are judged by it.
    if (playing)
        followSound();
    showPictures(playing);
    if (!playing)
        return;
    feedSound(now());
    // The clock has reached the newest tag. A stream that goes on buffers again; an ended one
    // keeps ticking until the workers and the output are empty.
    if (bufferLength() > 0ms)
        return;
    if (!ended_) {
        setState(State::Buffering);
        emit bufferEmpty();
    } else if (drained()) {
        setState(State::Ended);
        ticker_.stop();
        emit playedOut();
    }
}

void Playback::picturesArrived()
{
    // Lowered before the queue is read, so that a picture published from here on posts a new call
    // rather than going unnoticed.
    picturesSignalled_ = false;
    // Once a picture has been shown since the last flush, the ticker alone decides when the next
    // one is due.
    if (!shownSinceFlush_)
        showPictures(state_ == State::Playing && !paused_);
}

void Playback::showPictures(bool playing)
{
    if (!video_ || (!playing && shownSinceFlush_))
        return;
    const qint64 time = now();
    std::optional<Picture> shown = video_->withOutputs([&](std::deque<Picture>& pictures) {
        std::optional<Picture> due;
        // The first picture shows at once, while the buffer fills.
        if (!shownSinceFlush_ && !pictures.empty()) {
            due = std::move(pictures.front());
            pictures.pop_front();
        }
        // Takes every picture that is due and keeps the last. With pictures at 0, 16 and 33 ms and
        // the clock at 40, the one at 33 is shown and two count as late.
        while (playing && !pictures.empty() && pictures.front().timeMs <= time) {
            if (due)
                ++own_.droppedLate;
            due = std::move(pictures.front());
            pictures.pop_front();
        }
        return due;
    });
    if (!shown)
        return;
    shownSinceFlush_ = true;
    frame_ = std::move(shown->image);
    ++own_.picturesShown;
    // frame_ is already replaced here, and sizeChanged goes out before frameChanged, so listeners
    // learn the new size first.
    if (frame_.size() != size_) {
        size_ = frame_.size();
        emit sizeChanged(size_);
    }
    emit frameChanged();
}

void Playback::feedSound(qint64 now)
{
    if (!audio_)
        return;
    if (device_) {
        // The device takes its sound by itself.
        if (!output_) {
            // Created on the first playing tick after sound has come, not while the buffer fills.
            // The callback captures this object and reads its playback state.
            output_ = std::make_unique<AudioOutput>(
                *device_, soundFormat_, [this](char* data, qsizetype room) { return pullSound(data, room); });
            soundOffset_ = 0;
            soundEndMs_.reset();
            applyVolume();
        }
        if (output_) {
            if (audio_->withOutputs([](const std::deque<Pcm>& sound) { return !sound.empty(); }))
                output_->offer();
            return;
        }
    }
    // Nobody hears it, but it passes in step with the clock.
    audio_->withOutputs([&](std::deque<Pcm>& sound) {
        // Dropping what the clock has passed keeps the queue moving, so that drained() can become
        // true without a device.
        while (!sound.empty() && sound.front().endMs() <= now)
            sound.pop_front();
    });
}

// Fills at most `room` bytes from a single run of sound, or with silence, and returns the byte
// count with the stream time of the first byte. An empty piece means there is nothing to play now.
AudioOutput::Piece Playback::pullSound(char* data, qsizetype room)
{
    if (!audio_ || state_ != State::Playing || paused_)
        return {};
    const qint64 time = now();
    const int frameBytes = soundFormat_.bytesPerFrame();
    return audio_->withOutputs([&](std::deque<Pcm>& sound) -> AudioOutput::Piece {
        while (!sound.empty()) {
            const Pcm& pcm = sound.front();
            // A run is judged late only before any of it has played. Noting its end keeps the
            // dropped stretch from being taken for a hole and filled with silence.
            if (soundOffset_ == 0 && pcm.endMs() < time - LateSoundMs) {
                ++own_.droppedUnheard;
                soundEndMs_ = pcm.endMs();
                sound.pop_front();
                continue;
            }
            // Played on at once, the sound after a hole would run ahead of its pictures, and the clock that follows
            // it would skip them and eat into the buffer.
            const qint64 hole = soundEndMs_ && soundOffset_ == 0 ? pcm.startMs - *soundEndMs_ : 0;
            if (hole > SoundHoleMs && hole <= Timeline::LeapAhead) {
                // With the last sound ending at 1000 ms and the next starting at 1040, at 48,000
                // Hz in stereo float, the hole is 1,920 frames or 15,360 bytes. When `room` is
                // smaller, soundEndMs_ moves on by what was written and the next call continues
                // from there.
                const qsizetype bytes = std::min(room, qsizetype(hole * pcm.sampleRate / 1000) * frameBytes);
                std::memset(data, 0, size_t(bytes));
                const AudioOutput::Piece piece{bytes, *soundEndMs_};
                *soundEndMs_ += bytes / frameBytes * 1000 / pcm.sampleRate;
                return piece;
            }
            const qsizetype bytes = std::min(room, pcm.samples.size() - soundOffset_);
            std::memcpy(data, pcm.samples.constData() + soundOffset_, size_t(bytes));
            // The time includes what has already played of the run: 7,680 bytes into 48,000 Hz
            // stereo float is 960 frames, so a run from 1000 ms gives 1020.
            const AudioOutput::Piece piece{bytes, pcm.startMs + soundOffset_ / frameBytes * 1000 / pcm.sampleRate};
            soundOffset_ += bytes;
            // The run's end is kept so that the gap before the next run can be measured.
            if (soundOffset_ == pcm.samples.size()) {
                soundOffset_ = 0;
                soundEndMs_ = pcm.endMs();
                sound.pop_front();
            }
            return piece;
        }
        return {};
    });
}

void Playback::followSound()
{
    if (!output_)
        return;
    if (output_->stalled()) {
        // Logged once per stall; until the device moves again the clock runs on system time alone.
        if (!std::exchange(soundStalled_, true))
            qCDebug(debugLog) << "the sound output stalled: the picture follows the system clock";
        return;
    }
    const std::optional<qint64> heard = output_->heardMs();
    // Only a reading that differs from the previous one shows that the device is playing; a
    // repeated position would drag the clock back.
    const bool playing = heard && heard != std::exchange(lastHeard_, heard);
    if (!playing || !clockRunning_)
        return;
    // Sound this far behind is thrown away instead of moving the clock and the pictures back to
    // it. The rest of a half-played run goes on from its start, as the offset is reset with the
    // output.
    if (*heard < now() - StaleSoundMs) {
        output_->clear();
        soundOffset_ = 0;
        soundEndMs_.reset();
        lastHeard_.reset();
        return;
    }
    soundStalled_ = false;
    const qint64 drift = *heard - now();
    // With the clock at 5000, sound heard at 5040 moves it to 5040 at once, while sound heard at
    // 5004 only adds 4 to the readings.
    if (std::abs(drift) > SoundDriftMs) {
        clockAt_ = *heard;
        clockAnchor_ = elapsed();
        drift_ = {};
        return;
    }
    // A device whose clock runs apart from the system's, or that lost time to an underrun, is followed closely.
    drift_.sum += drift;
    if (++drift_.readings < DriftReadings)
        return;
    // Sixteen readings that sum to 64 move the clock by 4 ms; a sum of 7 rounds to zero and leaves
    // it alone.
    const qint64 mean = qRound64(double(drift_.sum) / drift_.readings);
    drift_ = {};
    if (mean != 0) {
        // now() still depends on the old anchor, so the position has to be taken before the anchor
        // is renewed.
        clockAt_ = now() + mean;
        clockAnchor_ = elapsed();
    }
}

bool Playback::drained() const
{
    return (!video_ || video_->empty()) && (!audio_ || audio_->empty()) && (!output_ || output_->drained());
}

void Playback::setState(State state)
{
    state_ = state;
    const bool playing = state == State::Playing;
    runClock(playing && !paused_);
    // A paused output is left suspended whatever the new state; resume() starts it if the state is
    // Playing by then.
    if (output_ && !paused_) {
        if (playing)
            output_->resume();
        else
            output_->suspend();
    }
}

qint64 Playback::now() const
{
    if (!clockAt_)
        return first_.value_or(0);
    if (!clockRunning_)
        return *clockAt_;
    // A clock set to 2000 and anchored 300 ms ago reads 2300.
    return *clockAt_ + (elapsed() - clockAnchor_).count();
}

void Playback::runClock(bool running)
{
    // Also leaves clockAt_ empty when a clock that has not run yet is stopped, so that an earlier
    // tag can still lower the starting point.
    if (running == clockRunning_)
        return;
    // Fixes the current position while the old running state still applies; changing the flag
    // first would lose the time run so far, or count the time it stood still. Drift readings from
    // before the change are dropped.
    clockAt_ = now();
    clockAnchor_ = elapsed();
    clockRunning_ = running;
    drift_ = {};
}

} // namespace av

#pragma once

#include "platform/av/AudioOutput.h"
#include "platform/av/DecodeCounters.h"
#include "platform/av/Pcm.h"
#include "platform/av/Timeline.h"
#include "platform/av/format/MediaTag.h"
#include "platform/base/Timer.h"

#include <QImage>
#include <QObject>
#include <QQmlEngine>

#include <atomic>
#include <memory>
#include <optional>

namespace av {

template <class In, class Out>
class DecodeWorker;
struct AudioPacket;
struct VideoPacket;

/// The receiving end of one stream: it takes the stream's audio and video tags, decodes them on threads of its
/// own, and plays them, the picture following the sound. It buffers like a player of such streams: it waits
/// until the buffer time is queued, shows the first picture at once meanwhile, and waits again when the queue
/// runs dry. Everything it reports arrives on the thread that made it.
class Playback : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A player makes its playbacks.")
public:
    using Milliseconds = base::Milliseconds;

    /// What happened to the media so far, and what is queued now.
    struct Counters {
        qint64 picturesDecoded = 0;
        qint64 picturesShown = 0;
        qint64 soundFramesDecoded = 0;

        // Drops, by the stage where they happen.
        int droppedQueueFull = 0;   ///< tags refused while the compressed queue was at its bound
        int droppedUnreadable = 0;  ///< tags whose head could not be read
        int skippedToKeyFrame = 0;  ///< packets passed over until a key frame or the codec's configuration
        int droppedUndecodable = 0; ///< packets or pictures that failed to decode or convert
        int droppedLate = 0;        ///< pictures that were overtaken by the next before they could be shown
        int droppedUnheard = 0;     ///< runs of sound that came too late for the sound output
        int decoderResets = 0;

        int videoPacketsQueued = 0;
        int audioPacketsQueued = 0;
        int picturesQueued = 0;
        int soundQueued = 0;
    };

    /// Decoded pictures queued for showing, and runs of sound for the sound output.
    static constexpr int PictureQueue = 3;
    static constexpr int SoundQueue = 16;
    /// The bound of the compressed queue: how far its newest tag may lie ahead of what plays, at least, and how many
    /// bytes it may hold.
    static constexpr Milliseconds QueueAhead = 30s;
    static constexpr qsizetype QueueBytes = 32 << 20;

    explicit Playback(QObject* parent = nullptr);
    ~Playback() override;

    /// Takes one tag body of the stream. Tags beyond the queue's bound are dropped.
    void push(Kind kind, quint32 timestampMs, QByteArray payload);
    /// Nothing more follows: what is queued plays out, then `playedOut` follows.
    void endOfStream();

    void setBufferTime(Milliseconds time);
    void pause();
    void resume();
    /// Drops everything queued, for a seek or a fresh start of the stream, but keeps the codecs' configuration and
    /// the picture on show.
    void flush();

    void setVolume(double volume);
    void setMuted(bool muted);
    bool muted() const { return muted_; }

    /// Media queued and not yet shown or heard.
    Milliseconds bufferLength() const;
    /// The stream's own time of what plays now.
    Milliseconds position() const;
    QSize videoSize() const { return size_; }
    /// The picture on show, null before the first; what a VideoSurface shows.
    QImage frame() const { return frame_; }
    Counters counters() const;

signals:
    void bufferFull();
    void bufferEmpty();
    void sizeChanged(QSize size);
    /// After `endOfStream`, once everything pushed has been shown and heard.
    void playedOut();
    void frameChanged();

private:
    struct Picture {
        QImage image;
        qint64 timeMs;
    };
    enum class State { Buffering, Playing, Ended };

    using VideoWorker = DecodeWorker<VideoPacket, Picture>;
    using AudioWorker = DecodeWorker<AudioPacket, Pcm>;

    void pushVideo(qint64 time, QByteArray payload);
    void pushAudio(qint64 time, QByteArray payload);
    bool queueFull(qint64 time, qsizetype bytes) const;
    void startVideo();
    void startSound();

    void tick();
    void picturesArrived();
    /// Shows the picture that is due while playing, and the first one after a start or a flush at once.
    void showPictures(bool playing);
    void feedSound(qint64 now);
    AudioOutput::Piece pullSound(char* data, qsizetype room);
    void followSound();
    bool drained() const;
    void setState(State state);
    void applyVolume();

    /// The point of the media line that plays now.
    qint64 now() const;
    void runClock(bool running);

    DecodeCounters videoCounters_;
    DecodeCounters audioCounters_;
    std::unique_ptr<VideoWorker> video_;
    std::unique_ptr<AudioWorker> audio_;
    std::atomic<bool> picturesSignalled_ = false;

    // Sound output: probed at the first audio tag, made when there is sound to play. The picture follows it while
    // it plays, and the system clock otherwise.
    std::optional<DeviceInfo> device_;
    PcmFormat soundFormat_;
    std::unique_ptr<AudioOutput> output_;
    qsizetype soundOffset_ = 0;
    /// The media time at the end of the sound taken last.
    std::optional<qint64> soundEndMs_;
    /// The media time last heard, and whether the device stalled since.
    std::optional<qint64> lastHeard_;
    bool soundStalled_ = false;
    double volume_ = 1.0;
    bool muted_ = false;

    Timeline timeline_;
    base::Timer ticker_;
    State state_ = State::Buffering;
    Milliseconds bufferTime_ = 1s;
    bool paused_ = false;
    bool ended_ = false;
    bool videoGap_ = false;
    bool shownSinceFlush_ = false;
    std::optional<qint64> first_;
    std::optional<qint64> newest_;

    // The clock: the line's point at `clockAnchor_` on the system clock, moving while it runs.
    std::optional<qint64> clockAt_;
    Milliseconds clockAnchor_{};
    bool clockRunning_ = false;
    /// How far ahead of the clock the sound was heard, summed over the readings since the clock last moved.
    struct Drift {
        qint64 sum = 0;
        int readings = 0;
    };
    Drift drift_;

    QImage frame_;
    QSize size_;
    Counters own_;
};

} // namespace av

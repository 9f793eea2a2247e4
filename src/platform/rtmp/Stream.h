#pragma once

#include "platform/rtmp/Client.h"
#include "platform/rtmp/Commands.h"
#include "platform/rtmp/MediaSink.h"

#include <QObject>
#include <QPointer>

#include <deque>
#include <functional>

namespace rtmp {

class Connection;

/// A stream on a connection, played or published. Status notices carry an info object whose `code` is, among
/// others, "NetStream.Play.Start", ".Stop", ".Reset", ".StreamNotFound", ".InsufficientBW",
/// "NetStream.Seek.Notify", "NetStream.Pause.Notify", "NetStream.Unpause.Notify", "NetStream.Publish.Start",
/// "NetStream.Publish.BadName", "NetStream.Buffer.Full", "NetStream.Buffer.Empty" and
/// "NetStream.Video.DimensionChange".
///
/// With a sink, the stream raises the buffer, bandwidth and size notices from it, and reports the end of a
/// recording once, when the sink has played it out. Without one it reports the end when the server does.
class Stream : public QObject, private MediaSink::Listener {
    Q_OBJECT
public:
    using DataHandler = std::function<void(const Arguments&)>;

    /// How long a seek may go unanswered while media still arrives before that media is taken: nginx's live
    /// application answers a seek with nothing, and a server may not know how to seek at all.
    static constexpr base::Milliseconds SeekPatience = 3s;

    explicit Stream(Connection* connection, QObject* parent = nullptr);
    ~Stream() override;

    /// `start` in seconds: -2 live or else recorded from the beginning, -1 live only, 0 or more recorded from there.
    /// A recording that starts later plays from its beginning and seeks to the start when its media begins to come:
    /// servers read times in milliseconds, and nginx sends no codec configuration after a start position.
    void play(const QString& name, double start = -2);
    void pause();
    /// A recording also seeks back to where it paused.
    void resume();
    void seek(double seconds);
    void close();

    void publish(const QString& name, const QString& type = QStringLiteral("live"));
    /// FLV tag bodies with their times in milliseconds, once published.
    void sendAudio(quint32 timestamp, const QByteArray& payload);
    void sendVideo(quint32 timestamp, const QByteArray& payload);
    /// "onMetaData" goes out as "@setDataFrame", which is what servers keep and hand on to players.
    void sendData(const QString& name, const Arguments& arguments, quint32 timestamp = 0);

    void setBufferTime(double seconds);
    double bufferTime() const { return bufferTime_; }
    /// Where received audio and video go, besides the `media` signal. Not owned; null for none.
    void setSink(MediaSink* sink);
    /// Handles data messages of this name, such as "onMetaData" and "onCuePoint".
    void onData(const QString& name, DataHandler handler);

    /// 0 until the server has given the stream an id.
    quint32 id() const { return id_; }
    bool isPaused() const { return paused_; }
    /// Asked to play, and neither closed nor ended on the connection since.
    bool isPlaying() const { return state_ == State::Ready && role_ == Role::Playing; }
    /// The stream time of what plays now, in seconds.
    double time() const;
    /// Seconds of media held by the sink.
    double bufferLength() const;
    double audioBytesPerSecond() const;
    double videoBytesPerSecond() const;
    double bytesPerSecond() const { return audioBytesPerSecond() + videoBytesPerSecond(); }
    /// For a published stream: seconds of what has been sent that still wait to leave this machine.
    double liveDelay() const;
    /// For a published stream: bytes sent that still wait to leave this machine.
    qint64 bytesWaiting() const;

signals:
    void status(const rtmp::amf::Value& info);
    void media(rtmp::MediaKind kind, quint32 timestamp, const QByteArray& payload);

private:
    friend class Connection;
    enum class State { Creating, Ready, Unavailable, Closed };
    enum class Role { None, Playing, Publishing };
    /// Where a play stands. Every change of it is in `handleStatus`, the sink's calls and the play, seek and
    /// close calls; being paused and the publisher's absence lie across it.
    enum class Phase {
        Idle,     ///< nothing played
        Starting, ///< asked to play: a stop now is a late one of the stream that had the id before
        Filling,  ///< started, and the buffer fills
        Full,     ///< the buffer is full: running dry now is a notice
        Seeking,  ///< what still comes is from before the seek, until the server confirms it or says it failed
        Ending,   ///< the server has said the end: the sink plays out what it holds
        Ended,    ///< the end has been reported
    };

    class Rate {
    public:
        void add(qsizetype bytes);
        double perSecond() const;

    private:
        std::deque<std::pair<base::Milliseconds, qsizetype>> arrivals_;
    };

    // From the connection.
    void attach(quint32 id);
    void unavailable(const QString& why);
    void connectionEnded();
    void handle(const Message& message);
    void handleStatus(const amf::Value& info);

    void sinkBufferFull() override;
    void sinkBufferEmpty() override;
    void sinkSizeChanged(QSize size) override;
    void sinkPlayedOut() override;
    void sinkGone() override;

    void whenReady(std::function<void()> action, std::function<void()> failure);
    void command(const QString& name, const Arguments& arguments);
    void notify(const QString& level, const QString& code, const QString& description = {});
    /// The server has said the end, in this notice or without one.
    void serverEnded(const amf::Value& info);
    void reportEnd();
    /// From the connection: a user control event about this stream.
    void handleEvent(UserControl event);
    void handleData(const DataMessage& data);
    /// Asks the server to seek, and drops what comes until it answers.
    void askSeek(quint32 milliseconds);
    void sendMedia(MessageType type, quint32 timestamp, const QByteArray& payload);
    quint32 timeMs() const { return quint32(std::max(0.0, time()) * 1000); }

    QPointer<Connection> connection_;
    MediaSink* sink_ = nullptr;
    State state_ = State::Creating;
    Role role_ = Role::None;
    quint32 id_ = 0;
    double bufferTime_ = 0.1;
    std::vector<std::pair<std::function<void()>, std::function<void()>>> pending_;
    QHash<QString, DataHandler> dataHandlers_;

    Phase phase_ = Phase::Idle;
    bool paused_ = false;
    bool unpublished_ = false;
    /// The server said that it plays a recording, not a live stream.
    bool recorded_ = false;
    base::Milliseconds seekAsked_{};
    /// Where a recording is to start, until its media begins to come.
    std::optional<quint32> startAt_;
    /// Where a paused stream resumes: where it paused, or where it was sought to since.
    quint32 pausedAt_ = 0;
    amf::Value endInfo_;
    QString unavailableReason_;
    quint32 lastTimestamp_ = 0;
    Rate audioRate_, videoRate_, sentRate_;
};

} // namespace rtmp

#include "platform/rtmp/Stream.h"

#include "platform/rtmp/Connection.h"

namespace rtmp {

namespace {

bool is(const amf::Value& info, const char* code)
{
    return info["code"].toString() == QLatin1String(code);
}

/// An FLV tag body that configures its decoder: H.264's or AAC's sequence header.
bool isConfiguration(MediaKind kind, const QByteArray& payload)
{
    if (payload.size() < 2 || payload[1] != 0)
        return false;
    const auto head = quint8(payload[0]);
    return kind == MediaKind::Video ? (head & 0x0F) == 7 : (head >> 4) == 10;
}

} // namespace

void Stream::Rate::add(qsizetype bytes)
{
    const auto now = base::Clock::current().elapsed();
    arrivals_.emplace_back(now, bytes);
    while (!arrivals_.empty() && arrivals_.front().first <= now - 1s)
        arrivals_.pop_front();
}

double Stream::Rate::perSecond() const
{
    const auto now = base::Clock::current().elapsed();
    qsizetype sum = 0;
    for (const auto& [when, bytes] : arrivals_)
        if (when > now - 1s)
            sum += bytes;
    return double(sum);
}

Stream::Stream(Connection* connection, QObject* parent) : QObject(parent), connection_(connection)
{
    if (connection_)
        connection_->createStream(this);
    else
        unavailable("no connection");
}

Stream::~Stream()
{
    close();
    if (sink_)
        sink_->setListener(nullptr);
}

void Stream::attach(quint32 id)
{
    if (state_ != State::Creating)
        return;
    id_ = id;
    state_ = State::Ready;
    for (auto& [action, failure] : std::exchange(pending_, {}))
        action();
}

void Stream::unavailable(const QString& why)
{
    if (state_ != State::Creating)
        return;
    state_ = State::Unavailable;
    unavailableReason_ = why;
    for (auto& [action, failure] : std::exchange(pending_, {}))
        failure();
}

void Stream::connectionEnded()
{
    state_ = State::Closed;
    id_ = 0;
    pending_.clear();
}

void Stream::whenReady(std::function<void()> action, std::function<void()> failure)
{
    switch (state_) {
    case State::Creating:
        pending_.emplace_back(std::move(action), std::move(failure));
        return;
    case State::Ready:
        return action();
    case State::Unavailable:
        return failure();
    case State::Closed:
        return;
    }
}

void Stream::command(const QString& name, const Arguments& arguments)
{
    if (connection_ && state_ == State::Ready)
        connection_->send(commandMessage({name, 0, amf::Value::null(), arguments}, id_));
}

void Stream::notify(const QString& level, const QString& code, const QString& description)
{
    emit status(statusInfo(level, code, description));
}

void Stream::play(const QString& name, double start)
{
    whenReady(
        [this, name, start] {
            // A new play starts from nothing: nothing of the last one's pause, seek or end holds.
            role_ = Role::Playing;
            phase_ = Phase::Starting;
            paused_ = unpublished_ = recorded_ = false;
            endInfo_ = {};
            if (sink_) {
                sink_->flush();
                // A play starts unpaused, whatever the stream that had the sink before left it in.
                sink_->resume();
            }
            connection_->playing(this);
            connection_->send(userControlMessage(UserControl::SetBufferLength, id_, quint32(bufferTime_ * 1000)));
            // nginx sends no codec configuration after a start position, which leaves nothing decodable: a
            // recording plays from its beginning and seeks to the start, in milliseconds, once media comes.
            startAt_.reset();
            if (start > 0)
                startAt_ = quint32(start * 1000);
            command("play", {name, start > 0 ? -2.0 : start});
        },
        [this, name] { notify("error", "NetStream.Play.StreamNotFound", unavailableReason_ + ": " + name); });
}

void Stream::pause()
{
    if (state_ != State::Ready || role_ != Role::Playing || paused_)
        return;
    paused_ = true;
    pausedAt_ = timeMs();
    command("pause", {true, double(pausedAt_)});
    if (sink_)
        sink_->pause();
}

void Stream::resume()
{
    if (state_ != State::Ready || role_ != Role::Playing || !paused_)
        return;
    paused_ = false;
    command("pause", {false, double(pausedAt_)});
    if (sink_)
        sink_->resume();
    // nginx answers the unpause of a recording by playing it again from its start, wherever it paused. A seek
    // to where it paused, after the unpause, brings it back there, and what comes between them is dropped.
    if (recorded_)
        seek(double(pausedAt_) / 1000);
}

void Stream::seek(double seconds)
{
    if (state_ != State::Ready || role_ != Role::Playing)
        return;
    startAt_.reset();
    if (sink_)
        sink_->flush();
    askSeek(quint32(std::max(0.0, seconds) * 1000));
}

void Stream::askSeek(quint32 milliseconds)
{
    phase_ = Phase::Seeking;
    seekAsked_ = base::Clock::current().elapsed();
    if (paused_)
        pausedAt_ = milliseconds;
    endInfo_ = {};
    command("seek", {double(milliseconds)});
}

void Stream::close()
{
    if (state_ == State::Ready && connection_) {
        command("closeStream", {});
        connection_->send(commandMessage({"deleteStream", 0, amf::Value::null(), {double(id_)}}));
        connection_->forget(this);
    }
    if (state_ != State::Unavailable)
        state_ = State::Closed;
    role_ = Role::None;
    phase_ = Phase::Idle;
    pending_.clear();
}

void Stream::publish(const QString& name, const QString& type)
{
    whenReady(
        [this, name, type] {
            role_ = Role::Publishing;
            command("publish", {name, type});
        },
        [this, name] { notify("error", "NetStream.Publish.BadName", unavailableReason_ + ": " + name); });
}

void Stream::sendMedia(MessageType type, quint32 timestamp, const QByteArray& payload)
{
    if (!connection_ || state_ != State::Ready || role_ != Role::Publishing)
        return;
    sentRate_.add(payload.size());
    connection_->send(makeMessage(type, id_, timestamp, payload));
}

double Stream::liveDelay() const
{
    const double rate = sentRate_.perSecond();
    return connection_ && rate > 0 ? double(connection_->bytesWaiting()) / rate : 0;
}

qint64 Stream::bytesWaiting() const
{
    return connection_ ? connection_->bytesWaiting() : 0;
}

void Stream::sendAudio(quint32 timestamp, const QByteArray& payload)
{
    sendMedia(MessageType::Audio, timestamp, payload);
}

void Stream::sendVideo(quint32 timestamp, const QByteArray& payload)
{
    sendMedia(MessageType::Video, timestamp, payload);
}

void Stream::sendData(const QString& name, const Arguments& arguments, quint32 timestamp)
{
    if (!connection_ || state_ != State::Ready || role_ != Role::Publishing)
        return;
    DataMessage data{name, arguments};
    if (name == QLatin1String("onMetaData")) {
        data.name = "@setDataFrame";
        data.arguments.insert(data.arguments.begin(), name);
    }
    connection_->send(dataMessage(data, id_, timestamp));
}

void Stream::setBufferTime(double seconds)
{
    bufferTime_ = std::max(0.0, seconds);
    if (sink_)
        sink_->setBufferTime(base::Milliseconds(qint64(bufferTime_ * 1000)));
    if (connection_ && state_ == State::Ready && role_ == Role::Playing)
        connection_->send(userControlMessage(UserControl::SetBufferLength, id_, quint32(bufferTime_ * 1000)));
}

void Stream::setSink(MediaSink* sink)
{
    if (sink_)
        sink_->setListener(nullptr);
    sink_ = sink;
    if (sink_) {
        sink_->setListener(this);
        sink_->setBufferTime(base::Milliseconds(qint64(bufferTime_ * 1000)));
    }
}

void Stream::onData(const QString& name, DataHandler handler)
{
    dataHandlers_[name] = std::move(handler);
}

double Stream::time() const
{
    if (sink_)
        return double(sink_->position().count()) / 1000;
    return double(lastTimestamp_) / 1000;
}

double Stream::bufferLength() const
{
    return sink_ ? double(sink_->bufferLength().count()) / 1000 : 0;
}

double Stream::audioBytesPerSecond() const
{
    return audioRate_.perSecond();
}

double Stream::videoBytesPerSecond() const
{
    return videoRate_.perSecond();
}

void Stream::handle(const Message& message)
{
    if (message.kind() == MessageType::Data || message.kind() == MessageType::Amf3Data) {
        if (const auto data = parseData(message))
            handleData(*data);
        return;
    }
    const bool audio = message.kind() == MessageType::Audio;
    (audio ? audioRate_ : videoRate_).add(message.payload.size());
    if (role_ != Role::Playing)
        return;
    const MediaKind kind = audio ? MediaKind::Audio : MediaKind::Video;
    // A codec's configuration is what decodes the rest: it is taken whenever it comes.
    if (!isConfiguration(kind, message.payload)) {
        if (phase_ == Phase::Seeking) {
            // What still comes from before the seek is dropped; a server that never answers the seek goes on.
            if (base::Clock::current().elapsed() - seekAsked_ < SeekPatience)
                return;
            phase_ = Phase::Filling;
        } else if (phase_ == Phase::Starting) {
            phase_ = Phase::Filling; // some servers never say that they start
        }
        if (const auto start = std::exchange(startAt_, std::nullopt); start && recorded_)
            return askSeek(*start);
    }
    lastTimestamp_ = message.timestamp;
    const QPointer<Stream> alive(this);
    emit media(kind, message.timestamp, message.payload);
    if (alive && sink_)
        sink_->push(kind, message.timestamp, message.payload);
}

void Stream::handleData(const DataMessage& data)
{
    if (data.name == QLatin1String("onPlayStatus")) {
        // The end of a recording, as some servers say it besides or instead of a stop notice.
        if (!data.arguments.empty() && is(data.arguments.front(), "NetStream.Play.Complete"))
            serverEnded({});
        return;
    }
    DataMessage named = data;
    // A relayed "@setDataFrame" is what its publisher sent: the name that follows is the one meant.
    if (named.name == QLatin1String("@setDataFrame") && !named.arguments.empty() && named.arguments[0].isString()) {
        named.name = named.arguments[0].toString();
        named.arguments.erase(named.arguments.begin());
    }
    if (const auto handler = dataHandlers_.find(named.name); handler != dataHandlers_.end())
        handler.value()(named.arguments);
}

void Stream::handleStatus(const amf::Value& info)
{
    const QString code = info["code"].toString();
    if (code == QLatin1String("NetStream.Play.Stop"))
        return serverEnded(info);
    if (code == QLatin1String("NetStream.Play.Start") || code == QLatin1String("NetStream.Play.Reset")) {
        if (phase_ == Phase::Starting || phase_ == Phase::Seeking)
            phase_ = Phase::Filling;
    } else if (code == QLatin1String("NetStream.Seek.Notify") || code == QLatin1String("NetStream.Seek.Failed") ||
               code == QLatin1String("NetStream.Seek.InvalidTime")) {
        // Confirmed, or it did not happen: either way what comes now is what plays.
        if (phase_ == Phase::Seeking)
            phase_ = Phase::Filling;
    } else if (code == QLatin1String("NetStream.Play.UnpublishNotify")) {
        unpublished_ = true;
    } else if (code == QLatin1String("NetStream.Play.PublishNotify")) {
        unpublished_ = false;
    }
    emit status(info);
}

void Stream::handleEvent(UserControl event)
{
    if (event == UserControl::StreamIsRecorded && role_ == Role::Playing)
        recorded_ = true;
}

void Stream::serverEnded(const amf::Value& info)
{
    // nginx-rtmp sends a recording's stop twice and seconds before the end, and after a closed recording one
    // more on the id that the next stream gets: an end counts once, after a start, when played out. One that
    // comes while a seek is under way is from before it.
    if (phase_ != Phase::Filling && phase_ != Phase::Full)
        return;
    if (info.isObject())
        endInfo_ = info;
    phase_ = Phase::Ending;
    if (sink_)
        sink_->endOfStream();
    if (!sink_ || sink_->bufferLength() <= 0ms)
        reportEnd();
}

void Stream::reportEnd()
{
    if (phase_ != Phase::Ending)
        return;
    phase_ = Phase::Ended;
    if (endInfo_.isObject())
        emit status(endInfo_);
    else
        notify("status", "NetStream.Play.Stop", "played to the end");
}

void Stream::sinkBufferFull()
{
    if (role_ != Role::Playing || phase_ != Phase::Filling)
        return;
    phase_ = Phase::Full;
    notify("status", "NetStream.Buffer.Full");
}

void Stream::sinkBufferEmpty()
{
    if (role_ != Role::Playing)
        return;
    if (phase_ == Phase::Ending)
        return reportEnd();
    if (phase_ != Phase::Full || paused_)
        return;
    phase_ = Phase::Filling;
    const QPointer<Stream> alive(this);
    // Running dry while playing means the line is too slow, unless the publisher has gone.
    if (!unpublished_)
        notify("warning", "NetStream.Play.InsufficientBW");
    if (alive)
        notify("status", "NetStream.Buffer.Empty");
}

void Stream::sinkSizeChanged(QSize size)
{
    amf::Value info = statusInfo("status", "NetStream.Video.DimensionChange");
    info.set("width", size.width()).set("height", size.height());
    emit status(info);
}

void Stream::sinkGone()
{
    sink_ = nullptr;
}

void Stream::sinkPlayedOut()
{
    reportEnd();
}

} // namespace rtmp

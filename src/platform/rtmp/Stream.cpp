#include "platform/rtmp/Stream.h"

#include "platform/rtmp/Connection.h"

namespace rtmp {

namespace {

bool is(const amf::Value& info, const char* code)
{
    return info["code"].toString() == QLatin1String(code);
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
            role_ = Role::Playing;
            started_ = paused_ = seeking_ = filled_ = unpublished_ = ended_ = endReported_ = false;
            endInfo_ = {};
            if (sink_) {
                sink_->flush();
                // A play starts unpaused, whatever the stream that had the sink before left it in.
                sink_->resume();
            }
            connection_->send(userControlMessage(UserControl::SetBufferLength, id_, quint32(bufferTime_ * 1000)));
            command("play", {name, start});
        },
        [this, name] { notify("error", "NetStream.Play.StreamNotFound", unavailableReason_ + ": " + name); });
}

void Stream::pause()
{
    if (state_ != State::Ready || role_ != Role::Playing || paused_)
        return;
    paused_ = true;
    command("pause", {true, double(timeMs())});
    if (sink_)
        sink_->pause();
}

void Stream::resume()
{
    if (state_ != State::Ready || role_ != Role::Playing || !paused_)
        return;
    paused_ = false;
    command("pause", {false, double(timeMs())});
    if (sink_)
        sink_->resume();
}

void Stream::seek(double seconds)
{
    if (state_ != State::Ready || role_ != Role::Playing)
        return;
    // What is still on its way from before the seek is dropped until the server confirms it.
    seeking_ = true;
    filled_ = ended_ = endReported_ = false;
    endInfo_ = {};
    if (sink_)
        sink_->flush();
    command("seek", {std::max(0.0, seconds) * 1000});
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
    if (role_ != Role::Playing || seeking_)
        return;
    lastTimestamp_ = message.timestamp;
    const MediaKind kind = audio ? MediaKind::Audio : MediaKind::Video;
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
            serverEnded();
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
    if (is(info, "NetStream.Play.Stop")) {
        // nginx-rtmp sends a recording's stop twice and seconds before the end, and after a closed recording one
        // more on the id that the next stream gets: a stop counts once, after a start, when played out.
        if (!started_ || ended_)
            return;
        endInfo_ = info;
        serverEnded();
        return;
    }
    if (is(info, "NetStream.Play.Start") || is(info, "NetStream.Play.Reset")) {
        started_ = true;
        seeking_ = false;
    } else if (is(info, "NetStream.Seek.Notify")) {
        seeking_ = false;
    } else if (is(info, "NetStream.Play.UnpublishNotify")) {
        unpublished_ = true;
    } else if (is(info, "NetStream.Play.PublishNotify")) {
        unpublished_ = false;
    }
    emit status(info);
}

void Stream::serverEnded()
{
    ended_ = true;
    if (sink_)
        sink_->endOfStream();
    if (!sink_ || sink_->bufferLength() <= 0ms)
        reportEnd();
}

void Stream::reportEnd()
{
    if (endReported_)
        return;
    endReported_ = true;
    if (endInfo_.isObject())
        emit status(endInfo_);
    else
        notify("status", "NetStream.Play.Stop", "played to the end");
}

void Stream::sinkBufferFull()
{
    if (role_ != Role::Playing || filled_)
        return;
    filled_ = true;
    notify("status", "NetStream.Buffer.Full");
}

void Stream::sinkBufferEmpty()
{
    if (role_ != Role::Playing)
        return;
    if (ended_)
        return reportEnd();
    if (!filled_ || paused_ || seeking_)
        return;
    filled_ = false;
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
    if (ended_)
        reportEnd();
}

} // namespace rtmp

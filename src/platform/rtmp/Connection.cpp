/*
 * Drives one client connection to a media server: it opens the socket, starts the session, sends
 * the connect command and then passes what arrives to responders, streams or registered methods.
 * Bytes come in through socketReadable(), which takes whole messages from the session for handle()
 * to sort; what goes out is queued in the session and written by flush(). The state decides how an
 * answer or a lost line is understood, and end() takes down socket, session and waiting calls in
 * one place.
 */
#include "platform/rtmp/Connection.h"

#include "platform/base/Log.h"
#include "platform/rtmp/Stream.h"

namespace rtmp {

namespace {

constexpr double ConnectTransaction = 1;
constexpr quint32 OurChunkSize = 4096;

// What the connect command offers: only the codecs that the playback decodes, so that a server that transcodes
// picks one of them. The bits are those of the command's "audioCodecs" and "videoCodecs".
enum AudioCodecs : quint32 {
    Mp3 = 0x0004,
    Nellymoser8k = 0x0020,
    Nellymoser = 0x0040,
    Nellymoser16k = 0x0200,
    Aac = 0x0400,
    Speex = 0x0800,
};
enum VideoCodecs : quint32 {
    SorensonH263 = 0x0004,
    Vp6 = 0x0010,
    Vp6Alpha = 0x0020,
    H264 = 0x0080,
};
// On the wire these sums are 0x0E64, or 3684, for audio and 0x00B4, or 180, for video.
constexpr quint32 DecodedAudio = Mp3 | Nellymoser8k | Nellymoser | Nellymoser16k | Aac | Speex;
constexpr quint32 DecodedVideo = SorensonH263 | Vp6 | Vp6Alpha | H264;

QString codeOf(const amf::Value& info)
{
    return info["code"].toString();
}

/// The answer's info object, after the command object.
amf::Value infoOf(const Command& command)
{
    return command.arguments.empty() ? command.object : command.arguments.front();
}

} // namespace

Connection::Connection(QObject* parent) : QObject(parent), silenceCheck_(1s)
{
    QObject::connect(&silenceCheck_, &base::Timer::ticked, this, &Connection::checkSilence);
}

Connection::~Connection()
{
    // The map is emptied before the streams are told, so one that calls forget() in answer does
    // not change it under the loop.
    for (const auto& [id, stream] : std::exchange(streams_, {}))
        if (stream)
            stream->connectionEnded();
    // The socket is a child and is destroyed later, by QObject; cut off now, it cannot call into a
    // connection that is already half gone.
    if (socket_)
        socket_->disconnect(this);
}

void Connection::connect(const QString& url, const Arguments& extraArguments)
{
    if (state_ != State::Idle && state_ != State::Closed) {
        // A new connection replaces the old one without a word about it.
        state_ = State::Closed;
        // With the state already Closed but the socket still there, end() cleans up and emits no
        // status; the streams are told all the same.
        end({});
    }
    const auto address = Address::parse(url);
    address_ = address.value_or(Address{.url = url});
    extraArguments_ = extraArguments;
    responders_.clear();
    made_.clear();
    players_.clear();
    nextTransaction_ = ConnectTransaction + 1;
    const int attempt = ++attempts_;
    if (!address) {
        state_ = State::Closed;
        // Told later, as any other outcome, and only while no newer attempt has begun.
        QMetaObject::invokeMethod(
            this,
            [this, url, attempt] {
                if (attempt == attempts_)
                    emit status(statusInfo("error", "NetConnection.Connect.Failed", "not an RTMP address: " + url));
            },
            Qt::QueuedConnection);
        return;
    }

    state_ = State::Connecting;
    session_.emplace(Session::Role::Client);
    socket_ = new QTcpSocket(this);
    socket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    QObject::connect(socket_, &QTcpSocket::connected, this, &Connection::socketConnected);
    QObject::connect(socket_, &QTcpSocket::readyRead, this, &Connection::socketReadable);
    // One lost line can raise both signals below. The first to arrive leads to end(), which
    // disconnects the socket, so the loss is told once.
    QObject::connect(socket_, &QTcpSocket::disconnected, this, [this] { socketGone("the server closed the line"); });
    QObject::connect(socket_, &QTcpSocket::errorOccurred, this, [this] { socketGone(socket_->errorString()); });
    // A line that keeps taking what is sent is alive: the server says little to a publisher, and on a slow line
    // a ping waits behind the pictures for longer than the silence limit.
    QObject::connect(socket_, &QTcpSocket::bytesWritten, this,
                     [this] { lastHeard_ = base::Clock::current().elapsed(); });
    // Counting starts here, so the limit also covers looking up the host and connecting, and a
    // time left from an earlier attempt cannot end this one.
    lastHeard_ = base::Clock::current().elapsed();
    pinged_ = false;
    silenceCheck_.start();
    socket_->connectToHost(address_.host, address_.port);
}

void Connection::close()
{
    end(statusInfo("status", "NetConnection.Connect.Closed", "closed by this side"));
}

void Connection::socketConnected()
{
    if (sendBufferSize_ > 0)
        socket_->setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, sendBufferSize_);
    session_->start();
    session_->setChunkSize(OurChunkSize);
    const amf::Value object = amf::Value::object({
        {"app", address_.app},
        {"flashVer", "LNX 9,0,124,2"},
        {"tcUrl", address_.url},
        {"fpad", false},
        {"capabilities", 15.0},
        {"audioCodecs", double(DecodedAudio)},
        {"videoCodecs", double(DecodedVideo)},
        {"videoFunction", 1.0},
        {"objectEncoding", 0.0},
    });
    session_->send(commandMessage({"connect", ConnectTransaction, object, extraArguments_}));
    state_ = State::AwaitingAnswer;
    flush();
}

void Connection::socketReadable()
{
    // A slot or responder run by handle() may delete this object or end the line, which resets the
    // session; both are checked before each further message.
    const QPointer<Connection> alive(this);
    const QByteArray bytes = socket_->readAll();
    lastHeard_ = base::Clock::current().elapsed();
    pinged_ = false;
    session_->receive(bytes);
    while (alive && session_) {
        auto message = session_->next();
        if (!message)
            break;
        handle(*message);
    }
    if (!alive || !session_)
        return;
    if (session_->failed())
        return end(
            statusInfo(state_ == State::Connected ? "status" : "error",
                       state_ == State::Connected ? "NetConnection.Connect.Closed" : "NetConnection.Connect.Failed",
                       session_->error()));
    flush();
}

void Connection::socketGone(const QString& why)
{
    switch (state_) {
    case State::Connecting:
        return end(statusInfo("error", "NetConnection.Connect.Failed", why));
    case State::AwaitingAnswer:
        // nginx-rtmp answers a connect to an application it does not have by closing the line.
        if (session_->established())
            return end(statusInfo("error", "NetConnection.Connect.InvalidApp",
                                  "the server closed the line without answering the connect command"));
        return end(statusInfo("error", "NetConnection.Connect.Failed", why));
    case State::Connected:
        return end(statusInfo("status", "NetConnection.Connect.Closed", why));
    default:
        return;
    }
}

void Connection::checkSilence()
{
    const auto silence = base::Clock::current().elapsed() - lastHeard_;
    if (silence >= silenceLimit_) {
        const bool wasConnected = state_ == State::Connected;
        return end(statusInfo(wasConnected ? "status" : "error",
                              wasConnected ? "NetConnection.Connect.Closed" : "NetConnection.Connect.Failed",
                              "the line went silent"));
    }
    // A ping asks for an answer, so an idle but living line is heard from.
    if (silence >= silenceLimit_ / 2 && !pinged_ && session_ && session_->established()) {
        // Stays set until bytes arrive. Writing the ping itself renews lastHeard_, so without the
        // flag a new ping every half limit could keep a dead line open. With the default 20 s, a
        // line silent from second 0 is pinged at about 10 and, if the ping is taken at once, ended
        // at about 30.
        pinged_ = true;
        send(userControlMessage(UserControl::PingRequest, quint32(base::Clock::current().elapsed().count())));
    }
}

void Connection::end(const amf::Value& info)
{
    // Nothing to end, or ended before. Closed with a socket still there goes on: connect() is
    // replacing the line and needs the cleaning.
    if (state_ == State::Idle || (state_ == State::Closed && !socket_))
        return;
    const bool tell = state_ != State::Closed;
    state_ = State::Closed;
    silenceCheck_.stop();
    if (socket_) {
        // abort() can emit disconnected, which would come back here through socketGone(). Since
        // end() may run inside one of the socket's own signals, the socket is left to
        // deleteLater().
        socket_->disconnect(this);
        socket_->abort();
        socket_->deleteLater();
        socket_ = nullptr;
    }
    session_.reset();
    // Calls still waiting for an answer are dropped, and their responders hear nothing.
    responders_.clear();
    for (const auto& [id, stream] : std::exchange(streams_, {}))
        if (stream)
            stream->connectionEnded();
    // Last of all, because a slot may delete this object or call connect() again.
    if (tell && !info.isUndefined())
        emit status(info);
}

void Connection::flush()
{
    if (socket_ && session_ && session_->hasOutgoing())
        socket_->write(session_->takeOutgoing());
}

void Connection::send(const Message& message)
{
    if (!session_)
        return;
    session_->send(message);
    flush();
}

void Connection::handle(const Message& message)
{
    switch (message.kind()) {
    case MessageType::Command:
    case MessageType::Amf3Command: {
        const auto command = parseCommand(message);
        if (!command)
            return end(
                statusInfo(state_ == State::Connected ? "status" : "error",
                           state_ == State::Connected ? "NetConnection.Connect.Closed" : "NetConnection.Connect.Failed",
                           "the server sent a malformed command"));
        return handleCommand(*command, message.streamId);
    }
    case MessageType::Data:
    case MessageType::Amf3Data:
    case MessageType::Audio:
    case MessageType::Video:
        if (Stream* stream = receiver(message.streamId))
            stream->handle(message);
        return;
    case MessageType::UserControl:
        // The value is looked up as a stream id whatever the event; one that no stream here has is
        // ignored.
        if (const auto event = parseUserControl(message))
            if (const auto found = streams_.find(event->value); found != streams_.end() && found->second)
                found->second->handleEvent(event->event);
        return;
    default:
        return;
    }
}

void Connection::handleCommand(const Command& command, quint32 streamId)
{
    const bool answer = command.name == QLatin1String("_result");
    if (answer || command.name == QLatin1String("_error")) {
        if (command.transactionId == ConnectTransaction && state_ == State::AwaitingAnswer)
            return connectAnswered(command, answer);
        // An answer to an unknown id, such as a second one to the same call, is ignored.
        const auto found = responders_.find(command.transactionId);
        if (found == responders_.end())
            return;
        // Taken out of the map before it runs: the responder may make a new call or close the
        // connection, and both change the map.
        const Responder responder = std::move(found->second);
        responders_.erase(found);
        if (answer && responder.result)
            responder.result(infoOf(command));
        else if (!answer && responder.status)
            responder.status(infoOf(command));
        return;
    }
    if (command.name == QLatin1String("onStatus")) {
        const amf::Value info = infoOf(command);
        if (streamId != 0) {
            if (const auto found = streams_.find(streamId); found != streams_.end() && found->second)
                found->second->handleStatus(info);
            return;
        }
        // These two end the line at once, without waiting for the server to close the socket, and
        // the server's own info is passed on.
        if (codeOf(info) == QLatin1String("NetConnection.Connect.AppShutdown") ||
            codeOf(info) == QLatin1String("NetConnection.Connect.Closed"))
            return end(info);
        emit status(info);
        return;
    }
    if (state_ == State::Connected)
        answerCall(command);
}

void Connection::answerCall(const Command& command)
{
    const auto answer = client_.invoke(command.name, command.arguments);
    if (!answer)
        qCDebug(debugLog) << "The server called an unknown method" << command.name;
    // Id 0 marks a call that wants no answer. The state is read again because the method just run
    // may have closed the line.
    if (command.transactionId == 0 || state_ != State::Connected)
        return;
    // The outer optional tells whether the method exists, the inner one whether it answered: a
    // void handler yields _result with null, an unknown name _error.
    if (answer)
        send(commandMessage(
            {"_result", command.transactionId, amf::Value::null(), {answer->value_or(amf::Value::null())}}));
    else
        send(commandMessage(
            {"_error",
             command.transactionId,
             amf::Value::null(),
             {statusInfo("error", "NetConnection.Call.Failed", "Method not found (" + command.name + ")")}}));
}

void Connection::connectAnswered(const Command& command, bool accepted)
{
    amf::Value info = infoOf(command);
    if (!info.isObject())
        info = statusInfo(accepted ? "status" : "error",
                          accepted ? "NetConnection.Connect.Success" : "NetConnection.Connect.Rejected");
    // A _result is not enough: with another code, or an info object without one, it counts as a
    // refusal and goes on to end().
    if (accepted && codeOf(info) == QLatin1String("NetConnection.Connect.Success")) {
        state_ = State::Connected;
        const QPointer<Connection> alive(this);
        emit status(info);
        // The slot may have deleted or closed this connection, and then connected must not follow.
        if (alive && state_ == State::Connected)
            emit connected();
        return;
    }
    if (codeOf(info).isEmpty())
        info.set("code", "NetConnection.Connect.Rejected");
    end(info);
}

void Connection::call(const QString& name, Responder responder, const Arguments& arguments)
{
    // The failure is reported before call() returns, so the caller must be ready for its responder
    // by then.
    if (state_ != State::Connected) {
        if (responder.status)
            responder.status(statusInfo("error", "NetConnection.Call.Failed", "not connected"));
        return;
    }
    const double transaction = nextTransaction_++;
    responders_[transaction] = std::move(responder);
    send(commandMessage({name, transaction, amf::Value::null(), arguments}));
}

void Connection::createStream(Stream* stream)
{
    // The stream may be gone when the answer comes. The connection cannot be: the waiting
    // responder lives in its own map and goes with it.
    const QPointer<Stream> target(stream);
    call("createStream", {.result =
                              [this, target](const amf::Value& result) {
                                  if (!target)
                                      return;
                                  const auto id = quint32(result.toNumber());
                                  // An entry whose stream has been destroyed counts as free, so an
                                  // id can be had again once the stream that held it is gone.
                                  const auto taken = streams_.find(id);
                                  // nginx-rtmp answers 1 to every createStream, so a second stream beside the first
                                  // cannot be had.
                                  if (id == 0 || (taken != streams_.end() && taken->second && taken->second != target))
                                      return target->unavailable("the server gave a stream id that is in use");
                                  streams_[id] = target;
                                  // Kept after the stream is forgotten, for receiver() to know
                                  // late media by.
                                  made_.insert(id);
                                  target->attach(id);
                              },
                          .status =
                              [target](const amf::Value& info) {
                                  if (target)
                                      target->unavailable(info["description"].toString());
                              }});
}

void Connection::forget(Stream* stream)
{
    std::erase_if(streams_, [stream](const auto& entry) { return !entry.second || entry.second == stream; });
    std::erase_if(players_, [stream](const QPointer<Stream>& player) { return !player || player == stream; });
}

void Connection::playing(Stream* stream)
{
    // Removed first, so a stream is listed once and a repeated play moves it to the end, where
    // receiver() looks first.
    std::erase_if(players_, [stream](const QPointer<Stream>& player) { return !player || player == stream; });
    players_.emplace_back(stream);
}

Stream* Connection::receiver(quint32 streamId) const
{
    if (const auto found = streams_.find(streamId); found != streams_.end())
        return found->second;
    // What comes on a stream that was made here and has closed is the rest of what it played: nobody's now.
    if (streamId != 0 && made_.contains(streamId))
        return nullptr;
    // ffmpeg's listening server answers a play on the stream that asked, and then sends the media and data on
    // stream 0; other small servers send them on an id of their own. They belong to the stream that plays.
    for (auto player = players_.rbegin(); player != players_.rend(); ++player)
        if (*player && (*player)->isPlaying())
            return *player;
    // No stream plays, so handle() drops the message.
    return nullptr;
}

} // namespace rtmp

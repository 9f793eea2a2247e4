/*
 * Serves one RTMP client. Bytes from the socket go through session_, and handle() sorts the
 * messages that come out into commands, published media and control events. Media goes out in two
 * ways: pace() sends files by the clock on every tick, and published() hands a publisher's
 * messages to relay() on each peer of its application. send() and flush() write to the socket at
 * once or, with a throttle set, into backlog_, which tick() empties at the given rate. Until
 * connectCommand() has accepted the client, its other commands are ignored. playing_ and
 * publishing_ are keyed by stream id.
 */
#include "demo/media/MediaPeer.h"

#include "demo/media/MediaServer.h"

namespace demo {

using rtmp::Command;
using rtmp::Message;
using rtmp::MessageType;
using rtmp::amf::Value;

namespace {

constexpr quint32 ServerChunkSize = 4096;
constexpr quint32 Window = 2500000;

bool isCalled(const Command& command, const char* name)
{
    return command.name == QLatin1String(name);
}

Message tagMessage(const FlvFile::Tag& tag, quint32 streamId, quint32 timestamp)
{
    return {tag.type, streamId, timestamp, tag.body};
}

} // namespace

MediaPeer::MediaPeer(QTcpSocket* socket, MediaServer& server)
    : QObject(&server), server_(server), socket_(socket), pacer_(20ms, base::Timer::Endless, base::Clock::system())
{
    // The server owns the peer and the peer its socket, so the deleteLater() on disconnection
    // frees both.
    socket->setParent(this);
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    connect(socket, &QTcpSocket::readyRead, this, &MediaPeer::readable);
    connect(socket, &QTcpSocket::disconnected, this, &QObject::deleteLater);
    connect(&pacer_, &base::Timer::ticked, this, &MediaPeer::tick);
    lastSent_ = now();
    lastRead_ = now();
    if (server_.readThrottle() > 0) {
        // Both buffers have to be small, Qt's and the kernel's: either, left large, would take in
        // the data, and the sender would not feel the slow link.
        socket->setReadBufferSize(8192);
        socket->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 8192);
    }
    pacer_.start();
    // Bytes that came in before the connections above were made bring no signal of their own.
    if (socket->bytesAvailable() > 0)
        readable();
}

MediaPeer::~MediaPeer()
{
    if (const MediaServer::Application* application = server_.findApplication(application_);
        application && connected_ && application->leaving)
        application->leaving(*this);
    for (const auto& [id, incoming] : publishing_)
        for (MediaPeer* peer : server_.peers())
            if (peer != this)
                peer->publisherChanged(incoming.name, false);
    // The socket, a child, is destroyed after this body, and the signals of its closing must not
    // reach a peer that is half gone.
    if (socket_)
        socket_->disconnect(this);
}

base::Milliseconds MediaPeer::now() const
{
    return base::Clock::system().elapsed();
}

void MediaPeer::readable()
{
    if (server_.readThrottle() > 0) {
        // A slow link: what is not taken now stays in the line, whose small buffer pushes back on the sender.
        const auto elapsed = std::min(now() - lastRead_, base::Milliseconds(100));
        // At 50000 bytes a second, 20 ms allow 1000 bytes, and the cap of 100 ms at most 5000
        // after a pause.
        const qint64 budget = server_.readThrottle() * elapsed.count() / 1000;
        // lastRead_ is not moved here, so times too short for one byte add up.
        if (budget <= 0)
            return;
        lastRead_ = now();
        session_.receive(socket_->read(budget));
    } else {
        session_.receive(socket_->readAll());
    }
    while (auto message = session_.next())
        handle(*message);
    if (session_.failed()) {
        qWarning("A media client broke the protocol: %s", qPrintable(session_.error()));
        socket_->abort();
        return;
    }
    flush();
}

void MediaPeer::send(const Message& message)
{
    session_.send(message);
    flush();
}

void MediaPeer::flush()
{
    if (!socket_)
        return;
    // With a throttle even replies to commands queue behind the media, which keeps the byte stream
    // in order.
    const QByteArray bytes = session_.takeOutgoing();
    if (server_.throttle() > 0)
        backlog_ += bytes;
    else if (!bytes.isEmpty())
        socket_->write(bytes);
}

void MediaPeer::status(quint32 streamId, const QString& level, const QString& code, const QString& description)
{
    send(rtmp::commandMessage({"onStatus", 0, Value::null(), {rtmp::statusInfo(level, code, description)}}, streamId));
}

void MediaPeer::answer(const Command& command, const Value& value, bool ok)
{
    if (command.transactionId != 0)
        send(rtmp::commandMessage({ok ? "_result" : "_error", command.transactionId, Value::null(), {value}}));
}

void MediaPeer::call(const QString& method, const rtmp::Arguments& arguments)
{
    send(rtmp::commandMessage({method, 0, Value::null(), arguments}));
}

void MediaPeer::callClient(const QString& method)
{
    const bool wantsAnswer = method != QLatin1String("onBWDone");
    // A reply carries just the number of the call, so calls_ keeps the method under it until
    // handleCommand() sees _result or _error. onBWDone goes out as 0 and is not kept.
    const double transaction = wantsAnswer ? ++nextTransaction_ : 0;
    if (wantsAnswer)
        calls_[transaction] = method;
    send(rtmp::commandMessage({method, transaction, Value::null(), {wantsAnswer ? Value("") : Value::null()}}));
}

void MediaPeer::handle(const Message& message)
{
    switch (message.kind()) {
    case MessageType::Command:
    case MessageType::Amf3Command:
        if (const auto command = rtmp::parseCommand(message))
            handleCommand(*command, message.streamId);
        return;
    case MessageType::Data:
    case MessageType::Amf3Data:
    case MessageType::Audio:
    case MessageType::Video:
        published(message.streamId, message);
        return;
    case MessageType::UserControl: {
        const auto event = rtmp::parseUserControl(message);
        // value is the stream and extra the length in ms, held between 100 and 10000, so 0 becomes
        // 100. pace() sends a file that far ahead. A length sent before play has no effect, as
        // play() makes a new entry.
        if (event && event->event == rtmp::UserControl::SetBufferLength)
            if (const auto found = playing_.find(event->value); found != playing_.end())
                found->second.bufferMs = std::clamp<quint32>(event->extra, 100, 10000);
        return;
    }
    default:
        return;
    }
}

void MediaPeer::handleCommand(const Command& command, quint32 streamId)
{
    const auto argument = [&](size_t index) {
        return index < command.arguments.size() ? command.arguments[index] : Value();
    };
    if (isCalled(command, "connect"))
        return connectCommand(command);
    if (!connected_)
        return;

    if (isCalled(command, "createStream"))
        return answer(command, double(nextStreamId_++));
    if (isCalled(command, "play"))
        return play(streamId, argument(0).toString(), argument(1).toNumber(-2));
    if (isCalled(command, "publish"))
        return publish(streamId, command);
    if (isCalled(command, "closeStream"))
        return closeStream(streamId);
    // closeStream means the stream that the message came on, deleteStream the one named in its
    // argument.
    if (isCalled(command, "deleteStream"))
        return closeStream(quint32(argument(0).toNumber()));
    if (isCalled(command, "pause")) {
        const auto found = playing_.find(streamId);
        if (found == playing_.end())
            return;
        Outgoing& out = found->second;
        const bool pause = argument(0).toBool();
        if (pause == out.paused)
            return;
        out.paused = pause;
        if (pause) {
            // The time played so far is folded into startTime: begun at 0 and paused after 3000
            // ms, it holds 3000. For a file, going on sets only startWall, and pace() counts on
            // from 3000.
            out.startTime = out.startTime + quint32((now() - out.startWall).count());
            return status(streamId, "status", "NetStream.Pause.Notify", "Paused " + out.name);
        }
        status(streamId, "status", "NetStream.Unpause.Notify", "Unpaused " + out.name);
        if (out.source == Source::Live)
            startFile(streamId, out, 0); // back to the channel's present
        else if (out.source == Source::File)
            out.startWall = now();
        return;
    }
    if (isCalled(command, "seek")) {
        const auto found = playing_.find(streamId);
        if (found == playing_.end() || found->second.source != Source::File)
            return status(streamId, "error", "NetStream.Seek.Failed", "this stream cannot seek");
        status(streamId, "status", "NetStream.Seek.Notify", "Seeking");
        status(streamId, "status", "NetStream.Play.Start", "Started playing " + found->second.name);
        found->second.paused = false;
        // Lands on the key frame at or before the asked time: with one every 480 ms, a seek to
        // 5000 starts at 4800. It also works after the end, as startFile() clears ended.
        return startFile(streamId, found->second, quint32(std::max(0.0, argument(0).toNumber())));
    }
    if (isCalled(command, "_result") || isCalled(command, "_error")) {
        const auto found = calls_.find(command.transactionId);
        if (found != calls_.end()) {
            const QString method = found->second;
            // The name is copied and the entry erased before the signal, so each call is reported
            // once, and a slot that calls the client again finds calls_ in order.
            calls_.erase(found);
            emit server_.clientAnswered(method, argument(0));
        }
        return;
    }
    // What publishers such as ffmpeg send around a publish, and players around a play: answered, not used.
    for (const char* name : {"releaseStream", "FCPublish", "FCUnpublish", "getStreamLength", "_checkbw"})
        if (isCalled(command, name))
            return answer(command, Value::null());

    const MediaServer::Application* application = server_.findApplication(application_);
    if (application && application->clientMethods.contains(command.name))
        return answer(command, application->clientMethods.value(command.name)(*this, command.arguments));
    // Two layers: empty outside means no such method, empty inside a method that returns nothing,
    // which is answered with null.
    const auto result = application ? application->methods.invoke(command.name, command.arguments) : std::nullopt;
    if (!result)
        return answer(command,
                      rtmp::statusInfo("error", "NetConnection.Call.Failed", "Method not found (" + command.name + ")"),
                      false);
    answer(command, result->value_or(Value::null()));
}

void MediaPeer::connectCommand(const Command& command)
{
    // Just the application counts: "live/room?key=1" and "live?key=1" both give "live".
    const QString app = command.object["app"].toString().section('/', 0, 0).section('?', 0, 0);
    const MediaServer::Application* application = server_.findApplication(app);
    if (!application) {
        answer(command, rtmp::statusInfo("error", "NetConnection.Connect.InvalidApp", "No application " + app), false);
        // With a throttle the refusal still waits in backlog_, and closing now would lose it;
        // otherwise the socket sends what it holds before it closes.
        if (backlog_.isEmpty())
            socket_->disconnectFromHost();
        return;
    }
    // Kept before accepts() runs, which is given this peer and may look at them. application_ and
    // connected_ wait until it agrees, so a refused client can call nothing and leaving() is not
    // called for it.
    connectArguments_ = command.arguments;
    if (application->accepts && !application->accepts(*this, command.arguments)) {
        answer(command, rtmp::statusInfo("error", "NetConnection.Connect.Rejected", "Refused"), false);
        if (backlog_.isEmpty())
            socket_->disconnectFromHost();
        return;
    }
    application_ = app;
    connected_ = true;
    session_.setWindowAckSize(Window);
    session_.setPeerBandwidth(Window);
    session_.setChunkSize(ServerChunkSize);
    send(rtmp::userControlMessage(rtmp::UserControl::StreamBegin, 0));
    Value info = rtmp::statusInfo("status", "NetConnection.Connect.Success", "Connection succeeded.");
    info.set("objectEncoding", 0.0);
    send(rtmp::commandMessage({"_result",
                               command.transactionId,
                               Value::object({{"fmsVer", "FMS/3,5,7,7009"}, {"capabilities", 31.0}}),
                               {info}}));
    emit server_.clientConnected(app, command.arguments);
    if (application->callsClient)
        for (const char* method : {"onBWDone", "getMobileId", "getPlayingInfo"})
            callClient(method);
}

void MediaPeer::play(quint32 streamId, const QString& name, double start)
{
    playing_.erase(streamId);
    // Must come before the lookups: its result is not used, but it may add the name to live or
    // recordings.
    server_.knows(application_, name);
    const MediaServer::Application* application = server_.findApplication(application_);
    Outgoing out{name};
    if (application->live.contains(name)) {
        out.source = Source::Live;
        out.file = server_.file(application->live.value(name));
    } else if (application->recordings.contains(name)) {
        out.source = Source::File;
        out.file = server_.file(application->recordings.value(name));
    } else if (MediaPeer* publisher = server_.publisher(application_, name); publisher || application->playersWait) {
        // With playersWait a player may come before its publisher, and relay() then brings it the
        // headers. When the publisher is there already, its headers have gone by, so they are sent
        // here from what it kept.
        out.source = Source::Relay;
        status(streamId, "status", "NetStream.Play.Reset", "Playing and resetting " + name);
        status(streamId, "status", "NetStream.Play.Start", "Started playing " + name);
        if (publisher)
            for (const Message& header : publisher->publishedHeaders(name))
                send({header.type, streamId, header.timestamp, header.payload});
        playing_[streamId] = out;
        return;
    }
    // Nothing has been put into playing_ yet, and past this line startFile() can use the file
    // unchecked.
    if (!out.file)
        return status(streamId, "error", "NetStream.Play.StreamNotFound", "No such stream: " + name);

    send(rtmp::userControlMessage(rtmp::UserControl::StreamBegin, streamId));
    if (out.source == Source::File)
        send(rtmp::userControlMessage(rtmp::UserControl::StreamIsRecorded, streamId));
    status(streamId, "status", "NetStream.Play.Reset", "Playing and resetting " + name);
    status(streamId, "status", "NetStream.Play.Start", "Started playing " + name);
    send(rtmp::dataMessage({"|RtmpSampleAccess", {true, true}}, streamId));
    // startFile() has to change the stored entry, which pace() reads, not the local out.
    Outgoing& placed = playing_[streamId] = out;
    // The start is in milliseconds, as in a seek.
    startFile(streamId, placed, quint32(std::max(0.0, start)));
}

void MediaPeer::startFile(quint32 streamId, Outgoing& out, quint32 from)
{
    const FlvFile& file = *out.file;
    if (out.source == Source::Live) {
        // Every player of a channel sees the same moment of it, from the key frame before.
        const auto channelTime = quint64((now() - server_.started()).count());
        // A channel up for 20500 ms with a file of 8000 has looped 2 times and is at 4500. With a
        // key frame at 4320 it begins there, offset is 16000, and the first frame goes out as
        // 20320. startWall is the server's start, so pace() counts in the same channel time.
        const auto loops = quint32(channelTime / file.duration());
        out.next = file.keyFrameAt(quint32(channelTime % file.duration()));
        out.offset = loops * file.duration();
        out.startTime = 0;
        out.startWall = server_.started();
    } else {
        // startTime below is the key frame's time, not the asked one, so the clock begins where
        // the media does. A time past the end gives the last key frame.
        out.next = file.keyFrameAt(from);
        out.offset = 0;
        out.startTime = file.tags()[out.next].timestamp;
        out.startWall = now();
    }
    out.ended = false;
    const quint32 first = file.tags()[out.next].timestamp + out.offset;
    // Metadata at time 0, or ffmpeg takes it for a stream of data.
    for (const auto& header : file.headers())
        send(tagMessage(header, streamId, header.type == quint8(MessageType::Data) ? 0 : first));
}

void MediaPeer::publish(quint32 streamId, const Command& command)
{
    const QString name = command.arguments.empty() ? QString() : command.arguments[0].toString();
    const MediaServer::Application* application = server_.findApplication(application_);
    // A name is unique in an application across publishers, channels and recordings, as play()
    // looks it up in all three.
    if (name.isEmpty() || server_.publisher(application_, name) || application->live.contains(name) ||
        application->recordings.contains(name))
        return status(streamId, "error", "NetStream.Publish.BadName", name + " is already in use");
    publishing_[streamId] = {name};
    status(streamId, "status", "NetStream.Publish.Start", name + " is now published");
    emit server_.published(application_, name);
    if (application->publishing)
        application->publishing(*this, name);
    for (MediaPeer* peer : server_.peers())
        if (peer->application() == application_)
            peer->publisherChanged(name, true);
}

bool MediaPeer::publishes(const QString& name) const
{
    return std::ranges::any_of(publishing_, [&](const auto& entry) { return entry.second.name == name; });
}

std::vector<Message> MediaPeer::publishedHeaders(const QString& name) const
{
    for (const auto& [id, incoming] : publishing_)
        if (incoming.name == name)
            return incoming.headers;
    return {};
}

void MediaPeer::published(quint32 streamId, const Message& received)
{
    const auto found = publishing_.find(streamId);
    if (found == publishing_.end())
        return;
    Incoming& incoming = found->second;
    Message message = received;
    if (message.kind() == MessageType::Data) {
        auto data = rtmp::parseData(message);
        if (!data)
            return;
        // A publisher's "@setDataFrame" is kept, and players get what follows it.
        if (data->name == QLatin1String("@setDataFrame") && !data->arguments.empty()) {
            data->name = data->arguments[0].toString();
            data->arguments.erase(data->arguments.begin());
        }
        message = rtmp::dataMessage(*data, streamId, message.timestamp);
        if (data->name == QLatin1String("onMetaData"))
            std::erase_if(incoming.headers, [](const Message& m) { return m.kind() == MessageType::Data; });
    }
    const FlvFile::Tag tag{message.type, message.timestamp, message.payload};
    if (tag.isHeader()) {
        // One header of each type is kept, the newest, so that a late player gets the current
        // decoder setup and not an outdated one too.
        std::erase_if(incoming.headers, [&](const Message& m) { return m.type == message.type; });
        incoming.headers.push_back(message);
    }
    for (MediaPeer* peer : server_.peers())
        if (peer->application() == application_)
            peer->relay(incoming.name, message);
}

void MediaPeer::relay(const QString& name, const Message& message)
{
    const FlvFile::Tag tag{message.type, message.timestamp, message.payload};
    for (auto& [id, out] : playing_) {
        if (out.source != Source::Relay || out.name != name || out.paused)
            continue;
        // Frames between key frames cannot be decoded alone, so video waits for a key frame; sound
        // and headers pass meanwhile.
        if (tag.isVideo() && out.waitingForKeyFrame && !tag.isHeader()) {
            if (!tag.isKeyFrame())
                continue;
            out.waitingForKeyFrame = false;
        }
        send({message.type, id, message.timestamp, message.payload});
    }
}

void MediaPeer::publisherChanged(const QString& name, bool present)
{
    for (auto& [id, out] : playing_) {
        if (out.source != Source::Relay || out.name != name)
            continue;
        status(id, "status", present ? "NetStream.Play.PublishNotify" : "NetStream.Play.UnpublishNotify",
               name + (present ? " is now published" : " is now unpublished"));
        // Set when a publisher goes as well as when one comes: the frames of the next cannot build
        // on the pictures of the one before.
        out.waitingForKeyFrame = true;
    }
}

void MediaPeer::closeStream(quint32 streamId)
{
    playing_.erase(streamId);
    const auto found = publishing_.find(streamId);
    if (found == publishing_.end())
        return;
    // Copied, since erasing the entry destroys the name that the others are told.
    const QString name = found->second.name;
    publishing_.erase(found);
    for (MediaPeer* peer : server_.peers())
        if (peer->application() == application_)
            peer->publisherChanged(name, false);
}

void MediaPeer::tick()
{
    // Bytes left over by the last budget bring no new readyRead, so the timer has to fetch them.
    if (server_.readThrottle() > 0 && socket_ && socket_->bytesAvailable() > 0)
        readable();
    for (auto& [id, out] : playing_)
        pace(id, out);
    if (server_.throttle() > 0 && socket_) {
        // A slow line that stalled does not make up for it afterwards.
        const auto elapsed = std::min(now() - lastSent_, base::Milliseconds(100));
        // At 100000 bytes a second a tick of 20 ms sends 2000; the cap allows 10000 at most.
        const qint64 budget = server_.throttle() * elapsed.count() / 1000;
        if (budget > 0) {
            lastSent_ = now();
            socket_->write(backlog_.left(budget));
            backlog_.remove(0, std::min<qsizetype>(budget, backlog_.size()));
        }
    }
}

void MediaPeer::pace(quint32 streamId, Outgoing& out)
{
    if (out.source == Source::Relay || out.paused || out.ended || !out.file)
        return;
    const FlvFile& file = *out.file;
    // A file begun at 4800, 1000 ms ago, stands at 5800; with a buffer of 3000, tags up to 8800 go
    // out now. A live channel gets no lead, as its clock is shared.
    const quint64 streamNow = out.startTime + quint64((now() - out.startWall).count());
    const quint64 lead = out.source == Source::File ? out.bufferMs : 0;
    // The limit on the backlog is half a second of line; frames not sent stay for a later tick.
    while (out.next < file.tags().size()) {
        // A slow line holds the media back rather than piling it up.
        if (server_.throttle() > 0 && backlog_.size() > server_.throttle() / 2)
            return;
        const FlvFile::Tag& tag = file.tags()[out.next];
        const quint32 time = tag.timestamp + out.offset;
        if (time > streamNow + lead)
            return;
        send(tagMessage(tag, streamId, time));
        if (++out.next < file.tags().size())
            continue;
        if (out.source == Source::Live) {
            // The next round goes on in time: after offset 16000 and a file of 8000 comes 24000,
            // so the player's clock does not jump back.
            out.next = 0;
            out.offset += file.duration();
            continue;
        }
        // The entry stays in playing_, marked as ended, so that the end is not told again on the
        // next tick and a seek can still start it anew.
        out.ended = true;
        send(rtmp::userControlMessage(rtmp::UserControl::StreamEof, streamId));
        send(rtmp::dataMessage(
            {"onPlayStatus", {Value::object({{"level", "status"}, {"code", "NetStream.Play.Complete"}})}}, streamId));
        status(streamId, "status", "NetStream.Play.Stop", "Stopped playing " + out.name);
        return;
    }
}

} // namespace demo

/*
 * Exchanges JSON postings with the other members of a peer group and turns group activity into
 * RemoteEvent signals. Outgoing commands are assembled in sendCommand() and, like the application
 * profile, leave through sendMessage(), which stamps and posts them. Incoming postings reach
 * receiveMessage() through the handler attached in the constructor and are sorted by their code.
 * The owner calls connect(), waits for the "connected" event and then joins with setupRemote().
 */
#include "media/RemoteServices.h"

#include "platform/base/Clock.h"
#include "platform/json/Json.h"

#include <QJsonDocument>

namespace media {
namespace {

QJsonObject recordObject(const model::Record* record)
{
    // A null record becomes an empty object. Otherwise the record goes through JSON text, because
    // its own JSON type and Qt's are different classes.
    if (!record)
        return {};
    return QJsonDocument::fromJson(QByteArray::fromStdString(record->toJson().dump())).object();
}

} // namespace

RemoteServices& RemoteServices::getInstance()
{
    return base::instance<RemoteServices>();
}

RemoteServices::RemoteServices()
{
    // QObject::connect is spelled out because this class has a connect() of its own that hides it.
    QObject::connect(&group_, &peer::Group::neighbourJoined, this, [this] {
        emitEvent(RemoteEvent::REMOTE_CONNECTED, {{"code", 2}, {"message", "Client Connected"}});
    });
    QObject::connect(&group_, &peer::Group::postingReceived, this,
                     [this](const QJsonObject& posting) { receiveMessage(posting); });
}

RemoteServices::~RemoteServices() = default;

void RemoteServices::emitEvent(const char* type, QVariantMap message)
{
    emit remoteEvent({QString::fromLatin1(type), std::move(message)});
}

// The event is queued, so it arrives after this call has returned to the event loop, and a
// listener attached right after the call still receives it.
void RemoteServices::connect()
{
    // Serverless: nothing to reach, so the connection stands at once; the group is joined on its success.
    QMetaObject::invokeMethod(
        this,
        [this] {
            emitEvent(RemoteEvent::CONNECTED, {{"code", 1}, {"message", "Connected"}});
        },
        Qt::QueuedConnection);
}

void RemoteServices::setupRemote(const QString& id)
{
    // A failure to join is silent: the remote control stays off.
    group_.join({QStringLiteral("remote/") + id});
}

void RemoteServices::sendMessage(QJsonObject message)
{
    // The time is written as text in milliseconds since the epoch and replaces any "timestamp" the
    // message already holds. The message is taken by value, so the caller's copy stays unstamped.
    message.insert("timestamp", QString::number(base::Clock::current().now().toMSecsSinceEpoch()));
    group_.post(message);
}

void RemoteServices::sendAppsProfile(const QString& mobileId, const QString& appsId, const QString& version,
                                     const QString& apiAddress)
{
    sendMessage({{"code", APPS_PROFILE},
                 {"sender", group_.address()},
                 {"apps_id", appsId},
                 {"mobile_id", mobileId},
                 {"version", version},
                 {"api_address", apiAddress}});
}

void RemoteServices::sendCommand(const char* code, const model::Channel* channel, const model::Program* program,
                                 int playListIdx, double seekTime)
{
    // A null channel is still sent, as an empty object, whereas a null program leaves its key out
    // altogether; a receiver can tell a missing programme by the absent key.
    QJsonObject message{{"code", code}, {"sender", group_.address()}, {"channel", recordObject(channel)}};
    if (program)
        message.insert("program", recordObject(program));
    message.insert("playListIdx", playListIdx);
    message.insert("seekTime", seekTime);
    sendMessage(message);
}

void RemoteServices::sendPlayCommand(const model::Channel* channel, const model::Program* program, int playListIdx,
                                     double seekTime)
{
    sendCommand(SEND_COMMAND_PLAY, channel, program, playListIdx, seekTime);
}

void RemoteServices::sendPlayPipCommand(const model::Channel* channel, const model::Program* program, int playListIdx,
                                        double seekTime)
{
    sendCommand(SEND_COMMAND_PLAY_PIP, channel, program, playListIdx, seekTime);
}

void RemoteServices::receiveMessage(const QJsonObject& posting)
{
    // A command changes its name on the way: "remote.send.play" is reported as
    // "remote.receive.play". The whole posting travels on as the event's message, sender and
    // timestamp included. A missing code reads as an empty string and matches no branch.
    const QString code = posting.value("code").toString();
    if (code == APPS_PROFILE)
        emitEvent(RemoteEvent::APPS_PROFILE, posting.toVariantMap());
    else if (code == SEND_COMMAND_PLAY)
        emitEvent(RemoteEvent::REC_COMMAND_PLAY, posting.toVariantMap());
    else if (code == SEND_COMMAND_PLAY_PIP)
        emitEvent(RemoteEvent::REC_COMMAND_PLAY_PIP, posting.toVariantMap());
}

} // namespace media

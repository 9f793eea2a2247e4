// A messenger client without screens: the second client of the journeys, and the one that tests end as a crash
// would. It logs in with the e-mail and password it is given and reports each step on a line of its own:
//
//   ready                          logged in to the chat server
//   failed MESSAGE                 the messenger login was refused
//   announced ID                   a message, the moment it is announced (and stored)
//   message ROOM TYPE PAYLOAD      the same message: the typed text, or the media id and the duration
//   group GROUP_ID                 a group invitation, accepted by itself
//   invited ACCOUNT_ID / sent ID / refused / history ROOM COUNT   answers to the commands below
//
// It takes commands on its standard input, one a line: "befriend ACCOUNT_ID" (a friend request), "send ROOM TEXT"
// and "post ROOM TEXT" (to a friend or a group, stored as the conversation screen stores them), "history ROOM".
#include "messenger/events/MirunPresenceEvent.h"
#include "messenger/manager/ConnectionManager.h"
#include "messenger/manager/FriendGroupService.h"
#include "messenger/manager/MirunUserManager.h"
#include "messenger/models/chat/ChatMessageBodyModel.h"
#include "messenger/proxy/local/ChatMessageProxy.h"
#include "services/Config.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSocketNotifier>

#include <cstdio>

#include <unistd.h>

namespace {

using namespace messenger;

void say(const QString& line)
{
    std::fprintf(stdout, "%s\n", qPrintable(line));
    std::fflush(stdout);
}

QString payloadOf(const ChatMessageBodyModel& body)
{
    if (body.message_type() == ChatMessageType::TEXT)
        return body.decodedText();
    if (body.message_type() == ChatMessageType::IMAGE)
        return body.image_url();
    return body.video_url() + ' ' + body.duration();
}

/// Sends a text and keeps a copy, as the conversation screen does.
void send(const QString& room, bool group, const QString& text)
{
    ChatMessageBodyModel body;
    const QString id = ConnectionManager::generateMessageID();
    body.message_id(id);
    body.message_type(ChatMessageType::TEXT);
    body.text(ChatMessageBodyModel::encodeText(text));
    const QString xml = body.toXML();
    if (!ConnectionManager::getInstance().sendMessage(room, group, xml, id)) {
        say("refused");
        return;
    }
    const auto me = MirunUserManager::getInstance().getMirunUser();
    ChatMessageProxy row;
    row.set_account_id(me ? me->account_id() : QString());
    row.set_account_name(me ? me->full_name() : QString());
    row.set_chat_message_id(id);
    row.set_chat_room_id(room);
    row.set_chat_type(ChatMessageType::TEXT);
    row.set_timestamp(QString::number(QDateTime::currentMSecsSinceEpoch()));
    row.set_chat_message_body(xml);
    row.save();
    say("sent " + id);
}

void command(const QString& line)
{
    const QString verb = line.section(' ', 0, 0);
    const QString first = line.section(' ', 1, 1);
    const QString rest = line.section(' ', 2);
    if (verb == "befriend")
        FriendGroupService::getInstance().inviteFriend({{"account_id", first}});
    else if (verb == "send" || verb == "post")
        send(first, verb == "post", rest);
    else if (verb == "history")
        say(QString("history %1 %2").arg(first).arg(ChatMessageProxy::history(first).value_or(Rows{}).size()));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: messenger_receiver EMAIL PASSWORD\n");
        return 2;
    }
    services::Config::reset();
    auto& account = MirunUserManager::getInstance();
    auto& connection = ConnectionManager::getInstance();
    auto& actions = FriendGroupService::getInstance();
    QObject::connect(&account, &MirunUserManager::onLoggedIn, [&] { connection.reconnect(); });
    QObject::connect(&account, &MirunUserManager::onLogedInFailed, [](const MirunLoginEvent& event) {
        say("failed " + event.message);
        QCoreApplication::exit(1);
    });
    QObject::connect(&connection.session(), &xmpp::Session::loggedIn, [] { say("ready"); });
    QObject::connect(&connection, &ConnectionManager::onNewMessage, [](const ChatMessageEvent& event) {
        say("announced " + event.chatMessageBody->message_id());
        say(QString("message %1 %2 %3")
                .arg(event.roomID, event.chatMessageBody->message_type(), payloadOf(*event.chatMessageBody)));
    });
    QObject::connect(&connection, &ConnectionManager::onGroupInvitation, [&](const MirunPresenceEvent& event) {
        if (actions.storeGroupInvitation(event))
            actions.replyGroupInvitation(event.invitationId, event.groupID, true);
    });
    QObject::connect(&actions, &FriendGroupService::groupInvitationReplied, [](const ActionResult& result) {
        if (result.ok)
            say("group " + result.data.value("group_id").toString());
    });
    QObject::connect(&actions, &FriendGroupService::friendInvited, [](const ActionResult& result) {
        if (result.ok)
            say("invited");
    });
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray pending;
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char chunk[4096];
        const ssize_t got = ::read(STDIN_FILENO, chunk, sizeof chunk);
        if (got <= 0) {
            input.setEnabled(false);
            QCoreApplication::quit(); // the test has let go of it
            return;
        }
        pending.append(chunk, got);
        for (qsizetype end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
            command(QString::fromUtf8(pending.left(end)).trimmed());
            pending.remove(0, end + 1);
        }
    });
    account.doLogin(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]), "Receiver");
    return QCoreApplication::exec();
}

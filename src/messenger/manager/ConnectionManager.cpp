#include "messenger/manager/ConnectionManager.h"

#include "core/UserActivity.h"
#include "messenger/config/APIService.h"
#include "messenger/manager/MirunUserManager.h"
#include "messenger/proxy/local/ChatMessageProxy.h"
#include "messenger/proxy/local/GroupProxy.h"
#include "messenger/proxy/local/Tables.h"
#include "messenger/utils/FunctionHelper.h"
#include "platform/base/Log.h"

namespace messenger {

ConnectionManager& ConnectionManager::getInstance()
{
    return base::instance<ConnectionManager>();
}

ConnectionManager::ConnectionManager()
{
    session_.setPresence("Online", 5);
    connect(&session_, &xmpp::Session::connected, this, [this] {
        connecting_ = false;
        reconnectTimer_.stop();
    });
    connect(&session_, &xmpp::Session::loggedIn, this, [this] { connecting_ = false; });
    connect(&session_, &xmpp::Session::disconnected, this, [this](xmpp::Session::Reason reason, const QString&) {
        connecting_ = false;
        qCDebug(debugLog) << "Chat connection lost:" << reason;
        if (!loginJid_.isEmpty())
            startReconnectTimer();
    });
    connect(&session_, &xmpp::Session::presenceReceived, this, &ConnectionManager::onPresence);
    connect(&session_, &xmpp::Session::messageReceived, this, &ConnectionManager::onMessage);
    connect(&reconnectTimer_, &base::Timer::ticked, this, [this] {
        if (!connecting_)
            reconnect();
    });
    connect(&MirunUserManager::getInstance(), &MirunUserManager::storedUserChanged, this,
            &ConnectionManager::storedUserChanged);
}

void ConnectionManager::startReconnectTimer()
{
    if (!reconnectTimer_.running())
        reconnectTimer_.start();
}

void ConnectionManager::reconnect()
{
    connecting_ = true;
    const auto user = MirunUserManager::getInstance().getMirunUser();
    if (!user)
        return;
    // Messages are stored as they arrive, so the store must be this account's before the first one.
    Tables::openFor(user->account_id());
    const QString address = user->account_service_name();
    const qsizetype at = address.lastIndexOf('@');
    const QString node = at < 0 ? address : address.left(at);
    const QString domain = at < 0 ? QString() : address.mid(at + 1);
    loginJid_ = domain.isEmpty() ? node : node + '@' + domain;
    session_.setServer(APIService::SERVER_CHAT_URL());
    qCDebug(debugLog) << "Chat login as" << loginJid_;
    session_.login(loginJid_, user->password(), RESOURCE);
}

void ConnectionManager::disconnect()
{
    loginJid_.clear();
    reconnectTimer_.stop();
    connecting_ = false;
    session_.logout();
}

void ConnectionManager::storedUserChanged()
{
    // Another account, or none: the session of the one before ends here.
    const auto user = core::UserActivity::getInstance().getMirunUser();
    if (!loginJid_.isEmpty() && (!user || xmpp::bareJid(user->account_service_name()) != loginJid_))
        disconnect();
}

bool ConnectionManager::sendMessage(const QString& to, bool isGroupChat, const std::optional<QString>& body,
                                    const QString& messageId)
{
    if (!body)
        return false;
    return session_.sendMessage(to, isGroupChat ? xmpp::Message::Type::GroupChat : xmpp::Message::Type::Chat, *body,
                                messageId);
}

QString ConnectionManager::generateMessageID()
{
    return xmpp::Session::nextStanzaId();
}

QString ConnectionManager::invitationId()
{
    const QString now = base::Clock::current().now().toString("ddd MMM d HH:mm:ss yyyy");
    if (now != lastInvitationTime_) {
        lastInvitationTime_ = now;
        invitationsInSecond_ = 0;
        return now;
    }
    return now + QString(" #%1").arg(++invitationsInSecond_ + 1);
}

void ConnectionManager::onPresence(const xmpp::Presence& presence)
{
    // Any account may send the viewer an error; it says nothing of this connection, which stays as it is.
    if (presence.type == xmpp::Presence::Type::Error) {
        qCDebug(debugLog) << "Presence error from" << presence.from << presence.error;
        return;
    }
    // The server echoes the user's own presence; that is no request.
    const auto user = MirunUserManager::getInstance().getMirunUser();
    if (xmpp::bareJid(presence.from) == loginJid_ || presence.from.isEmpty() ||
        (user && presence.server.accountId && *presence.server.accountId == user->account_id()))
        return;
    MirunPresenceEvent event;
    event.type = MirunPresenceEvent::onNewInvitation;
    event.accountID = presence.server.accountId.value_or(QString());
    event.accountServiceName = xmpp::bareJid(presence.from);
    event.accountName = xmpp::jidNode(presence.from);
    event.invitationId = invitationId();
    emit onNewInvitation(event);
}

void ConnectionManager::onMessage(const xmpp::Message& message)
{
    if (message.type == xmpp::Message::Type::Error) {
        qCDebug(debugLog) << "Message error from" << message.from << message.error;
        return;
    }
    if (!message.body)
        onInvitation(message);
    else
        onChatMessage(message);
}

void ConnectionManager::onInvitation(const xmpp::Message& message)
{
    if (message.invitation) {
        const xmpp::ServerElements& server = message.invitation->server;
        const QString groupId = server.groupId.value_or(QString());
        if (FunctionHelper::StringIsEmpty(groupId))
            return;
        MirunPresenceEvent event;
        event.type = MirunPresenceEvent::onGroupInvitation;
        event.groupID = groupId;
        event.groupName = server.groupName.value_or(QString());
        event.accountName = xmpp::jidNode(message.invitation->inviter);
        event.accountID = xmpp::jidNode(message.from);
        event.accountServiceName = message.from;
        event.invitationId = server.invitationId.value_or(QString());
        emit onGroupInvitation(event);
        return;
    }
    if (message.server.errorMessage && !message.server.errorMessage->isEmpty())
        forcedLogout(*message.server.errorMessage);
}

void ConnectionManager::onChatMessage(const xmpp::Message& message)
{
    if (message.server.errorMessage) {
        forcedLogout(*message.server.errorMessage);
        return;
    }
    const QString senderId = message.server.accountId.value_or(QString());
    const QString groupId = message.server.groupId.value_or(QString());
    auto body = std::make_shared<ChatMessageBodyModel>();
    body->setBody(*message.body);

    const auto user = MirunUserManager::getInstance().getMirunUser();
    if (!user || senderId.isEmpty() || senderId == user->account_id())
        return;

    const bool group = message.type == xmpp::Message::Type::GroupChat;
    ChatMessageProxy row;
    row.set_account_id(senderId);
    row.set_account_name(xmpp::jidNode(message.from));
    row.set_chat_message_id(message.id.isEmpty() ? QString() : message.id);
    row.set_chat_room_id(xmpp::bareJid(message.from));
    row.set_chat_type(body->message_type());
    row.set_timestamp(QString::number(base::Clock::current().now().toMSecsSinceEpoch()));
    row.set_chat_message_body(*message.body);
    if (group && !groupId.isEmpty()) {
        // A group not stored yet keeps its messages under its own address, where its conversation will look.
        GroupProxy stored;
        if (stored.selectByGroupID(groupId) && !stored.account_service_name().isEmpty())
            row.set_chat_room_id(stored.account_service_name());
    }
    if (!row.save())
        return;

    ChatMessageEvent event;
    event.accountName = xmpp::jidNode(message.from);
    event.roomID = row.chat_room_id();
    event.chatMessageBody = body;
    event.isGroupChat = group;
    event.accountID = group ? groupId : senderId;
    emit onNewMessage(event);
}

void ConnectionManager::forcedLogout(const QString& reason)
{
    emit onLoggedinOtherDevice({MirunLoginEvent::ON_LOGIN_OTHER_DEVICE, nullptr, {}, reason});
}

} // namespace messenger

#pragma once

#include "messenger/events/ChatMessageEvent.h"
#include "messenger/events/MirunLoginEvent.h"
#include "messenger/events/MirunPresenceEvent.h"
#include "platform/base/Instance.h"
#include "platform/base/Timer.h"
#include "platform/xmpp/Session.h"

#include <QObject>

namespace messenger {

/// The chat connection of the stored messenger account: it logs in, tries again every 10 s after the connection ends
/// (lost, refused, or ended by the server) until it is back, sends messages, and stores each incoming message before
/// it announces it. An error stanza from a peer is only logged.
class ConnectionManager : public QObject {
    Q_OBJECT
public:
    static constexpr base::Milliseconds DELAY_RECONNECTION = 10s;
    static constexpr base::Milliseconds CHECK_CONNECTION = 10s;
    static constexpr auto RESOURCE = "talkden";

    static ConnectionManager& getInstance();

    /// Logs in with the stored account, replacing an open connection; nothing when none is stored.
    void reconnect();
    void disconnect();
    /// Sends a message stanza of `body` to `to`; false when not logged in or with no body.
    bool sendMessage(const QString& to, bool isGroupChat = false, const std::optional<QString>& body = {},
                     const QString& messageId = {});
    static QString generateMessageID();

    bool isLoggedIn() const { return session_.isLoggedIn(); }
    bool connecting() const { return connecting_; }
    bool reconnecting() const { return reconnectTimer_.running(); }
    xmpp::Session& session() { return session_; }

signals:
    void onNewMessage(const messenger::ChatMessageEvent& event);
    void onNewInvitation(const messenger::MirunPresenceEvent& event);
    void onGroupInvitation(const messenger::MirunPresenceEvent& event);
    void onLoggedinOtherDevice(const messenger::MirunLoginEvent& event);
    /// Nothing sends it.
    void ROOM_CHANGE();

private:
    friend ConnectionManager& base::instance<ConnectionManager>();
    ConnectionManager();

    void startReconnectTimer();
    void onPresence(const xmpp::Presence& presence);
    void onMessage(const xmpp::Message& message);
    void onInvitation(const xmpp::Message& message);
    void onChatMessage(const xmpp::Message& message);
    void forcedLogout(const QString& reason);
    void storedUserChanged();
    /// A text of the local time to the second, different from every one given before in this process.
    QString invitationId();

    xmpp::Session session_;
    base::Timer reconnectTimer_{DELAY_RECONNECTION};
    bool connecting_ = false;
    /// The address of the login in progress or made, empty when none.
    QString loginJid_;
    QString lastInvitationTime_;
    int invitationsInSecond_ = 0;
};

} // namespace messenger

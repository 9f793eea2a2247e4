#pragma once

#include "platform/base/Timer.h"
#include "platform/xmpp/Stanzas.h"

#include <QObject>

#include <memory>

namespace xmpp {

/// One XMPP login to the chat server. Nothing here blocks: the socket and the library run on the event loop.
///
/// TLS is required: the session starts it whenever the server offers it, gives up when the server offers none, and
/// sends no password before Qt has verified the server's certificate against the chat host's name (the system's CAs
/// and the one that ZELVO_CA_FILE names are trusted). Bytes that follow <proceed/> in the clear end the login. While
/// logged in it pings the server every 30 s, and a server that does not answer in time, or accepts a connection and
/// then says nothing, ends the session with `Timeout`. It never reconnects by itself; after `disconnected` a new
/// `login` starts afresh.
class Session : public QObject {
    Q_OBJECT
public:
    enum class State { Disconnected, Connecting, Securing, Authenticating, LoggedIn };
    Q_ENUM(State)

    enum class Reason {
        Requested,   ///< logout(), or a new login
        Network,     ///< refused, unreachable, or the connection broke
        Timeout,     ///< the server stopped answering
        TlsFailed,   ///< no TLS offered, or a certificate that is not the chat host's
        AuthFailed,  ///< wrong user or password
        Conflict,    ///< the same resource logged in elsewhere
        StreamError, ///< the server ended the stream for another reason
    };
    Q_ENUM(Reason)

    static constexpr auto PingInterval = 30s;
    /// From the start of a login to its end, and for the answer to a ping.
    static constexpr auto AnswerLimit = 20s;

    explicit Session(QObject* parent = nullptr);
    ~Session() override;

    /// The chat host: "host", "host:port" or "[IPv6 address]:port"; the port defaults to 5222.
    void setServer(const QString& hostAndPort);
    QString host() const { return host_; }
    quint16 port() const { return port_; }
    /// The presence announced at login, and at once when logged in.
    void setPresence(const QString& status, int priority);

    /// Logs in as `jid` ("node@domain") with `resource`. Ends a login in progress first.
    void login(const QString& jid, const QString& password, const QString& resource);
    void logout();

    State state() const { return state_; }
    bool isLoggedIn() const { return state_ == State::LoggedIn; }
    /// The full address bound at login.
    QString boundJid() const { return boundJid_; }
    QList<Contact> roster() const;

    /// Sends a message; with no id, the next of `nextStanzaId`, after "m_". False when not logged in.
    bool sendMessage(const QString& to, Message::Type type, const QString& body, const QString& id = {});
    /// Ids from one counter for the whole process, as decimal text: "1" first.
    static QString nextStanzaId();

    /// Asks to see `jid`'s presence, adding it to the roster.
    bool subscribe(const QString& jid, const QString& name = {});
    /// Answers a subscription request. Requests from contacts already in the roster are granted without asking.
    bool answerSubscription(const QString& jid, bool grant);
    bool unsubscribe(const QString& jid);
    bool removeContact(const QString& jid);

    /// Enters a multi-user chat ("room@service") under `nick`, leaves it, invites someone into it.
    bool joinRoom(const QString& room, const QString& nick);
    bool leaveRoom(const QString& room, const QString& nick);
    bool invite(const QString& room, const QString& jid, const QString& reason = {});

    /// The parsers of the elements the server adds; more may be added before a login.
    ElementParsers& parsers() { return parsers_; }

signals:
    void stateChanged(xmpp::Session::State state);
    /// The socket is open.
    void connected();
    /// Logged in, with the roster fetched and the presence announced.
    void loggedIn();
    /// The end of a login, for `reason`; `detail` says more, such as Qt's words about a certificate.
    void disconnected(xmpp::Session::Reason reason, const QString& detail);
    void rosterChanged();
    /// Every presence of the logged-in stream, subscription requests included. Requests from roster contacts have
    /// been granted already. What arrives before the login is over is dropped.
    void presenceReceived(const xmpp::Presence& presence);
    /// Every message of the logged-in stream, invitations and errors included.
    void messageReceived(const xmpp::Message& message);

private:
    struct Link;
    friend struct Link;

    void enter(State state);
    void loggedInNow(const QString& boundJid);
    void answered();
    void end(Reason reason, const QString& detail);
    void dropLink();
    void ping();
    template <class Action>
    bool whenLoggedIn(Action action);

    QString host_ = "localhost";
    quint16 port_ = 5222;
    QString status_ = "Online";
    int priority_ = 0;
    ElementParsers parsers_ = ElementParsers::standard();

    State state_ = State::Disconnected;
    QString boundJid_;
    std::unique_ptr<Link> link_;
    base::Timer answerDeadline_{AnswerLimit, base::Timer::Once};
    base::Timer pings_{PingInterval};
    bool pingPending_ = false;
};

} // namespace xmpp

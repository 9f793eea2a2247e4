/*
 * Runs one chat login at a time on a gloox client and turns the library's callbacks into signals.
 * login() makes a Link, which owns the client and listens to it; its callbacks move the state from
 * Connecting through Securing and Authenticating to LoggedIn. Message, contact and room requests
 * go through whenLoggedIn(), which refuses them in any other state. One deadline timer serves both
 * the login and the pings. When gloox reports a disconnect for a link still in use, end() drops it
 * and emits the reason.
 */
#include "platform/xmpp/Session.h"

#include "platform/base/Log.h"
#include "platform/base/Property.h"
#include "platform/xmpp/CapturedStanza.h"
#include "platform/xmpp/SocketConnection.h"

#include <QCoreApplication>
#include <QSslConfiguration>

#include <gloox/client.h>
#include <gloox/connectionlistener.h>
#include <gloox/error.h>
#include <gloox/eventhandler.h>
#include <gloox/loghandler.h>
#include <gloox/message.h>
#include <gloox/messagehandler.h>
#include <gloox/presencehandler.h>
#include <gloox/rosterlistener.h>
#include <gloox/rostermanager.h>
#include <gloox/subscriptionhandler.h>

namespace xmpp {
namespace {

std::string utf8(const QString& text)
{
    return text.toStdString();
}

QString text(const std::string& value)
{
    return QString::fromStdString(value);
}

QSslConfiguration tlsConfiguration()
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setProtocol(QSsl::TlsV1_2OrLater);
    // onTLSConnect() accepts whatever gloox reports, so the certificate check rests on this mode.
    configuration.setPeerVerifyMode(QSslSocket::VerifyPeer);
    QList<QSslCertificate> authorities = QSslConfiguration::systemCaCertificates();
    // Adds to the system's authorities and does not replace them; a path that yields no
    // certificate leaves the system's list as it is.
    if (const QString extra = qEnvironmentVariable("ZELVO_CA_FILE"); !extra.isEmpty()) {
        const QList<QSslCertificate> added = QSslCertificate::fromPath(extra, QSsl::Pem);
        if (added.isEmpty())
            qCWarning(debugLog) << "No certificate in ZELVO_CA_FILE" << extra;
        authorities += added;
    }
    configuration.setCaCertificates(authorities);
    return configuration;
}

gloox::Message::MessageType glooxType(Message::Type type)
{
    switch (type) {
    case Message::Type::Chat:
        return gloox::Message::Chat;
    case Message::Type::GroupChat:
        return gloox::Message::Groupchat;
    case Message::Type::Headline:
        return gloox::Message::Headline;
    case Message::Type::Error:
        return gloox::Message::Error;
    // Leaves the switch for the return below, which also covers a value outside the enum.
    case Message::Type::Normal:
        break;
    }
    return gloox::Message::Normal;
}

/// A message with an id of our choosing.
class OutgoingMessage final : public gloox::Message {
public:
    OutgoingMessage(MessageType type, const gloox::JID& to, const std::string& body, const std::string& id)
        : Message(type, to, body)
    {
        // The base constructor takes no id, so it is set on the member.
        m_id = id;
    }
};

} // namespace

/// The library's client for one login, and its listeners. `session` is null once the session has let it go.
struct Session::Link final : gloox::ConnectionListener,
                             gloox::MessageHandler,
                             gloox::PresenceHandler,
                             gloox::SubscriptionHandler,
                             gloox::RosterListener,
                             gloox::EventHandler,
                             gloox::LogHandler {
    Link(Session& owner, const gloox::JID& address, const QString& password) : session(&owner)
    {
        client = std::make_unique<gloox::Client>(address, utf8(password));
        // The client takes ownership of the connection and of the encryption object below, hence
        // the plain new.
        auto* connection = new SocketConnection(client.get(), owner.host_, owner.port_, tlsConfiguration(),
                                                {.connected =
                                                     [this] {
                                                         if (session)
                                                             emit session->connected();
                                                     },
                                                 .tlsFailed = [this](const QString& error) { tlsError = error; }});
        client->setConnectionImpl(connection);
        client->setEncryptionImpl(new PassThroughTls(client.get(), address.server(), *connection));
        // Without TLS on the server the login ends with ConnTlsNotAvailable and does not go on in
        // plain text.
        client->setTls(gloox::TLSRequired);
        client->setCompression(false);
        // Before the login this is only stored; gloox sends it once the session is up.
        client->setPresence(gloox::Presence::Available, owner.priority_, utf8(owner.status_));
        // gloox owns this instance and uses it as a factory, calling newInstance() for the stanzas
        // that match its filter.
        client->registerStanzaExtension(new CapturedStanza);
        client->registerConnectionListener(this);
        client->registerMessageHandler(this);
        client->registerPresenceHandler(this);
        client->registerSubscriptionHandler(this);
        // With false, gloox does not answer a subscription request by the return value of
        // handleSubscriptionRequest(); the answer goes out through ackSubscriptionRequest().
        client->rosterManager()->registerRosterListener(this, false);
        client->logInstance().registerLogHandler(gloox::LogLevelDebug, gloox::LogAreaAll, this);
    }

    ~Link() override
    {
        // The listeners come off before the client is destroyed, so that its last words do not
        // reach a link already half gone.
        client->logInstance().removeLogHandler(this);
        client->removeConnectionListener(this);
    }

    /// Ends the connection for `reason`, unless the library has ended it already.
    void close(Reason reason)
    {
        // Set before disconnect(), which can call onDisconnect() before it returns. Without it a
        // timeout would arrive as ConnUserDisconnected and be reported as Requested.
        closing = reason;
        if (client->state() != gloox::StateDisconnected)
            client->disconnect();
    }

    void onConnect() override
    {
        // The server may bind another resource than the one asked for, so the address is read back
        // from the client.
        if (session)
            session->loggedInNow(text(client->jid().full()));
    }

    void onDisconnect(gloox::ConnectionError error) override
    {
        if (!session)
            return;
        auto [reason, detail] = explain(error);
        session->end(reason, detail);
    }

    std::pair<Reason, QString> explain(gloox::ConnectionError error) const
    {
        // A reason of our own goes before whatever error the library gives for the disconnect that
        // we asked for.
        if (closing)
            return {*closing, {}};
        switch (error) {
        case gloox::ConnStreamError: {
            const QString detail = text(client->streamErrorText());
            // The server sends this when another login takes over the same full address, so it
            // gets a reason apart from other stream errors.
            if (client->streamError() == gloox::StreamErrorConflict)
                return {Reason::Conflict, detail};
            return {Reason::StreamError, detail};
        }
        case gloox::ConnAuthenticationFailed:
        case gloox::ConnNoSupportedAuth:
            return {Reason::AuthFailed, {}};
        case gloox::ConnTlsFailed:
            return {Reason::TlsFailed, tlsError};
        case gloox::ConnTlsNotAvailable:
            return {Reason::TlsFailed, "The server offers no TLS"};
        case gloox::ConnUserDisconnected:
            return {Reason::Requested, {}};
        case gloox::ConnParseError:
        case gloox::ConnStreamVersionError:
            return {Reason::StreamError, {}};
        // Takes in a failed host lookup, a refused connection and a stream closed by the server,
        // among others.
        default:
            return {Reason::Network, {}};
        }
    }

    bool onTLSConnect(const gloox::CertInfo&) override { return true; } // Qt has verified the certificate

    void onStreamEvent(gloox::StreamEvent event) override
    {
        if (!session)
            return;
        if (event == gloox::StreamEventEncryption)
            session->enter(State::Securing);
        else if (event == gloox::StreamEventAuthentication)
            session->enter(State::Authenticating);
    }

    /// What a stanza holds, once it came over the secured stream of this login; anything before that may come from
    /// whoever sits on the path to the chat host, so it goes no further.
    const Element* trusted(const gloox::Stanza& stanza) const
    {
        if (!session)
            return nullptr;
        if (!session->isLoggedIn()) {
            qCWarning(debugLog) << "A stanza before the login was ignored";
            return nullptr;
        }
        const auto* captured = stanza.findExtension<CapturedStanza>(CapturedStanza::Kind);
        // Null also when the stanza carries no captured copy, so callers need a single check.
        return captured ? &captured->element() : nullptr;
    }

    void handleMessage(const gloox::Message& message, gloox::MessageSession*) override
    {
        if (const Element* element = trusted(message))
            emit session->messageReceived(readMessage(*element, session->parsers_));
    }

    void handlePresence(const gloox::Presence& presence) override { hand(presence); }
    void handleSubscription(const gloox::Subscription& subscription) override { hand(subscription); }

    // gloox splits presence stanzas by type into presences and subscriptions; both come together
    // again here and leave as one signal.
    void hand(const gloox::Stanza& stanza)
    {
        if (const Element* element = trusted(stanza))
            emit session->presenceReceived(readPresence(*element, session->parsers_));
    }

    bool handleSubscriptionRequest(const gloox::JID& jid, const std::string&) override
    {
        // A contact already on the roster is granted at once, under the bare address that the
        // roster is keyed by. For anyone else the answer is left to answerSubscription().
        if (session && session->isLoggedIn() && client->rosterManager()->getRosterItem(jid.bareJID()))
            client->rosterManager()->ackSubscriptionRequest(jid.bareJID(), true);
        // Not used as an answer, because the listener was registered with false.
        return false;
    }

    bool handleUnsubscriptionRequest(const gloox::JID&, const std::string&) override { return true; }

    void handleItemAdded(const gloox::JID&) override { rosterChanged(); }
    void handleItemSubscribed(const gloox::JID&) override { rosterChanged(); }
    void handleItemRemoved(const gloox::JID&) override { rosterChanged(); }
    void handleItemUpdated(const gloox::JID&) override { rosterChanged(); }
    void handleItemUnsubscribed(const gloox::JID&) override { rosterChanged(); }
    void handleRoster(const gloox::Roster&) override { rosterChanged(); }
    void handleRosterPresence(const gloox::RosterItem&, const std::string&, gloox::Presence::PresenceType,
                              const std::string&) override
    {
    }
    void handleSelfPresence(const gloox::RosterItem&, const std::string&, gloox::Presence::PresenceType,
                            const std::string&) override
    {
    }
    void handleNonrosterPresence(const gloox::Presence&) override {}
    void handleRosterError(const gloox::IQ&) override { qCWarning(debugLog) << "The roster could not be fetched"; }

    // One signal stands for each kind of roster change, since roster() reads the whole list anew.
    void rosterChanged()
    {
        if (session)
            emit session->rosterChanged();
    }

    void handleEvent(const gloox::Event& event) override
    {
        // An error in reply to a ping also proves that the server is there, so it counts as an
        // answer.
        if (session && (event.eventType() == gloox::Event::PingPong || event.eventType() == gloox::Event::PingError))
            session->answered();
    }

    void handleLog(gloox::LogLevel level, gloox::LogArea area, const std::string& message) override
    {
        // What we send may hold credentials, so only what arrives and the library's own words are logged.
        if (area == gloox::LogAreaXmlOutgoing)
            return;
        if (level == gloox::LogLevelDebug)
            qCDebug(debugLog).noquote() << "xmpp:" << text(message);
        else
            qCWarning(debugLog).noquote() << "xmpp:" << text(message);
    }

    Session* session;
    std::unique_ptr<gloox::Client> client;
    // Set by close(); while it is empty, explain() goes by the library's error.
    std::optional<Reason> closing;
    // Kept from the failed handshake until gloox reports ConnTlsFailed, which carries no text.
    QString tlsError;
};

Session::Session(QObject* parent) : QObject(parent)
{
    // Runs out when a login or a ping has waited too long. It does not call end() itself: closing
    // the link makes gloox call onDisconnect(), which ends the session with this reason.
    connect(&answerDeadline_, &base::Timer::ticked, this, [this] {
        qCWarning(debugLog) << "The chat server does not answer";
        if (link_)
            link_->close(Reason::Timeout);
    });
    connect(&pings_, &base::Timer::ticked, this, &Session::ping);
}

Session::~Session()
{
    if (link_) {
        // Cut off first, so that closing emits no signals from a session in destruction. The link
        // is then destroyed together with link_, without the detour through the event loop that
        // dropLink() takes.
        link_->session = nullptr;
        link_->close(Reason::Requested);
    }
}

void Session::setServer(const QString& hostAndPort)
{
    QString host = hostAndPort, port;
    if (hostAndPort.startsWith('[')) { // an IPv6 address
        const qsizetype end = hostAndPort.indexOf(']');
        // "[::1]:5223" has its bracket at index 4, which gives the host "::1" and the port "5223".
        host = hostAndPort.mid(1, end - 1);
        port = hostAndPort.mid(end + 1).startsWith(':') ? hostAndPort.mid(end + 2) : QString();
    } else if (hostAndPort.count(':') == 1) {
        host = hostAndPort.section(':', 0, 0);
        port = hostAndPort.section(':', 1);
    }
    bool valid = false;
    const uint number = port.toUInt(&valid);
    host_ = host;
    // A port that is missing, not a number, 0 or above 65535, such as 70000, becomes 5222. The new
    // address is used from the next login on.
    port_ = valid && number > 0 && number <= 65535 ? static_cast<quint16>(number) : 5222;
}

void Session::setPresence(const QString& status, int priority)
{
    // Remembered for the next login as well, where the Link constructor reads both values.
    status_ = status;
    priority_ = priority;
    if (isLoggedIn())
        link_->client->setPresence(gloox::Presence::Available, priority, utf8(status));
}

void Session::login(const QString& jid, const QString& password, const QString& resource)
{
    // An earlier login is given up without a disconnected signal, since its link is detached
    // before it is closed.
    dropLink();
    gloox::JID address(utf8(jid));
    address.setResource(utf8(resource));
    qCDebug(debugLog) << "Logging in to" << host_ << port_ << "as" << jid;
    link_ = std::make_unique<Link>(*this, address, password);
    // The state and the deadline are set before connect(), whose callbacks may already move the
    // state on.
    enter(State::Connecting);
    answerDeadline_.start();
    // An address without a user name never gets as far as connect(), whose false asks it not to
    // block. The failure is queued, so that disconnected is emitted only after login() has
    // returned.
    if (!address || address.username().empty() || !link_->client->connect(false))
        QMetaObject::invokeMethod(
            this, [this] { end(Reason::Network, "Not a chat address"); }, Qt::QueuedConnection);
}

void Session::logout()
{
    if (link_)
        link_->close(Reason::Requested);
}

QList<Contact> Session::roster() const
{
    // Stays empty while there is no link. The entries are copies, so they outlive the client's own
    // roster items.
    QList<Contact> contacts;
    if (!link_ || !link_->client->rosterManager())
        return contacts;
    for (const auto& [jid, item] : *link_->client->rosterManager()->roster()) {
        const gloox::SubscriptionType subscription = item->subscription();
        Contact contact{.jid = text(jid), .name = text(item->name())};
        // The three flags are independent of each other: S10nFromOut, for example, sets theySeeUs
        // and askPending but not weSeeThem, as our own request is still open.
        contact.weSeeThem =
            subscription == gloox::S10nTo || subscription == gloox::S10nToIn || subscription == gloox::S10nBoth;
        contact.theySeeUs =
            subscription == gloox::S10nFrom || subscription == gloox::S10nFromOut || subscription == gloox::S10nBoth;
        contact.askPending = subscription == gloox::S10nNoneOut || subscription == gloox::S10nNoneOutIn ||
                             subscription == gloox::S10nFromOut;
        for (const std::string& group : item->groups())
            contact.groups << text(group);
        contacts << contact;
    }
    return contacts;
}

QString Session::nextStanzaId()
{
    // Shared by all sessions of the process, so an id does not repeat after a new login; the first
    // is "1".
    static quint64 counter = 0;
    return QString::number(++counter);
}

template <class Action>
bool Session::whenLoggedIn(Action action)
{
    // The check also guards link_, which the action needs. True means that the action ran, not
    // that the server accepted the request.
    if (!isLoggedIn())
        return false;
    action(*link_->client);
    return true;
}

bool Session::sendMessage(const QString& to, Message::Type type, const QString& body, const QString& id)
{
    return whenLoggedIn([&](gloox::Client& client) {
        // An id from the caller is used unchanged; otherwise one such as "m_1" is made.
        const QString stanzaId = id.isEmpty() ? "m_" + nextStanzaId() : id;
        client.send(OutgoingMessage(glooxType(type), gloox::JID(utf8(to)), utf8(body), utf8(stanzaId)));
    });
}

bool Session::subscribe(const QString& jid, const QString& name)
{
    // gloox puts the contact on the roster under this name and sends the subscription request in
    // the same call.
    return whenLoggedIn(
        [&](gloox::Client& client) { client.rosterManager()->subscribe(gloox::JID(utf8(jid)), utf8(name)); });
}

bool Session::answerSubscription(const QString& jid, bool grant)
{
    return whenLoggedIn(
        [&](gloox::Client& client) { client.rosterManager()->ackSubscriptionRequest(gloox::JID(utf8(jid)), grant); });
}

bool Session::unsubscribe(const QString& jid)
{
    return whenLoggedIn([&](gloox::Client& client) { client.rosterManager()->unsubscribe(gloox::JID(utf8(jid))); });
}

bool Session::removeContact(const QString& jid)
{
    // Takes the contact off the roster, whereas unsubscribe() only gives up our view of their
    // presence.
    return whenLoggedIn([&](gloox::Client& client) { client.rosterManager()->remove(gloox::JID(utf8(jid))); });
}

bool Session::joinRoom(const QString& room, const QString& nick)
{
    return whenLoggedIn([&](gloox::Client& client) {
        // A room is joined by a presence sent to "room/nick"; the x element tells the room that we
        // speak the multi-user chat protocol.
        auto* presence = new gloox::Tag("presence", "to", utf8(room + '/' + nick));
        // A tag made with a parent attaches itself and is freed with it, and send() takes over the
        // outer tag, so nothing is deleted here.
        new gloox::Tag(presence, "x", "xmlns", "http://jabber.org/protocol/muc");
        client.send(presence);
    });
}

bool Session::leaveRoom(const QString& room, const QString& nick)
{
    return whenLoggedIn([&](gloox::Client& client) {
        auto* presence = new gloox::Tag("presence", "to", utf8(room + '/' + nick));
        // The same address as in joinRoom(), as the room knows us by that nick.
        presence->addAttribute("type", "unavailable");
        client.send(presence);
    });
}

bool Session::invite(const QString& room, const QString& jid, const QString& reason)
{
    return whenLoggedIn([&](gloox::Client& client) {
        // Addressed to the room, not to the person invited: the room passes the invitation on. The
        // nesting is message, x, invite and, if given, reason.
        auto* message = new gloox::Tag("message", "to", utf8(room));
        message->addAttribute("id", utf8("m_" + nextStanzaId()));
        auto* user = new gloox::Tag(message, "x", "xmlns", utf8(MucUserNamespace));
        auto* invitation = new gloox::Tag(user, "invite", "to", utf8(jid));
        if (!reason.isEmpty())
            new gloox::Tag(invitation, "reason", utf8(reason));
        client.send(message);
    });
}

void Session::enter(State state)
{
    if (base::assign(state_, state))
        emit stateChanged(state);
}

void Session::loggedInNow(const QString& boundJid)
{
    // The address, the timers and the ping flag are settled before the first signal, so a slot
    // that reacts to the new state finds them up to date.
    boundJid_ = boundJid;
    answerDeadline_.stop();
    pingPending_ = false;
    pings_.start();
    enter(State::LoggedIn);
    emit rosterChanged();
    emit loggedIn();
}

void Session::answered()
{
    // Allows the next ping and stops the deadline that ping() started.
    pingPending_ = false;
    answerDeadline_.stop();
}

void Session::ping()
{
    // While one ping is unanswered no other is sent, as restarting the deadline would put off the
    // timeout.
    if (!isLoggedIn() || pingPending_)
        return;
    pingPending_ = true;
    answerDeadline_.start();
    // Goes to the server's own address; the reply arrives in Link::handleEvent(), which calls
    // answered().
    link_->client->xmppPing(gloox::JID(link_->client->jid().server()), link_.get());
}

void Session::end(Reason reason, const QString& detail)
{
    qCDebug(debugLog) << "Chat session ended:" << reason << detail;
    // The link is gone and the state is Disconnected before the signal is emitted, so a slot may
    // call login() at once without its new link being dropped here.
    dropLink();
    boundJid_.clear();
    enter(State::Disconnected);
    emit disconnected(reason, detail);
}

void Session::dropLink()
{
    answerDeadline_.stop();
    pings_.stop();
    pingPending_ = false;
    if (!link_)
        return;
    // The library may be calling us right now, so its client goes only once the event loop is back.
    link_->session = nullptr;
    // With session already null, the onDisconnect() that this may cause returns at once and does
    // not come back to end().
    link_->close(Reason::Requested);
    // Queued on the application object and not on this session, so the link is still deleted if
    // the session goes first.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [link = link_.release()] { delete link; }, Qt::QueuedConnection);
}

} // namespace xmpp

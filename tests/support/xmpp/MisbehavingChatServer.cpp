/*
 * Plays the server's side of an XMPP login on the loopback interface and slips the script's bytes
 * in at fixed points of it. Each connection gets a Peer, whose read() feeds an incremental XML
 * parser, answers a stream header through streamOpened() and passes each finished child of the
 * stream to handle(). The peer's stage decides which features are offered and which elements are
 * answered; others are ignored. It moves from plain to secured to authenticated, with a new stream
 * after each step.
 */
#include "support/xmpp/MisbehavingChatServer.h"

#include <QFile>
#include <QRegularExpression>
#include <QSslSocket>
#include <QXmlStreamReader>

namespace support {
namespace {

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// One element that the client sent directly inside its stream.
struct Received {
    QString name;
    QString id;
    QString type;
    QStringList children;
    QString text;
};

} // namespace

/// One client's stream, read incrementally and started again after TLS and after authentication.
struct MisbehavingChatServer::Peer {
    enum class Stage { Plain, Secured, Authenticated };

    Peer(MisbehavingChatServer& server, std::unique_ptr<QSslSocket> connection)
        : owner(server), socket(std::move(connection))
    {
        socket->setLocalCertificate(owner.certificate_);
        socket->setPrivateKey(owner.key_);
        // With the socket as context, the connections end with it, and the peer owns the socket.
        QObject::connect(socket.get(), &QSslSocket::readyRead, socket.get(), [this] { read(); });
        // The stage changes only once the handshake is done, so the stream header that the client
        // then sends over TLS is answered with the login mechanisms.
        QObject::connect(socket.get(), &QSslSocket::encrypted, socket.get(), [this] { stage = Stage::Secured; });
    }

    void read()
    {
        reader.addData(socket->readAll());
        while (!reader.atEnd()) {
            const QXmlStreamReader::TokenType token = reader.readNext();
            // Running out of input is an error the reader recovers from: the next addData() lets
            // it go on, with depth and element kept between calls.
            if (token == QXmlStreamReader::Invalid)
                return; // the rest has not arrived yet, or the stream starts again
            if (token == QXmlStreamReader::StartElement) {
                // The stream's own tag brings depth to 1, a tag such as iq to 2, where a fresh
                // element begins, and anything deeper adds its name to children. Names from all
                // deeper levels land in that one list.
                if (++depth == 1)
                    streamOpened();
                else if (depth == 2)
                    element = {reader.name().toString(),
                               reader.attributes().value("id").toString(),
                               reader.attributes().value("type").toString(),
                               {},
                               {}};
                else
                    element.children << reader.name().toString();
            } else if (token == QXmlStreamReader::Characters && depth == 2) {
                // Text can arrive in several pieces, so it is appended.
                element.text += reader.text();
            } else if (token == QXmlStreamReader::EndElement && --depth == 1) {
                // Depth fell from 2 to 1, so the element is complete. The end of a nested tag
                // leaves 2 or more and the end of the stream 0; neither is handled.
                handle(element);
            }
        }
    }

    /// What follows is a new stream, in a new document.
    void restart()
    {
        reader.clear();
        depth = 0;
    }

    QByteArray header() const
    {
        // The stream tag stays open, because everything sent later belongs inside it.
        return "<?xml version='1.0'?><stream:stream xmlns='jabber:client' xmlns:stream='http://etherx.jabber.org/"
               "streams' from='" +
               owner.domain_.toUtf8() + "' id='s" + QByteArray::number(owner.connections_) + "' version='1.0'>";
    }

    void streamOpened()
    {
        switch (stage) {
        case Stage::Plain:
            // The scripted bytes follow the header, so the client meets them inside the stream but
            // before the features it waits for.
            socket->write(header() + owner.script_.beforeFeatures +
                          "<stream:features><starttls xmlns='urn:ietf:params:xml:ns:xmpp-tls'><required/></starttls>"
                          "</stream:features>");
            break;
        case Stage::Secured:
            socket->write(header() + owner.script_.afterTls +
                          "<stream:features><mechanisms xmlns='urn:ietf:params:xml:ns:xmpp-sasl'>"
                          "<mechanism>PLAIN</mechanism></mechanisms></stream:features>");
            break;
        case Stage::Authenticated:
            socket->write(header() + "<stream:features><bind xmlns='urn:ietf:params:xml:ns:xmpp-bind'/>"
                                     "</stream:features>");
            break;
        }
    }

    void handle(const Received& received)
    {
        if (received.name == "starttls" && stage == Stage::Plain) {
            // The reader must be empty before TLS starts, since the client's next bytes begin a
            // new document.
            restart();
            // Both parts go out unencrypted, the scripted bytes right behind the go-ahead; the
            // flush comes before encryption starts.
            socket->write("<proceed xmlns='urn:ietf:params:xml:ns:xmpp-tls'/>" + owner.script_.afterProceed);
            socket->flush();
            socket->startServerEncryption();
        } else if (received.name == "auth" && stage == Stage::Secured) {
            // PLAIN holds an optional identity, the user name and the password, parted by zero
            // bytes: "\0user\0pw" splits into "", "user" and "pw". Only the password is compared,
            // so the name may be any.
            const QList<QByteArray> parts = QByteArray::fromBase64(received.text.toLatin1()).split('\0');
            if (parts.size() == 3 && parts[2] == owner.password_.toUtf8()) {
                user = QString::fromUtf8(parts[1]);
                stage = Stage::Authenticated;
                restart();
                socket->write("<success xmlns='urn:ietf:params:xml:ns:xmpp-sasl'/>");
            } else {
                socket->write("<failure xmlns='urn:ietf:params:xml:ns:xmpp-sasl'><not-authorized/></failure>");
            }
        } else if (received.name == "iq" && stage == Stage::Authenticated) {
            // Every iq gets a result with its own id. A bind carries the full address, a get with
            // a query an empty roster, and the rest stay empty.
            QByteArray payload;
            if (received.children.contains("bind"))
                payload = "<bind xmlns='urn:ietf:params:xml:ns:xmpp-bind'><jid>" + jid().toUtf8() + "</jid></bind>";
            else if (received.children.contains("query") && received.type == "get")
                payload = "<query xmlns='jabber:iq:roster'/>";
            socket->write("<iq type='result' id='" + received.id.toUtf8() + "' to='" + jid().toUtf8() + "'>" + payload +
                          "</iq>");
        } else if (received.name == "presence" && stage == Stage::Authenticated && !loggedIn) {
            // Only the first presence counts as the login; later ones neither raise the count nor
            // send the script again.
            loggedIn = true;
            ++owner.logins_;
            socket->write(owner.script_.afterLogin);
        }
    }

    QString jid() const { return user + '@' + owner.domain_ + "/talkden"; }

    MisbehavingChatServer& owner;
    std::unique_ptr<QSslSocket> socket;
    QXmlStreamReader reader;
    // 0 outside the stream, 1 directly inside it, 2 or more within an element.
    int depth = 0;
    Received element;
    Stage stage = Stage::Plain;
    QString user;
    bool loggedIn = false;
};

MisbehavingChatServer::MisbehavingChatServer(const QString& certificateFile, const QString& keyFile, Script script,
                                             QString password, QString domain)
    : certificate_(readFile(certificateFile)), key_(readFile(keyFile), QSsl::Ec), script_(std::move(script)),
      password_(std::move(password)), domain_(std::move(domain))
{
    // No port is given, so the system picks a free one.
    listen(QHostAddress::LocalHost);
}

// Defined here because destroying the peers needs the complete Peer type.
MisbehavingChatServer::~MisbehavingChatServer() = default;

void MisbehavingChatServer::incomingConnection(qintptr descriptor)
{
    auto socket = std::make_unique<QSslSocket>();
    if (!socket->setSocketDescriptor(descriptor))
        return;
    // Counted before the peer exists, so the first stream's id is "s1".
    ++connections_;
    peers_.push_back(std::make_unique<Peer>(*this, std::move(socket)));
}

void MisbehavingChatServer::sendToLoggedIn(const QByteArray& data)
{
    // Peers stay listed after their client has gone, still marked as logged in, so the socket's
    // state is checked too.
    for (const auto& peer : peers_)
        if (peer->loggedIn && peer->socket->state() == QAbstractSocket::ConnectedState)
            peer->socket->write(data);
}

} // namespace support

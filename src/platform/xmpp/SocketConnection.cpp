/*
 * Carries the library's byte stream over a Qt socket by turning socket signals into calls on the
 * library's handler. connect() wires the signals, readAvailable() passes incoming bytes up, and
 * lost() reports a broken connection. PassThroughTls begins the handshake through
 * startEncryption(), whose callback is kept until the socket reports success or an error. m_state
 * decides what may still be passed on, so it changes before calls that can lead back in here.
 */
#include "platform/xmpp/SocketConnection.h"

#include "platform/base/Log.h"

namespace xmpp {

SocketConnection::SocketConnection(gloox::ConnectionDataHandler* handler, QString host, quint16 port,
                                   const QSslConfiguration& configuration, Events events)
    : ConnectionBase(handler), host_(std::move(host)), port_(port), configuration_(configuration),
      events_(std::move(events))
{
}

SocketConnection::~SocketConnection()
{
    // Destroying an open socket can still emit signals, and the lambdas behind them use members
    // that are already gone by then.
    if (socket_)
        socket_->disconnect(&context_);
}

gloox::ConnectionError SocketConnection::connect()
{
    // An attempt under way or an open connection is kept. ConnNoError only means that no error is
    // known yet; the outcome comes later through handleConnect or handleDisconnect.
    if (m_state != gloox::StateDisconnected)
        return gloox::ConnNoError;
    socket_ = std::make_unique<QSslSocket>();
    // The limits follow one stream, so nothing counted on an earlier socket may carry over.
    limits_ = {};
    socket_->setSslConfiguration(configuration_);
    socket_->setPeerVerifyName(host_);
    QObject::connect(socket_.get(), &QSslSocket::connected, &context_, [this] {
        m_state = gloox::StateConnected;
        if (events_.connected)
            events_.connected();
        m_handler->handleConnect(this);
    });
    QObject::connect(socket_.get(), &QSslSocket::readyRead, &context_, [this] { readAvailable(); });
    QObject::connect(socket_.get(), &QSslSocket::encrypted, &context_, [this] {
        // Emptied before the call, so the callback runs once and a later socket error counts as a
        // lost connection, not as failed TLS.
        if (const auto done = std::exchange(handshakeDone_, {}))
            done(true);
    });
    // Only keeps the texts. As nothing here tells Qt to ignore the errors, Qt fails the handshake
    // and errorOccurred reports it.
    QObject::connect(socket_.get(), &QSslSocket::sslErrors, &context_, [this](const QList<QSslError>& errors) {
        QStringList texts;
        for (const QSslError& error : errors)
            texts << error.errorString();
        tlsError_ = texts.join("; ");
    });
    QObject::connect(socket_.get(), &QSslSocket::errorOccurred, &context_, [this](QAbstractSocket::SocketError error) {
        // A pending callback means the handshake is still running, so any error now is a TLS
        // failure. The library learns of it from the handshake result instead of from lost().
        if (handshakeDone_) {
            if (tlsError_.isEmpty())
                tlsError_ = socket_->errorString();
            if (events_.tlsFailed)
                events_.tlsFailed(tlsError_);
            std::exchange(handshakeDone_, {})(false);
            return;
        }
        switch (error) {
        case QAbstractSocket::ConnectionRefusedError:
            return lost(gloox::ConnConnectionRefused);
        case QAbstractSocket::HostNotFoundError:
            return lost(gloox::ConnDnsError);
        case QAbstractSocket::RemoteHostClosedError:
            return lost(gloox::ConnStreamClosed);
        default:
            return lost(gloox::ConnIoError);
        }
    });
    // Often follows errorOccurred for the same break; lost() ignores the second report, so the
    // first, more exact reason stands.
    QObject::connect(socket_.get(), &QSslSocket::disconnected, &context_, [this] { lost(gloox::ConnStreamClosed); });
    // Set before connecting, because lost() would discard an error that arrives while the state is
    // still Disconnected.
    m_state = gloox::StateConnecting;
    socket_->connectToHost(host_, port_);
    return gloox::ConnNoError;
}

void SocketConnection::readAvailable()
{
    // The handler may close this connection, so read everything before handing any of it on.
    const QByteArray data = socket_->readAll();
    received_ += data.size();
    QList<qsizetype> stanzaEnds;
    if (!limits_.accept(data, &stanzaEnds)) {
        qCWarning(debugLog) << "The chat server sent a stanza too large or too deeply nested";
        return lost(gloox::ConnParseError);
    }
    if (socket_->mode() != QSslSocket::UnencryptedMode) {
        if (!data.isEmpty() && m_state == gloox::StateConnected)
            m_handler->handleReceivedData(this, data.toStdString());
        return;
    }
    // In the clear, one stanza at a time: once one has started TLS (<proceed/>), what follows it in this read came
    // before our handshake, so it is no stanza of the server's, and no TLS either.
    stanzaEnds.append(data.size());
    qsizetype from = 0;
    for (const qsizetype end : stanzaEnds) {
        if (m_state != gloox::StateConnected)
            return;
        // The mode changes as soon as the handler starts encryption, so this check has to run
        // again before each piece. Trailing whitespace is tolerated.
        if (socket_->mode() != QSslSocket::UnencryptedMode) {
            if (!data.sliced(from).trimmed().isEmpty())
                refuseTls("The chat server sent data before the TLS handshake");
            return;
        }
        if (end > from)
            m_handler->handleReceivedData(this, data.sliced(from, end - from).toStdString());
        from = end;
    }
}

void SocketConnection::refuseTls(const QString& reason)
{
    qCWarning(debugLog) << reason;
    // Dropped first, so that the library hears of this failure as a disconnect and not as a
    // handshake result too.
    handshakeDone_ = {};
    if (events_.tlsFailed)
        events_.tlsFailed(reason);
    lost(gloox::ConnTlsFailed);
}

void SocketConnection::lost(gloox::ConnectionError reason)
{
    if (m_state == gloox::StateDisconnected)
        return;
    // abort() can emit disconnected at once, which calls lost() again. With the state already
    // changed, that inner call returns and the handler is told once.
    m_state = gloox::StateDisconnected;
    socket_->abort();
    m_handler->handleDisconnect(this, reason);
}

gloox::ConnectionError SocketConnection::recv(int)
{
    return m_state == gloox::StateDisconnected ? gloox::ConnNotConnected : gloox::ConnNoError;
}

gloox::ConnectionError SocketConnection::receive()
{
    return recv(0);
}

// True means that Qt has taken all the bytes into its buffer, not that the server has received
// them.
bool SocketConnection::send(const std::string& data)
{
    if (m_state != gloox::StateConnected)
        return false;
    sent_ += static_cast<long int>(data.size());
    return socket_->write(data.data(), static_cast<qint64>(data.size())) == static_cast<qint64>(data.size());
}

void SocketConnection::disconnect()
{
    m_state = gloox::StateDisconnected;
    handshakeDone_ = {};
    if (socket_) {
        // Cut off before abort(), whose disconnected signal would otherwise reach lost() and,
        // through it, the handler.
        socket_->disconnect(&context_);
        socket_->abort();
    }
}

// Totals for the life of this object, since connect() does not reset them. Once TLS is on, they
// count plain bytes, not encrypted ones.
void SocketConnection::getStatistics(long int& totalIn, long int& totalOut)
{
    totalIn = received_;
    totalOut = sent_;
}

// The caller owns the result, which has the same handler and settings but no socket yet.
gloox::ConnectionBase* SocketConnection::newInstance() const
{
    return new SocketConnection(m_handler, host_, port_, configuration_, events_);
}

void SocketConnection::startEncryption(std::function<void(bool)> done)
{
    // Stored before the handshake starts, so that an error raised from within that call is already
    // treated as a TLS failure. Needs a socket opened by connect().
    handshakeDone_ = std::move(done);
    tlsError_.clear();
    socket_->startClientEncryption();
}

PassThroughTls::PassThroughTls(gloox::TLSHandler* handler, const std::string& server, SocketConnection& connection)
    : TLSBase(handler, server), connection_(connection)
{
}

// Hands the bytes straight back as if encrypted; the socket encrypts them when they are written.
bool PassThroughTls::encrypt(const std::string& data)
{
    m_handler->handleEncryptedData(this, data);
    return true;
}

int PassThroughTls::decrypt(const std::string& data)
{
    m_handler->handleDecryptedData(this, data);
    return static_cast<int>(data.size());
}

// Returns true for a handshake that has begun; the result follows through handleHandshakeResult.
// This object must live until then, or until the connection's disconnect() drops the callback.
bool PassThroughTls::handshake()
{
    connection_.startEncryption([this](bool success) {
        m_secure = success;
        m_certInfo = {};
        if (success) {
            const QSslCertificate certificate = connection_.peerCertificate();
            // Success already means that Qt accepted the certificate, so the status and chain are
            // filled in without another check. A certificate with no common name gives an empty
            // string.
            m_certInfo.status = gloox::CertOk;
            m_certInfo.chain = true;
            m_certInfo.server = certificate.subjectInfo(QSslCertificate::CommonName).value(0).toStdString();
            m_certInfo.issuer = certificate.issuerInfo(QSslCertificate::CommonName).value(0).toStdString();
            m_certInfo.date_from = static_cast<int>(certificate.effectiveDate().toSecsSinceEpoch());
            m_certInfo.date_to = static_cast<int>(certificate.expiryDate().toSecsSinceEpoch());
            m_certInfo.cipher = connection_.cipherName().toStdString();
        } else {
            m_certInfo.status = gloox::CertInvalid;
        }
        m_handler->handleHandshakeResult(this, success, m_certInfo);
    });
    return true;
}

} // namespace xmpp

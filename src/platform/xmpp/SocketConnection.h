#pragma once

#include "platform/xmpp/StreamLimits.h"

#include <QObject>
#include <QSslCipher>
#include <QSslConfiguration>
#include <QSslSocket>

#include <gloox/connectionbase.h>
#include <gloox/tlsbase.h>

#include <functional>
#include <memory>

namespace xmpp {

/// The library's connection over one QSslSocket. It never blocks: bytes reach the library from the event loop.
/// STARTTLS turns the same socket into a TLS one, and Qt verifies the server's certificate against `host`.
class SocketConnection final : public gloox::ConnectionBase {
public:
    struct Events {
        /// The socket is open; the stream is about to begin.
        std::function<void()> connected;
        /// TLS has failed, with Qt's reason.
        std::function<void(const QString&)> tlsFailed;
    };

    SocketConnection(gloox::ConnectionDataHandler* handler, QString host, quint16 port,
                     const QSslConfiguration& configuration, Events events);
    ~SocketConnection() override;

    gloox::ConnectionError connect() override;
    gloox::ConnectionError recv(int timeout) override;
    bool send(const std::string& data) override;
    gloox::ConnectionError receive() override;
    /// Closes quietly: the library tells its own listeners.
    void disconnect() override;
    void getStatistics(long int& totalIn, long int& totalOut) override;
    gloox::ConnectionBase* newInstance() const override;

    /// Starts the TLS handshake; `done` learns whether the certificate was good.
    void startEncryption(std::function<void(bool)> done);
    QSslCertificate peerCertificate() const { return socket_->peerCertificate(); }
    QString cipherName() const { return socket_->sessionCipher().name(); }

private:
    void readAvailable();
    void lost(gloox::ConnectionError reason);
    void refuseTls(const QString& reason);

    QString host_;
    quint16 port_;
    QSslConfiguration configuration_;
    Events events_;
    QObject context_;
    std::unique_ptr<QSslSocket> socket_;
    std::function<void(bool)> handshakeDone_;
    QString tlsError_;
    StreamLimits limits_;
    long int received_ = 0;
    long int sent_ = 0;
};

/// The library's TLS, passed through: the socket itself encrypts, so data goes by as it is.
class PassThroughTls final : public gloox::TLSBase {
public:
    PassThroughTls(gloox::TLSHandler* handler, const std::string& server, SocketConnection& connection);

    bool init(const std::string&, const std::string&, const gloox::StringList&) override { return true; }
    bool encrypt(const std::string& data) override;
    int decrypt(const std::string& data) override;
    void cleanup() override { m_secure = false; }
    bool handshake() override;
    void setCACerts(const gloox::StringList&) override {}
    void setClientCert(const std::string&, const std::string&) override {}

private:
    SocketConnection& connection_;
};

} // namespace xmpp

#pragma once

#include <QSslCertificate>
#include <QSslKey>
#include <QTcpServer>

#include <memory>
#include <vector>

namespace support {

/// A chat server on loopback that logs one user in over STARTTLS and SASL PLAIN, as a real one would, and slips in
/// stanzas of a test's choosing where no honest server (or only someone on the path) would put them. It speaks only
/// as much XMPP as a client's login needs: features, TLS, authentication, binding, session, roster and pings.
class MisbehavingChatServer : public QTcpServer {
public:
    struct Script {
        /// In the same write as the first stream header, before the features.
        QByteArray beforeFeatures;
        /// In the same write as <proceed/>, so that they arrive before the client's TLS handshake.
        QByteArray afterProceed;
        /// Over TLS, before the features that offer authentication.
        QByteArray afterTls;
        /// Once the client has announced its presence.
        QByteArray afterLogin;
    };

    /// Serves with the certificate and key given (PEM files), as `domain`; the password is the user's.
    MisbehavingChatServer(const QString& certificateFile, const QString& keyFile, Script script, QString password,
                          QString domain = "zelvo.test");
    ~MisbehavingChatServer() override;

    QString hostAndPort() const { return "127.0.0.1:" + QString::number(serverPort()); }
    /// Connections accepted, and logins that reached the initial presence.
    int connections() const { return connections_; }
    int logins() const { return logins_; }
    /// Sends to every client that is logged in.
    void sendToLoggedIn(const QByteArray& data);

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    struct Peer;

    QSslCertificate certificate_;
    QSslKey key_;
    Script script_;
    QString password_;
    QString domain_;
    std::vector<std::unique_ptr<Peer>> peers_;
    int connections_ = 0;
    int logins_ = 0;
};

} // namespace support

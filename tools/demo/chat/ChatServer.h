#pragma once

#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class QTcpSocket;

namespace demo {

/// The chat server: Prosody on loopback, run from a folder of its own with a certificate from a CA made for it, and
/// the modules that add the messenger's elements and relay group posts. It stops with this object.
class ChatServer {
public:
    struct Options {
        /// The XMPP domain of the users; groups live under "groups." and this.
        QString domain = "zelvo.test";
        /// The names that the server's certificate is made out to.
        QStringList certificateNames = {"localhost", "127.0.0.1"};
        /// The chat port; 0 for a free one.
        quint16 port = 0;
        /// The CA certificate that signs the server's, with its key beside it ("ca.crt", "ca.key"), kept and
        /// used again at a later start, so that a client that trusts it trusts the restarted server too; made
        /// there when missing. The server keeps its data beside it too (keptFolder()). Empty: a CA of its own in
        /// the server's folder.
        QString caFile;
    };

    ChatServer();
    explicit ChatServer(Options options);
    ~ChatServer();
    ChatServer(const ChatServer&) = delete;
    ChatServer& operator=(const ChatServer&) = delete;

    /// Makes the certificates and the configuration, once; start() and addUser() do it first.
    [[nodiscard]] bool prepare();
    /// Makes the certificates and the configuration at first, then starts the server and waits until it accepts
    /// connections. On failure, error() says why.
    [[nodiscard]] bool start();
    /// Ends the server at once, as a crash would; its data stays for the next start.
    void kill();
    /// Freezes the server, which then holds its connections open and answers nothing, and lets it go on.
    void pause();
    void resume();
    bool running() const;
    QString error() const { return error_; }

    /// Adds a user with a password; the server may be running or not.
    [[nodiscard]] bool addUser(const QString& name, const QString& password);

    /// Runs a command of the messenger's REST stand-in in the running server, waiting for it to be done:
    /// {"op":"user", user, password}, {"op":"friend_request", from, to}, {"op":"group", group, name, member},
    /// {"op":"invite", group, invitee, inviter, invitation_id}, {"op":"answer", group, member, accept}.
    [[nodiscard]] bool command(const QJsonObject& command);

    QString host() const { return "localhost"; }
    quint16 port() const { return port_; }
    QString domain() const { return options_.domain; }
    QString groupsDomain() const { return "groups." + options_.domain; }
    QString jid(const QString& user) const { return user + '@' + options_.domain; }
    /// The CA that signed the server's certificate, for ZELVO_CA_FILE.
    QString caFile() const;
    /// The CA's folder, where the server also keeps its users, rosters, groups and waiting messages, so that a
    /// server started again with the same CA still knows them. The servers beside it may keep their data there.
    QString keptFolder() const;
    /// The server's certificate and its key, PEM files made by prepare().
    QString certificateFile() const { return folder_.filePath("certs/server.crt"); }
    QString keyFile() const { return folder_.filePath("certs/server.key"); }
    /// What the server logged, debug lines included.
    QString log() const;

private:
    bool run(const QString& program, const QStringList& arguments);
    bool writeConfiguration();

    Options options_;
    QTemporaryDir folder_;
    std::unique_ptr<QProcess> server_;
    // The ports stay this server's from the first start to the end, through kills and restarts.
    std::unique_ptr<QTcpSocket> portHold_;
    std::unique_ptr<QTcpSocket> controlPortHold_;
    quint16 port_ = 0;
    quint16 controlPort_ = 0;
    QString controlSecret_;
    bool prepared_ = false;
    QString error_;
};

} // namespace demo

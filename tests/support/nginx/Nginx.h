#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace support {

/// nginx with its RTMP module on a free loopback port, in a folder of its own, for the tests and the bench. It ends
/// with its owner, killed by its own pid, or with the process that started it.
class Nginx {
public:
    Nginx() = default;
    Nginx(const Nginx&) = delete;
    Nginx& operator=(const Nginx&) = delete;
    ~Nginx();

    /// Starts it with these lines inside its one RTMP server, and waits up to 20 s for it to listen; "%1" in them
    /// stands for its folder. On `port`, or a free one when 0: a server that comes back takes its old port. Empty
    /// when it listens, else what went wrong.
    QString start(const QString& serverLines, quint16 port = 0);
    /// Kills it, as a server that goes away without a word.
    void stop();

    /// A path in its folder.
    QString path(const QString& name) const { return folder_.filePath(name); }
    quint16 port() const { return port_; }
    QString url(const QString& application) const;
    bool running() const { return process_.state() != QProcess::NotRunning; }
    /// Its error log, where it says what it made of its peers.
    QString errorLog() const;

private:
    QTemporaryDir folder_;
    quint16 port_ = 0;
    QProcess process_;
};

} // namespace support

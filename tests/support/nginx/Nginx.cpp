/*
 * Writes a configuration into the temporary folder, runs nginx on it as a child process and polls
 * the port until a connection succeeds. Failures come back as text, with nginx's own output and
 * error log added.
 */
#include "support/nginx/Nginx.h"

#include "support/Waiting.h"

#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>

#include <signal.h>
#include <sys/prctl.h>

namespace support {

Nginx::~Nginx()
{
    // Runs before the members are destroyed, so nginx is gone before its folder is removed.
    stop();
}

void Nginx::stop()
{
    if (!running())
        return;
    process_.kill();
    // Waiting for the exit lets a following start() take the same port again.
    process_.waitForFinished(5000);
}

QString Nginx::start(const QString& serverLines, quint16 port)
{
    if (!folder_.isValid())
        return "no folder";
    port_ = port;
    if (port_ == 0) {
        QTcpServer probe;
        if (!probe.listen(QHostAddress::LocalHost, 0))
            return "no free port";
        // The probe closes at the end of this block, which frees the port for nginx.
        port_ = probe.serverPort();
    }
    QFile conf(path("nginx.conf"));
    if (!conf.open(QIODevice::WriteOnly))
        return "cannot write " + conf.fileName();
    // Without daemon and master process, the child that QProcess started is the whole server, and
    // kill() reaches all of it. The server lines are inserted last, when the template's %1 is
    // already used up, so their own %1 is replaced separately.
    conf.write(QStringLiteral(R"(load_module /usr/lib/nginx/modules/ngx_rtmp_module.so;
daemon off;
master_process off;
worker_processes 1;
error_log %1/error.log info;
pid %1/nginx.pid;
events { worker_connections 64; }
rtmp {
    # In the test's own folder: an ordinary user may not write the default one.
    access_log %1/access.log;
    server {
        listen 127.0.0.1:%2;
%3
    }
}
)")
                   .arg(folder_.path())
                   .arg(port_)
                   .arg(QString(serverLines).replace("%1", folder_.path()))
                   .toUtf8());
    conf.close();

    process_.setProcessChannelMode(QProcess::MergedChannels);
    // It ends with this process, even when this process dies.
    process_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    process_.start("nginx", {"-p", folder_.path(), "-e", path("error.log"), "-c", conf.fileName()});
    QTcpSocket probe;
    const bool listening = eventually(
        [&] {
            // A child that has exited, say over a bad configuration, ends the wait at once; the
            // check after the loop tells this from success.
            if (!running())
                return true;
            probe.abort();
            probe.connectToHost(QHostAddress::LocalHost, port_);
            return probe.waitForConnected(100);
        },
        std::chrono::seconds(20));
    probe.abort();
    if (listening && running())
        return {};
    return "nginx did not start: " + QString::fromLocal8Bit(process_.readAll()) + errorLog();
}

QString Nginx::url(const QString& application) const
{
    return QStringLiteral("rtmp://127.0.0.1:%1/%2").arg(port_).arg(application);
}

QString Nginx::errorLog() const
{
    QFile log(path("error.log"));
    return log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll()) : QString();
}

} // namespace support

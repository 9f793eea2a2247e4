/*
 * Keeps a Prosody server as a child process on loopback and talks to it through a control port.
 * prepare() does the work needed once (ports, modules, certificates, configuration), and start()
 * and addUser() go through it first. start() then polls until both ports accept; command() needs
 * the running server and posts JSON with the secret that the configuration also holds. kill()
 * drops only the process: ports, folder and secret stay, so that a later start() comes back in the
 * same place. Steps that fail return false and leave the reason in error_.
 */
#include "demo/chat/ChatServer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QJsonDocument>
#include <QTcpSocket>
#include <QThread>
#include <QUuid>

#include <csignal>

#include <sys/prctl.h>

namespace demo {
namespace {

using namespace std::chrono_literals;

constexpr auto startLimit = 20s;
constexpr auto toolLimit = 60s;
// command() spends this limit twice, once on connecting and once on the answer, so a call can
// block for about 10 s.
constexpr auto commandLimit = 5s;

/// A loopback port, the one given or a free one, kept by a socket bound to it that does not listen. The server shares
/// it (both reuse the address), and meanwhile no other program is given it: not while the server starts, nor while it
/// is down, when a connection to it is refused as by a host without a server.
std::unique_ptr<QTcpSocket> holdPort(quint16 port = 0)
{
    auto hold = std::make_unique<QTcpSocket>();
    // Port 0 lets the system choose, and localPort() tells the choice afterwards. Without the
    // reuse hint the server could not bind the same port beside this socket.
    if (!hold->bind(QHostAddress::LocalHost, port, QAbstractSocket::ReuseAddressHint))
        return nullptr;
    return hold;
}

bool write(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

QString tail(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll().right(4000)) : QString();
}

QString alternativeNames(const QStringList& names)
{
    QStringList entries;
    for (const QString& name : names)
        entries << (QHostAddress(name).isNull() ? "DNS:" : "IP:") + name;
    return entries.join(',');
}

} // namespace

ChatServer::ChatServer() : ChatServer(Options{}) {}

ChatServer::ChatServer(Options options) : options_(std::move(options)) {}

ChatServer::~ChatServer()
{
    // The process has to end before folder_ removes the directory that it writes its logs to.
    kill();
}

QString ChatServer::caFile() const
{
    return options_.caFile.isEmpty() ? folder_.filePath("certs/ca.crt") : options_.caFile;
}

QString ChatServer::keptFolder() const
{
    // With no CA given this is the certs folder inside the temporary one, so the server's data
    // goes with the object; with "/x/ca.crt" it is "/x" and the data stays.
    return QFileInfo(caFile()).absolutePath();
}

QString ChatServer::log() const
{
    QFile file(folder_.filePath("debug.log"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

bool ChatServer::running() const
{
    // Still true for a server frozen by pause(), whose process exists; resume() relies on that.
    return server_ && server_->state() == QProcess::Running;
}

bool ChatServer::run(const QString& program, const QStringList& arguments)
{
    QProcess tool;
    tool.setProcessChannelMode(QProcess::MergedChannels);
    tool.start(program, arguments);
    // A program that cannot be started also ends here, with the cause in errorString().
    if (!tool.waitForFinished(static_cast<int>(std::chrono::milliseconds(toolLimit).count()))) {
        error_ = program + " did not finish: " + tool.errorString();
        tool.kill();
        tool.waitForFinished();
        return false;
    }
    if (tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0) {
        error_ = program + ' ' + arguments.value(0) + " failed: " + QString::fromUtf8(tool.readAll().right(2000));
        return false;
    }
    return true;
}

bool ChatServer::prepare()
{
    // Set only at the very end, so a call after a failure repeats every step, with a new secret
    // and, unless one was asked for, a new chat port.
    if (prepared_)
        return true;
    if (!folder_.isValid())
        return error_ = "no temporary folder: " + folder_.errorString(), false;
    portHold_ = holdPort(options_.port);
    controlPortHold_ = holdPort();
    if (!portHold_ || !controlPortHold_)
        return error_ = options_.port ? QString("port %1 is taken").arg(options_.port) : "no free port on loopback",
               false;
    port_ = portHold_->localPort();
    controlPort_ = controlPortHold_->localPort();
    controlSecret_ = QUuid::createUuid().toString(QUuid::WithoutBraces);

    const QString certs = folder_.filePath("certs");
    const QString modules = folder_.filePath("modules");
    QDir().mkpath(certs);
    QDir().mkpath(modules);
    QDir().mkpath(keptFolder() + "/chat-data");
    for (const char* module : {"mod_zelvo_accounts.lua", "mod_zelvo_groups.lua", "mod_zelvo_control.lua"}) {
        QFile source(QString(":/demo/chat/") + module);
        if (!source.open(QIODevice::ReadOnly) || !write(modules + '/' + module, source.readAll()))
            return error_ = QString("cannot install ") + module, false;
    }

    const QString key = "ec", curve = "ec_paramgen_curve:prime256v1";
    const QFileInfo caCertificate(caFile());
    // completeBaseName() drops only the last suffix, so "/x/ca.crt" gives "/x/ca", to which ".crt"
    // and ".key" are added again below. A CA file given in the options therefore has to end in
    // ".crt".
    const QString ca = caCertificate.dir().filePath(caCertificate.completeBaseName()), server = certs + "/server";
    if (!write(certs + "/server.ext", "subjectAltName=" + alternativeNames(options_.certificateNames).toUtf8() +
                                          "\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n"))
        return error_ = "cannot write the certificate extensions", false;
    // The pair is of use only together: if either file is missing, both are made anew, and clients
    // that trusted an old certificate need the new one.
    const bool caKept = caCertificate.exists() && QFileInfo::exists(ca + ".key");
    // Three steps: the CA unless kept, the server's key and request, and the signing, which needs
    // the files of both. The first tool to fail stops the chain, so error_ keeps its message. The
    // keys get no passphrase (-nodes), as nobody is there to type it when the server starts.
    const bool made =
        (caKept || (QDir().mkpath(caCertificate.path()) &&
                    run("openssl", {"req", "-x509", "-newkey", key, "-pkeyopt", curve, "-nodes", "-keyout", ca + ".key",
                                    "-out", ca + ".crt", "-days", "2", "-subj", "/CN=Zelvo Chat Test CA"}))) &&
        run("openssl", {"req", "-newkey", key, "-pkeyopt", curve, "-nodes", "-keyout", server + ".key", "-out",
                        server + ".csr", "-subj", "/CN=" + options_.certificateNames.value(0)}) &&
        run("openssl", {"x509", "-req", "-in", server + ".csr", "-CA", ca + ".crt", "-CAkey", ca + ".key",
                        "-CAcreateserial", "-out", server + ".crt", "-days", "2", "-extfile", server + ".ext"});
    if (!made || !writeConfiguration())
        return false;
    prepared_ = true;
    return true;
}

bool ChatServer::writeConfiguration()
{
    const QString folder = folder_.path();
    const QString configuration =
        QString(R"(-- Made for one run, on loopback; all but the data (kept beside the CA) stays here.
run_as_root = true
daemonize = false
pidfile = "%1/prosody.pid"
data_path = "%6/chat-data"
plugin_paths = { "%1/modules" }
certificates = "%1/certs"
interfaces = { "127.0.0.1" }
c2s_ports = { %2 }
s2s_ports = { }
component_ports = { }
http_ports = { %4 }
http_interfaces = { "127.0.0.1" }
http_default_host = "%3"
https_ports = { }
c2s_require_encryption = true
authentication = "internal_hashed"
storage = "internal"
log = { debug = "%1/debug.log"; info = "*console" }
ssl = { certificate = "%1/certs/server.crt"; key = "%1/certs/server.key" }
modules_enabled = { "roster"; "saslauth"; "tls"; "ping"; "disco"; "offline"; "zelvo_accounts"; "zelvo_control" }
zelvo_control_secret = "%5"
modules_disabled = { "s2s" }

VirtualHost "%3"
Component "groups.%3" "zelvo_groups"
)")
            .arg(folder)
            .arg(port_)
            .arg(options_.domain)
            .arg(controlPort_)
            .arg(controlSecret_)
            .arg(keptFolder());
    if (!write(folder + "/prosody.cfg.lua", configuration.toUtf8()))
        return error_ = "cannot write the configuration", false;
    return true;
}

bool ChatServer::addUser(const QString& name, const QString& password)
{
    return prepare() && run("prosodyctl", {"--config", folder_.filePath("prosody.cfg.lua"), "register", name,
                                           options_.domain, password});
}

// Returns at once when the server runs, even frozen. The parent-death signal set here follows the
// thread that starts the process, not the whole program, so call it from a thread that outlives
// the server.
bool ChatServer::start()
{
    if (running())
        return true;
    if (!prepare())
        return false;

    server_ = std::make_unique<QProcess>();
    server_->setProcessChannelMode(QProcess::MergedChannels);
    // Into a file rather than a pipe, which nothing here would read; appending keeps the output of
    // earlier starts.
    server_->setStandardOutputFile(folder_.filePath("console.log"), QIODevice::Append);
    // A test that crashes leaves no server behind.
    server_->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    server_->start("prosody", {"--config", folder_.filePath("prosody.cfg.lua")});
    if (!server_->waitForStarted())
        return error_ = "prosody cannot start: " + server_->errorString(), false;

    const QDeadlineTimer deadline(startLimit);
    while (!deadline.hasExpired()) {
        if (server_->state() != QProcess::Running) {
            error_ = "prosody stopped: " + tail(folder_.filePath("console.log"));
            return false;
        }
        // Both the chat port and the control port, which the server opens a moment apart.
        QTcpSocket chat, control;
        // Until the server listens, the held ports refuse at once, so a round mostly costs the 50
        // ms sleep; at worst it takes about 450 ms and overruns the deadline by that.
        chat.connectToHost(QHostAddress::LocalHost, port_);
        control.connectToHost(QHostAddress::LocalHost, controlPort_);
        if (chat.waitForConnected(200) && control.waitForConnected(200))
            return true;
        QThread::msleep(50);
    }
    error_ = "prosody did not accept connections: " + tail(folder_.filePath("console.log"));
    // The process must go: left running, it would make the next start() report success at once.
    kill();
    return false;
}

bool ChatServer::command(const QJsonObject& command)
{
    if (!running())
        return error_ = "the chat server is not running", false;
    const QByteArray body = QJsonDocument(command).toJson(QJsonDocument::Compact);
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, controlPort_);
    if (!socket.waitForConnected(static_cast<int>(std::chrono::milliseconds(commandLimit).count())))
        return error_ = "the chat server's control does not answer: " + tail(folder_.filePath("console.log")), false;
    socket.write("POST /zelvo_control/command HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n"
                 "Content-Type: application/json\r\nAuthorization: Bearer " +
                 controlSecret_.toUtf8() + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" +
                 body);
    QByteArray answer;
    const QDeadlineTimer deadline(commandLimit);
    // "Connection: close" makes the server hang up after its answer, which ends this loop. With a
    // frozen server the kernel still completes the connection, so the wait runs to the deadline
    // and leaves an empty answer, reported as a refusal.
    while (!deadline.hasExpired() && socket.state() == QAbstractSocket::ConnectedState) {
        socket.waitForReadyRead(static_cast<int>(deadline.remainingTime()));
        answer += socket.readAll();
    }
    answer += socket.readAll();
    if (!answer.startsWith("HTTP/1.1 200"))
        return error_ = "the chat server refused " + command.value("op").toString() + ": " +
                        QString::fromUtf8(answer.left(300)),
               false;
    return true;
}

void ChatServer::pause()
{
    if (running())
        ::kill(static_cast<pid_t>(server_->processId()), SIGSTOP);
}

void ChatServer::resume()
{
    if (running())
        ::kill(static_cast<pid_t>(server_->processId()), SIGCONT);
}

void ChatServer::kill()
{
    if (!server_)
        return;
    if (server_->state() != QProcess::NotRunning) {
        const auto pid = static_cast<pid_t>(server_->processId());
        ::kill(pid, SIGKILL);
        ::kill(pid, SIGCONT);
        server_->waitForFinished();
    }
    server_.reset();
}

} // namespace demo

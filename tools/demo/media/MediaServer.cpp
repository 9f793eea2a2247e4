/*
 * Accepts loopback connections, gives each one a MediaPeer, and answers the peers' lookups of
 * applications, streams, files and publishers. Peers are not kept in a list: they are found among
 * this object's children whenever they are needed. Loaded files stay in a cache that all peers
 * share.
 */
#include "demo/media/MediaServer.h"

#include "demo/media/MediaPeer.h"

namespace demo {

MediaServer::MediaServer(QObject* parent) : QObject(parent), started_(base::Clock::system().elapsed())
{
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = server_.nextPendingConnection())
            new MediaPeer(socket, *this);
    });
}

MediaServer::~MediaServer()
{
    // Peers hold a reference to this server, so they go before its members do. The loop walks a
    // copy, which deleting children leaves intact.
    for (MediaPeer* peer : peers())
        delete peer;
}

bool MediaServer::listen(quint16 port)
{
    return server_.listen(QHostAddress::LocalHost, port);
}

QString MediaServer::url(const QString& application) const
{
    return QStringLiteral("rtmp://127.0.0.1:%1/%2").arg(port()).arg(application);
}

const MediaServer::Application* MediaServer::findApplication(const QString& name) const
{
    const auto found = applications_.find(name);
    return found == applications_.end() ? nullptr : &found.value();
}

bool MediaServer::knows(const QString& application, const QString& name)
{
    const auto found = applications_.find(application);
    if (found == applications_.end())
        return false;
    Application& known = found.value();
    // The hook receives the stored application itself, so a name it adds is seen by the second
    // check. A name it doesn't add is asked about again next time.
    if (!known.live.contains(name) && !known.recordings.contains(name) && known.findStream)
        known.findStream(name, known);
    return known.live.contains(name) || known.recordings.contains(name);
}

const FlvFile* MediaServer::file(const QString& path)
{
    auto& slot = files_[path];
    if (!slot) {
        QString error;
        auto file = FlvFile::load(path, &error);
        if (!file) {
            qWarning("The media server cannot play %s: %s", qPrintable(path), qPrintable(error));
            // Dropping the empty slot lets a later call try the path again; `slot` dangles from
            // here on.
            files_.erase(path);
            return nullptr;
        }
        slot = std::make_unique<FlvFile>(std::move(*file));
    }
    return slot.get();
}

std::vector<MediaPeer*> MediaServer::peers() const
{
    std::vector<MediaPeer*> peers;
    for (QObject* child : children())
        if (auto* peer = qobject_cast<MediaPeer*>(child))
            peers.push_back(peer);
    return peers;
}

MediaPeer* MediaServer::publisher(const QString& application, const QString& name) const
{
    for (MediaPeer* peer : peers())
        if (peer->application() == application && peer->publishes(name))
            return peer;
    return nullptr;
}

} // namespace demo

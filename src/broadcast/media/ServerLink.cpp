/*
 * Keeps one current connection and one current stream for an owner object. Each status handler
 * remembers which object it was made for, so late notices from a replaced one are dropped.
 */
#include "broadcast/media/ServerLink.h"

namespace broadcast {

rtmp::Connection& ServerLink::replace(Status status)
{
    if (rtmp::Connection* old = connection_) {
        // Forgotten and disconnected from the owner before closing, so the old connection's
        // closing notice cannot pass for the new one's. Deletion is deferred because this may run
        // inside one of its own signals.
        connection_ = nullptr;
        old->disconnect(&owner_);
        old->close();
        old->deleteLater();
    }
    stream_ = nullptr;
    auto* connection = new rtmp::Connection(&owner_);
    connection_ = connection;
    for (const char* name : {"onBWCheck", "onBWDone"})
        connection->client().on(name, [](const rtmp::Arguments&) {});
    QObject::connect(connection, &rtmp::Connection::status, &owner_,
                     [this, connection, status = std::move(status)](const rtmp::amf::Value& info) {
                         if (connection == connection_)
                             status(info);
                     });
    return *connection;
}

rtmp::Stream* ServerLink::openStream(Status status)
{
    if (!connection_)
        return nullptr;
    auto* stream = new rtmp::Stream(connection_, connection_);
    stream_ = stream;
    QObject::connect(stream, &rtmp::Stream::status, &owner_,
                     [this, stream, status = std::move(status)](const rtmp::amf::Value& info) {
                         if (stream == stream_)
                             status(info);
                     });
    return stream;
}

void ServerLink::close()
{
    if (connection_)
        connection_->close();
}

void ServerLink::end()
{
    // Replaced connections awaiting deferred deletion are still children of the owner, so they are
    // found and deleted here too, silenced first.
    const auto made = owner_.findChildren<rtmp::Connection*>(Qt::FindDirectChildrenOnly);
    for (rtmp::Connection* connection : made)
        connection->disconnect(&owner_);
    close();
    qDeleteAll(made);
}

} // namespace broadcast

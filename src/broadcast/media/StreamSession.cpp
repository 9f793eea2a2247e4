/*
 * Runs the connection half of a media session: each notice about the connection becomes a
 * broadcast event, and the subclass hooks are called in turn, `prepare` before connecting,
 * `connected` after a success and `status` on each timer tick.
 */
#include "broadcast/media/StreamSession.h"

#include "platform/base/Clock.h"
#include "platform/base/Log.h"

namespace broadcast {

using rtmp::amf::Value;

StreamSession::StreamSession(QObject* parent) : QObject(parent)
{
    QObject::connect(&statusTimer_, &base::Timer::ticked, this, &StreamSession::statusTick);
}

void StreamSession::connect()
{
    report(BroadcastEvents::CONNECTING, "Connecting");
    rtmp::Connection& connection = link_.replace([this](const Value& info) { connectionStatus(info); });
    prepare(connection);
    connection.connect(connectionUrl);
}

rtmp::Stream* StreamSession::newStream()
{
    return link_.openStream([this](const Value& info) { streamStatus(info["code"].toString()); });
}

void StreamSession::connectionStatus(const Value& info)
{
    const QString code = info["code"].toString();
    const auto event = BroadcastEvents::ofConnectionCode(code);
    if (!event) {
        qCDebug(debugLog).noquote() << metaObject()->className() << "connection:" << code;
        return;
    }
    // Sent before `connected`, so listeners hear of the success before anything the subclass
    // reports while opening its stream.
    emit broadcastEvent(*event);
    if (code == "NetConnection.Connect.Success")
        connected();
}

void StreamSession::statusTick()
{
    status();
    // A run lasts 500 ticks; every fifth minute begins a new one, so that a long stream stays watched.
    const QDateTime now = base::Clock::current().now();
    // With one tick a second, 500 ticks last 8 min 20 s, so the tick at 12:05:00 renews a run
    // begun at 12:00:00 before it ends.
    if (now.time().second() == 0 && now.time().minute() % 5 == 0)
        statusTimer_.start();
}

} // namespace broadcast

#pragma once

#include <QMetaType>
#include <QString>

namespace broadcast {

/// The camera module's media event: what a publisher, a player or the call service's connection reports.
struct BroadcastEvents {
    static constexpr auto CONNECTING = "connecting";
    static constexpr auto CONNECTED = "connected";
    static constexpr auto DISCONNECT = "disconnect";
    static constexpr auto ERROR = "error";
    static constexpr auto LIVE = "live";
    static constexpr auto BAD_NAME = "bad_name";
    static constexpr auto PLAY = "play";
    static constexpr auto PAUSE = "pause";

    QString type;
    QString message;

    /// The event of a connection's status notice, or nothing for notices that only go to the debug log.
    static std::optional<BroadcastEvents> ofConnectionCode(const QString& code);
};

inline std::optional<BroadcastEvents> BroadcastEvents::ofConnectionCode(const QString& code)
{
    if (code == "NetConnection.Connect.Success")
        return BroadcastEvents{CONNECTED, "Connected"};
    if (code == "NetConnection.Connect.Closed")
        return BroadcastEvents{DISCONNECT, "Stop"};
    if (code == "NetConnection.Connect.Failed")
        return BroadcastEvents{ERROR, "Connection Failed"};
    if (code == "NetConnection.Connect.Rejected")
        return BroadcastEvents{ERROR, "Connection Rejected"};
    if (code == "NetConnection.Connect.AppShutdown")
        return BroadcastEvents{ERROR, "Connection AppShutdown"};
    if (code == "NetConnection.Connect.InvalidApp")
        return BroadcastEvents{ERROR, "Connection InvalidApp"};
    return std::nullopt;
}

} // namespace broadcast

Q_DECLARE_METATYPE(broadcast::BroadcastEvents)

#pragma once

#include <QString>

#include <optional>

namespace rtmp {

/// "rtmp://host[:port]/app[/instance]"
struct Address {
    static constexpr quint16 DefaultPort = 1935;

    QString host;
    quint16 port = DefaultPort;
    /// With its instance, as the connect command names it.
    QString app;
    /// The address as given, for the connect command's tcUrl.
    QString url;

    static std::optional<Address> parse(const QString& url);
};

} // namespace rtmp

/*
 * Splits an RTMP address into host, port and app, and gives nothing when the scheme, host, app or
 * port will not do.
 */
#include "platform/rtmp/Address.h"

#include <QUrl>

namespace rtmp {

std::optional<Address> Address::parse(const QString& url)
{
    const QUrl parsed(url, QUrl::StrictMode);
    if (!parsed.isValid() || parsed.scheme() != QLatin1String("rtmp") || parsed.host().isEmpty())
        return std::nullopt;
    QString app = parsed.path(QUrl::FullyEncoded);
    while (app.startsWith('/'))
        app.remove(0, 1);
    while (app.endsWith('/'))
        app.chop(1);
    if (app.isEmpty())
        return std::nullopt;
    // Added after the slashes are trimmed, so "/live/" with the query "a=1" becomes "live?a=1".
    if (parsed.hasQuery())
        app += '?' + parsed.query(QUrl::FullyEncoded);
    // Without a port this gives 1935; an explicit 0 is refused below.
    const int port = parsed.port(DefaultPort);
    if (port <= 0 || port > 65535)
        return std::nullopt;
    return Address{parsed.host(), quint16(port), app, url};
}

} // namespace rtmp

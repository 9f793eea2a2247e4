#pragma once

#include "demo/Catalogue.h"
#include "demo/HttpServer.h"

#include <QDateTime>

namespace demo {

/// The public chat of each live channel: the server's time, the lines after a point in time, and new lines.
/// Times are texts that sort as they read, and every new one is later than any given out before.
class PublicChat {
public:
    PublicChat(HttpServer& http, const Catalogue& live);

    /// The lines of `sessionId`, oldest first.
    Json lines(const QString& sessionId) const;

private:
    QString stamp();

    const Catalogue& live_;
    Json lines_ = Json::array();
    QDateTime last_;
    int nextChatId_ = 1;
};

} // namespace demo

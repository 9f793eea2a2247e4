#pragma once

#include "demo/HttpServer.h"

#include <QDateTime>
#include <QList>

namespace demo {

/// The public chat service: lines per channel (`session_id`), each stamped with the server's time, which follows
/// the wall clock and moves on at least one second with every line, so that "after this date" is never ambiguous,
/// not even across a restart of the server.
class PublicChat {
public:
    struct Line {
        QString session_id;
        QString account_id;
        QString display_name;
        QString message;
        QString chat_date;
    };

    /// Serves "getTime", "listChat" and "addChat" under `root`.
    explicit PublicChat(HttpServer& http, const QString& root = "/ChatServer/api/chat/");

    /// Adds a line as if a viewer had posted it.
    void post(const QString& session, const QString& displayName, const QString& message);

    QString serverTime() const { return stamp(now_); }
    const QList<Line>& lines() const { return lines_; }

private:
    static QString stamp(const QDateTime& time) { return time.toString("yyyy-MM-dd HH:mm:ss"); }

    QList<Line> lines_;
    QDateTime now_;
};

} // namespace demo

/*
 * Keeps chat lines in memory and lets clients poll for new ones. A client can take the server
 * time, then ask listChat for lines of its session dated after it. Both the opening lines and
 * those from addChat go through post(), which moves the shared time on, so later lines carry later
 * stamps.
 */
#include "demo/PublicChat.h"

#include "demo/Answers.h"

#include <nlohmann/json.hpp>

namespace demo {

PublicChat::PublicChat(HttpServer& http, const QString& root)
{
    // A little of each channel's past, from before the first viewer's server time.
    for (const char* session : {"101", "102", "104"}) {
        // Posted at once, these six lines still get stamps a second apart, the last about five
        // seconds ahead of the clock.
        post(session, "Mara", "Evening, everyone!");
        post(session, "Tomasz", "Good picture tonight.");
    }

    http.handle(root + "getTime", [this](const Received&) {
        return jsonAnswer({{"serverTime", serverTime().toStdString()}});
    });

    http.handle(root + "listChat", [this](const Received& request) {
        const QString session = request.fields.value("session_id");
        const QString after = request.fields.value("chat_date");
        nlohmann::json list = nlohmann::json::array();
        // Dates are compared as text, which works because the stamp has a fixed width and runs
        // from year to second. An empty date returns the session's whole history.
        for (const Line& line : lines_)
            if (line.session_id == session && line.chat_date > after)
                list.push_back({{"session_id", line.session_id.toStdString()},
                                {"account_id", line.account_id.toStdString()},
                                {"display_name", line.display_name.toStdString()},
                                {"message", line.message.toStdString()},
                                {"chat_date", line.chat_date.toStdString()}});
        return jsonAnswer({{"rcode", "SUCCESS"}, {"list", list}});
    });

    http.handle(root + "addChat", [this](const Received& request) {
        const QString message = request.fields.value("message");
        const QString session = request.fields.value("session_id");
        if (message.isEmpty() || session.isEmpty())
            return jsonAnswer({{"rcode", "FAILED"}});
        const QString account = request.fields.value("account_id");
        post(session, "Viewer " + account, message);
        // post() leaves the account empty, so it is filled in on the line just appended.
        lines_.back().account_id = account;
        return jsonAnswer({{"rcode", "SUCCESS"}});
    });
}

void PublicChat::post(const QString& session, const QString& displayName, const QString& message)
{
    const QDateTime clock = QDateTime::currentDateTime();
    // Takes the clock unless that is less than a second past the last line: a line at 12:00:00.0
    // and another at 12:00:00.4 are stamped 12:00:00 and 12:00:01. Time moves here alone, so
    // between lines serverTime() stays at the last one.
    now_ = now_.isValid() && now_.addSecs(1) > clock ? now_.addSecs(1) : clock;
    lines_.push_back({session, "", displayName, message, serverTime()});
}

} // namespace demo

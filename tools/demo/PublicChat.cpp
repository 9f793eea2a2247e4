#include "demo/PublicChat.h"

#include "demo/Answers.h"

namespace demo {
namespace {

constexpr auto Format = "yyyy-MM-dd HH:mm:ss.zzz";

struct SeedLine {
    const char* name;
    const char* message;
};
constexpr SeedLine SeedLines[] = {
    {"Mira", "Evening everyone!"},
    {"Tomasz", "Anyone else watching from the harbour?"},
    {"Ada", "Great coverage tonight."},
};

} // namespace

PublicChat::PublicChat(HttpServer& http, const Catalogue& live) : live_(live)
{
    // Lines from before the first server time, so that a viewer who joins sees only what is said after.
    const QDateTime start = QDateTime::currentDateTimeUtc().addSecs(-600);
    int line = 0;
    for (const Json& category : live_.categories())
        for (const Json& channel : category["channel_list"])
            for (const SeedLine& seed : SeedLines)
                lines_.push_back({{"chat_id", std::to_string(nextChatId_++)},
                                  {"session_id", channel["channel_id"]},
                                  {"account_id", "0"},
                                  {"chat_date", start.addSecs(line++).toString(Format).toStdString()},
                                  {"message", seed.message},
                                  {"status", "1"},
                                  {"display_name", seed.name},
                                  {"channel_name", channel["channel_name"]}});
    last_ = start.addSecs(line);

    http.handle("/ChatServer/api/chat/getTime", [this](const Received&) {
        return jsonAnswer({{"serverTime", stamp().toStdString()}});
    });
    http.handle("/ChatServer/api/chat/listChat", [this](const Received& request) {
        const std::string session = request.fields.value("session_id").toStdString();
        const std::string after = request.fields.value("chat_date").toStdString();
        Json list = Json::array();
        for (const Json& line : lines_)
            if (line["session_id"] == session && line["chat_date"].get<std::string>() > after)
                list.push_back(line);
        return jsonAnswer({{"rcode", "SUCCESS"}, {"list", list}});
    });
    http.handle("/ChatServer/api/chat/addChat", [this](const Received& request) {
        const QString message = request.fields.value("message").trimmed();
        const QString session = request.fields.value("session_id");
        const Json* channel = live_.channel(session);
        if (!loggedIn(request) || message.isEmpty() || !channel)
            return jsonAnswer({{"rcode", "FAILED"}, {"message", "Not posted"}});
        lines_.push_back({{"chat_id", std::to_string(nextChatId_++)},
                          {"session_id", session.toStdString()},
                          {"account_id", request.fields.value("account_id").toStdString()},
                          {"chat_date", stamp().toStdString()},
                          {"message", message.left(500).toStdString()},
                          {"status", "1"},
                          {"display_name", ("Viewer " + request.fields.value("customer_id")).toStdString()},
                          {"channel_name", (*channel)["channel_name"]}});
        return jsonAnswer({{"rcode", "SUCCESS"}});
    });
}

QString PublicChat::stamp()
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    last_ = now > last_ ? now : last_.addMSecs(1);
    return last_.toString(Format);
}

Json PublicChat::lines(const QString& sessionId) const
{
    Json list = Json::array();
    for (const Json& line : lines_)
        if (line["session_id"] == sessionId.toStdString())
            list.push_back(line);
    return list;
}

} // namespace demo

/*
 * Answers play requests with JSON that names a media application and the streams to ask it for.
 * Live requests are checked against the catalogue and carry the current and next programme; the
 * other three paths share contents(), which differs between them in the id field it reads. Both
 * ways build their stream list through resolutions(). Programmes are computed from the channel and
 * the clock, so no schedule is stored.
 */
#include "demo/PlayService.h"

#include <QDateTime>

namespace demo {
namespace {

constexpr const char* Shows[] = {"Morning Briefing",  "The Market Hour", "Coastal Life",  "Evening Edition",
                                 "Match of the Week", "Studio Sessions", "Wild Horizons", "Late Review"};

QByteArray dump(const Json& value)
{
    return QByteArray::fromStdString(value.dump());
}

/// A half-hour slot of a channel's day; the same channel and time always give the same programme.
Json slot(int channelId, const QDateTime& start)
{
    // Each half hour moves one title on, and the modulo wraps round the eight titles. Channel 101
    // at 20:30 gives (101 + 40 + 1) % 8 = 6, "Wild Horizons".
    const int index = (channelId + start.time().hour() * 2 + start.time().minute() / 30) % std::size(Shows);
    const QString id = QString("%1-%2").arg(channelId).arg(start.toString("yyyyMMddhhmm"));
    return {{"schedule_id", id.toStdString()},
            {"channel_id", std::to_string(channelId)},
            {"program_name", Shows[index]},
            {"duration", 1800},
            {"start_time_text", start.toString("hh:mm").toStdString()},
            {"end_time_text", start.addSecs(1800).toString("hh:mm").toStdString()}};
}

} // namespace

// The address is kept as a function and called for each stream list, so it need not be known yet
// when the service is built.
PlayService::PlayService(HttpServer& http, const Catalogue& catalogue, std::function<QString()> mediaApplication)
    : catalogue_(catalogue), mediaApplication_(std::move(mediaApplication))
{
    http.handle("/global/play/channel", [this](const Received& request) { return live(request); });
    http.handle("/global/play/content", [this](const Received& request) { return contents(request, "content_id"); });
    http.handle("/api303/play/program", [this](const Received& request) { return contents(request, "program_id"); });
    http.handle("/api303/channel/play_tvod",
                [this](const Received& request) { return contents(request, "content_id"); });
}

// Lists the lowest resolution first; live() relies on that order when it takes element 0.
Json PlayService::resolutions(const std::string& stream) const
{
    const std::string application = mediaApplication_().toStdString();
    // Each entry's stream name ends in its resolution id: "channel-101" becomes "channel-101-720"
    // for 720p.
    const auto one = [&](const char* id, const char* name, int floor) {
        return Json{{"res_id", id},
                    {"res_name", name},
                    {"bw_min", floor},
                    {"available", 1},
                    {"connection_url", application},
                    {"stream_name", stream + "-" + id}};
    };
    return Json::array({one("360", "360p", 100), one("480", "480p", 900), one("720", "720p", 2500)});
}

Answer PlayService::live(const Received& request) const
{
    const QString channelId = request.fields.value("channel_id");
    // Failure is told in the body by rcode 0 with a message for the viewer.
    if (!catalogue_.channel(channelId))
        return {dump({{"rcode", 0}, {"message", "This channel is not available."}})};
    QDateTime start = QDateTime::currentDateTime();
    // Rounds down to the running half hour and clears the seconds: 20:47:12 becomes 20:30:00.
    // slot() derives its title and id from this start, so requests within the same half hour name
    // the same programme.
    start.setTime(QTime(start.time().hour(), start.time().minute() < 30 ? 0 : 30));
    const std::string stream = "channel-" + channelId.toStdString();
    // The temporary list holds a single low-resolution stream under a name of its own, such as
    // "channel-101-bridge-360".
    return {dump({{"rcode", 1},
                  {"schedule_now", slot(channelId.toInt(), start)},
                  {"schedule_next", slot(channelId.toInt(), start.addSecs(1800))},
                  {"res_list", resolutions(stream)},
                  {"res_list_temp", Json::array({resolutions(stream + "-bridge")[0]})}})};
}

// Any id that is not empty gets an answer, without a look in the catalogue. The title and length
// are fixed; the id decides the stream names, so content 55 plays "content-55-360" and its two
// larger forms.
Answer PlayService::contents(const Received& request, const char* idField) const
{
    const QString id = request.fields.value(idField);
    if (id.isEmpty())
        return {dump({{"rcode", 0}, {"message", "Nothing to play."}})};
    const std::string stream = "content-" + id.toStdString();
    return {dump({{"rcode", 1},
                  {"content_list", Json::array({{{"content_id", id.toStdString()},
                                                 {"channel_id", request.fields.value("channel_id").toStdString()},
                                                 {"title", "Feature presentation"},
                                                 {"video_duration", 5400},
                                                 {"auth", 1},
                                                 {"res_list", resolutions(stream)},
                                                 {"res_list_temp", Json::array()}}})}})};
}

} // namespace demo

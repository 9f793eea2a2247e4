/*
 * Answers the channel, schedule and menu paths by registering one handler for each in the
 * constructor. Programme data is read from the shared Library and copied before it is changed,
 * while favourites and recordings live in this object's own sets, in memory. The handlers capture
 * `this`, so the service and its Library must stay in place for as long as the server can deliver
 * requests.
 */
#include "demo/ChannelService.h"

#include "demo/Answers.h"

namespace demo {

ChannelService::ChannelService(HttpServer& http, const Library& library) : library_(library)
{
    // Filters first and cuts the page afterwards, so offsets count matching programmes only. An
    // unknown channel, or one without programme categories, gives an empty list and still `rcode`
    // 1.
    http.handle("/api303/channel/vod_list", [this](const Received& request) {
        const Json* channel = library_.anyChannel(request.fields.value("channel_id"));
        const QString category = request.fields.value("program_category_id");
        const QString search = request.fields.value("search_key");
        Json programs = Json::array();
        if (channel && channel->contains("program_category_list"))
            for (const Json& programCategory : (*channel)["program_category_list"])
                for (Json program : programCategory["vod_list"]) {
                    if (!category.isEmpty() && program["program_category_id"] != category.toStdString())
                        continue;
                    // An empty search text is contained in every name, so a request without
                    // `search_key` keeps all programmes.
                    if (!QString::fromStdString(program["program_name"]).contains(search, Qt::CaseInsensitive))
                        continue;
                    // `program` is the loop's own copy, so the Library keeps its `content_index`.
                    program.erase("content_index");
                    programs.push_back(program);
                }
        // `page` is the offset of the first row, not a page number: page 24 with limit 24 gives
        // rows 24 to 47. Negative offsets become 0 and limits below 1 become 1.
        const int page = std::max(0, intField(request, "page", 0));
        const int limit = std::max(1, intField(request, "limit", 24));
        Json slice = Json::array();
        for (int i = page; i < static_cast<int>(programs.size()) && i < page + limit; ++i)
            slice.push_back(programs[i]);
        return jsonAnswer({{"rcode", 1}, {"vod_list", slice}});
    });
    http.handle("/api303/channel/vod_category_list", [this](const Received& request) {
        Json categories = Json::array();
        if (const Json* channel = library_.anyChannel(request.fields.value("channel_id"));
            channel && channel->contains("program_category_list"))
            for (Json category : (*channel)["program_category_list"]) {
                // Works on a copy and empties its programme list, so the answer carries the
                // categories alone; programmes come from `vod_list`.
                category["vod_list"] = Json::array();
                categories.push_back(category);
            }
        return jsonAnswer({{"rcode", 1}, {"vod_category_list", categories}});
    });
    http.handle("/api303/channel/program_content_list", [this](const Received& request) {
        Json contents = Json::array();
        for (const Json* content : library_.programContents(request.fields.value("program_id")))
            contents.push_back(Library::entry(*content));
        return jsonAnswer({{"rcode", 1}, {"content_list", contents}});
    });
    http.handle("/api303/channel/add_favorite", [this](const Received& request) {
        if (!loggedIn(request))
            return jsonAnswer({{"rcode", 0}, {"message", "Please log in to keep favourites"}});
        // Indexing creates the customer's set at the first favourite, and adding a channel twice
        // leaves one entry.
        favourites_[request.fields.value("customer_id")].insert(request.fields.value("channel_id"));
        return jsonAnswer({{"rcode", 1}, {"message", "Added to favourites"}});
    });
    http.handle("/api303/channel/remove_favorite", [this](const Received& request) {
        favourites_[request.fields.value("customer_id")].erase(request.fields.value("channel_id"));
        return jsonAnswer({{"rcode", 1}, {"message", "Removed from favourites"}});
    });
    http.handle("/api303/schedule/today", [this](const Received& request) {
        return jsonAnswer(
            {{"rcode", 1}, {"schedule_list", library_.scheduleToday(request.fields.value("channel_id"))}});
    });
    http.handle("/api303/schedule/record", [this](const Received& request) {
        if (!loggedIn(request))
            return jsonAnswer({{"rcode", 0}, {"message", "Please log in to record"}});
        // One set serves the whole service, keyed by schedule id, whereas favourites are kept per
        // customer.
        recordings_.insert(request.fields.value("schedule_id"));
        return jsonAnswer({{"rcode", 1}, {"message", "Recording set"}});
    });
    http.handle("/api303/menu/menu_list", [this](const Received&) {
        return jsonAnswer({{"rcode", 1}, {"menu_list", library_.menu()}});
    });
}

} // namespace demo

/*
 * Answers the video-on-demand requests from a read-only Library and keeps votes and comments
 * beside it in memory. List requests run through one filter and paging routine, while a single
 * title passes through detail, which adds the votes cast here to the library's own counts.
 * Comments are made up the first time a title's are needed and kept from then on, so every path to
 * them has to go through comments() first. Handlers work on copies of the library's JSON when they
 * add or remove keys.
 */
#include "demo/VodService.h"

#include "demo/Answers.h"

#include <QDateTime>

namespace demo {
namespace {

// The arrays may grow or shrink freely as far as bounds go, since the code that picks from them
// uses std::size. Their lengths do decide which entries are picked.
constexpr const char* SeedComments[] = {
    "Watched it twice this weekend. The ending still gets me.",
    "Beautifully shot, the harbour scenes especially.",
    "Slow first half, but worth sticking with.",
    "My kids asked to see it again straight away.",
    "The score is wonderful, I looked it up afterwards.",
    "Not my kind of film, but the cast is excellent.",
    "Better than the reviews say.",
};
constexpr const char* SeedNames[] = {"Mira L.", "Tomasz N.", "Ada H.", "Kenji S.", "Leila O.", "Owen B."};

// Tells whether a title passes every filter in the request. A filter that is missing or empty lets
// everything through. The title, description, genre list and crew list must be present in the
// content, because they are read with operator[] on a const value; the channel and category ids
// may be missing.
bool matches(const Json& content, const Received& request)
{
    const auto field = [&request](const char* name) { return request.fields.value(name); };
    if (!field("channel_id").isEmpty() && content.value("channel_id", "") != field("channel_id").toStdString())
        return false;
    if (!field("channel_category_id").isEmpty() &&
        content.value("channel_category_id", "") != field("channel_category_id").toStdString())
        return false;
    // Trimmed first, so a search for blanks alone filters nothing. The key may stand anywhere in
    // the title or the description, in either case.
    if (const QString key = field("search_key").trimmed(); !key.isEmpty()) {
        const QString title = QString::fromStdString(content["title"]);
        const QString description = QString::fromStdString(content["description"]);
        if (!title.contains(key, Qt::CaseInsensitive) && !description.contains(key, Qt::CaseInsensitive))
            return false;
    }
    // One matching genre among the title's genres is enough, and the id is compared as text.
    if (const QString genre = field("genre_id"); !genre.isEmpty()) {
        bool found = false;
        for (const Json& g : content["genre_list"])
            found = found || g["genre_id"] == genre.toStdString();
        if (!found)
            return false;
    }
    // Crew members are grouped by role, hence the two loops; the person counts in whatever role.
    if (const QString crew = field("crew_id"); !crew.isEmpty()) {
        bool found = false;
        for (const Json& role : content["crew_category_list"])
            for (const Json& person : role["crew_list"])
                found = found || person["crew_id"] == crew.toStdString();
        if (!found)
            return false;
    }
    return true;
}

} // namespace

// The library is held by reference and must outlive this object, and the handlers capture this
// object, so it must stay in place while requests can arrive.
VodService::VodService(HttpServer& http, const Library& library) : library_(library)
{
    http.handle("/api303/vod/channel_category_list", [this](const Received&) {
        return jsonAnswer({{"rcode", 1}, {"channel_category_list", library_.channelCategories()}});
    });
    http.handle("/api303/vod/content_vod_list",
                [this](const Received& request) { return jsonAnswer(contentList(request)); });
    http.handle("/api303/vod/channel_list", [this](const Received&) {
        Json channels = Json::array();
        // Each channel is taken by value so that erasing its nested lists leaves the library's
        // entry whole.
        for (Json channel : library_.vodChannels()) {
            channel.erase("program_category_list");
            channel.erase("category_list");
            channels.push_back(channel);
        }
        return jsonAnswer({{"rcode", 1}, {"channel_list", channels}});
    });
    http.handle("/api303/vod/content_category_list", [this](const Received& request) {
        // An unknown channel and one without categories both give an empty list with rcode 1, not
        // an error.
        const Json* channel = library_.anyChannel(request.fields.value("channel_id"));
        return jsonAnswer(
            {{"rcode", 1},
             {"content_category_list",
              channel && channel->contains("category_list") ? (*channel)["category_list"] : Json::array()}});
    });
    // Both plain list paths share this handler. It differs from content_vod_list just in leaving
    // out the filter that contentList echoes.
    const auto listed = [this](const Received& request) {
        Json answer = contentList(request);
        answer.erase("filter");
        return jsonAnswer(answer);
    };
    http.handle("/api303/vod/vod_list", listed);
    http.handle("/api303/vod/search_vod_list", listed);
    http.handle("/api106/vod/channel_detail", [this](const Received& request) {
        const QString channelId = request.fields.value("channel_id");
        const Json* channel = library_.anyChannel(channelId);
        if (!channel)
            return jsonAnswer({{"rcode", 0}, {"message", "No such channel"}});
        // A copy, because the thumbnail, the programs and the added keys below would otherwise
        // change the library.
        Json answer = *channel;
        answer["thumbnail"] = library_.absolute(answer.value("thumbnail", ""));
        // The check comes first because operator[] on a JSON object that can be written would add
        // the missing key as null.
        if (answer.contains("program_category_list"))
            for (Json& category : answer["program_category_list"])
                for (Json& program : category["vod_list"])
                    program.erase("content_index");
        answer["schedule_list"] = library_.schedule(channelId);
        answer["server_time"] = QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm:ss").toStdString();
        return jsonAnswer(answer);
    });
    http.handle("/api303/vod/content_detail", [this](const Received& request) {
        const Json* content = library_.content(request.fields.value("content_id"));
        return content ? jsonAnswer(detail(*content)) : jsonAnswer({{"rcode", 0}, {"message", "No such content"}});
    });
    http.handle("/api303/vod/content_related_detail", [this](const Received& request) {
        // content_related_id is the title to show, and content_id is handed on to Library::related
        // beside it.
        const Json* related = library_.content(request.fields.value("content_related_id"));
        if (!related)
            return jsonAnswer({{"rcode", 0}, {"message", "No such content"}});
        return jsonAnswer(Library::related(detail(*related), request.fields.value("content_id")));
    });
    http.handle("/api303/vod/content_like", [this](const Received& request) {
        const QString contentId = request.fields.value("content_id");
        // A missing vote reads as 0, which the check below refuses, so a vote is always 1 or -1
        // when it is stored.
        const int vote = intField(request, "like", 0);
        if (!loggedIn(request))
            return jsonAnswer({{"rcode", 0}, {"message", "Please log in to rate this title"}});
        if (!library_.content(contentId) || (vote != 1 && vote != -1))
            return jsonAnswer({{"rcode", 0}, {"message", "Nothing to rate"}});
        // Assigning by customer and title replaces an earlier vote. A customer who sends 1 and
        // then -1 moves from the likes to the unlikes and is not counted twice.
        votes_[{request.fields.value("customer_id"), contentId}] = vote;
        // Counted after the vote is stored, so the answer includes it.
        const Json counted = detail(*library_.content(contentId));
        return jsonAnswer({{"rcode", 1}, {"ulike", counted["ulike"]}, {"unlike", counted["unlike"]}});
    });
    http.handle("/api303/vod/content_comment", [this](const Received& request) {
        const QString contentId = request.fields.value("content_id");
        const QString text = request.fields.value("comment").trimmed();
        if (!loggedIn(request))
            return jsonAnswer({{"rcode", 0}, {"message", "Please log in to comment"}});
        if (!library_.content(contentId) || text.isEmpty())
            return jsonAnswer({{"rcode", 0}, {"message", "Nothing to post"}});
        // Called for its effect: it fills in the made-up comments. Without it the next line would
        // create an empty entry, which comments() would later find and never seed.
        comments(contentId);
        Json& list = comments_[contentId];
        const Json comment = {{"comment_id", std::to_string(nextCommentId_++)},
                              {"comment_text", text.toStdString()},
                              {"customer_name", ("Viewer " + request.fields.value("customer_id")).toStdString()},
                              {"created", QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm").toStdString()}};
        // Goes in at the front, which keeps the list newest first.
        list.insert(list.begin(), comment);
        return jsonAnswer({{"rcode", 1}, {"comment", list.size()}});
    });
    http.handle("/api303/vod/content_comment_list", [this](const Received& request) {
        const Json& list = comments(request.fields.value("content_id"));
        const int limit = std::max(1, intField(request, "limit", 4));
        // Pages count from 1 here. Page 2 with a limit of 4 starts at index 4 and shows entries 4
        // to 7; a page past the end is empty but still reports the total.
        const int first = (std::max(1, intField(request, "page", 1)) - 1) * limit;
        Json page = Json::array();
        for (int i = first; i < static_cast<int>(list.size()) && i < first + limit; ++i)
            page.push_back(list[i]);
        return jsonAnswer({{"rcode", 1}, {"comment_list", page}, {"total", list.size()}});
    });
}

// The first call for a title seeds its list and later calls return the same one. The reference
// points into a std::map, so adding other titles does not invalidate it.
const Json& VodService::comments(const QString& contentId)
{
    auto found = comments_.find(contentId);
    if (found != comments_.end())
        return found->second;
    // A few viewers have had their say on most titles already.
    Json seeded = Json::array();
    // Gives 0 to 5 comments, depending on the id. With a hash of 10 there are 4, with texts 3, 6,
    // 2 and 5 and names 3, 1, 4 and 2. Steps of 3 through 7 texts do not repeat within five picks;
    // with 6 texts the third pick would repeat the first.
    const int count = static_cast<int>(qHash(contentId) % 6);
    for (int i = 0; i < count; ++i) {
        const std::size_t pick = (qHash(contentId) + i * 3) % std::size(SeedComments);
        seeded.push_back(
            {{"comment_id", std::to_string(nextCommentId_++)},
             {"comment_text", SeedComments[pick]},
             {"customer_name", SeedNames[(pick + i) % std::size(SeedNames)]},
             {"created", QDate::currentDate().addDays(-1 - i).toString("yyyy-MM-dd 20:15").toStdString()}});
    }
    return comments_.emplace(contentId, seeded).first->second;
}

// Not const, because asking for the comment count may seed the comments.
Json VodService::detail(const Json& content)
{
    Json out = content;
    out.erase("genre_index");
    const QString contentId = QString::fromStdString(content["content_id"]);
    int likes = content["ulike"];
    int unlikes = content["unlike"];
    // The library's counts are the starting point and are never changed. With 40 likes and 2
    // unlikes there, two votes of 1 and one of -1 give 42 and 3. The loop walks the votes on all
    // titles, so its cost grows with every vote stored.
    for (const auto& [key, vote] : votes_)
        if (key.second == contentId)
            (vote > 0 ? likes : unlikes) += 1;
    out["ulike"] = likes;
    out["unlike"] = unlikes;
    out["comment"] = comments(contentId).size();
    return out;
}

Json VodService::contentList(const Received& request) const
{
    // Despite its name, page is the number of matches to skip, counted from 0, unlike in the
    // comment list. A page of 12 with a limit of 12 shows matches 12 to 23. A limit of 0 becomes 1
    // and one of 500 becomes 200.
    const int page = std::max(0, intField(request, "page", 0));
    const int limit = std::clamp(intField(request, "limit", 12), 1, 200);
    Json items = Json::array();
    int matched = 0;
    for (const Json& content : library_.contents()) {
        if (!matches(content, request))
            continue;
        if (matched >= page && matched < page + limit)
            items.push_back(Library::entry(content));
        // Raised after the window test, so it is the zero-based index of the current match there.
        // Counting goes on past the window, which makes the total cover all matches.
        ++matched;
    }
    Json filter = {{"page", page}, {"limit", limit}, {"total", matched}};
    // Echoes the filters that were sent, even empty ones, whereas page and limit appear as
    // corrected above.
    for (const char* key : {"channel_category_id", "channel_id", "search_key", "genre_id", "crew_id"})
        if (request.fields.contains(key))
            filter[key] = request.fields.value(key).toStdString();
    return {{"rcode", 1}, {"content_list", items}, {"filter", filter}};
}

} // namespace demo

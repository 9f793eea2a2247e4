/*
 * Serves lists of the library's videos together with the comments and likes that viewers add. The
 * library stays read-only: comments and likes live in maps keyed by content id, and are merged in
 * when a video is sent out. The handlers that write require a login and a known video before they
 * touch those maps. Everything added is held in memory and ends with the object.
 */
#include "demo/ProductService.h"

#include "demo/Answers.h"

#include <QDateTime>

namespace demo {

ProductService::ProductService(HttpServer& http, const Library& library) : library_(library)
{
    http.handle("/api303/product/product_list", [this](const Received& request) {
        const QString search = request.fields.value("search_key").trimmed();
        // `page` is an offset in videos, not a page number: page 20 with limit 20 returns the 21st
        // to the 40th match.
        const int page = std::max(0, intField(request, "page", 0));
        const int limit = std::clamp(intField(request, "limit", 20), 1, 200);
        Json items = Json::array();
        int matched = 0;
        // A search sets the menu aside by passing an empty menu id. Without a search the title
        // test below lets each video through, since any text contains the empty one.
        for (const Json* video : library_.products(search.isEmpty() ? request.fields.value("menu_id") : QString())) {
            if (!QString::fromStdString((*video)["title"]).contains(search, Qt::CaseInsensitive))
                continue;
            if (matched >= page && matched < page + limit)
                items.push_back(product(*video, request.fields.value("customer_id")));
            // Counting goes on past the requested range, so `total` covers all matches and a
            // client can tell whether more follow.
            ++matched;
        }
        Json filter = {{"page", page}, {"limit", limit}, {"total", matched}};
        // Echoes just the fields that the request carried, so an absent one stays absent from the
        // filter.
        for (const char* key : {"menu_id", "title", "search_key"})
            if (request.fields.contains(key))
                filter[key] = request.fields.value(key).toStdString();
        return jsonAnswer({{"rcode", 1}, {"product_list", items}, {"filter", filter}});
    });
    http.handle("/api303/product/comment_save", [this](const Received& request) {
        const QString contentId = request.fields.value("product_id");
        const QString text = request.fields.value("comment").trimmed();
        if (!loggedIn(request))
            return jsonAnswer({{"rcode", 0}, {"message", "Please log in to comment"}});
        if (!library_.product(contentId) || text.isEmpty())
            return jsonAnswer({{"rcode", 0}, {"message", "Nothing to post"}});
        Json& list = comments_[contentId];
        // The map creates a null value on first access, which must become an array before anything
        // is inserted.
        if (list.is_null())
            list = Json::array();
        const Json comment = {{"comment_id", std::to_string(nextCommentId_++)},
                              {"comment_text", text.toStdString()},
                              {"customer_name", ("Viewer " + request.fields.value("customer_id")).toStdString()},
                              {"created", QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm").toStdString()}};
        // New comments go to the front, so the list reads newest first.
        list.insert(list.begin(), comment);
        return jsonAnswer({{"rcode", 1}, {"message", "Comment posted"}});
    });
    http.handle("/api303/product/comment_list", [this](const Received& request) {
        // comments() adds a null entry for an id without comments; the client still gets an empty
        // list rather than null.
        const Json& list = comments(request.fields.value("product_id"));
        return jsonAnswer({{"rcode", 1}, {"comment_list", list.is_null() ? Json::array() : list}});
    });
    http.handle("/api303/product/like_save", [this](const Received& request) {
        const QString contentId = request.fields.value("product_id");
        if (!loggedIn(request))
            return jsonAnswer({{"rcode", 0}, {"message", "Please log in to like this video"}});
        if (!library_.product(contentId))
            return jsonAnswer({{"rcode", 0}, {"message", "Nothing to like"}});
        // A set keeps each customer once, so liking a video again leaves the count as it was.
        likes_[contentId].insert(request.fields.value("customer_id"));
        return jsonAnswer({{"rcode", 1}, {"message", "Liked"}, {"count_like", likes(contentId)}});
    });
}

// Adds the likes given here to the library's own number: 120 in the library and two customers here
// make 122. An unknown video starts from 0.
int ProductService::likes(const QString& contentId) const
{
    const Json* video = library_.product(contentId);
    const auto found = likes_.find(contentId);
    return (video ? (*video)["countlike"].get<int>() : 0) + (found == likes_.end() ? 0 : int(found->second.size()));
}

// Works on a copy, so the library's entry keeps its menu id and original count. `is_liked` depends
// on the customer asking and is sent as the text "1" or "0".
Json ProductService::product(const Json& video, const QString& customerId) const
{
    Json out = video;
    out.erase("menu_id");
    const QString contentId = QString::fromStdString(video["content_id"]);
    out["countlike"] = likes(contentId);
    const auto found = likes_.find(contentId);
    out["is_liked"] = found != likes_.end() && found->second.count(customerId) ? "1" : "0";
    return out;
}

} // namespace demo

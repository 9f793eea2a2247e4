/*
 * Serves the partner site's clip listing and its preview pictures. The constructor registers both
 * paths: a listing request filters the fixed clip table by category through streams(), and the
 * picture names in that listing are ones the preview path passes on to the shared PictureService.
 * Nothing is stored between requests, so a clip's identity rests on its place in the table.
 */
#include "demo/PartnerService.h"

#include "demo/Answers.h"

namespace demo {
namespace {

// An entry has no id of its own: its 1-based position in Clips serves as one, so inserting or
// reordering entries renumbers the streams after them.
struct Clip {
    const char* category;
    const char* title;
    bool live;
};

// The site's own category ids, as the client's fixed list names them.
constexpr Clip Clips[] = {
    {"1", "Harbour Derby: the last ten minutes", false},
    {"1", "Morning Run Club, live from the park", true},
    {"1", "Wheelchair basketball final", false},
    {"2", "Rooftop session: The Lanterns", false},
    {"2", "Choir of the North, rehearsal", true},
    {"3", "Folding phone, one month later", false},
    {"3", "Build a weather station for under 30", false},
    {"4", "Restoring a 1972 coupe, part 3", false},
    {"4", "Hill climb, live timing", true},
    {"5", "New Year on the river", false},
    {"6", "Graduate collection walk-through", false},
    {"7", "Ice sculptures at dawn", false},
    {"8", "Allotment open day", false},
    {"8", "Town hall, live", true},
    {"11", "Evening bulletin", true},
    {"11", "The week in five minutes", false},
    {"12", "Ring road cameras", true},
    {"9", "Chess club simultaneous", false},
    {"10", "Campus radio, studio cam", true},
    {"10", "Robotics society demo day", false},
};

} // namespace

Json PartnerService::streams(const QString& categoryId)
{
    Json listed = Json::array();
    int id = 0;
    for (const Clip& clip : Clips) {
        // Counted before the filter, so a clip keeps its id in every listing: category "3" gives
        // streams 6 and 7, as the full list does.
        ++id;
        if (!categoryId.isEmpty() && categoryId != clip.category)
            continue;
        const std::string number = std::to_string(id);
        // The site writes its live flag in more than one way.
        Json live = clip.live ? (id % 3 == 0 ? Json("1") : id % 3 == 1 ? Json(1) : Json(true)) : Json(false);
        listed.push_back({{"stream_id", number},
                          {"title", clip.title},
                          {"orig_preview", "partner-" + number + ".jpg"},
                          {"orig_url", clip.live ? "live/partner-" + number : "v/partner-" + number + ".mp4"},
                          {"islive", live}});
    }
    return listed;
}

PartnerService::PartnerService(HttpServer& http, const PictureService& pictures)
{
    http.handle("/FendoApi/videolist", [](const Received& request) {
        return jsonAnswer({{"status", 1}, {"streams", streams(request.fields.value("channel_id"))}});
    });
    // Height 0 lets draw() derive it from the width. The handler holds `pictures` by reference, so
    // that service must outlive the server's use of it.
    http.handle("/preview/", [&pictures](const Received& request) {
        const QString name = request.path.section('/', -1);
        return Answer{pictures.draw(name, request.fields.value("w").toInt(), 0), 200, "image/jpeg"};
    });
}

} // namespace demo

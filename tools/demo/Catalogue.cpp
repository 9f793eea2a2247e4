/*
 * Builds a fixed set of channels, schedule types and menu entries as JSON at construction and
 * finds channels by id. Seed tables become channel objects through one helper, which draws ids
 * from a counter that runs on across the categories. Nothing here alters the data afterwards, so a
 * pointer returned by the lookup holds until the Catalogue is destroyed or assigned to.
 */
#include "demo/Catalogue.h"

namespace demo {
namespace {

struct ChannelSeed {
    const char* name;
    const char* alias;
    const char* description;
};

// Row order decides the ids: these rows become 101 to 103, Sport 104 to 106 and Entertainment 107
// to 110. The package table in CustomerService.cpp names channels by those numbers, so a row
// inserted here shifts the contents of the packages.
constexpr ChannelSeed News[] = {
    {"Harbour News 24", "HN24", "Rolling news from the harbour city, every hour on the hour."},
    {"Meridian World", "MWD", "World affairs, markets and the weather across three continents."},
    {"Civic Channel", "CIV", "Council sessions, debates and local elections, live."},
};
constexpr ChannelSeed Sport[] = {
    {"Northfield Sport", "NFS", "Football, rugby and the northern leagues."},
    {"Velodrome TV", "VLD", "Track cycling, road races and the mountain stages."},
    {"Arena One", "AR1", "Basketball and indoor athletics, with studio analysis."},
};
constexpr ChannelSeed Entertainment[] = {
    {"Lantern Drama", "LTD", "Serials and period drama from the archive and new commissions."},
    {"Kestrel Kids", "KKD", "Cartoons, puzzles and stories for ages four to ten."},
    {"Bluewater Docs", "BWD", "Nature, science and travel documentaries."},
    {"Lotus Music", "LTM", "Concerts, charts and live sessions."},
};

// Takes `nextId` by reference and leaves it one past the last id used, so that the next category
// carries on from there.
Json channels(const char* categoryId, std::span<const ChannelSeed> seeds, int& nextId)
{
    Json list = Json::array();
    for (const ChannelSeed& seed : seeds) {
        // The id is stored as text, since channel() compares it with a string; a number would
        // never match.
        const std::string id = std::to_string(nextId++);
        list.push_back({{"channel_id", id},
                        {"channel_name", seed.name},
                        {"alias", seed.alias},
                        {"channel_descr", seed.description},
                        {"channel_type_id", 2},
                        {"channel_category_id", categoryId},
                        {"thumbnail", "/media/thumbnail?id=channel-" + id + ".png"},
                        {"server_time", "2026-03-14 20:00:00"}});
    }
    return list;
}

} // namespace

Catalogue::Catalogue()
{
    int nextId = 101;
    categories_ = Json::array({
        {{"channel_category_id", "1"},
         {"category_name", "News"},
         {"show_tab_menu", 1},
         {"channel_list", channels("1", News, nextId)}},
        {{"channel_category_id", "2"},
         {"category_name", "Sport"},
         {"show_tab_menu", 1},
         {"channel_list", channels("2", Sport, nextId)}},
        {{"channel_category_id", "3"},
         {"category_name", "Entertainment"},
         {"show_tab_menu", 1},
         {"channel_list", channels("3", Entertainment, nextId)}},
        {{"channel_category_id", "-1"},
         {"category_name", "Favourites"},
         {"show_tab_menu", 1},
         {"channel_list", Json::array()}},
    });
    scheduleTypes_ = Json::array({
        {{"schedule_type_id", "1"}, {"schedule_type_name", "Today"}},
        {{"schedule_type_id", "2"}, {"schedule_type_name", "Tomorrow"}},
    });
    menu_ = Json::array({
        {{"menu_id", "1"}, {"menu_type", "menu"}, {"title", "Live TV"}, {"order_number", 1}},
        {{"menu_id", "2"}, {"menu_type", "menu"}, {"title", "Movies"}, {"order_number", 2}},
    });
}

const Json* Catalogue::channel(const QString& channelId) const
{
    // Reading an absent key of a const Json is undefined, so each category needs a `channel_list`,
    // even an empty one as Favourites has.
    for (const Json& category : categories_)
        for (const Json& channel : category["channel_list"])
            if (channel["channel_id"] == channelId.toStdString())
                return &channel;
    return nullptr;
}

} // namespace demo

/*
 * Builds an invented video catalogue in memory and answers lookups on it. Choices come from
 * hashing an index with a salt, so there is no random state and the same titles come out on each
 * run. The constructor makes titles first, then channels that refer to titles by position, then
 * short videos and a menu that also takes in the live catalogue's channels. The lookups walk the
 * finished Json and hand out pointers into it, while schedules are computed afresh on each call.
 * Picture ids made by the builders are taken apart in picture(), so both must agree on prefixes.
 */
#include "demo/Library.h"

#include <QDateTime>

#include <array>
#include <set>

namespace demo {
namespace {

// makeTitles() runs until it has this many titles, and schedule() draws positions in contents_
// below it. The six title patterns give at most 1024 + 512 + 1024 + 512 + 768 + 32 = 3872
// different names; with a higher count the loop, which throws duplicates away, could never finish.
constexpr int TitleCount = 320;

/// A well-mixed number from `value`, so that neighbouring titles differ in every choice.
quint32 mix(quint32 value)
{
    // Each step can be undone (a xor with a shifted copy, a product with an odd constant modulo
    // 2^32), so two different inputs never give the same output. Zero stays zero. Changing a shift
    // or a constant reshuffles the generated titles, prices and schedules.
    value ^= value >> 16;
    value *= 0x7feb352dU;
    value ^= value >> 15;
    value *= 0x846ca68bU;
    value ^= value >> 16;
    return value;
}

// Draws one word for an index. The salt separates the draws made for the same index: in
// makeTitles() the adjective uses 1, the noun 2 and the place 3. A new draw needs a salt not yet
// used with pick() for that index, or it repeats the same hash and moves in step with the older
// draw.
template <std::size_t N>
const char* pick(const std::array<const char*, N>& words, quint32 index, quint32 salt)
{
    // The product wraps modulo 2^32, which unsigned arithmetic defines, so the large channel
    // hashes from schedule() can be passed as they are.
    return words[mix(index * 7919U + salt) % N];
}

// Draws a value from 0 to below - 1. below must not be zero, since it is the divisor. The
// multiplier differs from the one in pick(), so sharing a salt between the two does not in general
// give the same hash; at index 0 both hash the bare salt.
quint32 number(quint32 index, quint32 salt, quint32 below)
{
    return mix(index * 104729U + salt) % below;
}

constexpr std::array<const char*, 32> Adjectives = {
    "Silent",  "Crimson",  "Hollow",  "Northern", "Last",    "Hidden",   "Broken",   "Golden",
    "Distant", "Quiet",    "Burning", "Frozen",   "Wild",    "Paper",    "Glass",    "Iron",
    "Velvet",  "Midnight", "Summer",  "Winter",   "Salt",    "Lonely",   "Electric", "Painted",
    "Secret",  "Restless", "Amber",   "Scarlet",  "Endless", "Sleeping", "Borrowed", "Falling"};
constexpr std::array<const char*, 32> Nouns = {
    "Harbour",    "Orchard",  "Signal",   "Frontier",    "Garden",   "Lantern", "River",   "Crossing",
    "Tide",       "Meridian", "Compass",  "Echo",        "Archive",  "Station", "Horizon", "Kingdom",
    "Letter",     "Island",   "Engine",   "Mirror",      "Forest",   "Bridge",  "Voyage",  "Passage",
    "Lighthouse", "Summit",   "Carnival", "Observatory", "Vineyard", "Citadel", "Monsoon", "Ferry"};
constexpr std::array<const char*, 16> Places = {
    "Kestrel Bay", "Oldmere",      "the North",  "Ashford",  "Varnhollow",   "Saltmarsh", "Port Ilse", "Greyhaven",
    "Larkfield",   "Tamsin Reach", "the Valley", "Brennock", "Cold Harbour", "Elmstead",  "the Delta", "Morrow Point"};
constexpr std::array<const char*, 24> FirstNames = {
    "Ada",   "Tomasz", "Mira",  "Elias", "Noor",  "Jonas", "Leila", "Ravi",  "Ingrid", "Mateo", "Yuki", "Sol",
    "Hanna", "Oskar",  "Priya", "Felix", "Amara", "Lucas", "Vera",  "Kenji", "Selin",  "Owen",  "Dara", "Ilya"};
constexpr std::array<const char*, 24> LastNames = {
    "Lindqvist", "Moreau", "Okafor",  "Hale",     "Castellano", "Novak",  "Brandt", "Sato",
    "Ferreira",  "Quinn",  "Adeyemi", "Marsh",    "Kowalczyk",  "Ibarra", "Vance",  "Hollis",
    "Petrov",    "Achebe", "Lund",    "Whitlock", "Romero",     "Tanaka", "Byrne",  "Sørensen"};
constexpr std::array<const char*, 16> Heroes = {
    "A retired ferry captain",     "Two estranged sisters",      "A young cartographer", "A night-shift nurse",
    "A disgraced chess champion",  "A travelling projectionist", "An orchard keeper",    "A radio operator",
    "A small-town detective",      "A marine biologist",         "A failing jazz trio",  "A pair of child runaways",
    "A widowed lighthouse keeper", "An ambitious line cook",     "A lost expedition",    "A reluctant heir"};
constexpr std::array<const char*, 16> Quests = {"chase a rumour of buried silver",
                                                "try to save the family vineyard",
                                                "follow a signal no one else can hear",
                                                "search for a brother who vanished at sea",
                                                "race the first winter storm",
                                                "rebuild a burnt-down cinema",
                                                "uncover who forged a famous painting",
                                                "cross the country on a borrowed motorbike",
                                                "solve a murder on the last night train",
                                                "map a coastline that keeps changing",
                                                "win back a stolen championship",
                                                "keep a promise made thirty years ago",
                                                "escape a town that never sleeps",
                                                "prove an old friend innocent",
                                                "open a restaurant against all odds",
                                                "bring an old observatory back to life"};
constexpr std::array<const char*, 12> Twists = {
    "only to find the past waiting for them", "while a secret threatens to pull them apart",
    "and learn what home really means",       "before the tide turns for good",
    "with a stranger who knows too much",     "as the whole town watches",
    "until one letter changes everything",    "with nothing but a map and a hunch",
    "in a season nobody will forget",         "while the lights go out one by one",
    "and discover they are not alone",        "against a deadline set by the sea"};

struct GenreSeed {
    const char* id;
    const char* name;
};
// The code refers to a genre by its place in this table, counted from 0, while the id in the Json
// is one higher: place 3 is Documentary with id "4". The channel seeds, genre_index and the
// running time in makeTitles() use the place, so a genre inserted in the middle means renumbering
// those.
constexpr GenreSeed Genres[] = {{"1", "Drama"},     {"2", "Comedy"},          {"3", "Thriller"}, {"4", "Documentary"},
                                {"5", "Family"},    {"6", "Science Fiction"}, {"7", "Romance"},  {"8", "Action"},
                                {"9", "Animation"}, {"10", "Mystery"},        {"11", "History"}, {"12", "Music"}};
constexpr int GenreCount = std::size(Genres);

struct VodChannelSeed {
    const char* id;
    const char* name;
    const char* alias;
    const char* description;
    const char* categoryId;
    // Becomes channel_type_id. schedule() treats 2 as a live channel and other values as video on
    // demand, and makeChannels() puts a price on the free titles of a channel of type 6.
    int type;
    /// Genres whose titles the channel carries.
    std::array<int, 3> genres;
};
// The twelve genres are shared out so that each stands in exactly one row, with -1 filling the
// unused places. That way each title finds a channel. The titles of a genre left out here would
// get no channel_id and appear in no channel list or programme.
constexpr VodChannelSeed VodChannels[] = {
    {"301", "Cinema Vault", "VAULT", "Award-winning drama and the great thrillers, remastered.", "1", 3, {0, 2, -1}},
    {"302", "Night Screen", "NIGHT", "Mysteries and science fiction, best watched after dark.", "1", 3, {9, 5, -1}},
    {"303", "Family Matinee", "MATINEE", "Animation and adventures for the whole family.", "2", 3, {4, 8, -1}},
    {"304",
     "Documentary Hour",
     "DOCS",
     "True stories from the oceans, the archives and the concert hall.",
     "3",
     3,
     {3, 11, 10}},
    {"305", "Laugh Track", "LAUGH", "Comedies and romances, old favourites and new releases.", "4", 3, {1, 6, -1}},
    {"306", "Premiere Pass", "PREMIERE", "New action releases to rent, the week they come out.", "5", 6, {7, -1, -1}},
};

struct CategorySeed {
    const char* id;
    const char* name;
    int showInMenu;
};
// The ids are matched against the categoryId of the channel seeds. No channel names "9", so that
// category goes out with an empty channel_list and a zero menu flag.
constexpr CategorySeed VodCategories[] = {
    {"1", "Movies", 1}, {"2", "Family", 1},    {"3", "Documentaries", 1},
    {"4", "Comedy", 1}, {"5", "Premieres", 1}, {"9", "Staff archive", 0},
};

struct CollectionSeed {
    const char* menuId;
    const char* title;
    // The array has ten places whatever a row fills in. A row with fewer subjects would still
    // compile and leave null pointers at its end, from which makeProducts() cannot build a title.
    std::array<const char*, 10> subjects;
};
// makeProducts() looks for the id "31" and puts that collection under the Sport tab; the others go
// under Videos.
constexpr CollectionSeed Collections[] = {
    {"21",
     "Trending Clips",
     {"Rooftop parkour at dawn", "The world's calmest cat", "A choir in a subway", "Street magic in Oldmere",
      "Kite surfing the delta", "One-take skateboard run", "Tiny house tour", "Drone over the glacier",
      "Lost dog finds the way home", "Sunrise time-lapse"}},
    {"22",
     "Music Sessions",
     {"Acoustic set: Lantern Hearts", "Live at the Ferry House", "Strings in the Observatory", "Late-night jazz trio",
      "Folk songs of the valley", "Piano in the rain", "Brass band rehearsal", "Electronic set at the harbour",
      "A capella on the bridge", "Cello under the stars"}},
    {"23",
     "Kitchen Stories",
     {"Sourdough from scratch", "Five-minute noodles", "Grandmother's plum cake", "Street tacos, three ways",
      "The perfect omelette", "Harbour fish stew", "Spiced lentil soup", "Midnight pancakes", "Wild garlic pesto",
      "Slow-roasted tomatoes"}},
    {"24",
     "Travel Diaries",
     {"Three days in Port Ilse", "Night markets of the delta", "Walking the salt road", "The last ferry north",
      "Cabins of Larkfield", "Train across the valley", "Islands by kayak", "Lighthouses of the coast",
      "Winter in Greyhaven", "A week without maps"}},
    {"31",
     "Sport Highlights",
     {"Northfield derby: all the goals", "Velodrome sprint final", "Arena One buzzer beater", "Mountain stage recap",
      "Rugby sevens best tries", "Indoor athletics records", "Penalty shoot-out drama", "Marathon finish line",
      "Top ten saves of the season", "Coach's tactics board"}},
};

// Pads on the left with a zero for clock times, so 5 gives "05". Longer numbers are not cut.
QString two(int value)
{
    return QString("%1").arg(value, 2, 10, QChar('0'));
}

std::string text(const QString& value)
{
    return value.toStdString();
}

} // namespace

// The order of the first two calls matters: makeChannels() shares out the titles by the
// genre_index that makeTitles() stored. makeProducts() needs only the content host and the live
// catalogue. It copies the live channels into the menu now, so the menu keeps the channels known
// at this moment, while anyChannel() asks the live catalogue on each call.
Library::Library(const Catalogue& live, QString contentHost, QString mediaHost)
    : live_(live), contentHost_(std::move(contentHost)), mediaHost_(std::move(mediaHost))
{
    makeTitles();
    makeChannels();
    makeProducts();
}

// The id goes into the query without escaping, so it must consist of characters that may stand
// there as they are, like the letters, digits, hyphens and dots the builders use.
QString Library::pictureAddress(const QString& id) const
{
    return contentHost_ + "/media/thumbnail?id=" + id;
}

// Only an address that begins with a slash gets the content host in front; full addresses and the
// empty string come back unchanged. The host must not end in a slash itself, or the result has two
// in a row.
std::string Library::absolute(const std::string& address) const
{
    return address.starts_with('/') ? text(contentHost_) + address : address;
}

void Library::makeTitles()
{
    std::set<std::string> taken;
    // i counts attempts, while n further down counts the titles kept. A duplicate name uses up an
    // i but no n, so the ids run from c1000 to c1319 without a gap, and the draws follow i.
    for (quint32 i = 0; contents_.size() < TitleCount; ++i) {
        const char* adjective = pick(Adjectives, i, 1);
        const char* noun = pick(Nouns, i, 2);
        const char* place = pick(Places, i, 3);
        std::string title;
        switch (number(i, 4, 6)) {
        case 0:
            title = std::string("The ") + adjective + " " + noun;
            break;
        case 1:
            title = std::string(noun) + " of " + place;
            break;
        case 2:
            title = std::string(adjective) + " " + noun + "s";
            break;
        case 3:
            title = std::string("A ") + noun + " in " + place;
            break;
        case 4:
            title = std::string(pick(FirstNames, i, 5)) + "'s " + noun;
            break;
        default:
            title = std::string("Beyond the ") + noun;
            break;
        }
        // insert() reports false for a name already taken. The test comes before anything is
        // stored, so a repeated name leaves no trace in contents_ or contentIndex_.
        if (!taken.insert(title).second)
            continue;

        const int n = static_cast<int>(contents_.size());
        const std::string id = "c" + std::to_string(1000 + n);
        // Both genres are drawn on their own and may turn out equal; the title then lists one
        // genre instead of the same one twice. Only the first decides the channel, the running
        // time and the related titles.
        const int genre = static_cast<int>(number(i, 6, GenreCount));
        const int secondGenre = static_cast<int>(number(i, 7, GenreCount));
        // Four values out of ten make a title paid, at 1.99, 2.99, 3.99 or 4.99. auth is set the
        // other way round: 1 on a free title, 0 on a paid one.
        const bool paid = number(i, 8, 10) < 4;
        const double price = paid ? 1.99 + number(i, 9, 4) : 0;
        const int year = 1962 + static_cast<int>(number(i, 10, 64));
        // Seconds, in whole minutes. Documentaries run from 2700 to 5040, which is 45 to 84
        // minutes; the other genres run from 5100 to 9240, which is 85 to 154 minutes.
        const int duration = genre == 3 ? 2700 + 60 * static_cast<int>(number(i, 11, 40))
                                        : 5100 + 60 * static_cast<int>(number(i, 11, 70));
        const std::string description = std::string(pick(Heroes, i, 12)) + " " + pick(Quests, i, 13) + " in " + place +
                                        ", " + pick(Twists, i, 14) + ".";

        Json crew = Json::array();
        const char* roles[] = {"Director", "Writer", "Cast"};
        for (int role = 0; role < 3; ++role) {
            Json people = Json::array();
            const int count = role == 2 ? 4 : 1;
            for (int p = 0; p < count; ++p) {
                // One number below 576 stands for a person and fixes both id and name, so a person
                // met in several titles keeps the same id. For example, 50 gives crew_id 550,
                // first name 50 % 24 = 2 and last name 50 / 24 = 2, hence Mira Okafor. The step of
                // 5 in the salt leaves each role room for five people; a longer cast would need a
                // wider step if another role followed it.
                const quint32 person = number(i, 20 + role * 5 + p, 24 * 24);
                people.push_back({{"crew_id", std::to_string(500 + person)},
                                  {"crew_name", std::string(FirstNames[person % 24]) + " " + LastNames[person / 24]}});
            }
            crew.push_back({{"crew_category_id", std::to_string(role + 1)},
                            {"category_name", roles[role]},
                            {"crew_list", people}});
        }
        Json genres = Json::array({{{"genre_id", Genres[genre].id}, {"genre_name", Genres[genre].name}}});
        if (secondGenre != genre)
            genres.push_back({{"genre_id", Genres[secondGenre].id}, {"genre_name", Genres[secondGenre].name}});
        Json photos = Json::array();
        for (int p = 1; p <= 4; ++p) {
            // picture() splits this name at its hyphens: in photo-c1000-2.jpg the second part is
            // the title's id and the third the scene. A content id with a hyphen of its own would
            // break that.
            const std::string file = "photo-" + id + "-" + std::to_string(p) + ".jpg";
            photos.push_back({{"content_id", id},
                              {"filename", file},
                              {"thumbnail", text(pictureAddress(QString::fromStdString(file)))}});
        }
        Json resolutions = Json::array();
        // The three qualities share one connection_url and differ in stream_name, for example
        // c1000_720p. The bandwidth goes out as bw_min.
        const struct {
            const char* name;
            int bandwidth;
        } qualities[] = {{"360p", 400}, {"720p", 1500}, {"1080p", 3500}};
        for (int r = 0; r < 3; ++r)
            resolutions.push_back({{"res_id", std::to_string(r + 1)},
                                   {"res_name", qualities[r].name},
                                   {"bw_min", qualities[r].bandwidth},
                                   {"available", 1},
                                   {"connection_url", text(mediaHost_ + "/vod")},
                                   {"stream_name", id + "_" + qualities[r].name}});
        const bool advert = number(i, 15, 12) == 0;
        // genre_index serves the related pass below and makeChannels(); entry() and related() do
        // not copy it. prod_year has to stay text, since picture() converts it straight to a
        // string, which a Json number would refuse. The trailer's picture is the title's id with a
        // "t" in front, still-tc1000.jpg for c1000, and picture() relies on that letter.
        contents_.push_back({
            {"content_id", id},
            {"content_type", "content"},
            {"title", title},
            {"video_duration", duration},
            {"thumbnail", text(pictureAddress(QString::fromStdString("poster-" + id + ".jpg")))},
            {"description", description},
            {"prod_year", std::to_string(year)},
            {"ulike", static_cast<int>(number(i, 16, 900))},
            {"unlike", static_cast<int>(number(i, 17, 60))},
            {"comment", 0},
            {"product_code", "ZLV-" + id},
            {"price", price},
            {"auth", paid ? 0 : 1},
            {"message", advert ? "New episodes every Friday on Zelvo" : ""},
            {"message_url", advert ? text(contentHost_ + "/share/news") : ""},
            {"message_status", advert ? 1 : 0},
            {"res_list", resolutions},
            {"res_list_temp", Json::array({{{"res_id", "0"},
                                            {"res_name", "bridge"},
                                            {"bw_min", 100},
                                            {"available", 1},
                                            {"connection_url", text(mediaHost_ + "/vod")},
                                            {"stream_name", id + "_bridge"}}})},
            {"crew_category_list", crew},
            {"genre_list", genres},
            {"photo_list", photos},
            {"trailer",
             {{"content_id", "t" + id},
              {"title", "Trailer: " + title},
              {"video_duration", 90 + static_cast<int>(number(i, 18, 90))},
              {"thumbnail", text(pictureAddress(QString::fromStdString("still-t" + id + ".jpg")))},
              {"description", "The first look at " + title + "."},
              {"prod_year", std::to_string(year)}}},
            {"genre_index", genre},
        });
        // Stores a position rather than a pointer, because contents_ is still growing and may move
        // its elements. makeChannels() and the programmes keep the same positions, so titles must
        // not be removed or reordered afterwards.
        contentIndex_[id] = contents_.size() - 1;
    }

    // Related items share the first genre, the nearest titles first.
    for (std::size_t i = 0; i < contents_.size(); ++i) {
        Json& content = contents_[i];
        // This local hides the method of the same name, hence the Library:: in the call below. The
        // method leaves related_list out of its copies, so related titles do not nest inside one
        // another.
        Json related = Json::array();
        // The search goes forward from the title and wraps round the end, so it needs the complete
        // list and cannot be part of the loop above. For position 318 it tries 319, then 0, 1 and
        // so on up to 317. Starting at 1 and stopping before a full circle keeps a title from
        // listing itself. A genre with few titles gives fewer than six.
        for (std::size_t step = 1; step < contents_.size() && related.size() < 6; ++step) {
            const Json& other = contents_[(i + step) % contents_.size()];
            if (other["genre_index"] == content["genre_index"])
                related.push_back(Library::related(other, QString::fromStdString(content["content_id"])));
        }
        content["related_list"] = related;
    }
}

// Makes the short form of a title for channel lists, without streams, crew, photos, trailer or
// related titles. A key the title lacks is left out rather than written as null, and the
// contains() test is needed because reading a missing key from a const Json is not allowed.
Json Library::entry(const Json& content)
{
    Json out = Json::object();
    for (const char* key : {"parent_category_id", "channel_category_id", "content_type", "channel_id", "content_id",
                            "title", "video_duration", "thumbnail", "description", "prod_year", "ulike", "unlike",
                            "comment", "product_code", "price", "auth", "genre_list"})
        if (content.contains(key))
            out[key] = content[key];
    return out;
}

// Makes the copy of a title that sits in another title's related_list. The ids change roles here:
// when c1003 is listed under c1000, content_id is "c1000" and content_related_id is "c1003". The
// copy carries its own streams, crew and trailer.
Json Library::related(const Json& content, const QString& ofContentId)
{
    Json out = Json::object();
    for (const char* key :
         {"title", "video_duration", "thumbnail", "description", "prod_year", "ulike", "unlike", "comment", "price",
          "res_list", "res_list_temp", "crew_category_list", "genre_list", "photo_list", "trailer"})
        if (content.contains(key))
            out[key] = content[key];
    out["content_id"] = text(ofContentId);
    out["content_related_id"] = content["content_id"];
    return out;
}

// Gives null for an unknown id. The pointer leads into contents_, so it holds only as long as no
// title is added or moved.
const Json* Library::content(const QString& contentId) const
{
    const auto found = contentIndex_.find(contentId.toStdString());
    return found == contentIndex_.end() ? nullptr : &contents_[found->second];
}

void Library::makeChannels()
{
    // Every title goes to the first channel that carries its genre.
    std::map<std::string, std::vector<std::size_t>> carried;
    // This pass has to finish before the channels are built below, because entry() copies the
    // channel and category ids and the price that are written here.
    for (std::size_t i = 0; i < contents_.size(); ++i) {
        const int genre = contents_[i]["genre_index"];
        for (const VodChannelSeed& seed : VodChannels)
            if (std::find(seed.genres.begin(), seed.genres.end(), genre) != seed.genres.end()) {
                contents_[i]["channel_id"] = seed.id;
                contents_[i]["channel_category_id"] = seed.categoryId;
                contents_[i]["parent_category_id"] = "0";
                // On a channel of type 6 no title stays free: a price of 0 becomes 3.99 and auth
                // drops to 0 to match. Titles that already have a price keep it.
                if (seed.type == 6 && contents_[i]["price"] == 0) {
                    contents_[i]["price"] = 3.99;
                    contents_[i]["auth"] = 0;
                }
                carried[seed.id].push_back(i);
                break;
            }
    }

    for (const VodChannelSeed& seed : VodChannels) {
        const auto& titles = carried[seed.id];
        // Programmes are runs of four titles, grouped into seasons of three programmes.
        Json programCategories = Json::array();
        // Only full runs of four make a programme, and there are at most nine. With 22 titles the
        // runs start at 0, 4, 8, 12 and 16, which gives three programmes in season 1 and two in
        // season 2; the last two titles are in no programme. p = 0 opens the first season, so
        // back() below has an element to return.
        for (std::size_t start = 0, p = 0; start + 4 <= titles.size() && p < 9; start += 4, ++p) {
            if (p % 3 == 0)
                programCategories.push_back(
                    {{"program_category_id", std::string(seed.id) + "-" + std::to_string(p / 3 + 1)},
                     {"category_name", "Season " + std::to_string(p / 3 + 1)},
                     {"vod_list", Json::array()}});
            // The first title of the run lends the programme its name, description, picture and
            // duration, so the duration is that of one title and not the sum of four.
            const Json& first = contents_[titles[start]];
            const std::string programId = std::string(seed.id) + "-p" + std::to_string(p + 1);
            Json program = {{"program_id", programId},
                            {"program_name", first["title"].get<std::string>() + " collection"},
                            {"program_descr", first["description"]},
                            {"program_category_id", programCategories.back()["program_category_id"]},
                            {"thumbnail", first["thumbnail"]},
                            {"countofvideos", 4},
                            {"duration", first["video_duration"]},
                            {"category_name", programCategories.back()["category_name"]},
                            {"currency", "USD"},
                            {"price", seed.type == 6 ? 3.99 : 0},
                            {"video_url", ""},
                            {"content_index", Json::array()}};
            // The programme keeps positions in contents_, not copies of the titles;
            // programContents() turns them back into titles.
            for (std::size_t k = start; k < start + 4; ++k)
                program["content_index"].push_back(titles[k]);
            // push_back stores a copy, so the programme must be complete by now; anything added to
            // it later would be lost.
            programCategories.back()["vod_list"].push_back(program);
        }
        Json contentCategories = Json::array();
        // A genre shows at most twelve titles here, even if the channel carries more, and one
        // without titles still gets its entry with an empty list. The -1 fillers must be skipped
        // before Genres is indexed.
        for (const int genre : seed.genres) {
            if (genre < 0)
                continue;
            Json list = Json::array();
            for (const std::size_t index : titles)
                if (contents_[index]["genre_index"] == genre && list.size() < 12)
                    list.push_back(entry(contents_[index]));
            contentCategories.push_back({{"content_category_id", Genres[genre].id},
                                         {"category_name", Genres[genre].name},
                                         {"content_list", list}});
        }
        // server_time is read once, so it tells when the library was built and does not advance
        // between calls.
        vodChannels_.push_back({{"channel_id", seed.id},
                                {"channel_name", seed.name},
                                {"alias", seed.alias},
                                {"channel_descr", seed.description},
                                {"channel_type_id", seed.type},
                                {"channel_category_id", seed.categoryId},
                                {"thumbnail", text(pictureAddress(QString("channel-%1.png").arg(seed.id)))},
                                {"server_time", text(QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm:ss"))},
                                {"link", ""},
                                {"program_category_list", programCategories},
                                {"category_list", contentCategories}});
    }

    for (const CategorySeed& seed : VodCategories) {
        Json channels = Json::array();
        for (const Json& channel : vodChannels_)
            if (channel["channel_category_id"] == seed.id) {
                // The two long lists are removed from a copy, so that vodChannels_ keeps the
                // programme lists that program() walks through.
                Json plain = channel;
                plain.erase("program_category_list");
                plain.erase("category_list");
                channels.push_back(plain);
            }
        channelCategories_.push_back({{"parent_category_id", "0"},
                                      {"channel_category_id", seed.id},
                                      {"category_name", seed.name},
                                      {"thumbnail", text(pictureAddress(QString("category-%1.png").arg(seed.id)))},
                                      {"show_dd_menu", seed.showInMenu},
                                      {"channel_list", channels}});
    }
}

// The video-on-demand channels are searched first, so one of them would hide a live channel with
// the same id. An id found in neither place must be expected: schedule() and picture() test the
// result for null.
const Json* Library::anyChannel(const QString& channelId) const
{
    for (const Json& channel : vodChannels_)
        if (channel["channel_id"] == channelId.toStdString())
            return &channel;
    return live_.channel(channelId);
}

// Looks only at video-on-demand channels, never at live ones. The ids come in the order of the
// channel seeds, and an unknown category gives an empty list.
std::vector<std::string> Library::channelsOfCategory(const QString& categoryId) const
{
    std::vector<std::string> ids;
    for (const Json& channel : vodChannels_)
        if (channel["channel_category_id"] == categoryId.toStdString())
            ids.push_back(channel["channel_id"]);
    return ids;
}

// Walks channels, seasons and programmes in turn until the id matches, and gives null if none
// does. Ids look like "301-p1", so the channel is part of the id and two channels cannot clash.
const Json* Library::program(const QString& programId) const
{
    for (const Json& channel : vodChannels_)
        for (const Json& category : channel["program_category_list"])
            for (const Json& program : category["vod_list"])
                if (program["program_id"] == programId.toStdString())
                    return &program;
    return nullptr;
}

// Gives the titles in programme order, or an empty list for an unknown programme. The local
// variable takes the method's name, which is why the lookup goes through this->. The pointers lead
// into contents_.
std::vector<const Json*> Library::programContents(const QString& programId) const
{
    std::vector<const Json*> found;
    if (const Json* program = this->program(programId))
        for (const Json& index : (*program)["content_index"])
            found.push_back(&contents_[index.get<std::size_t>()]);
    return found;
}

namespace {

// The three show lists must keep the same length: schedule() chooses between them in one
// conditional expression, which needs arrays of one type, and the length is part of the type.
constexpr std::array<const char*, 12> NewsShows = {
    "Morning Briefing", "Markets Today", "World at Noon", "The Debate",     "Harbour Report",   "Weather Watch",
    "Evening Edition",  "Science Desk",  "Council Live",  "Late Headlines", "Sunday Interview", "Newsroom"};
constexpr std::array<const char*, 12> SportShows = {
    "Matchday Live",   "The Kick-Off",      "Track Cycling",   "Rugby Review", "Courtside",       "Goals of the Week",
    "Road Race Stage", "Athletics Tonight", "Studio Analysis", "Extra Time",   "Classic Matches", "Final Whistle"};
constexpr std::array<const char*, 12> Shows = {
    "Lantern Street", "Cartoon Carousel", "Ocean Worlds", "Top of the Charts",  "The Period Room",  "Puzzle Club",
    "Wild Coasts",    "Live Session",     "Family Quiz",  "Stories at Bedtime", "The Archive Hour", "Concert Night"};

} // namespace

// Builds the three days and returns a copy of the entries of the first. An unknown channel gives
// an empty array, just as in schedule().
Json Library::scheduleToday(const QString& channelId) const
{
    const Json days = schedule(channelId);
    return days.empty() ? Json::array() : days[0]["schedule_list"];
}

// Makes three days of programmes, from today on, each running from 06:00 to 23:59. Nothing is
// stored: the draws depend on the channel, the day's offset and the slot, not on the date itself,
// so the line-up under "Today" does not change with the calendar. An unknown channel gives an
// empty array.
Json Library::schedule(const QString& channelId) const
{
    const Json* channel = anyChannel(channelId);
    if (!channel)
        return Json::array();
    const std::string category = (*channel).value("channel_category_id", "");
    // A channel without a channel_type_id counts as live. Live channels draw show names from the
    // pools, the others draw real titles from contents_.
    const bool vod = (*channel).value("channel_type_id", 2) != 2;
    const quint32 seed = qHash(channelId);
    Json days = Json::array();
    // Read once before the loop, so the three days stay consecutive even if midnight passes during
    // the call.
    const QDate today = QDate::currentDate();
    const char* dayNames[] = {"Today", "Tomorrow"};
    for (int day = 0; day < 3; ++day) {
        const QDate date = today.addDays(day);
        const std::string dateText = text(date.toString("yyyy-MM-dd"));
        Json entries = Json::array();
        int minute = 6 * 60;
        for (int slot = 0; minute < 24 * 60; ++slot) {
            // Lengths are 30, 60, 90 or 120 minutes, so each start falls on a full or half hour.
            const int length = 30 * (1 + static_cast<int>(number(seed + day * 31 + slot, 40, 4)));
            std::string name;
            std::string contentId;
            if (vod) {
                const Json& content = contents_[number(seed + day * 31 + slot, 41, TitleCount)];
                name = content["title"];
                contentId = content["content_id"];
            } else {
                // The category ids here are those of the live catalogue: "1" is news, "2" is
                // sport, and anything else, even a missing category, takes the general shows.
                const auto& pool = category == "1" ? NewsShows : category == "2" ? SportShows : Shows;
                name = pick(pool, seed + day * 31 + slot, 42);
            }
            // The last entry is cut at 23:59, so that no end time reads 24:00 or later. A
            // 90-minute show from 23:00 has minute = 1380 and end = 1439, which makes its duration
            // 59 * 60 = 3540 seconds. minute still moves on by the full length, to 1470, and that
            // ends the loop.
            const int end = std::min(minute + length, 24 * 60 - 1);
            // schedule_id contains the day and the slot and so is unique within the channel, while
            // program_id leaves the day out and repeats on each of the three days. Live entries
            // can be recorded but not played, and video-on-demand entries the reverse. content_id
            // is empty for live shows.
            entries.push_back({{"schedule_id", text(QString("%1-%2-%3").arg(channelId).arg(day).arg(slot))},
                               {"channel_id", text(channelId)},
                               {"program_id", text(QString("%1-s%2").arg(channelId).arg(slot))},
                               {"content_id", contentId},
                               {"duration", (end - minute) * 60},
                               {"program_name", name},
                               {"thumbnail", text(pictureAddress(QString("still-%1-%2.jpg").arg(channelId).arg(slot)))},
                               {"schedule_type_id", day + 1},
                               {"start_time_text", text(two(minute / 60) + ":" + two(minute % 60))},
                               {"end_time_text", text(two(end / 60) + ":" + two(end % 60))},
                               {"enable_record", vod ? 0 : 1},
                               {"enable_remove", 0},
                               {"enable_play", vod ? 1 : 0},
                               {"schedule_date", dateText},
                               {"status", 1},
                               {"schedule_list", Json::array()}});
            minute += length;
        }
        // Only the first two days have a fixed name; the test on day keeps the third from reading
        // past the end of dayNames and names it by weekday and date instead.
        days.push_back({{"schedule_id", text(QString("%1-%2").arg(channelId).arg(day))},
                        {"channel_id", text(channelId)},
                        {"program_name", day < 2 ? dayNames[day] : text(date.toString("dddd d MMMM"))},
                        {"schedule_type_id", day + 1},
                        {"schedule_date", dateText},
                        {"start_time_text", "06:00"},
                        {"end_time_text", "23:59"},
                        {"status", 1},
                        {"schedule_list", entries}});
    }
    return days;
}

void Library::makeProducts()
{
    Json liveTab = Json::array();
    Json sportTab = Json::array();
    for (const Json& category : live_.categories())
        for (const Json& channel : category["channel_list"]) {
            // Live category "2" belongs under Sport. The test stands here for parent_menu_id and
            // again below for the choice of tab, and both must agree, or an entry names a tab it
            // does not sit in. The "ch-" keeps these menu ids apart from the numeric ids of tabs
            // and collections.
            Json entry = {{"parent_menu_id", category["channel_category_id"] == "2" ? "3" : "1"},
                          {"menu_id", "ch-" + channel["channel_id"].get<std::string>()},
                          {"menu_type", "channel"},
                          {"title", channel["channel_name"]},
                          {"thumbnail", text(pictureAddress(QString::fromStdString(
                                            "channel-" + channel["channel_id"].get<std::string>() + ".png")))},
                          {"order_number", 0},
                          {"product_id", channel["channel_id"]}};
            (category["channel_category_id"] == "2" ? sportTab : liveTab).push_back(entry);
        }
    Json videoTab = Json::array();
    int order = 0;
    for (const CollectionSeed& collection : Collections) {
        Json entry = {{"parent_menu_id", std::string(collection.menuId) == "31" ? "3" : "2"},
                      {"menu_id", collection.menuId},
                      {"menu_type", "menu"},
                      {"title", collection.title},
                      {"thumbnail", text(pictureAddress(QString("menu-%1.png").arg(collection.menuId)))},
                      {"order_number", ++order},
                      {"product_id", ""}};
        (std::string(collection.menuId) == "31" ? sportTab : videoTab).push_back(entry);

        // Each subject comes in a few takes, so that a collection pages.
        int take = 0;
        // The rounds form the outer loop, so a collection shows its ten subjects once before any
        // second part. take runs through the rounds from 1 to 30 and starts again with the next
        // collection.
        for (int round = 0; round < 3; ++round)
            for (const char* subject : collection.subjects) {
                // Numbers the videos across all collections, from v2000 to v2149. The second
                // subject of Music Sessions in its second round has n = 30 + 10 + 1 = 41: its id
                // is v2041, its title "Live at the Ferry House (part 2)" and its take 12.
                const quint32 n = static_cast<quint32>(products_.size());
                const std::string id = "v" + std::to_string(2000 + n);
                const std::string title =
                    round == 0 ? subject : std::string(subject) + " (part " + std::to_string(round + 1) + ")";
                const bool paid = number(n, 50, 8) == 0;
                // The price is text here, "0.99" for about one video in eight and "0" for the
                // rest, whereas the titles in contents_ hold it as a number. The length lies
                // between 45.5 and 644.5 seconds and always has a fraction.
                products_.push_back(
                    {{"product_id", "p" + std::to_string(2000 + n)},
                     {"content_id", id},
                     {"title", title},
                     {"thumbnail", text(pictureAddress(QString::fromStdString("still-" + id + ".jpg")))},
                     {"content_type", "video"},
                     {"video_duration", 45 + number(n, 51, 600) + 0.5},
                     {"description",
                      title + ". Filmed for " + collection.title + ", take " + std::to_string(++take) + "."},
                     {"countlike", static_cast<int>(number(n, 52, 300))},
                     {"countviewer", static_cast<int>(1000 + number(n, 53, 90000))},
                     {"price", paid ? "0.99" : "0"},
                     {"menu_id", collection.menuId}});
            }
    }
    // The tab lists are copied into the menu, so this must come after both loops above have filled
    // them. The ids "1", "2" and "3" are the ones the entries name as parent_menu_id.
    menu_ = Json::array({
        {{"parent_menu_id", "0"},
         {"menu_id", "1"},
         {"menu_type", "tab"},
         {"title", "Live TV"},
         {"thumbnail", text(pictureAddress("menu-1.png"))},
         {"order_number", 1},
         {"product_id", ""},
         {"sub_menu_list", liveTab}},
        {{"parent_menu_id", "0"},
         {"menu_id", "2"},
         {"menu_type", "tab"},
         {"title", "Videos"},
         {"thumbnail", text(pictureAddress("menu-2.png"))},
         {"order_number", 2},
         {"product_id", ""},
         {"sub_menu_list", videoTab}},
        {{"parent_menu_id", "0"},
         {"menu_id", "3"},
         {"menu_type", "tab"},
         {"title", "Sport"},
         {"thumbnail", text(pictureAddress("menu-3.png"))},
         {"order_number", 3},
         {"product_id", ""},
         {"sub_menu_list", sportTab}},
    });
}

// An empty menu id selects all videos. Otherwise the id must be that of a collection, such as
// "21"; the id of a tab matches nothing, since videos carry only their collection's id.
std::vector<const Json*> Library::products(const QString& menuId) const
{
    std::vector<const Json*> found;
    for (const Json& product : products_)
        if (menuId.isEmpty() || product["menu_id"] == menuId.toStdString())
            found.push_back(&product);
    return found;
}

// Searches by content_id, such as "v2000", and not by the product_id "p2000" of the same video.
// Gives null if there is none.
const Json* Library::product(const QString& contentId) const
{
    for (const Json& product : products_)
        if (product["content_id"] == contentId.toStdString())
            return &product;
    return nullptr;
}

// Turns a picture id back into the kind of picture and the words that belong to it. Each prefix is
// tried in turn, and an id whose title, video, channel or menu entry is not found falls through to
// the later tests and at last to the general answer at the end.
Library::Picture Library::picture(const QString& id) const
{
    // Cuts at the first dot, so the file extension plays no part; an id without a dot is taken
    // whole.
    const QString base = id.section('.', 0, 0);
    const auto find = [this](const QString& contentId) { return content(contentId); };
    if (base.startsWith("poster-"))
        if (const Json* title = find(base.mid(7)))
            return {"poster", QString::fromStdString((*title)["title"]), QString::fromStdString((*title)["prod_year"]),
                    base.mid(7)};
    if (base.startsWith("photo-")) {
        const QString contentId = base.section('-', 1, 1);
        if (const Json* title = find(contentId))
            return {"photo", QString::fromStdString((*title)["title"]), "Scene " + base.section('-', 2, 2), contentId};
    }
    // Must come before the general "still-" test, which also matches trailers. mid(7) drops the
    // "t" as well, so still-tc1000 leads to title c1000.
    if (base.startsWith("still-t"))
        if (const Json* title = find(base.mid(7)))
            return {"still", "Trailer", QString::fromStdString((*title)["title"]), base.mid(7)};
    if (base.startsWith("still-"))
        if (const Json* video = product(base.mid(6)))
            return {"still", QString::fromStdString((*video)["title"]), {}, base.mid(6)};
    // Also covers live channels, through anyChannel(), so a live channel has to carry both alias
    // and channel_name.
    if (base.startsWith("channel-"))
        if (const Json* channel = anyChannel(base.mid(8)))
            return {"logo", QString::fromStdString((*channel)["alias"]),
                    QString::fromStdString((*channel)["channel_name"]), base.mid(8)};
    // Tabs and the entries below them share one id space, and the first match wins. For menu-21
    // the tabs "1" and "2" do not match themselves, but the entry "21" under the second does.
    if (base.startsWith("menu-")) {
        const std::string menuId = base.mid(5).toStdString();
        for (const Json& tab : menu_) {
            if (tab["menu_id"] == menuId)
                return {"icon", QString::fromStdString(tab["title"]), {}, base};
            for (const Json& entry : tab["sub_menu_list"])
                if (entry["menu_id"] == menuId)
                    return {"icon", QString::fromStdString(entry["title"]), {}, base};
        }
    }
    if (base.startsWith("category-"))
        for (const Json& category : channelCategories_)
            if (category["channel_category_id"] == base.mid(9).toStdString())
                return {"icon", QString::fromStdString(category["category_name"]), {}, base};
    if (base.startsWith("schedule-"))
        return {"label", base.mid(9), {}, base};
    if (base == "apps")
        return {"still", "Zelvo", "Live TV and films", base};
    // Anything not recognised still gets a picture, with its own id as the title. The slot
    // pictures from schedule() end up here: still-301-3 asks product() for "301-3", which no video
    // has.
    return {"still", base, {}, base};
}

} // namespace demo

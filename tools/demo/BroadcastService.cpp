/*
 * Plays the camera side of the service from memory: content and friend requests over HTTP, and the
 * broadcast and call applications of the media server. The constructor only installs handlers; the
 * work happens later, when requests and peers arrive. The handlers share their state, so a
 * publication appears in the content list until its peer leaves, and a login to the call
 * application marks that customer online in the friend list. A call starts as a ringing pair,
 * which a cancel or a response removes.
 */
#include "demo/BroadcastService.h"

#include "demo/Answers.h"
#include "demo/media/DemoMedia.h"
#include "demo/media/MediaPeer.h"

#include <QDateTime>

namespace demo {

using rtmp::amf::Value;

namespace {

// No category has the id "0": the content list takes it to mean all, and live broadcasts are
// stored under it.
const Json Categories = Json::array({{{"content_category_id", "1"}, {"category_name", "Friends"}},
                                     {{"content_category_id", "2"}, {"category_name", "Sports"}},
                                     {{"content_category_id", "3"}, {"category_name", "Music"}}});

// The size is checked first, because the range up to `count` would otherwise run past the end.
// Further arguments are not looked at.
bool allText(const rtmp::Arguments& arguments, size_t count)
{
    return arguments.size() >= count && std::all_of(arguments.begin(), arguments.begin() + qsizetype(count),
                                                    [](const Value& v) { return v.isString(); });
}

// Builds an entry with two resolutions, whose stream names come from the id: "b1" gives
// content-b1-360 and content-b1-480. The duration text fills in the seconds alone, 8 becoming
// 00:00:08, so `seconds` has to stay below 60.
Json recording(const QString& id, const QString& title, const QString& category, int seconds)
{
    Json resolutions = Json::array();
    for (const char* height : {"360", "480"})
        resolutions.push_back({{"res_id", height},
                               {"res_name", QString("%1p").arg(height).toStdString()},
                               {"bw_min", 100},
                               {"available", 1},
                               {"connection_url", ""},
                               {"stream_name", QString("content-%1-%2").arg(id, height).toStdString()}});
    return {{"content_id", id.toStdString()},
            {"title", title.toStdString()},
            {"content_category_id", category.toStdString()},
            {"duration", seconds},
            {"duration_text", QString("00:00:%1").arg(seconds, 2, 10, QChar('0')).toStdString()},
            {"status", 2},
            {"status_name", "Recorded"},
            {"created_time_text", "Yesterday"},
            {"created", "2026-03-13 18:00:00"},
            {"live_url", ""},
            {"filename", QString("content-%1.flv").arg(id).toStdString()},
            {"thumbnail", ""},
            {"res_list", resolutions}};
}

} // namespace

// Keeps references to the media server and the customers, so both must outlive this object. The
// recordings are stored before the first handler is installed.
BroadcastService::BroadcastService(HttpServer& http, MediaServer& media, CustomerService& customers)
    : media_(media), customers_(customers)
{
    contents_["b1"] = recording("b1", "Harbour at dawn", "2", 8);
    contents_["b2"] = recording("b2", "Street band", "3", 8);
    serveContents(http);
    serveBroadcasts();
    serveTelephony();
}

BroadcastService::~BroadcastService()
{
    // The media server outlives this store; its clients must not call into it.
    for (const char* name : {"RTMPServer", "Telephony"}) {
        auto& application = media_.application(name);
        application.publishing = nullptr;
        application.leaving = nullptr;
        application.accepts = nullptr;
        // The handlers in `methods` may stay, since the ones set here capture nothing of this
        // object.
        application.clientMethods.clear();
    }
}

// The addresses come out in lower case, as the login stored them, and sorted, as the map keeps
// them.
QStringList BroadcastService::online() const
{
    QStringList emails;
    for (const auto& [email, peer] : online_)
        emails << email;
    return emails;
}

// Returns a copy, so a caller can add to it without changing the store; an unknown id gives an
// empty object.
Json BroadcastService::content(const QString& id) const
{
    const auto found = contents_.find(id);
    return found == contents_.end() ? Json::object() : found->second;
}

void BroadcastService::serveContents(HttpServer& http)
{
    http.handle("/api303/content/content_category_list", [](const Received&) {
        return jsonAnswer({{"rcode", 1}, {"content_category_list", Categories}});
    });
    http.handle("/api303/content/content_list", [this](const Received& request) {
        const QString category = request.fields.value("content_category_id");
        Json list = Json::array();
        // Entries come in the text order of their ids, so live-10 stands before live-2. Category
        // "2" matches Harbour at dawn alone, unless an update has moved entries.
        for (const auto& [id, entry] : contents_)
            if (category.isEmpty() || category == "0" ||
                QString::fromStdString(entry.value("content_category_id", "")) == category)
                list.push_back(entry);
        return jsonAnswer({{"rcode", 1}, {"content_list", list}});
    });
    http.handle("/api303/content/content_detail", [this](const Received& request) {
        Json detail = content(request.fields.value("content_id"));
        // The right side of an assignment is evaluated first, so empty() still sees the object
        // without "rcode". An unknown id is thus answered with just an rcode of 0.
        detail["rcode"] = detail.empty() ? 0 : 1;
        return jsonAnswer(detail);
    });
    http.handle("/api303/content/content_update", [this](const Received& request) {
        const auto found = contents_.find(request.fields.value("content_id"));
        if (found == contents_.end())
            return jsonAnswer({{"rcode", 0}, {"message", "No such content"}});
        // Title and category are both replaced, so a request that changes one has to send the
        // other as well.
        found->second["title"] = request.fields.value("title").toStdString();
        found->second["content_category_id"] = request.fields.value("content_category_id").toStdString();
        return jsonAnswer({{"rcode", 1}, {"message", ""}});
    });
    http.handle("/api303/friend/friend_list", [this](const Received& request) {
        const Account* self = customers_.account(request);
        Json friends = Json::array();
        // The requester is recognised by address, which relies on account() and accounts()
        // pointing to the same objects. The e-mail is lowered for the lookup because the keys of
        // `online_` are in lower case.
        for (const Account* account : customers_.accounts()) {
            if (account == self)
                continue;
            friends.push_back({{"customer_id", account->customerId.toStdString()},
                               {"email", account->email.toStdString()},
                               {"first_name", account->firstName.toStdString()},
                               {"last_name", account->lastName.toStdString()},
                               {"display_name", account->displayName.toStdString()},
                               {"status", online_.count(account->email.toLower()) ? 1 : 0}});
        }
        return jsonAnswer({{"rcode", 1}, {"friend_list", friends}});
    });
}

void BroadcastService::serveBroadcasts()
{
    auto& application = media_.application("RTMPServer");
    application.playersWait = true;
    DemoMedia::serve(application, [](const QString& id) { return "Broadcast " + id; });
    application.methods.on("onBWCheck", [](const rtmp::Arguments&) { return Value(0.0); });
    // Each publication becomes a live content of the store; the publisher hears its id.
    application.publishing = [this](MediaPeer& peer, const QString& name) {
        // The number only goes up, so an id is not given out again after its broadcast has ended.
        const QString id = QString("live-%1").arg(nextContent_++);
        // The stream name travels inside the address: a publication named cam gets the
        // application's URL followed by playpath=cam live=1. Recordings leave live_url empty and
        // name their streams in res_list instead.
        const QString address = media_.url("RTMPServer") + " playpath=" + name + " live=1";
        contents_[id] = {{"content_id", id.toStdString()},
                         {"title", "Live broadcast"},
                         {"content_category_id", "0"},
                         {"duration", 0},
                         {"duration_text", ""},
                         {"status", 1},
                         {"status_name", "Live"},
                         {"created_time_text", QDateTime::currentDateTime().toString("hh:mm").toStdString()},
                         {"created", QDateTime::currentDateTime().toString(Qt::ISODate).toStdString()},
                         {"live_url", address.toStdString()},
                         {"filename", ""},
                         {"thumbnail", ""},
                         {"res_list", Json::array()}};
        // One peer may publish several times, so its ids are collected for removal together. The
        // entry is stored before the publisher hears the id, so a request made at once finds it.
        publications_[&peer] << id;
        peer.call("setContentId", {Value(id)});
    };
    // Live contents last as long as the connection that published them. The peer's address is the
    // key, so the entry must go before another peer can occupy the same address.
    application.leaving = [this](MediaPeer& peer) {
        const auto found = publications_.find(&peer);
        if (found == publications_.end())
            return;
        for (const QString& id : found->second)
            contents_.erase(id);
        publications_.erase(found);
    };
}

// Takes the address in any case; null means the customer is not logged in, which callers have to
// check.
MediaPeer* BroadcastService::onlinePeer(const QString& email) const
{
    const auto found = online_.find(email.toLower());
    return found == online_.end() ? nullptr : found->second;
}

// Searches by peer, since the map is keyed by e-mail. The result is empty for a stream connection
// and also for a login that a newer connection of the same account has replaced.
QString BroadcastService::loginOf(const MediaPeer& peer) const
{
    for (const auto& [email, online] : online_)
        if (online == &peer)
            return email;
    return {};
}

void BroadcastService::serveTelephony()
{
    auto& application = media_.application("Telephony");
    application.playersWait = true;
    // A signalling connection logs in with e-mail and password; the streams of a call connect without them.
    application.accepts = [this](MediaPeer& peer, const rtmp::Arguments& arguments) {
        // Such a connection is let in but not entered in `online_`, so the call methods below
        // refuse it.
        if (arguments.empty())
            return true;
        if (!allText(arguments, 2) || !customers_.checkLogin(arguments[0].toString(), arguments[1].toString()))
            return false;
        online_[arguments[0].toString().toLower()] = &peer; // the newest connection of an account wins
        return true;
    };
    application.leaving = [this](MediaPeer& peer) {
        // A replaced connection finds no address here, so its leaving does not log out the newer
        // one.
        const QString email = loginOf(peer);
        if (!email.isEmpty())
            online_.erase(email);
    };
    // The caller is who the connection logged in as, whatever the arguments claim.
    application.clientMethods["videoCall"] = [this](MediaPeer& peer, const rtmp::Arguments& arguments) -> Value {
        // Answers "1" when the callee is being rung and "0" when the call cannot be made; the
        // second argument names the callee.
        const QString caller = loginOf(peer);
        if (caller.isEmpty() || !allText(arguments, 2))
            return Value("0");
        const QString callee = arguments[1].toString().toLower();
        MediaPeer* partner = onlinePeer(callee);
        // Customers cannot ring themselves: the partner must be another connection.
        if (!partner || partner == &peer)
            return Value("0");
        // A caller has at most one ringing call, so a new one replaces the old, and a late
        // response to the old one then finds no pair.
        std::erase_if(ringing_, [&](const Call& call) { return call.caller == caller; });
        // Recorded before the callee is told, so that the response finds its pair.
        ringing_.push_back({caller, callee});
        partner->call("videoCallDialing", {Value(caller)});
        return Value("1");
    };
    application.clientMethods["videoCallCancel"] = [this](MediaPeer& peer, const rtmp::Arguments& arguments) {
        const QString caller = loginOf(peer);
        if (caller.isEmpty() || !allText(arguments, 2))
            return Value::null();
        const QString callee = arguments[1].toString().toLower();
        const auto removed =
            std::erase_if(ringing_, [&](const Call& call) { return call.caller == caller && call.callee == callee; });
        // The callee is told only if a ringing pair was really removed; cancelling a call that was
        // already answered sends nothing.
        if (MediaPeer* partner = onlinePeer(callee); partner && removed)
            partner->call("videoCallDialingCancel", {Value(caller)});
        return Value::null();
    };
    application.clientMethods["videoCallResponse"] = [this](MediaPeer& peer, const rtmp::Arguments& arguments) {
        // Here the connection's own login is the callee, and the third argument names the caller.
        // The pair must match in both, so nobody can answer a call made to someone else.
        const QString callee = loginOf(peer);
        if (callee.isEmpty() || !allText(arguments, 3))
            return Value::null();
        const QString caller = arguments[2].toString().toLower();
        const auto found = std::find_if(ringing_.begin(), ringing_.end(), [&](const Call& call) {
            return call.caller == caller && call.callee == callee;
        });
        if (found == ringing_.end())
            return Value::null();
        // Removed before the answer is looked at, so accepting and rejecting both end the ringing
        // and a second response has no effect.
        ringing_.erase(found);
        MediaPeer* callerPeer = onlinePeer(caller);
        if (!callerPeer)
            return Value::null();
        // Anything but "1" counts as a refusal.
        if (arguments[0].toString() != "1") {
            callerPeer->call("videoCallRejected", {});
            return Value::null();
        }
        // The number keeps the stream names of different calls apart: the first call uses call-1-a
        // for the caller and call-1-b for the callee.
        const int call = nextCall_++;
        const QString callerStream = QString("call-%1-a").arg(call), calleeStream = QString("call-%1-b").arg(call);
        // Each side gets its own stream first and the partner's second, which is why the two
        // messages carry the names in opposite order.
        callerPeer->call("videoCallAccepted", {Value(callerStream), Value(calleeStream)});
        peer.call("videoCallAccepted", {Value(calleeStream), Value(callerStream)});
        return Value::null();
    };
    for (const char* name : {"onBWCheck", "onBWDone"})
        application.methods.on(name, [](const rtmp::Arguments&) { return Value::null(); });
}

} // namespace demo

/*
 * Brings up the demo's HTTP, media and chat servers in one process and hands each service what it
 * depends on. The constructor builds in dependency order: the HTTP server exists before the body
 * runs, then the media server, then the library, which most of the later services read. The chat
 * server stays out until startChat is called, and the messenger is linked to it there. Services
 * share the one HTTP server and register their paths on it, while clientEnvironment reports the
 * addresses that were really taken. The start answer and the tutorial page are served from here
 * directly.
 */
#include "demo/Servers.h"

#include "BuildSettings.h"
#include "demo/media/DemoMedia.h"

namespace demo {
namespace {

// Gives the JSON as compact UTF-8 text. Callers leave Answer's status and content type at their
// defaults, unlike the tutorial page, which sets both.
QByteArray answer(const Json& value)
{
    return QByteArray::fromStdString(value.dump());
}

} // namespace

Servers::Servers(ServerPlaces places) : places_(std::move(places)), http_(std::make_unique<HttpServer>(places_.http))
{
    // The credential is read once, here, so a change to the environment afterwards has no effect.
    // The build's values apply when a variable is not set at all; one set to an empty string
    // counts as set.
    for (const char* prefix : {"/global/", "/api303/", "/api106/", "/ChatServer/", "/ApiPackage303/"})
        http_->requireCredential(prefix, qEnvironmentVariable("ZELVO_API_USER", ZELVO_BUILD_API_USER),
                                 qEnvironmentVariable("ZELVO_API_PASSWORD", ZELVO_BUILD_API_PASSWORD));
    serveGlobal();
    servePages();
    media_ = std::make_unique<MediaServer>();
    // If the media port cannot be taken, construction goes on: broadcasts_ stays null and
    // mediaApplication_ keeps the fixed address from its declaration.
    if (media_->listen(places_.media)) {
        auto& live = media_->application("live");
        live.callsClient = true;
        // Names a stream by its channel's alias. An id that the catalogue lacks, say 77, becomes
        // "Channel 77", and a channel without an alias gets an empty name.
        DemoMedia::serve(live, [this](const QString& id) {
            const Json* channel = catalogue_.channel(id);
            return channel ? QString::fromStdString(channel->value("alias", "")) : "Channel " + id;
        });
        mediaApplication_ = media_->url("live");
        broadcasts_ = std::make_unique<BroadcastService>(*http_, *media_, customers_);
    }
    // PlayService gets a function rather than the address itself, so that a later
    // setMediaApplication reaches it too.
    play_ = std::make_unique<PlayService>(*http_, catalogue_, [this] { return mediaApplication_; });
    // The library must come before the services below that dereference library_, and pictures_
    // before partner_ for the same reason.
    library_ = std::make_unique<Library>(catalogue_, contentHost(),
                                         qEnvironmentVariable("ZELVO_MEDIA_HOST", ZELVO_BUILD_MEDIA_HOST));
    channels_ = std::make_unique<ChannelService>(*http_, *library_);
    vod_ = std::make_unique<VodService>(*http_, *library_);
    products_ = std::make_unique<ProductService>(*http_, *library_);
    pictures_ = std::make_unique<PictureService>(*http_, *library_);
    partner_ = std::make_unique<PartnerService>(*http_, *pictures_);
    publicChat_ = std::make_unique<PublicChat>(*http_);
    // The messenger takes the default chat domain. startChat leaves the domain in its options
    // alone as well, so both use the same one; set it in one place and the other must follow.
    messenger_ = std::make_unique<MessengerService>(*http_, ChatServer::Options{}.domain);
}

// Calling this again while the chat server runs changes nothing and gives true. The new server is
// held locally until it has started, so a failed start leaves chat_ and the messenger as they
// were.
bool Servers::startChat(QString* error)
{
    if (chat_ && chat_->running())
        return true;
    ChatServer::Options options;
    options.port = places_.chat;
    options.caFile = places_.caFile;
    auto chat = std::make_unique<ChatServer>(options);
    if (!chat->start()) {
        if (error)
            *error = chat->error();
        return false;
    }
    chat_ = std::move(chat);
    messenger_->setChatServer(chat_.get());
    // The messenger's accounts last as long as their chat accounts.
    messenger_->keepIn(chat_->keptFolder());
    return true;
}

// Members go in reverse order of declaration, so broadcasts_ is gone before the customers, media
// server and HTTP server it was built on. Keep that in mind when moving a declaration.
Servers::~Servers() = default;

QList<std::pair<QByteArray, QByteArray>> Servers::clientEnvironment() const
{
    QList<std::pair<QByteArray, QByteArray>> environment = {{"ZELVO_GLOBAL_HOST", globalHost().toUtf8()},
                                                            {"ZELVO_CONTENT_HOST", contentHost().toUtf8()},
                                                            {"ZELVO_MESSENGER_HOST", http_->address().toUtf8()},
                                                            {"ZELVO_PARTNER_HOST", http_->address().toUtf8()},
                                                            {"ZELVO_PARTNER_LIVE_HOST", http_->address().toUtf8()}};
    // broadcasts_ is set only when the media server listens, so it serves as the test for that
    // here. Without it the client gets no media host from this list.
    if (broadcasts_)
        environment += {"ZELVO_MEDIA_HOST", QString("rtmp://127.0.0.1:%1").arg(media_->port()).toUtf8()};
    if (chat_)
        environment += {{"ZELVO_CHAT_HOST", (chat_->host() + ':' + QString::number(chat_->port())).toUtf8()},
                        {"ZELVO_CA_FILE", chat_->caFile().toUtf8()}};
    return environment;
}

// Works on its own copy of the catalogue's types, so the catalogue keeps the English names that
// serve as keys for the translation.
Json Servers::scheduleTypes(const QString& language) const
{
    static const QHash<QString, QString> chinese = {{"Today", QString::fromUtf8("今天")},
                                                    {"Tomorrow", QString::fromUtf8("明天")}};
    // The schedule tabs show a picture alone, so each type's picture carries its name, in the client's language.
    Json types = catalogue_.scheduleTypes();
    for (Json& type : types) {
        // For "zh_CN", "Today" becomes 今天 and its picture id schedule-%E4%BB%8A%E5%A4%A9.png. A
        // name without a translation stays as it is, and so does every name in another language.
        // Encoding keeps spaces and non-ASCII letters from breaking the query.
        QString name = QString::fromStdString(type["schedule_type_name"].get<std::string>());
        if (language == "zh_CN")
            name = chinese.value(name, name);
        type["schedule_type_name"] = name.toStdString();
        type["thumbnail"] = (contentHost() + "/media/thumbnail?id=schedule-" +
                             QString::fromLatin1(QUrl::toPercentEncoding(name)) + ".png")
                                .toStdString();
    }
    return types;
}

void Servers::serveGlobal()
{
    http_->handle("/global/apps/auth", [this](const Received& request) {
        // A client that sends no mobile_id is given demo-device-1, the next one demo-device-2 and
        // so on. One that sends its own gets it back, and the counter does not move.
        const QString mobileId = request.fields.value("mobile_id").isEmpty()
                                     ? QString("demo-device-%1").arg(nextMobileId_++)
                                     : request.fields.value("mobile_id");
        // Built anew for each request, so setCommercial and changes to the catalogue show at the
        // client's next start.
        return Answer{answer({
            {"apps_id", request.fields.value("apps_id").toStdString()},
            {"mobile_id", mobileId.toStdString()},
            {"app_name", "Zelvo"},
            {"thumbnail", (contentHost() + "/media/thumbnail?id=apps.png").toStdString()},
            {"descr", "Live channels and video on demand"},
            {"version", request.fields.value("version").toStdString()},
            {"status", 1},
            {"message", ""},
            {"iscom", commercial_ ? 1 : 0},
            {"icon_size", 60},
            {"font_size", 18},
            {"api_url", (contentHost() + "/api303/").toStdString()},
            {"api_token", "demo-token"},
            {"category_list", catalogue_.categories()},
            {"schedule_type_list", scheduleTypes(request.fields.value("lang"))},
            {"feature_list", Json::array({{{"feature_id", "chat"}}, {{"feature_id", "vod"}}})},
            {"menu_list", catalogue_.menu()},
        })};
    });
}

void Servers::servePages()
{
    http_->handle("/tutorial/", [](const Received& request) {
        const bool chinese = request.fields.value("lang") == "zh_CN";
        // The four texts go in with a single arg call, which replaces %1 to %4 in one pass. A
        // percent sign followed by a digit in the markup or style would be taken for a
        // placeholder. Any language but "zh_CN" gets the English page.
        const QString page =
            QString(R"(<!doctype html><html><head><meta charset="utf-8">
<meta name="viewport" content="width=device-width"><title>Tutorial</title>
<style>body{margin:0;padding:32px;background:#0b0d12;color:#f3f5f9;font:20px "Noto Sans",sans-serif}
h1{color:#ff3d5f}li{margin:12px 0}</style></head><body><h1>%1</h1><ol><li>%2</li><li>%3</li><li>%4</li></ol>
</body></html>)")
                .arg(chinese ? "使用指南" : "Getting started",
                     chinese ? "点按频道按钮，选择要观看的频道。" : "Tap the channel button and pick a channel.",
                     chinese ? "点按视频可显示或隐藏控制栏。" : "Tap the video to show or hide the controls.",
                     chinese ? "点按点播按钮浏览影片。" : "Tap the catalogue button to browse films.");
        return Answer{page.toUtf8(), 200, "text/html; charset=utf-8"};
    });
}

} // namespace demo

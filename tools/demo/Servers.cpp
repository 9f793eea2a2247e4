#include "demo/Servers.h"

#include "BuildSettings.h"
#include "demo/Pictures.h"

namespace demo {
namespace {

QByteArray answer(const Json& value)
{
    return QByteArray::fromStdString(value.dump());
}

} // namespace

Servers::Servers() : http_(std::make_unique<HttpServer>())
{
    for (const char* prefix : {"/global/", "/api303/", "/api106/", "/ChatServer/", "/ApiPackage303/"})
        http_->requireCredential(prefix, qEnvironmentVariable("ZELVO_API_USER", ZELVO_BUILD_API_USER),
                                 qEnvironmentVariable("ZELVO_API_PASSWORD", ZELVO_BUILD_API_PASSWORD));
    serveGlobal();
    servePages();
}

Servers::~Servers() = default;

QList<std::pair<QByteArray, QByteArray>> Servers::clientEnvironment() const
{
    return {{"ZELVO_GLOBAL_HOST", globalHost().toUtf8()}, {"ZELVO_CONTENT_HOST", contentHost().toUtf8()}};
}

void Servers::serveGlobal()
{
    http_->handle("/global/apps/auth", [this](const Received& request) {
        const QString mobileId = request.fields.value("mobile_id").isEmpty()
                                     ? QString("demo-device-%1").arg(nextMobileId_++)
                                     : request.fields.value("mobile_id");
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
            {"schedule_type_list", catalogue_.scheduleTypes()},
            {"feature_list", Json::array({{{"feature_id", "chat"}}, {{"feature_id", "vod"}}})},
            {"menu_list", catalogue_.menu()},
        })};
    });
}

void Servers::servePages()
{
    http_->handle("/media/thumbnail", [](const Received& request) {
        return Answer{picture(request.fields.value("id"), request.fields.value("w").toInt()), 200, "image/png"};
    });
    // The tutorial page of the in-app browser, in the viewer's language and at the screen's size.
    http_->handle("/tutorial/", [](const Received& request) {
        const bool chinese = request.fields.value("lang") == "zh_CN";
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

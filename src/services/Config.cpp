/*
 * Builds the server addresses and switches from compiled values, with the environment taking
 * precedence wherever setting() is used. reset() fills Config during static initialisation and can
 * be called again; the host and Credential functions look the environment up on each call instead
 * of storing a result.
 */
#include "services/Config.h"

#include "BuildSettings.h"

#include <QUrl>

namespace services {
namespace {

QString setting(const char* name, const char* compiled)
{
    // An empty variable counts as unset, so the environment cannot blank out a compiled value.
    const QString overridden = qEnvironmentVariable(name);
    return overridden.isEmpty() ? QString::fromUtf8(compiled) : overridden;
}

/// The same host, spoken to over RTMP.
QString rtmpHost(const QString& host)
{
    QUrl url(host);
    url.setScheme("rtmp");
    // In QUrl, -1 means no port. A host given with port 8080 loses it, since that port belongs to
    // the HTTP server.
    url.setPort(-1);
    return url.toString();
}

// Every setting holds its compiled value before anything reads it.
const bool initialised = (Config::reset(), true);

} // namespace

QString Config::globalHost()
{
    return setting("ZELVO_GLOBAL_HOST", ZELVO_BUILD_GLOBAL_HOST);
}

QString Config::contentHost()
{
    return setting("ZELVO_CONTENT_HOST", ZELVO_BUILD_CONTENT_HOST);
}

QString Config::mediaHost()
{
    return setting("ZELVO_MEDIA_HOST", ZELVO_BUILD_MEDIA_HOST);
}

// First runs when static objects of other source files may not exist yet, so it must not depend on
// them. A later call discards changes made to the settings since.
void Config::reset()
{
    // Paths are appended as they stand, so a host must come without a final slash: "host/" would
    // give "host//api303/".
    const QString content = contentHost();
    const QString local = "http://127.0.0.1";
    TUTORIAL_PATH = content + "/tutorial/";
    GLOBAL_PATH = local + "/api/";
    BASE_PATH = content + "/api303/";
    BASE_PACKAGE = content + "/ApiPackage303/api/";
    TEST_PACKAGE = content + "/media/thumbnail?id=check.png&w=500";
    CHAT_PATH = content + "/ChatServer";
    ADS_SERVER = rtmpHost(content) + "/RTMPMessage/";
    BROADCAST_SERVER = mediaHost() + "/RTMPServer";
    TELEPHONY_SERVER = mediaHost() + "/Telephony";
    ENABLE_SUBSCRIPTION = false;
    ENABLE_UNSUBSCRIPTION = ZELVO_BUILD_ENABLE_UNSUBSCRIPTION;
    SUBSCRIPTION_SERVER = local + "/api106";
    FORCE_LOGIN = false;
    USERPROFILE_STANDALONE = false;
    PACKAGE_ACCOUNT_EMAIL = setting("ZELVO_PACKAGE_EMAIL", ZELVO_BUILD_PACKAGE_EMAIL);
    PARTNER_VIDEO_HOST = setting("ZELVO_PARTNER_HOST", ZELVO_BUILD_PARTNER_HOST);
    // Builds on PARTNER_VIDEO_HOST, which therefore has to be set first.
    PARTNER_VIDEO_PATH = PARTNER_VIDEO_HOST + "/FendoApi/videolist";
    PARTNER_LIVE_HOST = setting("ZELVO_PARTNER_LIVE_HOST", ZELVO_BUILD_PARTNER_LIVE_HOST);
    FACEBOOK_SHARE_PATH = setting("ZELVO_FACEBOOK_HOST", ZELVO_BUILD_FACEBOOK_HOST) + "/share.php";
    SHOP_PATH = setting("ZELVO_SHOP_HOST", ZELVO_BUILD_SHOP_HOST) + "/shop/";
    SHOP_ID = "shop";
    SHARE_PATH = setting("ZELVO_SHARE_HOST", ZELVO_BUILD_SHARE_HOST) + "/share/";
    MESSENGER_PATH = setting("ZELVO_MESSENGER_HOST", ZELVO_BUILD_MESSENGER_HOST) + "/1.0/";
    CHAT_SERVER_HOST = setting("ZELVO_CHAT_HOST", ZELVO_BUILD_CHAT_HOST);
}

QString Credential::user()
{
    return setting("ZELVO_API_USER", ZELVO_BUILD_API_USER);
}

QString Credential::password()
{
    return setting("ZELVO_API_PASSWORD", ZELVO_BUILD_API_PASSWORD);
}

} // namespace services

/*
 * Sends the service's requests with the Basic header that `authorized` makes: form POSTs carrying
 * the common parameters, and file uploads carrying the caller's fields alone. Both forms of
 * `sendHttpRequest` end in the one that takes a parameter set. That one reads the shared
 * singletons at the moment of sending, so the values follow the current customer, position,
 * language and screen. Decoding is a separate step: the caller hands the answer's bytes to
 * `responseJSON`.
 */
#include "util/HttpUtil.h"

#include "core/UserActivity.h"
#include "manager/LanguageManager.h"
#include "platform/base/Log.h"
#include "platform/device/Device.h"
#include "services/AppsServices.h"
#include "services/Config.h"
#include "services/GeolocationServices.h"
#include "util/ScreenUtil.h"

#include <QFileInfo>

#include <cmath>

namespace util {
namespace {

http::Request authorized(const QString& url)
{
    return {QUrl(url), {{"Authorization", "Basic " + HttpUtil::credential().toLatin1()}}};
}

} // namespace

void HttpUtil::writeCommonParameters(Params& params)
{
    // Without an application record these three keys are left as the caller set them; the keys
    // further down are overwritten on each call.
    if (const auto& apps = services::AppsServices::getInstance().apps()) {
        params["apps_id"] = apps->apps_id();
        params["version"] = apps->version();
        params["mobile_id"] = apps->mobile_id();
    }
    params["device_id"] = getOS();
    const ScreenUtil& screen = ScreenUtil::getInstance();
    params["screen_size"] = QString("%1x%2").arg(screen.width()).arg(screen.height());
    const services::GeolocationServices& position = services::GeolocationServices::getInstance();
    params["latitude"] = json::decimal(position.latitude());
    params["longitude"] = json::decimal(position.longitude());
    const auto customer = core::UserActivity::getInstance().getCustomer();
    // A request without a customer still carries the key, with "-2" as its value.
    params["customer_id"] = customer ? customer->customer_id() : "-2";
    params["lang"] = manager::LanguageManager::instance().getLanguage().value;
}

http::Reply* HttpUtil::sendHttpRequest(const QString& url, Params& params,
                                       std::optional<std::chrono::milliseconds> timeLimit)
{
    writeCommonParameters(params);
    http::Fields fields;
    // A QMap iterates in key order, so the fields go out sorted by name, whatever order they were
    // inserted in.
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        fields.push_back({it.key(), it.value()});
    qCDebug(debugLog).noquote() << "Send Request" << url;
    // Names only: the values include the position and the customer's id, which stay out of the
    // log.
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        qCDebug(debugLog).noquote() << ">" << it.key();
    http::Request request = authorized(url);
    request.timeLimit = timeLimit;
    return http::Client::instance().post(std::move(request), fields);
}

http::Reply* HttpUtil::sendHttpRequest(const QString& url)
{
    // The other overload needs a set it can write into; this one is dropped on return.
    Params fresh;
    return sendHttpRequest(url, fresh);
}

std::optional<json::Value> HttpUtil::responseJSON(const QByteArray& answer, bool)
{
    return json::parse(answer);
}

QString HttpUtil::credential()
{
    const QString pair = services::Credential::user() + ':' + services::Credential::password();
    return QString::fromLatin1(pair.toUtf8().toBase64());
}

http::Reply* HttpUtil::uploadFile(const QString& url, const http::Fields& fields, const QString& filePath)
{
    if (QFileInfo(filePath).size() <= 0)
        qCDebug(debugLog) << "ERROR: zero-byte file";
    return http::Client::instance().upload(authorized(url), fields, "file", filePath);
}

QString HttpUtil::getOS()
{
    const QString platform = device::platformVersion();
    if (platform.contains("IOS"))
        return "2";
    if (platform.contains("QNX"))
        return "3";
    // Low power turns the "1" of this platform into "2", the code the "IOS" branch also gives.
    if (platform.contains("AND"))
        return core::UserActivity::getInstance().getLowPower() == 1 ? "2" : "1";
    return "1";
}

int HttpUtil::getDPI(int width, int height, double dotsPerInch)
{
    // Multiplied as doubles, so large sizes cannot overflow an int. 960x540 at 200 dots per inch
    // has a diagonal of about 5.5 inches and an area of 518400, which gives 240; at 240 dots per
    // inch the last condition fails and the result is 160.
    const double diagonal = std::sqrt(double(width) * width + double(height) * height) / dotsPerInch;
    const double area = double(width) * height;
    return diagonal > 4.3 && area > 510000 && area < 610000 && dotsPerInch < 240 ? 240 : 160;
}

} // namespace util

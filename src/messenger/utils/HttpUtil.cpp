#include "messenger/utils/HttpUtil.h"

#include "platform/base/Log.h"
#include "util/HttpUtil.h"

#include <QFileInfo>

namespace messenger {
namespace {

bool secretField(const QString& name)
{
    return name == "user_pass" || name == "old_pass" || name == "new_pass";
}

QByteArray authorization()
{
    return "Basic " + HttpUtil::credential().toLatin1();
}

} // namespace

http::Fields HttpUtil::withLanguage(http::Fields params)
{
    params.removeIf([](const auto& field) { return field.first == "lang"; });
    params.push_back({"lang", "en-US"});
    return params;
}

void HttpUtil::log(const char* method, const QString& url, const http::Fields& params)
{
    qCDebug(debugLog).noquote() << method << url;
    for (const auto& [name, value] : params)
        qCDebug(debugLog).noquote() << ">" << name << (secretField(name) ? QString("(hidden)") : value);
}

http::Reply* HttpUtil::sendHttpRequest(const QString& url, http::Fields params)
{
    params = withLanguage(std::move(params));
    log("GET", url, params);
    return http::Client::instance().get({QUrl(url), {}}, params);
}

http::Reply* HttpUtil::postHTTPRequest(const QString& url, http::Fields params)
{
    params = withLanguage(std::move(params));
    log("POST", url, params);
    return http::Client::instance().post({QUrl(url), {}}, params);
}

http::Reply* HttpUtil::uploadFileNew(const QString& url, const http::Fields& fields, const QString& filePath,
                                     const QString& fileField)
{
    log("UPLOAD", url, fields);
    return http::Client::instance().upload(
        {QUrl(url), {{"enctype", "multipart/form-data"}, {"Authorization", authorization()}}}, fields, fileField,
        filePath);
}

http::Reply* HttpUtil::uploadFile(const QString& url, const http::Fields& fields, const QString& filePath)
{
    if (QFileInfo(filePath).size() <= 0)
        qCDebug(debugLog) << "ERROR: zero-byte file";
    return http::Client::instance().upload({QUrl(url), {{"Authorization", authorization()}}}, fields, "file", filePath);
}

QString HttpUtil::credential()
{
    return util::HttpUtil::credential();
}

std::optional<json::Value> HttpUtil::responseJSON(const QByteArray& answer, bool)
{
    return json::parse(answer);
}

} // namespace messenger

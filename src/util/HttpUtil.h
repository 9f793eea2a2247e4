#pragma once

#include "platform/http/Http.h"
#include "platform/json/Json.h"

#include <QMap>
#include <QString>

#include <optional>

namespace util {

/// The named values of one request. The request layer writes its common parameters into the caller's own set.
using Params = QMap<QString, QString>;

/// The convention of the global server, the service API and the subscription API: a form POST with Basic
/// authorization, the common parameters written over the caller's, and strictly decoded answers.
class HttpUtil {
public:
    /// Sends `params` to `url` with the common parameters. The caller attaches to the reply. `timeLimit`, when
    /// given, replaces the client's time limit for this request.
    static http::Reply* sendHttpRequest(const QString& url, Params& params,
                                        std::optional<std::chrono::milliseconds> timeLimit = {});
    static http::Reply* sendHttpRequest(const QString& url);

    /// The decoded answer, or nothing when it is malformed. Decoding is always strict.
    static std::optional<json::Value> responseJSON(const QByteArray& answer, bool strict = true);

    /// Base64 of "user:password" of the service credential.
    static QString credential();

    /// A multipart POST of one file under "file", with the credential and no common parameter.
    static http::Reply* uploadFile(const QString& url, const http::Fields& fields, const QString& filePath);

    /// The platform code sent as `device_id`.
    static QString getOS();
    /// The density class: 240 or 160.
    static int getDPI(int width, int height, double dotsPerInch);

    /// The common parameters as they would be written now, for the stand-in servers' checks and the log.
    static void writeCommonParameters(Params& params);
};

} // namespace util

#pragma once

#include "platform/http/Http.h"
#include "platform/json/Json.h"

#include <optional>

namespace messenger {

/// The messenger server's request convention: reads as GET and changes as form POSTs, each with `lang` "en-US";
/// uploads as multipart POSTs with the service credential. There is no time-out, queue or retry here.
class HttpUtil {
public:
    /// GET with the parameters as the query; a caller's `lang` is replaced.
    static http::Reply* sendHttpRequest(const QString& url, http::Fields params = {});
    /// POST with the parameters as form fields.
    static http::Reply* postHTTPRequest(const QString& url, http::Fields params = {});
    /// A multipart POST of `filePath` under `fileField`, with `fields`.
    static http::Reply* uploadFileNew(const QString& url, const http::Fields& fields, const QString& filePath,
                                      const QString& fileField);
    /// The older form: the file under "file", only the authorization header.
    static http::Reply* uploadFile(const QString& url, const http::Fields& fields, const QString& filePath);

    /// Base64 of the service credential's "user:password".
    static QString credential();
    /// The decoded answer, or nothing when it is not valid JSON. Always strict.
    static std::optional<json::Value> responseJSON(const QByteArray& answer, bool strict = true);

private:
    static http::Fields withLanguage(http::Fields params);
    static void log(const char* method, const QString& url, const http::Fields& params);
};

} // namespace messenger

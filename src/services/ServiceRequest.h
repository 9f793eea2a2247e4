#pragma once

#include "platform/base/Log.h"
#include "util/HttpUtil.h"

#include <functional>

namespace services {

/// An answer as the debug log may show it: without the values of keys that name a password or a token.
inline QString loggable(json::Value answer)
{
    const std::function<void(json::Value&)> redact = [&redact](json::Value& value) {
        if (value.is_object()) {
            for (auto& [key, member] : value.items()) {
                const QString name = QString::fromStdString(key).toLower();
                if (name.contains("password") || name.contains("token"))
                    member = "***";
                else
                    redact(member);
            }
        } else if (value.is_array()) {
            for (json::Value& element : value)
                redact(element);
        }
    };
    redact(answer);
    return QString::fromUtf8(json::dump(answer));
}

/// Sends one request of a service by the common convention and applies its answer. A malformed answer is
/// dropped with no event; a transport failure runs `failed`, by default the service's "HTTPError".
template <class Service>
void sendServiceRequest(Service* service, const QString& url, util::Params& params,
                        std::function<void(const json::Value&)> apply,
                        std::function<void(const QString&, int)> failed = {})
{
    http::Reply* reply = util::HttpUtil::sendHttpRequest(url, params);
    QObject::connect(reply, &http::Reply::finished, service, [apply = std::move(apply)](const QByteArray& answer) {
        if (const auto decoded = util::HttpUtil::responseJSON(answer))
            apply(*decoded);
        else
            qCDebug(debugLog) << "dropped a malformed answer";
    });
    QObject::connect(reply, &http::Reply::failed, service,
                     [service, failed = std::move(failed)](const QString& error, int status) {
                         if (failed) {
                             failed(error, status);
                             return;
                         }
                         emit service->HTTPError();
                         qCDebug(debugLog).noquote() << "Http Request had an error: " + error << status;
                     });
}

} // namespace services

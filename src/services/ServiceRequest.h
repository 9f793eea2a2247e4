#pragma once

#include "platform/base/Log.h"
#include "util/HttpUtil.h"

#include <functional>

namespace services {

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

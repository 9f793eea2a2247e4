#pragma once

#include "platform/base/Log.h"
#include "util/HttpUtil.h"

#include <functional>
#include <utility>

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

/// Numbers the requests of a service whose events do not say which request they end: while the answer or the
/// failure of one is handled, `answering` gives its number, so a screen acts only on the request it sent.
class RequestTrack {
public:
    quint64 next() { return ++sent_; }
    quint64 answering() const { return answering_; }

    /// Runs `handle` as the handling of request `number`.
    template <class Handle>
    auto during(quint64 number, Handle handle)
    {
        return [this, number, handle = std::move(handle)](auto&&... args) {
            const quint64 outer = std::exchange(answering_, number);
            handle(std::forward<decltype(args)>(args)...);
            answering_ = outer;
        };
    }

private:
    quint64 sent_ = 0;
    quint64 answering_ = 0;
};

/// Sends one request by the common convention and applies its strictly decoded answer. A malformed answer is
/// dropped, and only `dropped` hears of it; a transport failure runs `failed`. `timeLimit` replaces the client's.
inline void sendServiceRequest(QObject* receiver, const QString& url, util::Params& params,
                               std::function<void(const json::Value&)> apply,
                               std::function<void(const QString& error, int status)> failed,
                               std::function<void()> dropped = {},
                               std::optional<std::chrono::milliseconds> timeLimit = {})
{
    http::Reply* reply = util::HttpUtil::sendHttpRequest(url, params, timeLimit);
    QObject::connect(reply, &http::Reply::finished, receiver,
                     [apply = std::move(apply), dropped = std::move(dropped)](const QByteArray& answer) {
                         if (const auto decoded = util::HttpUtil::responseJSON(answer)) {
                             apply(*decoded);
                             return;
                         }
                         qCDebug(debugLog) << "dropped a malformed answer";
                         if (dropped)
                             dropped();
                     });
    QObject::connect(reply, &http::Reply::failed, receiver, std::move(failed));
}

/// The same, where a transport failure is the service's "HTTPError".
template <class Service>
void sendServiceRequest(Service* service, const QString& url, util::Params& params,
                        std::function<void(const json::Value&)> apply)
{
    sendServiceRequest(service, url, params, std::move(apply), [service](const QString& error, int status) {
        emit service->HTTPError();
        qCDebug(debugLog).noquote() << "Http Request had an error: " + error << status;
    });
}

/// The same, numbered by `track`; gives the request's number.
template <class Service>
quint64 sendServiceRequest(Service* service, RequestTrack& track, const QString& url, util::Params& params,
                           std::function<void(const json::Value&)> apply,
                           std::function<void(const QString& error, int status)> failed = {})
{
    const quint64 number = track.next();
    if (!failed)
        failed = [service](const QString& error, int status) {
            emit service->HTTPError();
            qCDebug(debugLog).noquote() << "Http Request had an error: " + error << status;
        };
    sendServiceRequest(service, url, params, track.during(number, std::move(apply)),
                       track.during(number, std::move(failed)));
    return number;
}

} // namespace services

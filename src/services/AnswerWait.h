#pragma once

#include <QObject>

#include <vector>

namespace services {

/// A wait for the answer of one numbered request of a shared service, whose events do not say which request
/// they end: only an event signalled while the service is `answering` that request ends it, and then runs its
/// handler. Begun anew, it forgets the earlier request; it also ends with its owner.
///
///     page_.begin(vod.getContentVodList(params))
///         .on(&vod, &VodServices::HTTPContentListCompleted, [this] { pageArrived(); })
///         .on(&vod, &VodServices::HTTPError, [this] { pageFailed(); });
class AnswerWait {
public:
    AnswerWait() = default;
    AnswerWait(const AnswerWait&) = delete;
    AnswerWait& operator=(const AnswerWait&) = delete;
    ~AnswerWait() { cancel(); }

    AnswerWait& begin(quint64 request)
    {
        cancel();
        request_ = request;
        return *this;
    }

    template <class Service, class Base, class Handler>
    AnswerWait& on(const Service* service, void (Base::*signal)(), Handler handler)
    {
        connections_.push_back(QObject::connect(service, signal, [this, service, handler = std::move(handler)] {
            if (service->answering() != request_)
                return;
            cancel();
            handler();
        }));
        return *this;
    }

    void cancel()
    {
        for (const auto& connection : std::exchange(connections_, {}))
            QObject::disconnect(connection);
    }

    bool pending() const { return !connections_.empty(); }

private:
    std::vector<QMetaObject::Connection> connections_;
    quint64 request_ = 0;
};

} // namespace services

#pragma once

#include "platform/base/Wait.h"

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
    AnswerWait& begin(quint64 request)
    {
        wait_.begin();
        request_ = request;
        return *this;
    }

    template <class Service, class Base, class Handler>
    AnswerWait& on(const Service* service, void (Base::*signal)(), Handler handler)
    {
        wait_.onlyIf(
            service, signal, [this, service] { return service->answering() == request_; }, std::move(handler));
        return *this;
    }

    void cancel() { wait_.cancel(); }
    bool pending() const { return wait_.pending(); }

private:
    base::Wait wait_;
    quint64 request_ = 0;
};

} // namespace services

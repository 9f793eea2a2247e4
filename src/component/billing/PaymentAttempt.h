#pragma once

#include "platform/base/Timer.h"
#include "platform/base/Wait.h"
#include "services/CustomerServices.h"

#include <functional>

namespace component {

/// One request of a billing screen, guarded by a one-shot time-out. Its answer, its transport failure and its
/// time-out each end it, whichever comes first: the timer stops and both listeners go, so that nothing later of
/// the shared customer service acts on it.
class PaymentAttempt {
public:
    enum class End { Answered, Failed, TimedOut };
    /// How the request reports a transport failure: passed on as `fault`, or as `HTTPError`.
    enum class Failure { Fault, HttpError };
    /// `status` is the HTTP status code of a failure passed on as `fault`, otherwise 0.
    using Ended = std::function<void(End end, int status)>;

    explicit PaymentAttempt(base::Milliseconds timeout);

    /// Listens for `completed` and the failure, and starts the timer; call it just before sending.
    void begin(void (services::CustomerServices::*completed)(), Failure failure, Ended ended);
    void cancel();
    bool pending() const { return wait_.pending(); }

private:
    void finish(End end, int status);

    base::Timer timer_;
    base::Wait wait_;
    Ended ended_;
};

} // namespace component

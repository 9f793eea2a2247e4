#pragma once

#include "platform/base/Timer.h"
#include "platform/base/Wait.h"
#include "services/CustomerServices.h"

#include <functional>

namespace component {

/// One request of an account screen to the customer service. The first of its completion event, the transport's
/// failure, an answer dropped as undecodable and a time-out ends it, so that no wait is a dead end; so does a new
/// begin and the end of its owner. The service is shared: any such event while the request waits counts as its own.
class AccountRequest {
public:
    /// How the operation reports a failed transport.
    enum class Failure { HTTPError, Fault };
    /// As long as the waiting box waits.
    static constexpr base::Milliseconds timeout = 20s;

    AccountRequest();

    /// `answered` runs at `completed`; `failed` with the key of the text to show: "httprequesterror" after a
    /// failure or a dropped answer, "progresstimeout" when nothing came in time.
    void begin(void (services::CustomerServices::*completed)(), std::function<void()> answered,
               const std::function<void(const char* key)>& failed, Failure failure = Failure::HTTPError);
    void cancel();
    bool pending() const { return wait_.pending(); }

private:
    base::Wait wait_;
    base::Timer timer_{timeout, base::Timer::Once};
    std::function<void()> timedOut_;
};

/// One check of a form: when `fails`, the form shows the text of `key` and sends nothing.
struct Check {
    bool fails;
    const char* key;
};

/// The key of the first check that fails, in the order given; null when all pass.
inline const char* firstFailure(std::initializer_list<Check> checks)
{
    for (const Check& check : checks)
        if (check.fails)
            return check.key;
    return nullptr;
}

} // namespace component

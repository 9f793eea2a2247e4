/*
 * Ties a wait on the shared customer service to a timer, so that whichever ends first stops the
 * other before the caller's function runs.
 */
#include "component/account/AccountRequest.h"

namespace component {

using services::CustomerServices;

AccountRequest::AccountRequest()
{
    QObject::connect(&timer_, &base::Timer::ticked, [this] {
        wait_.cancel();
        // Emptied before the call, so that a callback may begin a new request and keep the
        // time-out handler it sets.
        if (auto timedOut = std::exchange(timedOut_, {}))
            timedOut();
    });
}

void AccountRequest::begin(void (CustomerServices::*completed)(), std::function<void()> answered,
                           const std::function<void(const char* key)>& failed, Failure failure)
{
    CustomerServices& service = CustomerServices::getInstance();
    // Runs ahead of the caller's function, which may itself begin the next request; stopping the
    // timer afterwards would stop that request's.
    const auto end = [this] {
        timer_.stop();
        timedOut_ = {};
    };
    const auto fail = [end, failed] {
        end();
        failed("httprequesterror");
    };
    wait_.begin()
        .on(&service, completed,
            [end, answered = std::move(answered)] {
                end();
                answered();
            })
        .on(&service, &CustomerServices::HTTPMalformed, fail);
    if (failure == Failure::HTTPError)
        wait_.on(&service, &CustomerServices::HTTPError, fail);
    else
        wait_.on(&service, &CustomerServices::fault, fail);
    timedOut_ = [failed] { failed("progresstimeout"); };
    timer_.start();
}

void AccountRequest::cancel()
{
    wait_.cancel();
    timer_.stop();
    timedOut_ = {};
}

} // namespace component

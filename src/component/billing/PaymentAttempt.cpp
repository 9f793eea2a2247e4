/*
 * Folds the answer, the failure signal and the timer tick of one request into a single call of the
 * handler given to begin(). All three paths meet in finish(), which ends the wait before it
 * reports.
 */
#include "component/billing/PaymentAttempt.h"

namespace component {

using services::CustomerServices;

PaymentAttempt::PaymentAttempt(base::Milliseconds timeout) : timer_(timeout, base::Timer::Once)
{
    // A tick that comes when nothing is pending any more is dropped here.
    QObject::connect(&timer_, &base::Timer::ticked, &timer_, [this] {
        if (pending())
            finish(End::TimedOut, 0);
    });
}

void PaymentAttempt::begin(void (CustomerServices::*completed)(), Failure failure, Ended ended)
{
    auto& service = CustomerServices::getInstance();
    ended_ = std::move(ended);
    wait_.begin().on(&service, completed, [this] { finish(End::Answered, 0); });
    if (failure == Failure::Fault)
        wait_.on(&service, &CustomerServices::fault,
                 [this](const QString&, int status) { finish(End::Failed, status); });
    else
        wait_.on(&service, &CustomerServices::HTTPError, [this] { finish(End::Failed, 0); });
    timer_.start();
}

void PaymentAttempt::cancel()
{
    timer_.stop();
    wait_.cancel();
    ended_ = {};
}

void PaymentAttempt::finish(End end, int status)
{
    timer_.stop();
    wait_.cancel();
    // The handler is moved out before it runs, so it may begin the next attempt without its own
    // copy being overwritten. After cancel() the member is empty and nobody is called.
    if (auto ended = std::exchange(ended_, {}))
        ended(end, status);
}

} // namespace component

/*
 * Runs timers on simulated time: schedule and cancel keep a list of due times, and advance moves
 * the clock to each due moment before firing its timer.
 */
#include "support/ManualClock.h"

#include "platform/base/Timer.h"

#include <algorithm>

namespace support {

ManualClock::ManualClock()
{
    install(this);
}

ManualClock::~ManualClock()
{
    // Process-wide objects may outlive this clock; a stopped timer no longer refers to it.
    while (!entries_.empty())
        entries_.back().timer->stop();
    install(nullptr);
}

void ManualClock::advance(base::Milliseconds span)
{
    const auto end = elapsed_ + span;
    for (;;) {
        const auto next = std::ranges::min_element(entries_, {}, &Entry::due);
        if (next == entries_.end() || next->due > end)
            break;
        elapsed_ = next->due;
        // Set before firing, as the timer's handler may change entries_ and invalidate next. The 1
        // ms minimum keeps a zero interval from looping forever.
        next->due += std::max(next->timer->interval(), 1ms);
        fire(*next->timer);
    }
    elapsed_ = end;
}

void ManualClock::setNow(const QDateTime& now)
{
    // Shifts the start so that start plus elapsed gives the requested time; due times are
    // unaffected.
    start_ = now.addMSecs(-elapsed_.count());
}

void ManualClock::schedule(base::Timer& timer)
{
    entries_.push_back({&timer, elapsed_ + timer.interval()});
}

void ManualClock::cancel(base::Timer& timer)
{
    std::erase_if(entries_, [&](const Entry& entry) { return entry.timer == &timer; });
}

} // namespace support

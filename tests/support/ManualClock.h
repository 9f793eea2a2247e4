#pragma once

#include "platform/base/Clock.h"

#include <vector>

namespace support {

/// A clock that stands still until it is advanced. It is the current clock while it lives, so declare it before
/// whatever owns timers.
class ManualClock : public base::Clock {
public:
    ManualClock();
    ~ManualClock() override;

    /// Moves time on, firing each timer that falls due, in order.
    void advance(base::Milliseconds span);
    /// Sets the calendar time without firing anything.
    void setNow(const QDateTime& now);

    QDateTime now() const override { return start_.addMSecs(elapsed_.count()); }
    base::Milliseconds elapsed() const override { return elapsed_; }

private:
    struct Entry {
        base::Timer* timer;
        base::Milliseconds due;
    };

    void schedule(base::Timer& timer) override;
    void cancel(base::Timer& timer) override;

    QDateTime start_{QDate(2026, 3, 14), QTime(20, 1, 5)};
    base::Milliseconds elapsed_{};
    std::vector<Entry> entries_;
};

} // namespace support

#pragma once

#include <QDateTime>

#include <chrono>

namespace base {

using Milliseconds = std::chrono::milliseconds;

class Timer;

/// The source of all time in the client. Tests put a clock in its place that they advance by hand.
class Clock {
public:
    virtual ~Clock() = default;

    static Clock& current();
    /// The machine's own clock, for what has to keep pace with the outside world whatever `current()` is.
    static Clock& system();

    /// The calendar time, in the local zone. It may jump.
    virtual QDateTime now() const = 0;
    /// Time since an arbitrary start. It never goes back.
    virtual Milliseconds elapsed() const = 0;

protected:
    /// Makes `clock` the current one; null restores the system's.
    static void install(Clock* clock);
    static void fire(Timer& timer);

private:
    friend class Timer;

    /// Fires `timer` after each of its intervals until it is cancelled.
    virtual void schedule(Timer& timer) = 0;
    virtual void cancel(Timer& timer) = 0;
};

} // namespace base

using namespace std::chrono_literals;

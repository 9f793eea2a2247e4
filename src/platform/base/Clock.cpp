/*
 * Supplies the time and drives the timers, through the installed clock or else the system's. The
 * system clock lets Qt deliver timer events straight to the timer.
 */
#include "platform/base/Clock.h"

#include "platform/base/Timer.h"

namespace base {

class SystemClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }

    Milliseconds elapsed() const override
    {
        return std::chrono::duration_cast<Milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
    }

private:
    // Precise, because a coarse timer drifts by 5 % and the players act on exact wall-clock seconds.
    void schedule(Timer& timer) override
    {
        timer.systemTimer_.start(static_cast<int>(timer.interval().count()), Qt::PreciseTimer, &timer);
    }

    void cancel(Timer& timer) override { timer.systemTimer_.stop(); }
};

namespace {
// Not owned: an installed clock must live until another, or null, takes its place.
Clock* installed = nullptr;
}

Clock& Clock::current()
{
    return installed ? *installed : system();
}

Clock& Clock::system()
{
    static SystemClock clock;
    return clock;
}

void Clock::install(Clock* clock)
{
    installed = clock;
}

// Friendship with Timer is not inherited, so derived clocks reach its private tick() through here.
void Clock::fire(Timer& timer)
{
    timer.tick();
}

} // namespace base

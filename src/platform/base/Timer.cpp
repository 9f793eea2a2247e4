/*
 * Counts the ticks a clock delivers and signals each one.
 */
#include "platform/base/Timer.h"

namespace base {

Timer::Timer(Milliseconds interval, int repeatCount, Clock& clock)
    : clock_(clock), interval_(interval), repeatCount_(repeatCount)
{
}

Timer::~Timer()
{
    stop();
}

void Timer::after(Milliseconds delay, QObject* owner, std::function<void()> action)
{
    auto* timer = new Timer(delay, Once);
    timer->setParent(owner);
    // With the owner as context and parent, its end drops both the connection and the timer.
    connect(timer, &Timer::ticked, owner, [timer, action = std::move(action)] {
        // Deferred, because the timer is still emitting its signal.
        timer->deleteLater();
        action();
    });
    timer->start();
}

void Timer::start()
{
    stop();
    count_ = 0;
    running_ = true;
    clock_.schedule(*this);
}

void Timer::start(Milliseconds interval)
{
    interval_ = interval;
    start();
}

void Timer::stop()
{
    // The exchange makes a repeated stop harmless and cancels once for each start.
    if (std::exchange(running_, false))
        clock_.cancel(*this);
}

void Timer::timerEvent(QTimerEvent*)
{
    tick();
}

void Timer::tick()
{
    // Counting comes first, so the first comparison is with 1 and Endless, which is 0, does not
    // match.
    if (++count_ == repeatCount_)
        stop();
    emit ticked();
}

} // namespace base

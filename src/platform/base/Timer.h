#pragma once

#include "platform/base/Clock.h"

#include <QBasicTimer>
#include <QObject>

#include <functional>

namespace base {

/// Ticks at an interval, a given number of times or without end.
class Timer : public QObject {
    Q_OBJECT
public:
    static constexpr int Endless = 0;
    static constexpr int Once = 1;

    explicit Timer(Milliseconds interval = {}, int repeatCount = Endless, Clock& clock = Clock::current());
    ~Timer() override;

    /// Calls `action` once after `delay`, unless `owner` is gone by then.
    static void after(Milliseconds delay, QObject* owner, std::function<void()> action);

    /// Starts afresh, with a whole interval and all its ticks ahead, whether or not it was running.
    void start();
    void start(Milliseconds interval);
    void stop();

    bool running() const { return running_; }
    Milliseconds interval() const { return interval_; }
    /// Ticks since the last start.
    int count() const { return count_; }

signals:
    /// A limited timer has already stopped at its last tick, so the handler may start it again.
    void ticked();

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    friend class Clock;
    friend class SystemClock;

    void tick();

    Clock& clock_;
    QBasicTimer systemTimer_;
    Milliseconds interval_;
    int repeatCount_;
    int count_ = 0;
    bool running_ = false;
};

} // namespace base

/*
 * Moves the ticker's text by the time gone since the pass began, not by counting ticks, so a late
 * tick skips ahead and the pass keeps its length. `TickerMove` runs one pass and signals its end,
 * and `Ads` answers by starting the next while `running_` is set.
 */
#include "component/Ads.h"

namespace component {

TickerMove::TickerMove(QObject* parent) : QObject(parent)
{
    connect(&timer_, &base::Timer::ticked, this, &TickerMove::step);
}

void TickerMove::start()
{
    startedAt_ = base::Clock::current().elapsed();
    progress(0);
    running(true);
    timer_.start();
}

void TickerMove::stop()
{
    if (!running())
        return;
    timer_.stop();
    // Cleared before the signal, because its listener may start the next pass, which sets it
    // again.
    running(false);
    emit effectEnd();
}

void TickerMove::step()
{
    const auto gone = base::Clock::current().elapsed() - startedAt_;
    // A duration of zero ends at the first tick and never reaches the division. After 10 s of 40
    // s, progress is 0.25.
    if (duration_ <= 0ms || gone >= duration_) {
        progress(1);
        stop();
        return;
    }
    progress(double(gone.count()) / double(duration_.count()));
}

Ads::Ads(QQuickItem* parent) : ui::Screen(parent)
{
    connect(&move_, &TickerMove::effectEnd, this, [this] {
        // The flag is cleared before a pass is stopped, so a stopped pass starts no next one.
        if (running_)
            move_.start();
    });
    connect(tapArea(), &ui::Button::clicked, this, &Ads::clicked);
}

void Ads::completed()
{
    move_.setDuration(PassDuration);
}

void Ads::onNewAds(const QString& text)
{
    if (text.isEmpty()) {
        if (!move_.running())
            return;
        newsTicker()->text(QString());
        running_ = false;
        move_.stop();
        return;
    }
    newsTicker()->text(text);
    move_.setDuration(PassDuration);
    running_ = true;
    move_.start();
}

void Ads::stopAds(const QString&)
{
    onNewAds({});
}

} // namespace component

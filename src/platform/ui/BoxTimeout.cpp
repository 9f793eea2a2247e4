/*
 * Looks at both ways out only when the timer ticks, and calls `timedOut` before the close button
 * shows.
 */
#include "platform/ui/BoxTimeout.h"

namespace ui {

BoxTimeout::BoxTimeout(Control& closeButton, Control& quitFrame, std::function<void()> timedOut)
{
    // The handler refers to both controls, so they must outlive the timer.
    QObject::connect(&timer_, &base::Timer::ticked, &timer_,
                     [&closeButton, &quitFrame, timedOut = std::move(timedOut)] {
                         if (closeButton.visible() || quitFrame.visible())
                             return;
                         timedOut();
                         closeButton.show(true);
                     });
}

} // namespace ui

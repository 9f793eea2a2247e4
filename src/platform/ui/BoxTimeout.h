#pragma once

#include "platform/base/Timer.h"
#include "platform/ui/Controls.h"

#include <functional>

namespace ui {

/// The limit of a message box's wait for an answer, so that no wait is a dead end: each opening gives it 20 s; when
/// they run out while the box offers no way out, neither its close button nor its quit row, `timedOut` puts up its
/// words and the close button shows.
class BoxTimeout {
public:
    static constexpr base::Milliseconds Length = 20s;

    BoxTimeout(Control& closeButton, Control& quitFrame, std::function<void()> timedOut);

    /// At each opening: a whole 20 s again.
    void start() { timer_.start(); }
    void stop() { timer_.stop(); }

private:
    base::Timer timer_{Length, base::Timer::Once};
};

} // namespace ui

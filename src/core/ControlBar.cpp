#include "core/ControlBar.h"

#include <algorithm>

namespace core {

ControlBar::ControlBar(QObject* parent) : ui::Control(parent)
{
    // A tap that selects one toggle deselects the other five; code that selects a toggle changes that one alone.
    for (ui::Button* toggle : toggles()) {
        toggle->toggle(true);
        connect(toggle, &ui::Button::clicked, this, [this, toggle] {
            if (!toggle->selected())
                return;
            for (ui::Button* other : toggles())
                if (other != toggle)
                    other->selected(false);
        });
    }
}

QList<ui::Button*> ControlBar::toggles() const
{
    return {btnChannel(), btnSchedule(), btnVodDetail(), btnChat(), btnUser(), btnSetting()};
}

bool ControlBar::anyToggleSelected() const
{
    const auto all = toggles();
    return std::any_of(all.begin(), all.end(), [](const ui::Button* toggle) { return toggle->selected(); });
}

void ControlBar::deselectAll()
{
    for (ui::Button* toggle : toggles())
        toggle->selected(false);
}

void ControlBar::stop()
{
    isPause(false);
    isPlay(false);
    mode(0);
    emit stopRequested();
}

void ControlBar::seekDragEnd(double value)
{
    seekValue(value);
    emit seekBarChangeEnd();
}

} // namespace core

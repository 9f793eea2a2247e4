/*
 * Keeps the control bar consistent: the seek area follows the mode, the six panel toggles act as a
 * group, and stop() resets the state before it asks the main view to stop. The group rule is
 * applied on clicks, so code that selects a toggle has to clear the others itself, for which
 * deselectAll serves.
 */
#include "component/PlayerControl.h"

#include "component/kit/MainView.h"

#include <algorithm>

namespace component {

PlayerControl::PlayerControl(QQuickItem* parent) : ui::Screen(parent)
{
    btnPause()->show(false);
    // The seek area serves video on demand alone.
    seekbarFrame()->show(false);
    // The initial mode sends no signal, hence the explicit hide before this.
    connect(this, &PlayerControl::modeChanged, this, [this] { seekbarFrame()->show(mode() == 2); });
    btnFullscreen()->toggle(true);
    for (ui::Button* toggle : toggles()) {
        toggle->toggle(true);
        connect(toggle, &ui::Button::clicked, this, [this, toggle] {
            // A tap that turned the toggle off changes nothing else, so all six can be off.
            if (!toggle->selected())
                return;
            for (ui::Button* other : toggles())
                if (other != toggle)
                    other->selected(false);
        });
    }
}

QList<ui::Button*> PlayerControl::toggles() const
{
    return {btnChannel(), btnSchedule(), btnVodDetail(), btnChat(), btnUser(), btnSetting()};
}

bool PlayerControl::anyToggleSelected() const
{
    const auto all = toggles();
    return std::any_of(all.begin(), all.end(), [](const ui::Button* toggle) { return toggle->selected(); });
}

void PlayerControl::deselectAll()
{
    for (ui::Button* toggle : toggles())
        toggle->selected(false);
}

void PlayerControl::resName(const QString& name)
{
    // "1080p" is kept as "1080"; a name that leaves the stored text unchanged sends no signal.
    if (base::assign(resName_, name.size() > 4 ? name.left(4) : name))
        emit resNameChanged();
}

void PlayerControl::stop()
{
    isPause(false);
    isPlay(false);
    // Leaving mode 2 also hides the seek area, through modeChanged.
    mode(0);
    if (kit::MainView* view = kit::mainControllerView(this))
        view->stop();
}

} // namespace component

#include "component/account/Tutorial.h"

#include "core/UserActivity.h"

namespace component {

Tutorial::Tutorial()
{
    connect(btnVideoFormat(), &ui::Button::clicked, this, &Tutorial::videoFormatChangeHandler);
}

void Tutorial::init()
{
    isLowPower(core::UserActivity::getInstance().getLowPower() == 1);
}

void Tutorial::videoFormatChangeHandler()
{
    core::UserActivity& store = core::UserActivity::getInstance();
    // From the stored flag, which other screens may have changed since.
    const bool on = store.getLowPower() != 1;
    store.saveLowPower(on ? 1 : 0);
    isLowPower(on);
}

} // namespace component

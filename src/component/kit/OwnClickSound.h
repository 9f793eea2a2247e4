#pragma once

#include "core/UserActivity.h"
#include "platform/ui/ClickSound.h"

namespace kit {

/// The click sound of a dialog's own: heard or silent as the viewer's click-sound setting says at each tap.
class OwnClickSound : public ui::ClickSound {
public:
    explicit OwnClickSound(QQuickItem* screen) : ui::ClickSound(screen)
    {
        follow([] { return core::UserActivity::getInstance().getAudioClickPref(); });
    }
};

} // namespace kit

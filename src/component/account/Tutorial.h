#pragma once

#include "platform/ui/Screen.h"

namespace component {

/// The tutorial page, whose tappable text switches the low-power flag from its stored value.
class Tutorial : public ui::Screen {
    Q_OBJECT
    QML_ELEMENT
    ZELVO_PROPERTY(bool, isLowPower, false)
public:
    ZELVO_CONTROL(ui::Label, accountProgressIndicator)
    ZELVO_CONTROL(ui::Button, btnVideoFormat)

    Tutorial();

    void init();
    void videoFormatChangeHandler();

protected:
    void completed() override { init(); }
};

} // namespace component

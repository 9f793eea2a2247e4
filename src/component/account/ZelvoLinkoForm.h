#pragma once

#include "platform/ui/Screen.h"

namespace component {

/// The Linko information page: its one state "zelvoLinko" adds the second group of texts after `message`.
class ZelvoLinkoForm : public ui::Screen {
    Q_OBJECT
    QML_ELEMENT
public:
    ZELVO_CONTROL(ui::Label, message)
    ZELVO_CONTROL(ui::Control, linkoDetails)

    ZelvoLinkoForm()
    {
        linkoDetails()->show(false);
        defineStates({{"zelvoLinko", {{linkoDetails(), "visible", true}, {linkoDetails(), "includeInLayout", true}}}});
    }
};

} // namespace component

#pragma once

#include "platform/ui/Controls.h"
#include "platform/ui/ViewState.h"

namespace component::billing {

/// The values that show a control with its room while a view state is on.
inline QList<ui::Set> shown(ui::Control* control)
{
    return {{control, "visible", true}, {control, "includeInLayout", true}};
}

/// The values that hide a control and give up its room while a view state is on.
inline QList<ui::Set> hidden(ui::Control* control)
{
    return {{control, "visible", false}, {control, "includeInLayout", false}};
}

} // namespace component::billing

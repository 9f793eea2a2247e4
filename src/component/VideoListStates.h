#pragma once

#include "platform/ui/Controls.h"
#include "platform/ui/ViewState.h"

namespace component {

/// The view states of the catalogue's two video lists: "normal"; "videoDetail", in which the detail area shows and
/// takes its place; and "search", "login", "alert" and "paymentConfirmation", which change nothing.
inline QList<ui::ViewState> videoListStates(ui::Control& detailArea)
{
    return {
        {"normal"}, {"videoDetail", {{&detailArea, "visible", true}, {&detailArea, "includeInLayout", true}}},
        {"search"}, {"login"},
        {"alert"},  {"paymentConfirmation"},
    };
}

} // namespace component

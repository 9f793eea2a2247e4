/*
 * Climbs from a screen through its parent items to the enclosing main view; only parents that are
 * ui::Screen count toward MAIN_VIEW_LEVELS, past which the answer is null.
 */
#include "component/kit/MainView.h"

#include "platform/ui/Screen.h"

namespace kit {

MainView* mainControllerView(const QQuickItem* screen)
{
    int levels = 0;
    for (const QQuickItem* item = screen ? screen->parentItem() : nullptr; item && levels < MAIN_VIEW_LEVELS;
         item = item->parentItem()) {
        const auto* document = qobject_cast<const ui::Screen*>(item);
        if (!document)
            continue;
        if (auto* view = dynamic_cast<MainView*>(const_cast<ui::Screen*>(document)))
            return view;
        ++levels;
    }
    return nullptr;
}

} // namespace kit

#pragma once

#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>

namespace support {

/// The named items on show in `window` that a viewer cannot fully see: each lies partly outside the window or
/// outside a clipping item that holds it, given as "name at x,y w×h". What a list or other flickable holds is left
/// out, as a finger scrolls it into view; the flickable itself counts. Empty when everything named fits.
QStringList misplacedControls(QQuickWindow& window);

/// Scrolls the vertical page that holds `item` until the item shows whole at its foot, as a viewer's swipe would;
/// an item that no such page holds stays where it is.
void scrollIntoView(QQuickItem& item);

} // namespace support

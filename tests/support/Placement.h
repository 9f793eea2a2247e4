#pragma once

#include <QQuickWindow>
#include <QStringList>

namespace support {

/// The named items on show in `window` that a viewer cannot fully see: each lies partly outside the window or
/// outside a clipping item that holds it, given as "name at x,y w×h". What a list or other flickable holds is left
/// out, as a finger scrolls it into view; the flickable itself counts. Empty when everything named fits.
QStringList misplacedControls(QQuickWindow& window);

} // namespace support

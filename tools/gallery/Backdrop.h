#pragma once

#include "platform/ui/Screen.h"

namespace gallery {

/// What lies under a scene: a still of a programme, as the client shows one behind its panels.
class Backdrop : public ui::Screen {
    Q_OBJECT
    QML_ELEMENT
};

} // namespace gallery

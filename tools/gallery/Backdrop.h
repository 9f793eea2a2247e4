#pragma once

#include "support/mainview/FakeMainView.h"

namespace gallery {

/// What lies under a scene: a still of a programme, as the client shows one behind its panels. It stands in for
/// the main view that holds the panels: its toggles are as a scene sets them, and what the panels ask of the
/// controller does nothing.
class Backdrop : public support::FakeMainView {
    Q_OBJECT
    QML_ELEMENT
    /// Draws a panel over the still, for a screen that sits inside a panel of another screen.
    ZELVO_PROPERTY(bool, panelBehind, false)
};

} // namespace gallery

#pragma once

#include "platform/ui/Controls.h"

namespace component {

/// A horizontal slider's control: its range and its value, and `moved` after each change by the viewer.
class Slider : public ui::Control {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens declare their controls with ZELVO_CONTROL.")
    ZELVO_PROPERTY(double, from, 0)
    ZELVO_PROPERTY(double, to, 100)
    ZELVO_PROPERTY(double, stepSize, 1)
    ZELVO_PROPERTY(double, value, 0)
public:
    using ui::Control::Control;

    /// The viewer dragged or tapped the slider to `value`.
    Q_INVOKABLE void move(double value);

signals:
    void moved();
};

} // namespace component

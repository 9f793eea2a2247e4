#pragma once

#include "platform/ui/Controls.h"

#include <functional>

namespace broadcast {

/// A capture slider: whole values between its bounds, with the tip that its look shows while it is dragged.
class Slider : public ui::Control {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens declare their controls with ZELVO_CONTROL.")
    ZELVO_PROPERTY(double, value, 0)
    ZELVO_PROPERTY(double, minimum, 0)
    ZELVO_PROPERTY(double, maximum, 100)
    ZELVO_PROPERTY(double, stepSize, 1)
    ZELVO_PROPERTY(QString, tip)
public:
    using ui::Control::Control;

    /// The look reports where the viewer let go.
    Q_INVOKABLE void release(double at)
    {
        value(std::clamp(at, minimum(), maximum()));
        emit released(value());
    }
    /// The tip for a value, as the look shows it while dragging.
    Q_INVOKABLE QString tipAt(double at) const { return tipText ? tipText(at) : QString::number(at); }
    std::function<QString(double)> tipText;

    /// The look reports that a drag began.
    Q_INVOKABLE void press() { emit pressed(); }

signals:
    void released(double value);
    void pressed();
};

} // namespace broadcast

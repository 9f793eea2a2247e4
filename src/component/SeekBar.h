#pragma once

#include "platform/ui/Controls.h"

namespace component {

/// A horizontal slider of seconds. Only a drag by the viewer reports: its start, and its end with the value.
class SeekBar : public ui::Control {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens declare their controls with ZELVO_CONTROL.")
    ZELVO_PROPERTY(double, value, 0)
    ZELVO_PROPERTY(double, minimum, 0)
    ZELVO_PROPERTY(double, maximum, 0)
    /// While the viewer holds the thumb.
    ZELVO_PROPERTY(bool, dragging, false)
public:
    using Control::Control;

    /// The look's press on the thumb.
    Q_INVOKABLE void dragStart();
    /// The look's release, at `at`.
    Q_INVOKABLE void dragEnd(double at);
    /// The data tip of a value: hours, minutes and seconds, the fraction cut off.
    Q_INVOKABLE QString formatFunction(double seconds) const;

signals:
    void changeStart();
    void changeEnd(double value);
};

} // namespace component

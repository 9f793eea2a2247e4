#pragma once

#include "broadcast/component/Slider.h"
#include "platform/ui/Screen.h"

namespace broadcast {

/// Gives `slider` the range and tips of one of the three capture sliders: "res" (a preset), "fps" or "quality".
void setUpCaptureSlider(Slider& slider, const QString& kind, double start);

/// The camera settings panel: the capture sliders and the switch between the first two cameras.
class SettingView : public ui::Screen {
    Q_OBJECT
    QML_ELEMENT
    ZELVO_PROPERTY(int, cameraIndex, 0)
public:
    ZELVO_CONTROL(broadcast::Slider, res)
    ZELVO_CONTROL(broadcast::Slider, fps)
    ZELVO_CONTROL(broadcast::Slider, quality)
    ZELVO_CONTROL(ui::Button, btnSwitchCamera)

    SettingView();

    /// Applies the sliders to the current camera.
    void init();
    void switchCamera();
};

} // namespace broadcast

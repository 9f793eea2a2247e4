/*
 * Turns three sliders into capture settings and switches between two cameras. Each slider gets its
 * range and tip text from one helper, updates its tip as its value changes and reaches the shared
 * CameraSetting when it is let go. init() pushes all three values at once, and switchCamera()
 * hands the newly chosen camera to the preview.
 */
#include "broadcast/component/SettingView.h"

#include "broadcast/component/CameraView.h"
#include "broadcast/core/BroadcastControllerView.h"
#include "broadcast/media/CameraSetting.h"

namespace broadcast {

void setUpCaptureSlider(Slider& slider, const QString& kind, double start)
{
    if (kind == "res") {
        // The value is an index into resList(): with the default minimum of 0 the slider offers 0
        // to 3, and the tip shows that preset's label.
        slider.maximum(3);
        slider.tipText = [](double at) { return resList().value(int(at)).label; };
    } else if (kind == "fps") {
        slider.minimum(1);
        slider.maximum(30);
        slider.tipText = [](double at) { return QString::number(int(at)) + " fps"; };
    } else {
        slider.maximum(100);
        slider.tipText = [](double at) { return QString::number(int(at)) + " %"; };
    }
    slider.value(start);
    // The first tip is set by hand, since the handler below isn't connected yet when the start
    // value is assigned.
    slider.tip(slider.tipAt(start));
    QObject::connect(&slider, &Slider::valueChanged, &slider, [&slider] { slider.tip(slider.tipAt(slider.value())); });
}

SettingView::SettingView()
{
    setUpCaptureSlider(*res(), "res", 1);
    setUpCaptureSlider(*fps(), "fps", 10);
    setUpCaptureSlider(*quality(), "quality", 80);
    btnSwitchCamera()->label("Switch camera");
    auto& cameras = CameraSetting::getInstance();
    connect(res(), &Slider::released, this, [&cameras](double at) { cameras.setRes(resList().value(int(at))); });
    connect(fps(), &Slider::released, this, [&cameras](double at) { cameras.setFPS(at); });
    connect(quality(), &Slider::released, this, [&cameras](double at) { cameras.setQuality(int(at)); });
    connect(btnSwitchCamera(), &ui::Button::clicked, this, &SettingView::switchCamera);
    // Must follow the slider set-up, because init() reads their values: preset 1, 10 fps and
    // quality 80.
    init();
}

void SettingView::init()
{
    auto& cameras = CameraSetting::getInstance();
    cameras.setRes(resList().value(int(res()->value())));
    cameras.setFPS(fps()->value());
    cameras.setQuality(int(quality()->value()));
    cameras.setKeyFrame(15);
}

void SettingView::switchCamera()
{
    const int before = cameraIndex();
    // The index that CameraSetting returns is kept, not the one requested. From camera 0 this asks
    // for 1; if 0 comes back, nothing has changed and the preview is left alone.
    cameraIndex(CameraSetting::getInstance().setCameraIdx(before == 0 ? 1 : 0));
    if (cameraIndex() == before)
        return;
    if (auto* view = qobject_cast<BroadcastControllerView*>(parentScreen()))
        view->cameraView()->attachCamera(CameraSetting::getInstance().camera());
}

} // namespace broadcast

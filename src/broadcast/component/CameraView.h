#pragma once

#include "broadcast/component/BroadcastDialog.h"
#include "broadcast/component/Slider.h"
#include "broadcast/media/BroadcastCore.h"
#include "broadcast/media/CameraSetting.h"
#include "platform/ui/Screen.h"

namespace broadcast {

/// The camera view: the local preview, record and stop, the capture sliders, the video and sound check boxes and
/// the status line; it publishes a live broadcast or the outgoing stream of a call.
class CameraView : public ui::Screen {
    Q_OBJECT
    QML_ELEMENT
    /// What the preview shows; null without a camera.
    Q_PROPERTY(capture::Camera* camera READ camera NOTIFY cameraChanged)
    ZELVO_PROPERTY(bool, isLive, false)
    /// The size of the preview, in pixels.
    ZELVO_PROPERTY(double, holderWidth, 0)
    ZELVO_PROPERTY(double, holderHeight, 0)
public:
    ZELVO_CONTROL(ui::Control, cameraHolder)
    ZELVO_CONTROL(ui::Button, btnRecord)
    ZELVO_CONTROL(ui::Button, btnStop)
    ZELVO_CONTROL(broadcast::Slider, res)
    ZELVO_CONTROL(broadcast::Slider, fps)
    ZELVO_CONTROL(broadcast::Slider, quality)
    ZELVO_CONTROL(ui::CheckBox, sendVideo)
    ZELVO_CONTROL(ui::CheckBox, sendAudio)
    ZELVO_CONTROL(ui::Label, messadge)

    static constexpr int resVal = 1;
    static constexpr int fpsVal = 10;
    static constexpr int quaVal = 80;

    CameraView();
    ~CameraView() override;

    void startBroadcast();
    void startTelephony(const QString& url, const QString& streamName);
    void stopBroadcast();
    void attachCamera(capture::Camera* camera);
    void resizeLayout(double width, double height);
    void onResChange(int index);
    void onFpsChange(double value);
    void onQualityChange(int value);

    /// Stops publishing and lets the camera and the microphone go.
    void shutdown();

    capture::Camera* camera() const { return shown_; }
    BroadcastCore& core() { return core_; }
    MicSetting& micSetting() { return *micSetting_; }
    /// The broadcast dialog while it is open.
    BroadcastDialog* dialog() const { return dialog_; }

signals:
    void cameraChanged();

private:
    void status(const BroadcastEvents& event);
    void dialogClosed(bool commit, const QVariant& data);

    BroadcastCore core_;
    std::unique_ptr<MicSetting> micSetting_;
    QPointer<capture::Camera> shown_;
    QPointer<BroadcastDialog> dialog_;
};

} // namespace broadcast

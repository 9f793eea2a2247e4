/*
 * Ties the capture controls to one BroadcastCore and to the shared CameraSetting. The constructor
 * acquires the camera, applies the starting values and attaches it; later camera changes take the
 * same way through attachCamera(). A broadcast starts either from the dialog's data or directly
 * through startTelephony(), and both fill in the core's address, stream name, camera and
 * microphone before starting it. Events from the core come back to status(), which sets the
 * message and the live state. shutdown() undoes the acquisition and also runs from the destructor.
 */
#include "broadcast/component/CameraView.h"

#include "broadcast/component/BroadcastDialog.h"
#include "broadcast/component/SettingView.h"
#include "broadcast/core/BroadcastControllerView.h"
#include "broadcast/media/PlayerView.h"
#include "services/Config.h"

namespace broadcast {

CameraView::CameraView()
{
    btnRecord()->label("Record");
    btnStop()->label("Stop");
    sendVideo()->label("Video");
    sendAudio()->label("Sound");
    sendVideo()->checked(core_.sendVideo());
    sendAudio()->checked(core_.sendAudio());
    // The check boxes and the core follow each other, so a change made in the core from elsewhere
    // shows here too.
    connect(&core_, &BroadcastCore::sendVideoChanged, this, [this] { sendVideo()->checked(core_.sendVideo()); });
    connect(&core_, &BroadcastCore::sendAudioChanged, this, [this] { sendAudio()->checked(core_.sendAudio()); });
    connect(btnRecord(), &ui::Button::clicked, this, &CameraView::startBroadcast);
    connect(btnStop(), &ui::Button::clicked, this, &CameraView::stopBroadcast);
    connect(sendVideo(), &ui::CheckBox::toggled, this, [this] { core_.sendVideoHandler(sendVideo()->checked()); });
    connect(sendAudio(), &ui::CheckBox::toggled, this, [this] { core_.sendAudioHandler(sendAudio()->checked()); });

    setUpCaptureSlider(*res(), "res", resVal);
    setUpCaptureSlider(*fps(), "fps", fpsVal);
    setUpCaptureSlider(*quality(), "quality", quaVal);
    // Capture settings change when the slider is let go, not while it moves. The cast drops the
    // fraction, so 1.9 selects index 1; the frame rate keeps its fraction.
    connect(res(), &Slider::released, this, [this](double at) { onResChange(int(at)); });
    connect(fps(), &Slider::released, this, [this](double at) { onFpsChange(at); });
    connect(quality(), &Slider::released, this, [this](double at) { onQualityChange(int(at)); });

    connect(&core_, &BroadcastCore::broadcastEvent, this, &CameraView::status);

    auto& cameras = CameraSetting::getInstance();
    // Paired with the release() in shutdown().
    cameras.acquire();
    // resVal is an index into resList(), so 1 picks the second entry; the frame rate and quality
    // are passed as values.
    cameras.setRes(resList().value(resVal));
    cameras.setFPS(fpsVal);
    cameras.setQuality(quaVal);
    cameras.setKeyFrame(15);
    attachCamera(cameras.camera());
    // The preview and the stream follow the current camera: one that goes away leaves them without a picture, and
    // one opened in its place is shown and sent at once.
    connect(&cameras, &CameraSetting::cameraChanged, this, [this, &cameras] { attachCamera(cameras.camera()); });
    micSetting_ = std::make_unique<MicSetting>();
}

CameraView::~CameraView()
{
    // The core and the microphone setting are still alive in the destructor's body, as members are
    // destroyed after it.
    shutdown();
}

void CameraView::status(const BroadcastEvents& event)
{
    messadge()->text(event.message);
    // Connecting already counts as live, so the record button is gone before the stream is up and
    // a second start cannot be made from it. Event types not named here change only the message.
    if (event.type == BroadcastEvents::CONNECTING || event.type == BroadcastEvents::LIVE) {
        btnRecord()->show(false);
        isLive(true);
    } else if (event.type == BroadcastEvents::DISCONNECT || event.type == BroadcastEvents::ERROR ||
               event.type == BroadcastEvents::BAD_NAME) {
        btnRecord()->show(true);
        isLive(false);
    }
}

void CameraView::startBroadcast()
{
    auto* view = qobject_cast<BroadcastControllerView*>(parentScreen());
    auto* dialog = new BroadcastDialog(this);
    dialog_ = dialog;
    if (view)
        dialog->setSize(view->size());
    connect(dialog, &ui::Popup::closed, this, [this, dialog](bool commit, const QVariant& data) {
        // Deleted later because the dialog is still emitting its signal at this point; dialog_
        // becomes null by itself once it is gone.
        dialog->deleteLater();
        dialogClosed(commit, data);
    });
    dialog->open(view ? static_cast<QQuickItem*>(view) : this, false);
}

void CameraView::dialogClosed(bool commit, const QVariant& data)
{
    if (!commit)
        return;
    const QVariantMap fields = data.toMap();
    core_.connectionUrl = services::Config::BROADCAST_SERVER;
    // The start time in milliseconds names the stream, so two broadcasts begun at different
    // milliseconds get different names, such as 1700000000000 and 1700000000001.
    core_.streamName = QString::number(base::Clock::current().now().toMSecsSinceEpoch());
    core_.camera = CameraSetting::getInstance().camera();
    core_.mic = micSetting_ ? micSetting_->mic() : nullptr;
    core_.startBroadcast(fields.value("videoTitle").toString(), fields.value("contentCategoryId").toString());
    auto* view = qobject_cast<BroadcastControllerView*>(parentScreen());
    // The preview plays the address and stream name set above, so it has to come after them.
    // Without a controller view around this screen it is skipped and the broadcast still runs.
    if (fields.value("playPreview").toBool() && view && view->controller()) {
        // Its own sound played back would reach the microphone again.
        view->playerView()->playPreview(core_.connectionUrl, core_.streamName, true);
        view->controller()->cornerFrame();
    }
}

// Skips the dialog: the caller chooses the address and stream name, and the title and category are
// fixed.
void CameraView::startTelephony(const QString& url, const QString& streamName)
{
    core_.connectionUrl = url;
    core_.streamName = streamName;
    core_.camera = CameraSetting::getInstance().camera();
    core_.mic = micSetting_ ? micSetting_->mic() : nullptr;
    core_.startBroadcast("Telephony", "1");
}

void CameraView::stopBroadcast()
{
    core_.stopBroadcast();
}

void CameraView::attachCamera(capture::Camera* camera)
{
    // The signal goes out only when the shown camera differs, but the core is handed the camera on
    // each call.
    if (shown_ != camera) {
        shown_ = camera;
        emit cameraChanged();
    }
    core_.attachCamera(camera);
}

void CameraView::resizeLayout(double width, double height)
{
    holderWidth(width);
    holderHeight(height);
}

void CameraView::onResChange(int index)
{
    CameraSetting::getInstance().setRes(resList().value(index));
}

void CameraView::onFpsChange(double value)
{
    CameraSetting::getInstance().setFPS(value);
}

void CameraView::onQualityChange(int value)
{
    CameraSetting::getInstance().setQuality(value);
}

void CameraView::shutdown()
{
    // Publishing ends first, then the core lets go of the camera and microphone, and only then are
    // the devices released, so the core holds neither when they go.
    core_.stopBroadcast();
    core_.attachCamera(nullptr);
    core_.mic = nullptr;
    if (shown_) {
        shown_ = nullptr;
        emit cameraChanged();
    }
    if (micSetting_)
        micSetting_->release();
    CameraSetting::getInstance().release();
}

} // namespace broadcast

#include "broadcast/media/CameraSetting.h"

#include "platform/base/Log.h"

namespace broadcast {

const QList<CapturePreset>& resList()
{
    static const QList<CapturePreset> presets{
        {"Low", 160, 120}, {"Medium", 320, 240}, {"High", 640, 480}, {"HD", 720, 400}};
    return presets;
}

CameraSetting& CameraSetting::getInstance()
{
    return base::instance<CameraSetting>();
}

CameraSetting::CameraSetting()
{
    for (const QString& name : capture::Devices::cameraNames()) {
        qCDebug(debugLog).noquote() << "Camera found:" << name;
        cameraList_.append(QVariantMap{{"label", name}, {"data", name}});
    }
    if (!cameraList_.isEmpty())
        open("0");
}

bool CameraSetting::open(const QString& positionOrName)
{
    auto opened = capture::Devices::openCamera(positionOrName);
    // A camera that does not open leaves the current one in use.
    if (!opened)
        return false;
    camera_ = std::move(opened);
    currentName_ = camera_->name();
    camera_->setMode(size_, fps_);
    camera_->setQuality(bandwidth_, quality_);
    camera_->setKeyFrameInterval(keyFrames_);
    // A camera that goes away is let go; the screens carry on without a picture.
    connect(camera_.get(), &capture::Camera::lost, this, [this] {
        qCDebug(debugLog).noquote() << "Camera lost:" << currentName_;
        camera_.release()->deleteLater();
        emit cameraChanged();
    });
    emit cameraChanged();
    return true;
}

void CameraSetting::setRes(const CapturePreset& preset)
{
    if (!camera_)
        return;
    size_ = QSize(preset.width, preset.height);
    camera_->setMode(size_, camera_->fps());
    qCDebug(debugLog) << "setRes" << size_;
}

void CameraSetting::setFPS(double fps)
{
    if (!camera_)
        return;
    fps_ = fps;
    camera_->setMode(camera_->requestedSize(), fps);
    qCDebug(debugLog) << "setFPS" << fps;
}

void CameraSetting::setQuality(int quality)
{
    if (!camera_)
        return;
    quality_ = quality;
    bandwidth_ = 0;
    camera_->setQuality(0, quality);
    qCDebug(debugLog) << "setQuality" << quality;
}

void CameraSetting::setBandwidth(int bandwidth)
{
    if (!camera_)
        return;
    bandwidth_ = bandwidth;
    camera_->setQuality(bandwidth, camera_->quality());
    qCDebug(debugLog) << "setBandwidth" << bandwidth;
}

void CameraSetting::setKeyFrame(int frames)
{
    if (!camera_)
        return;
    keyFrames_ = frames;
    camera_->setKeyFrameInterval(frames);
    qCDebug(debugLog) << "setKeyFrame" << frames;
}

int CameraSetting::setCameraIdx(int index)
{
    if (cameraList_.isEmpty())
        return 0;
    if (cameraList_.size() == 1 || index < 0 || index >= cameraList_.size())
        index = 0;
    const QString name = cameraList_[index].toMap().value("data").toString();
    // The preview and the publisher hold the current camera: the same one is kept, never opened a second time.
    if (camera_ && name == currentName_)
        return index;
    // Many devices run one camera at a time: the current one is let go before the next opens, and comes back
    // when the next does not open.
    const QString before = currentName_;
    camera_.reset();
    if (open(name))
        return index;
    if (before.isEmpty() || !open(before)) {
        emit cameraChanged();
        return 0;
    }
    for (int i = 0; i < cameraList_.size(); ++i)
        if (cameraList_[i].toMap().value("data").toString() == currentName_)
            return i;
    return 0;
}

void CameraSetting::acquire()
{
    if (!camera_ && !currentName_.isEmpty() && capture::Devices::cameraNames().contains(currentName_))
        open(currentName_);
}

void CameraSetting::release()
{
    if (camera_) {
        camera_.reset();
        emit cameraChanged();
    }
}

MicSetting::MicSetting() : mic_(capture::Devices::openMicrophone())
{
    if (!mic_) {
        qCDebug(debugLog) << "No microphone";
        return;
    }
    mic_->setRate(8000);
    mic_->setGain(50);
    mic_->setSilenceLevel(0);
    mic_->setLoopBack(false);
    mic_->setUseEchoSuppression(true);
    QObject::connect(mic_.get(), &capture::Microphone::lost,
                     [name = mic_->name()] { qCDebug(debugLog).noquote() << "Microphone lost:" << name; });
}

} // namespace broadcast

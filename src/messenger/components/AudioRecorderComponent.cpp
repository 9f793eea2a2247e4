#include "messenger/components/AudioRecorderComponent.h"

#include "platform/av/Microphone.h"
#include "platform/storage/Paths.h"
#include "platform/ui/HardwareKeys.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>

namespace messenger {

AudioRecorderComponent::AudioRecorderComponent(QObject* owner) : Popup(owner)
{
    seekBarStart()->text(elapsedText(0));
    btnRecord()->label(qtTrId("messenger_record"));
    btnStop()->label(qtTrId("messenger_stop"));
    connect(backdrop(), &ui::Button::clicked, this, &AudioRecorderComponent::closeRecorder);
    connect(this, &AudioRecorderComponent::isRecordingChanged, this, [this] { btnStop()->enabled(isRecording()); });
    btnStop()->enabled(false);
}

AudioRecorderComponent::~AudioRecorderComponent()
{
    listenToKeys(false);
}

void AudioRecorderComponent::completed()
{
    listenToKeys(true);
    microphone_ = av::Microphone::defaultMicrophone();
    if (!microphone_) {
        btnRecord()->enabled(false);
        return;
    }
    microphone_->setSilenceLevel(30);
    microphone_->setGain(50);
    microphone_->setLoopBack(false);
    microphone_->setUseEchoSuppression(false);
    currentTime(0);
    connect(btnRecord(), &ui::Button::clicked, this, &AudioRecorderComponent::record);
    connect(btnStop(), &ui::Button::clicked, this, &AudioRecorderComponent::stop);
    connect(microphone_.get(), &av::Microphone::elapsed, this, [this](qint64 ms) {
        const int seconds = static_cast<int>(ms / 1000);
        currentTime(seconds);
        seekBarStart()->text(elapsedText(seconds));
    });
}

QString AudioRecorderComponent::elapsedText(int seconds)
{
    const QString digits = QString::number(seconds);
    if (digits.size() == 1)
        return "00:0" + digits;
    if (digits.size() == 2)
        return "00:" + digits;
    return digits;
}

void AudioRecorderComponent::record()
{
    if (!microphone_)
        return;
    microphone_->setRate(44);
    microphone_->setGain(100);
    microphone_->setSilenceLevel(0, 4000);
    currentTime(0);
    seekBarStart()->text(elapsedText(0));
    microphone_->start();
    isRecording(true);
}

void AudioRecorderComponent::stop()
{
    if (!microphone_ || !isRecording())
        return;
    const QByteArray bytes = microphone_->stop();
    isRecording(false);
    const QDir folder(storage::storageFolder());
    if (!folder.mkpath("audio"))
        return;
    const QString path = QDir::toNativeSeparators(
        folder.filePath("audio/" + QString::number(QDateTime::currentMSecsSinceEpoch()) + ".wav"));
    QFile::remove(path);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        return;
    file.close();
    listenToKeys(false);
    emit recordFinished({path, currentTime()});
}

void AudioRecorderComponent::closeRecorder()
{
    if (microphone_ && isRecording())
        microphone_->stop();
    isRecording(false);
    listenToKeys(false);
    emit closeRequested();
}

void AudioRecorderComponent::listenToKeys(bool on)
{
    if (!QCoreApplication::instance() || on == (keys_ != nullptr))
        return;
    if (on)
        keys_ = ui::HardwareKeys::forFullScreen(this, [this] { closeRecorder(); });
    else
        delete std::exchange(keys_, nullptr);
}

} // namespace messenger

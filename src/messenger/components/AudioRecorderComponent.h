#pragma once

#include "platform/ui/Popup.h"

#include <memory>

namespace av {
class Microphone;
}

namespace ui {
class HardwareKeys;
}

namespace messenger {

/// What the voice recorder made: the written WAV file and its length.
struct AudioRecorderEvent {
    static constexpr auto RECORD_FINISHED = "recordFinished";
    QString audioPath;
    int duration = 0;
};

/// The overlay in which the viewer records a voice message from the default microphone. Stop writes the recording
/// as a WAV file under "audio" in the storage folder and reports it; leaving without one reports `close`.
/// While it is shown, Back closes it, Home leaves the application and Menu does nothing.
class AudioRecorderComponent : public ui::Popup {
    Q_OBJECT
    QML_ELEMENT
public:
    ZELVO_PROPERTY(bool, isRecording, false)
    ZELVO_PROPERTY(int, currentTime, 0)
    ZELVO_PROPERTY(int, iconSize, 100)
    ZELVO_CONTROL(ui::Button, btnRecord)
    ZELVO_CONTROL(ui::Button, btnStop)
    ZELVO_CONTROL(ui::Label, seekBarStart)
    ZELVO_CONTROL(ui::Button, backdrop)
    ZELVO_CONTROL(ui::Control, playerControl)
    ZELVO_CONTROL(ui::Control, seekbarFrame)

    explicit AudioRecorderComponent(QObject* owner = nullptr);
    ~AudioRecorderComponent() override;

    /// Whether a microphone was found.
    bool hasMicrophone() const { return microphone_ != nullptr; }
    /// The label's text at `seconds`: 00:05, 00:75, 100.
    static QString elapsedText(int seconds);

    void record();
    void stop();
    /// Leaves without a recording; a running one is dropped.
    void closeRecorder();

signals:
    void recordFinished(const messenger::AudioRecorderEvent& event);
    /// The viewer left without a recording (the event is named "close").
    void closeRequested();

protected:
    void completed() override;

private:
    void listenToKeys(bool on);

    std::unique_ptr<av::Microphone> microphone_;
    ui::HardwareKeys* keys_ = nullptr;
};

} // namespace messenger

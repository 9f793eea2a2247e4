/*
 * Answers questions about the default sound output and opens sinks on it through Qt Multimedia.
 * Asking for the default device first starts the back end, then stores the device under its id.
 * The format queries and the opening of a sink go from that id back to the Qt device through
 * `output`, which prefers the stored one and otherwise searches the current list.
 */
#include "platform/av/QtDevices.h"

#include "platform/base/Log.h"

#include <QAudioSink>
#include <QMediaDevices>

namespace av {

namespace {

QAudioFormat qtFormat(const PcmFormat& format)
{
    QAudioFormat qt;
    qt.setSampleRate(format.sampleRate);
    qt.setChannelCount(format.channels);
    qt.setSampleFormat(format.sample == PcmFormat::Sample::Float ? QAudioFormat::Float : QAudioFormat::Int16);
    return qt;
}

// Set while the back end starts, so that `withoutServerWarning` can pass on the messages it
// doesn't replace.
QtMessageHandler outerHandler = nullptr;

/// A machine without a sound server is an ordinary one here, though the back end warns of it when it starts.
void withoutServerWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("PulseAudioService: pa_context_connect() failed")))
        qCDebug(debugLog) << "There is no sound server.";
    else
        outerHandler(type, context, message);
}

/// Starts the back end, on the first call.
void startBackEnd()
{
    // A local static is initialised once, even with several threads calling, so the message
    // handler is swapped a single time.
    static const bool started = [] {
        outerHandler = qInstallMessageHandler(withoutServerWarning);
        // Called for its side effect: it loads the back end while the filter is in place, and the
        // result is dropped.
        QMediaDevices::defaultAudioOutput();
        qInstallMessageHandler(outerHandler);
        return true;
    }();
    (void)started;
}

class QtSink : public SoundSink {
public:
    QtSink(const QAudioDevice& device, const PcmFormat& format) : sink_(device, qtFormat(format)) {}
    ~QtSink() override { sink_.stop(); }

    void setBufferSize(qsizetype bytes) override { sink_.setBufferSize(bytes); }
    bool start(QIODevice* source) override
    {
        sink_.start(source);
        // `QAudioSink::start` returns nothing in this form, so a failure to open shows only in the
        // sink's error.
        return sink_.error() != QAudio::OpenError;
    }
    void stop() override { sink_.stop(); }
    void suspend() override { sink_.suspend(); }
    void resume() override { sink_.resume(); }
    qint64 processedUSecs() const override { return sink_.processedUSecs(); }
    void setVolume(double volume) override { sink_.setVolume(volume); }

private:
    QAudioSink sink_;
};

} // namespace

std::optional<DeviceInfo> QtDevices::defaultSoundOutput()
{
    startBackEnd();
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return {};
    outputs_.insert(device.id(), device);
    return DeviceInfo{device.id(), device.description()};
}

QAudioDevice QtDevices::output(const DeviceInfo& device)
{
    if (const auto known = outputs_.constFind(device.id); known != outputs_.cend())
        return *known;
    for (const QAudioDevice& found : QMediaDevices::audioOutputs())
        if (found.id() == device.id)
            return found;
    // An id that is neither stored nor listed gives a null device.
    return {};
}

PcmFormat QtDevices::preferredFormat(const DeviceInfo& device)
{
    const QAudioFormat preferred = output(device).preferredFormat();
    // A device that prefers another sample type than float, such as 32-bit integers, is reported
    // as 16-bit.
    return {
        .sampleRate = preferred.sampleRate(),
        .channels = preferred.channelCount(),
        .sample = preferred.sampleFormat() == QAudioFormat::Float ? PcmFormat::Sample::Float : PcmFormat::Sample::Int16,
    };
}

bool QtDevices::supports(const DeviceInfo& device, const PcmFormat& format)
{
    return output(device).isFormatSupported(qtFormat(format));
}

std::unique_ptr<SoundSink> QtDevices::openSink(const DeviceInfo& device, const PcmFormat& format)
{
    return std::make_unique<QtSink>(output(device), format);
}

} // namespace av

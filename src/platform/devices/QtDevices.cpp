// The sound devices and cameras through Qt Multimedia. Built as a module of its own, which the client loads at its
// first sound, recording or capture, so that the back end and the sound server's library stay out of its start.

#include "platform/av/Devices.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QAudioSource>
#include <QCamera>
#include <QCameraDevice>
#include <QHash>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>

namespace av {

namespace {

// Anything but Float becomes Int16, the same two-way choice that preferredFormat makes in the
// other direction.
QAudioFormat qtFormat(const PcmFormat& format)
{
    QAudioFormat qt;
    qt.setSampleRate(format.sampleRate);
    qt.setChannelCount(format.channels);
    qt.setSampleFormat(format.sample == PcmFormat::Sample::Float ? QAudioFormat::Float : QAudioFormat::Int16);
    return qt;
}

// The handler that was installed before startBackEnd put withoutServerWarning in its place.
// Messages other than the one held back are passed on to it.
QtMessageHandler outerHandler = nullptr;

/// A machine without a sound server is an ordinary one here, though the back end warns of it when it starts.
void withoutServerWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.startsWith(QLatin1String("PulseAudioService: pa_context_connect() failed")))
        outerHandler(type, context, message);
}

/// Starts the back end, on the first call.
void startBackEnd()
{
    // A static initialiser runs once, even when several threads arrive together. The filter is
    // installed only around this first query, which makes the back end start, and the earlier
    // handler is put back straight after.
    static const bool started = [] {
        outerHandler = qInstallMessageHandler(withoutServerWarning);
        QMediaDevices::defaultAudioOutput();
        qInstallMessageHandler(outerHandler);
        return true;
    }();
    (void)started;
}

DeviceInfo infoOf(const QAudioDevice& device)
{
    return {device.id(), device.description()};
}

// Plays from a QIODevice that the sink pulls from. The device and format are fixed at
// construction, so another format needs another sink.
class QtSink : public SoundSink {
public:
    QtSink(const QAudioDevice& device, const PcmFormat& format) : sink_(device, qtFormat(format)) {}
    ~QtSink() override { sink_.stop(); }

    void setBufferSize(qsizetype bytes) override { sink_.setBufferSize(bytes); }
    bool start(QIODevice* source) override
    {
        sink_.start(source);
        // Starting with a source returns nothing, so the result is read from the sink's error.
        // Only a failure to open counts as a failed start.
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

// Mono 16-bit at the given rate. Both records and QtSource use it, so the format that was asked
// about is the one that gets opened.
QAudioFormat recording(int rate)
{
    return qtFormat({.sampleRate = rate, .channels = 1, .sample = PcmFormat::Sample::Int16});
}

// Records from one input and reports through the `failed` callback when the recording stops
// because of an error.
class QtSource : public SoundSource {
public:
    QtSource(const QAudioDevice& device, int rate) : source_(device, recording(rate))
    {
        QObject::connect(&source_, &QAudioSource::stateChanged, &source_, [this](QAudio::State state) {
            // An ordinary stop also ends in StoppedState, but with NoError, so the error tells the
            // two apart. The callback may be unset and is tested before the call.
            if (state == QAudio::StoppedState && source_.error() != QAudio::NoError && failed)
                failed(QString("error %1").arg(int(source_.error())));
        });
    }
    ~QtSource() override { source_.stop(); }

    QIODevice* start() override { return source_.start(); }
    void stop() override { source_.stop(); }
    void setVolume(double volume) override { source_.setVolume(volume); }

private:
    QAudioSource source_;
};

// Joins a camera to a video sink through a capture session, hands each wanted frame to `picture`
// as an image, and reports the loss of the camera through `lost`.
class QtCamera : public CameraDevice {
public:
    explicit QtCamera(const QCameraDevice& device) : device_(device), camera_(device)
    {
        session_.setCamera(&camera_);
        session_.setVideoSink(&sink_);
        QObject::connect(&sink_, &QVideoSink::videoFrameChanged, &context_, [this](const QVideoFrame& frame) {
            // The `wanted` callback is asked before the conversion, so a frame nobody needs
            // doesn't cost a toImage. Without that callback, each frame is converted.
            if (picture && (!wanted || wanted()))
                picture(frame.toImage());
        });
        QObject::connect(&camera_, &QCamera::errorOccurred, &context_,
                         [this](QCamera::Error, const QString& text) { lose(text); });
        // A device unplugged while in use is a camera lost.
        QObject::connect(&devices_, &QMediaDevices::videoInputsChanged, &context_, [this] {
            // The signal tells of a change to the list of cameras, not which one changed, so
            // plugging in a second camera also leads here. Only the absence of this device counts
            // as a loss.
            if (!QMediaDevices::videoInputs().contains(device_)) {
                camera_.stop();
                lose("unplugged");
            }
        });
    }

    QList<Mode> modes() const override
    {
        QList<Mode> modes;
        for (const QCameraFormat& format : device_.videoFormats())
            modes.push_back({format.resolution(), format.maxFrameRate()});
        return modes;
    }
    // The index is a position in the list from modes, which walks videoFormats in the same order.
    // An index out of range leaves the current format as it is.
    void setMode(int index) override
    {
        const QList<QCameraFormat> formats = device_.videoFormats();
        if (index >= 0 && index < formats.size())
            camera_.setCameraFormat(formats[index]);
    }
    void start() override { camera_.start(); }
    void stop() override { camera_.stop(); }
    bool active() const override { return camera_.isActive(); }

private:
    // An unplugged camera can raise an error as well as drop out of the device list. The flag is
    // set before the callback runs, so whichever comes first is reported and the later one is
    // ignored, even if it arrives during the callback.
    void lose(const QString& reason)
    {
        if (lost_)
            return;
        lost_ = true;
        if (lost)
            lost(reason);
    }

    QCameraDevice device_;
    QCamera camera_;
    QMediaCaptureSession session_;
    QVideoSink sink_;
    QMediaDevices devices_;
    // The receiver of the connections above. Members are destroyed in reverse order, so it goes
    // before the camera, the sink and the session, and no handler runs while those are being torn
    // down.
    QObject context_;
    bool lost_ = false;
};

// A DeviceInfo carries an id and a description, not Qt's device. The hashes lead from the id back
// to the QAudioDevice for the calls that follow; cameras are looked up afresh instead.
class QtDevices : public Devices {
public:
    std::optional<DeviceInfo> defaultSoundOutput() override
    {
        startBackEnd();
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull())
            return {};
        // Remembered so that later calls with this id reach the same device. A repeated query
        // replaces the entry under that id.
        outputs_.insert(device.id(), device);
        return infoOf(device);
    }

    PcmFormat preferredFormat(const DeviceInfo& output) override
    {
        // A device that prefers another sample type, such as Int32, is reported as Int16.
        const QAudioFormat preferred = outputOf(output).preferredFormat();
        return {
            .sampleRate = preferred.sampleRate(),
            .channels = preferred.channelCount(),
            .sample =
                preferred.sampleFormat() == QAudioFormat::Float ? PcmFormat::Sample::Float : PcmFormat::Sample::Int16,
        };
    }

    bool supports(const DeviceInfo& output, const PcmFormat& format) override
    {
        return outputOf(output).isFormatSupported(qtFormat(format));
    }

    std::unique_ptr<SoundSink> openSink(const DeviceInfo& output, const PcmFormat& format) override
    {
        return std::make_unique<QtSink>(outputOf(output), format);
    }

    std::optional<DeviceInfo> defaultSoundInput() override
    {
        // Needed here too, since an input or a camera may be asked for before any output.
        startBackEnd();
        const QAudioDevice device = QMediaDevices::defaultAudioInput();
        if (device.isNull())
            return {};
        inputs_.insert(device.id(), device);
        return infoOf(device);
    }

    bool records(const DeviceInfo& input, int rate) override
    {
        return inputOf(input).isFormatSupported(recording(rate));
    }

    std::unique_ptr<SoundSource> openSource(const DeviceInfo& input, int rate) override
    {
        return std::make_unique<QtSource>(inputOf(input), rate);
    }

    QList<DeviceInfo> cameras() override
    {
        startBackEnd();
        QList<DeviceInfo> found;
        for (const QCameraDevice& device : QMediaDevices::videoInputs())
            found.push_back({device.id(), device.description()});
        return found;
    }

    std::unique_ptr<CameraDevice> openCamera(const DeviceInfo& camera) override
    {
        // The list is read again, so a camera unplugged since it was listed gives null and the
        // caller must check for it.
        for (const QCameraDevice& device : QMediaDevices::videoInputs())
            if (device.id() == camera.id)
                return std::make_unique<QtCamera>(device);
        return nullptr;
    }

private:
    /// A device handed out before, or the one of that id now.
    static QAudioDevice find(const QHash<QByteArray, QAudioDevice>& known, const QList<QAudioDevice>& present,
                             const DeviceInfo& device)
    {
        // The remembered device wins even if it is no longer present. An id found in neither place
        // gives a null QAudioDevice.
        if (const auto it = known.constFind(device.id); it != known.cend())
            return *it;
        for (const QAudioDevice& found : present)
            if (found.id() == device.id)
                return found;
        return {};
    }
    QAudioDevice outputOf(const DeviceInfo& device) { return find(outputs_, QMediaDevices::audioOutputs(), device); }
    QAudioDevice inputOf(const DeviceInfo& device) { return find(inputs_, QMediaDevices::audioInputs(), device); }

    QHash<QByteArray, QAudioDevice> outputs_;
    QHash<QByteArray, QAudioDevice> inputs_;
};

} // namespace

} // namespace av

/// What the client looks up when it loads the module.
extern "C" Q_DECL_EXPORT av::Devices* zelvoDevices()
{
    // Kept to the end of the process: the back end's own objects go with the application.
    static auto* devices = new av::QtDevices;
    // Each call returns the same object, which the caller must not delete.
    return devices;
}

/*
 * Replaces the process-wide device back end with one whose sinks pull sound from their source only
 * when play() is called. play() turns the time into bytes, has each open sink take that much and
 * keeps the left channel. Devices and sinks point at each other: a sink strikes itself off the
 * list when it ends, and devices that end first clear the pointer in their remaining sinks.
 */
#include "support/sound/SoundDevices.h"

#include <QIODevice>

namespace support {

class SoundDevices::Sink : public av::SoundSink {
public:
    Sink(SoundDevices& devices, qint64 aheadBytes) : devices_(&devices), aheadBytes_(aheadBytes)
    {
        devices_->sinks_ << this;
    }
    ~Sink() override
    {
        // The connection has no context object and its lambda captures this sink, so it must be
        // cut by hand before the sink goes.
        QObject::disconnect(offered_);
        if (devices_)
            devices_->sinks_.removeOne(this);
    }

    void setBufferSize(qsizetype) override {}
    bool start(QIODevice* source) override
    {
        source_ = source;
        played_ = 0;
        held_.clear();
        waiting_ = false;
        offered_ = QObject::connect(source, &QIODevice::readyRead, [this] { waiting_ = false; });
        return true;
    }
    void stop() override
    {
        QObject::disconnect(offered_);
        source_ = nullptr;
        held_.clear();
    }
    void suspend() override { suspended_ = true; }
    void resume() override { suspended_ = false; }
    // Counts what was played, not what is held ahead: 192000 bytes are 48000 frames, or 1000000
    // microseconds.
    qint64 processedUSecs() const override { return played_ / Format.bytesPerFrame() * 1'000'000 / Format.sampleRate; }
    void setVolume(double volume) override
    {
        if (devices_)
            devices_->lastVolume_ = volume;
    }
    /// The devices end before the sink does.
    void forget() { devices_ = nullptr; }

    QByteArray take(qint64 bytes)
    {
        if (!source_ || suspended_)
            return {};
        // With 10 ms to play and 20 ms ahead, an empty sink asks for 1920 + 3840 = 5760 bytes. It
        // then holds 3840, so the next 10 ms ask for 1920 only.
        if (const qint64 room = bytes + aheadBytes_ - held_.size(); room > 0 && !waiting_) {
            const QByteArray read = source_->read(room);
            // As the system's sinks do: a source that gave nothing is asked again only once it says it has more.
            waiting_ = read.isEmpty();
            held_ += read;
        }
        // When the source falls short, the result is shorter rather than padded with silence, and
        // played_ grows only by what was there.
        QByteArray taken = held_.left(bytes);
        held_.remove(0, taken.size());
        played_ += taken.size();
        return taken;
    }

private:
    SoundDevices* devices_;
    qint64 aheadBytes_;
    QIODevice* source_ = nullptr;
    QByteArray held_;
    qint64 played_ = 0;
    bool suspended_ = false;
    bool waiting_ = false;
    QMetaObject::Connection offered_;
};

SoundDevices::SoundDevices(bool withOutput) : withOutput_(withOutput)
{
    av::Devices::replace(this);
}

SoundDevices::~SoundDevices()
{
    for (Sink* sink : std::as_const(sinks_))
        sink->forget();
    av::Devices::replace(nullptr);
}

QList<double> SoundDevices::play(int ms)
{
    QList<double> left;
    // Dividing before the multiplication by the frame size keeps this a whole number of frames: 10
    // ms give 480 frames, or 1920 bytes.
    const qint64 bytes = qint64(Format.sampleRate) * ms / 1000 * Format.bytesPerFrame();
    for (Sink* sink : std::as_const(sinks_)) {
        const QByteArray taken = sink->take(bytes);
        const auto* samples = reinterpret_cast<const qint16*>(taken.constData());
        // The size in bytes halved is the number of 16-bit samples; stepping by the channel count
        // hits the left one. Several sinks follow one another in the result and are not mixed.
        for (qsizetype i = 0; i < taken.size() / 2; i += Format.channels)
            left << samples[i] / 32768.0;
    }
    return left;
}

std::optional<av::DeviceInfo> SoundDevices::defaultSoundOutput()
{
    ++lookups_;
    if (!withOutput_)
        return {};
    return av::DeviceInfo{"test-output", "Test output"};
}

av::PcmFormat SoundDevices::preferredFormat(const av::DeviceInfo&)
{
    return Format;
}

bool SoundDevices::supports(const av::DeviceInfo&, const av::PcmFormat& format)
{
    return format.sample == Format.sample;
}

std::unique_ptr<av::SoundSink> SoundDevices::openSink(const av::DeviceInfo&, const av::PcmFormat&)
{
    ++opened_;
    return std::make_unique<Sink>(*this, qint64(Format.sampleRate) * aheadMs_ / 1000 * Format.bytesPerFrame());
}

} // namespace support

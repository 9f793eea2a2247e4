/*
 * Records mono 16-bit sound from the default input device, or from a decoded media file fed by a
 * timer, and returns it as a WAV file. Blocks from either origin go through take(), which adds
 * them to collected_ and reports the time so far, until stop() wraps the collection in a header. A
 * null source_ selects the file path throughout.
 */
#include "platform/av/Microphone.h"

#include "platform/av/AudioDecoder.h"
#include "platform/av/format/MediaFile.h"

#include <QIODevice>
#include <QtEndian>

namespace av {

namespace {

PcmFormat recordingFormat()
{
    return {.sampleRate = Microphone::SampleRate, .channels = 1, .sample = PcmFormat::Sample::Int16};
}

/// The sound of a media file in the recording format; empty when it has none that decodes.
QByteArray decodeFile(const QString& path)
{
    const MediaFile media = MediaFile::read(path);
    DecodeCounters counters;
    AudioDecoder decoder(recordingFormat(), counters);
    std::vector<Pcm> sound;
    for (const MediaFile::Tag& tag : media.tags) {
        if (tag.kind != Kind::Audio)
            continue;
        if (const auto parsed = parseAudioTag(tag.payload))
            decoder.decode({.tag = *parsed, .payload = tag.payload, .timeMs = tag.timestampMs}, sound);
    }
    decoder.drain(sound);
    QByteArray samples;
    for (const Pcm& run : sound)
        samples += run.samples;
    return samples;
}

} // namespace

std::unique_ptr<Microphone> Microphone::defaultMicrophone()
{
    const QString files = qEnvironmentVariable("ZELVO_MICROPHONE");
    if (!files.isEmpty()) {
        std::unique_ptr<Microphone> microphone(new Microphone);
        // Takes the first name of a comma-separated list: "a,b" gives "a".
        microphone->file_ = files.section(',', 0, 0);
        connect(&microphone->fileTimer_, &base::Timer::ticked, microphone.get(), &Microphone::feedFromFile);
        return microphone;
    }
    Devices& devices = Devices::machine();
    const auto device = devices.defaultSoundInput();
    // A device that cannot record at SampleRate counts as no microphone, since nothing here
    // resamples its input.
    if (!device || !devices.records(*device, SampleRate))
        return nullptr;
    std::unique_ptr<Microphone> microphone(new Microphone);
    microphone->source_ = devices.openSource(*device, SampleRate);
    return microphone;
}

Microphone::~Microphone()
{
    if (source_)
        source_->stop();
}

void Microphone::setGain(int gain)
{
    gain_ = std::clamp(gain, 0, 100);
    // The source takes a factor, so a gain of 50 becomes 0.5.
    if (source_)
        source_->setVolume(gain_ / 100.0);
}

void Microphone::setSilenceLevel(int level, int timeoutMs)
{
    silenceLevel_ = level;
    silenceTimeoutMs_ = timeoutMs;
}

void Microphone::start()
{
    collected_.clear();
    recording_ = true;
    if (source_) {
        // Stopping first lets start() be called during a recording. If the device then does not
        // open, input_ is null and no blocks arrive, but the recording still counts as running.
        source_->stop();
        input_ = source_->start();
        if (input_)
            connect(input_, &QIODevice::readyRead, this, [this] { take(input_->readAll()); });
        return;
    }
    // The decoded sound is kept, so later recordings replay it from the beginning without decoding
    // again.
    if (fileSound_.isEmpty())
        fileSound_ = decodeFile(file_);
    filePosition_ = 0;
    fileTimer_.start();
}

QByteArray Microphone::stop()
{
    if (!recording_)
        return {};
    recording_ = false;
    if (source_) {
        if (input_)
            take(input_->readAll());
        source_->stop();
        input_ = nullptr;
    }
    fileTimer_.stop();
    // The exchange leaves collected_ empty, so the recording is not held twice.
    return wav(std::exchange(collected_, {}));
}

void Microphone::feedFromFile()
{
    // A block of a tenth of a second; a file without sound gives silence.
    QByteArray block(BytesPerSecond / 10, '\0');
    // The block is 8,820 bytes, or 4,410 samples, which matches the timer's 100 ms. The file's
    // sound wraps to its beginning within a block whenever no whole sample is left.
    if (!fileSound_.isEmpty())
        for (qsizetype at = 0; at < block.size(); at += 2) {
            if (filePosition_ + 1 >= fileSound_.size())
                filePosition_ = 0;
            block[at] = fileSound_[filePosition_];
            block[at + 1] = fileSound_[filePosition_ + 1];
            filePosition_ += 2;
        }
    take(std::move(block));
}

void Microphone::take(QByteArray block)
{
    if (!recording_ || block.isEmpty())
        return;
    if (!source_ && gain_ != 100) {
        // A device applies its gain itself; a stand-in file is scaled here.
        auto* samples = reinterpret_cast<qint16*>(block.data());
        // The product is computed as int and cannot overflow: at gain 50 a sample of 1000 becomes
        // 500.
        for (qsizetype i = 0; i < block.size() / 2; ++i)
            samples[i] = static_cast<qint16>(qFromLittleEndian(samples[i]) * gain_ / 100);
    }
    collected_ += block;
    // The time comes from the amount of sound, not from a clock: 8,820 bytes are 4,410 samples, so
    // 100 ms.
    emit elapsed(collected_.size() / 2 * qint64(1000) / SampleRate);
}

QByteArray Microphone::wav(const QByteArray& samples)
{
    QByteArray file;
    file.reserve(WavHeaderSize + samples.size());
    const auto put32 = [&](quint32 value) {
        char bytes[4];
        qToLittleEndian(value, bytes);
        file.append(bytes, 4);
    };
    const auto put16 = [&](quint16 value) {
        char bytes[2];
        qToLittleEndian(value, bytes);
        file.append(bytes, 2);
    };
    file += "RIFF";
    // The RIFF size leaves out its own tag and size field: the 44-byte header less 8 gives 36.
    put32(36 + samples.size());
    file += "WAVEfmt ";
    put32(16);
    put16(1); // PCM
    put16(1); // mono
    put32(SampleRate);
    put32(BytesPerSecond);
    // Bytes per frame, then bits per sample.
    put16(2);
    put16(16);
    file += "data";
    put32(samples.size());
    file += samples;
    return file;
}

} // namespace av

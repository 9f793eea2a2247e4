#pragma once

#include "platform/av/Ffmpeg.h"
#include "platform/base/Timer.h"
#include "platform/capture/Sources.h"

extern "C" {
#include <libavformat/avformat.h>
}

#include <optional>

namespace capture {

/// Decodes the pictures or the sound of a media file, in order, one after the other.
class MediaFileReader {
public:
    enum class Kind { Video, Audio };

    MediaFileReader(QString path, Kind kind);
    ~MediaFileReader();

    /// False when the file cannot be read or has no such stream.
    bool open();
    bool isOpen() const { return format_ != nullptr; }

    /// The next picture at `size`, with its time in the file in milliseconds; nothing at the end.
    std::optional<std::pair<qint64, QImage>> nextPicture(QSize size);
    /// The next run of mono 16-bit samples at `rate`; nothing at the end.
    std::optional<QByteArray> nextSound(int rate);

private:
    av::ffmpeg::Frame nextFrame();

    QString path_;
    Kind kind_;
    AVFormatContext* format_ = nullptr;
    av::ffmpeg::CodecContext decoder_;
    av::ffmpeg::Scaler scaler_;
    av::ffmpeg::Resampler resampler_;
    int resamplerRate_ = 0;
    int stream_ = -1;
    bool draining_ = false;
};

/// A media file's pictures in place of a camera, paced by the clock and looped without end. The file is read
/// afresh at each loop, so a file that is removed is a camera that goes away.
class FileCamera : public Camera {
    Q_OBJECT
public:
    explicit FileCamera(const QString& path, QObject* parent = nullptr);

    QSize size() const override { return working_ ? requestedSize() : QSize(-1, -1); }

protected:
    void applyMode() override;

private:
    void tick();
    bool restart();

    QString path_;
    std::unique_ptr<MediaFileReader> reader_;
    base::Timer timer_;
    base::Milliseconds loopStart_{};
    std::optional<std::pair<qint64, QImage>> ahead_;
    bool working_ = false;
};

/// A media file's sound in place of a microphone, paced by the clock and looped without end.
class FileMicrophone : public Microphone {
    Q_OBJECT
public:
    explicit FileMicrophone(const QString& path, QObject* parent = nullptr);

protected:
    void applyRate() override;

private:
    void tick();
    bool restart();

    QString path_;
    std::unique_ptr<MediaFileReader> reader_;
    base::Timer timer_;
    base::Milliseconds start_{};
    qint64 samplesSent_ = 0;
    QByteArray pending_;
};

} // namespace capture

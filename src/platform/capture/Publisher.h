#pragma once

#include "platform/capture/Encoders.h"
#include "platform/capture/Sources.h"

#include <QObject>
#include <QPointer>

namespace rtmp {
class Stream;
}

namespace capture {

/// Sends a camera and a microphone on a published stream, encoded as they arrive. Either may be changed or left
/// out at any time without a new stream. On a line slower than the stream, video is left out up to the next key
/// frame, so what waits to be sent stays bounded.
class Publisher : public QObject {
    Q_OBJECT
public:
    /// Bytes waiting on the line above which pictures are left out, and below which they resume.
    static constexpr qint64 CongestedBytes = 192 * 1024;
    static constexpr qint64 ClearBytes = 48 * 1024;
    /// The send buffer for a publishing connection: small, so that a slow line is seen within a second or so.
    static constexpr int LineBuffer = 64 * 1024;

    struct Counters {
        int picturesSent = 0;
        int picturesDropped = 0; ///< left out while the line was congested
        int resumed = 0;         ///< times the pictures went on after a congestion
        int resumedOnKeyFrame = 0;
        int soundSent = 0;
        int soundDropped = 0;
    };

    explicit Publisher(rtmp::Stream& stream, QObject* parent = nullptr);

    /// Null sends no video.
    void attachCamera(Camera* camera);
    Camera* camera() const { return camera_; }
    /// Null sends no sound.
    void attachMicrophone(Microphone* microphone);
    Microphone* microphone() const { return microphone_; }

    const Counters& counters() const { return counters_; }

private:
    void picture(const QImage& image, base::Milliseconds time);
    void sound(const QByteArray& samples, int rate, base::Milliseconds time);
    quint32 streamTime(base::Milliseconds time) const;
    void sendMetadata(const VideoEncoder::Settings& settings);

    QPointer<rtmp::Stream> stream_;
    QPointer<Camera> camera_;
    QPointer<Microphone> microphone_;
    QMetaObject::Connection pictures_, sounds_;
    VideoEncoder video_;
    AudioEncoder audio_;
    std::optional<VideoEncoder::Settings> announced_;
    base::Milliseconds start_;
    quint32 lastVideoTime_ = 0;
    bool congested_ = false;
    Counters counters_;
};

} // namespace capture

/*
 * Encodes the pictures and sound that the attached devices signal and sends the resulting tags on
 * the stream. Both are timed from the publisher's construction, so they share one time zero. The
 * bytes waiting on the line are checked before encoding: pictures are left out early, sound only
 * at a much larger backlog.
 */
#include "platform/capture/Publisher.h"

#include "platform/base/Log.h"
#include "platform/rtmp/Stream.h"

namespace capture {

Publisher::Publisher(rtmp::Stream& stream, QObject* parent)
    : QObject(parent), stream_(&stream), start_(base::Clock::current().elapsed())
{
}

void Publisher::attachCamera(Camera* camera)
{
    if (camera == camera_)
        return;
    // The old connection goes first, or two cameras would feed the one encoder. Null stops here,
    // with nothing connected.
    disconnect(pictures_);
    camera_ = camera;
    if (camera)
        pictures_ = connect(camera, &Camera::picture, this, &Publisher::picture);
}

void Publisher::attachMicrophone(Microphone* microphone)
{
    if (microphone == microphone_)
        return;
    disconnect(sounds_);
    microphone_ = microphone;
    if (microphone)
        sounds_ = connect(microphone, &Microphone::sound, this, &Publisher::sound);
}

quint32 Publisher::streamTime(base::Milliseconds time) const
{
    // A time before the start becomes 0; a negative one would wrap to a huge unsigned value.
    return quint32(std::max<qint64>(0, (time - start_).count()));
}

void Publisher::sendMetadata(const VideoEncoder::Settings& settings)
{
    // Sent again only when the settings differ from those last announced. Odd sides are announced
    // rounded down to even, 161 as 160.
    if (announced_ && *announced_ == settings)
        return;
    announced_ = settings;
    rtmp::amf::Value data = rtmp::amf::Value::ecmaArray();
    data.set("width", double(settings.size.width() & ~1));
    data.set("height", double(settings.size.height() & ~1));
    data.set("framerate", settings.fps);
    data.set("videocodecid", 7.0);
    data.set("audiocodecid", 10.0);
    data.set("audiosamplerate", double(AudioEncoder::Rate));
    stream_->sendData("onMetaData", {std::move(data)});
}

void Publisher::picture(const QImage& image, base::Milliseconds time)
{
    if (!stream_ || !camera_)
        return;
    const qint64 waiting = stream_->bytesWaiting();
    if (waiting > CongestedBytes)
        congested_ = true;
    // Two thresholds keep the state from flickering: dropping starts above 192 KiB, goes on at 100
    // KiB and ends at 48 KiB or less.
    if (congested_ && waiting > ClearBytes) {
        ++counters_.picturesDropped;
        return;
    }
    // The line has cleared: the next picture is a key frame, so players need nothing that was left out.
    const bool resume = std::exchange(congested_, false);
    const VideoEncoder::Settings settings{camera_->requestedSize(), camera_->fps(), camera_->quality(),
                                          camera_->bandwidth(), camera_->keyFrameInterval()};
    // Stream times must not go back, even when the clock's steps are coarse.
    const quint32 at = std::max(streamTime(time), lastVideoTime_);
    const auto tags = video_.encode(image, at, settings, resume);
    // Goes out ahead of the tags it describes, and not at all while the encoder gives none.
    if (!tags.empty())
        sendMetadata(settings);
    if (resume) {
        ++counters_.resumed;
        // A configuration tag may come before the picture, so the first tag that is not one shows
        // whether the video resumed on a key frame.
        const auto first = std::find_if(tags.begin(), tags.end(), [](const FlvTag& tag) { return !tag.configuration; });
        if (first != tags.end() && first->keyFrame)
            ++counters_.resumedOnKeyFrame;
    }
    for (const FlvTag& tag : tags) {
        // The highest time sent is the floor for the next picture's time.
        lastVideoTime_ = std::max(lastVideoTime_, tag.time);
        stream_->sendVideo(tag.time, tag.body);
        if (!tag.configuration)
            ++counters_.picturesSent;
    }
}

void Publisher::sound(const QByteArray& samples, int rate, base::Milliseconds time)
{
    if (!stream_ || !microphone_)
        return;
    // Sound is small; it is held back only when the line is far behind, so waiting bytes stay bounded.
    if (stream_->bytesWaiting() > 4 * CongestedBytes) {
        ++counters_.soundDropped;
        return;
    }
    for (const FlvTag& tag : audio_.encode(samples, rate, streamTime(time))) {
        stream_->sendAudio(tag.time, tag.body);
        if (!tag.configuration)
            ++counters_.soundSent;
    }
}

} // namespace capture

/*
 * Publishes the camera and microphone as one live stream. Starting a broadcast only stores the
 * title and category and connects; publishing follows once the connection is up, and the stream's
 * notices become events. The stored title and category go to the content service when the server
 * calls back with a content id.
 */
#include "broadcast/media/BroadcastCore.h"

#include "broadcast/services/ContentServices.h"
#include "platform/base/Log.h"

namespace broadcast {

using rtmp::amf::Value;

void BroadcastCore::startBroadcast(const QString& title, const QString& contentCategoryId)
{
    title_ = title;
    contentCategoryId_ = contentCategoryId;
    connect();
}

void BroadcastCore::prepare(rtmp::Connection& connection)
{
    connection.setSendBufferSize(capture::Publisher::LineBuffer);
    // The id may arrive as text or as a number; a number loses its fraction, so 42.0 becomes "42".
    connection.client().on("setContentId", [this](const rtmp::Arguments& arguments) {
        if (arguments.empty() || !(arguments[0].isString() || arguments[0].isNumber())) {
            qCDebug(debugLog) << "setContentId without an id";
            return;
        }
        const Value& id = arguments[0];
        setContentId(id.isString() ? id.toString() : QString::number(qint64(id.toNumber())));
    });
}

void BroadcastCore::publish()
{
    rtmp::Stream* stream = newStream();
    if (!stream)
        return;
    auto* publisher = new capture::Publisher(*stream, stream);
    publisher_ = publisher;
    publisher->attachCamera(sendVideo() ? camera.data() : nullptr);
    publisher->attachMicrophone(mic);
    // Sound is switched off by gain, not by detaching, so the microphone stays on the publisher
    // and can return mid-stream.
    if (mic)
        mic->setGain(sendAudio() ? 50 : 0);
    stream->publish(streamName, "live");
}

void BroadcastCore::streamStatus(const QString& code)
{
    if (code == "NetStream.Publish.Start") {
        startStatus();
        report(BroadcastEvents::LIVE, "Live");
    } else if (code == "NetStream.Publish.BadName") {
        report(BroadcastEvents::BAD_NAME, "Bad Stream Name");
    } else {
        qCDebug(debugLog).noquote() << "Publisher stream:" << code;
    }
}

void BroadcastCore::stopBroadcast()
{
    link_.close();
}

void BroadcastCore::attachCamera(capture::Camera* newCamera)
{
    // Kept even without a publisher or with video off: publish() and sendVideoHandler() take the
    // camera from here later.
    camera = newCamera;
    if (publisher_)
        publisher_->attachCamera(sendVideo() ? newCamera : nullptr);
}

void BroadcastCore::sendVideoHandler(bool on)
{
    sendVideo_ = on;
    if (publisher_)
        publisher_->attachCamera(on ? camera.data() : nullptr);
}

void BroadcastCore::sendAudioHandler(bool on)
{
    sendAudio_ = on;
    if (mic)
        mic->setGain(on ? 50 : 0);
}

void BroadcastCore::setContentId(const QString& id)
{
    ContentServices::getInstance().contentUpdate(id, title_, contentCategoryId_);
}

void BroadcastCore::status()
{
    if (!connection() || !connection()->isConnected() || !stream())
        return;
    const double delay = stream()->liveDelay();
    // The bounds belong to the worse grade: 0.5 s is already "Slow" and 1 s is "Network
    // congested".
    qCDebug(debugLog).noquote() << "Live delay" << delay << "s:"
                                << (delay < 0.5 ? "Good"
                                    : delay < 1 ? "Slow"
                                                : "Network congested");
}

} // namespace broadcast

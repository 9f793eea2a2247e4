#include "broadcast/media/BroadcastCore.h"

#include "broadcast/services/ContentServices.h"
#include "platform/base/Log.h"

namespace broadcast {

using rtmp::amf::Value;

BroadcastCore::BroadcastCore(QObject* parent) : QObject(parent)
{
    QObject::connect(&statusTimer_, &base::Timer::ticked, this, &BroadcastCore::statusTick);
}

void BroadcastCore::startBroadcast(const QString& title, const QString& contentCategoryId)
{
    title_ = title;
    contentCategoryId_ = contentCategoryId;
    connect();
}

void BroadcastCore::connect()
{
    report(BroadcastEvents::CONNECTING, "Connecting");
    rtmp::Connection& connection = link_.replace([this](const Value& info) { connectionStatus(info); });
    connection.setSendBufferSize(capture::Publisher::LineBuffer);
    connection.client().on("setContentId", [this](const rtmp::Arguments& arguments) {
        if (arguments.empty() || !(arguments[0].isString() || arguments[0].isNumber())) {
            qCDebug(debugLog) << "setContentId without an id";
            return;
        }
        const Value& id = arguments[0];
        setContentId(id.isString() ? id.toString() : QString::number(qint64(id.toNumber())));
    });
    connection.connect(connectionUrl);
}

void BroadcastCore::connectionStatus(const Value& info)
{
    const QString code = info["code"].toString();
    const auto event = BroadcastEvents::ofConnectionCode(code);
    if (!event) {
        qCDebug(debugLog).noquote() << "Publisher connection:" << code;
        return;
    }
    emit broadcastEvent(*event);
    if (code == "NetConnection.Connect.Success")
        publish();
}

void BroadcastCore::publish()
{
    rtmp::Stream* stream = link_.openStream([this](const Value& info) { streamStatus(info); });
    if (!stream)
        return;
    auto* publisher = new capture::Publisher(*stream, stream);
    publisher_ = publisher;
    publisher->attachCamera(sendVideo() ? camera.data() : nullptr);
    publisher->attachMicrophone(mic);
    if (mic)
        mic->setGain(sendAudio() ? 50 : 0);
    stream->publish(streamName, "live");
}

void BroadcastCore::streamStatus(const Value& info)
{
    const QString code = info["code"].toString();
    if (code == "NetStream.Publish.Start") {
        statusTimer_.start();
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

void BroadcastCore::statusTick()
{
    if (connection() && connection()->isConnected() && stream()) {
        const double delay = stream()->liveDelay();
        qCDebug(debugLog).noquote() << "Live delay" << delay << "s:"
                                    << (delay < 0.5 ? "Good"
                                        : delay < 1 ? "Slow"
                                                    : "Network congested");
    }
    const QDateTime now = base::Clock::current().now();
    if (now.time().second() == 0 && now.time().minute() % 5 == 0)
        statusTimer_.start();
}

} // namespace broadcast

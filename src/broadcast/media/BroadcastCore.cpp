#include "broadcast/media/BroadcastCore.h"

#include "broadcast/services/ContentServices.h"
#include "platform/base/Log.h"

namespace broadcast {

using rtmp::amf::Value;

BroadcastCore::BroadcastCore(QObject* parent) : QObject(parent)
{
    QObject::connect(&statusTimer_, &base::Timer::ticked, this, &BroadcastCore::statusTick);
}

BroadcastCore::~BroadcastCore()
{
    if (connection_)
        connection_->disconnect(this);
    stopBroadcast();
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
    if (rtmp::Connection* old = connection_) {
        connection_ = nullptr;
        old->disconnect(this);
        old->close();
        old->deleteLater();
    }
    auto* connection = new rtmp::Connection(this);
    connection_ = connection;
    connection->setSendBufferSize(capture::Publisher::LineBuffer);
    connection->client().on("setContentId", [this](const rtmp::Arguments& arguments) {
        if (arguments.empty() || !(arguments[0].isString() || arguments[0].isNumber())) {
            qCDebug(debugLog) << "setContentId without an id";
            return;
        }
        const Value& id = arguments[0];
        setContentId(id.isString() ? id.toString() : QString::number(qint64(id.toNumber())));
    });
    for (const char* name : {"onBWCheck", "onBWDone"})
        connection->client().on(name, [](const rtmp::Arguments&) {});
    QObject::connect(connection, &rtmp::Connection::status, this,
                     [this, connection](const Value& info) { connectionStatus(connection, info); });
    connection->connect(connectionUrl);
}

void BroadcastCore::connectionStatus(rtmp::Connection* connection, const Value& info)
{
    if (connection != connection_)
        return;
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
    if (!connection_)
        return;
    auto* stream = new rtmp::Stream(connection_, connection_);
    stream_ = stream;
    auto* publisher = new capture::Publisher(*stream, stream);
    publisher_ = publisher;
    publisher->attachCamera(sendVideo() ? camera.data() : nullptr);
    publisher->attachMicrophone(mic);
    if (mic)
        mic->setGain(sendAudio() ? 50 : 0);
    QObject::connect(stream, &rtmp::Stream::status, this, [this, stream](const Value& info) {
        if (stream == stream_)
            streamStatus(info);
    });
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
    if (connection_)
        connection_->close();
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
    if (connection_ && connection_->isConnected() && stream_) {
        const double delay = stream_->liveDelay();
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

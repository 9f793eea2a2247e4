#include "broadcast/media/Player.h"

#include "platform/base/Log.h"

namespace broadcast {

using rtmp::amf::Value;

Player::Player(QObject* parent) : QObject(parent)
{
    QObject::connect(&statusTimer_, &base::Timer::ticked, this, &Player::statusTick);
}

Player::~Player()
{
    if (connection_)
        connection_->disconnect(this);
    stop();
    // The streams hold the sink, a member: end them (with their connections, old ones too) before it goes.
    qDeleteAll(findChildren<rtmp::Connection*>(Qt::FindDirectChildrenOnly));
}

void Player::connect()
{
    report(BroadcastEvents::CONNECTING, "Connecting");
    if (rtmp::Connection* old = connection_) {
        connection_ = nullptr;
        old->disconnect(this);
        old->close();
        old->deleteLater();
    }
    stream_ = nullptr;
    playback_.flush();
    auto* connection = new rtmp::Connection(this);
    connection_ = connection;
    for (const char* name : {"onBWCheck", "onBWDone"})
        connection->client().on(name, [](const rtmp::Arguments&) {});
    QObject::connect(connection, &rtmp::Connection::status, this,
                     [this, connection](const Value& info) { connectionStatus(connection, info); });
    connection->connect(connectionUrl);
}

void Player::connectionStatus(rtmp::Connection* connection, const Value& info)
{
    if (connection != connection_)
        return;
    const QString code = info["code"].toString();
    if (const auto event = BroadcastEvents::ofConnectionCode(code))
        emit broadcastEvent(*event);
    if (code == "NetConnection.Connect.Success")
        openStream();
}

void Player::openStream()
{
    if (!connection_)
        return;
    auto* stream = new rtmp::Stream(connection_, connection_);
    stream_ = stream;
    stream->setSink(&sink_);
    stream->setBufferTime(BufferTime);
    stream->onData("onMetaData", [](const rtmp::Arguments& arguments) {
        if (!arguments.empty() && arguments[0].isObject())
            for (const auto& property : arguments[0].properties())
                qCDebug(debugLog).noquote() << property.key + " : " + property.value.toVariant().toString();
    });
    stream->onData("onCuePoint", [](const rtmp::Arguments&) {});
    QObject::connect(stream, &rtmp::Stream::status, this, [this, stream](const Value& info) {
        if (stream == stream_)
            streamStatus(info);
    });
    stream->play(streamName);
}

void Player::streamStatus(const Value& info)
{
    const QString code = info["code"].toString();
    if (code == "NetStream.Play.Start") {
        statusTimer_.start();
        report(BroadcastEvents::PLAY, "Playing");
    } else if (code == "NetStream.Pause.Notify") {
        report(BroadcastEvents::PAUSE, "Pause");
    }
}

void Player::changeRes()
{
    if (!stream_)
        return;
    const double position = stream_->time();
    stream_->play(streamName);
    stream_->seek(position);
}

void Player::pause()
{
    if (stream_)
        stream_->pause();
}

void Player::resume()
{
    if (stream_)
        stream_->resume();
}

void Player::stop()
{
    // A connection still on its way is closed too, so nothing starts playing after a stop.
    if (connection_)
        connection_->close();
    stream_ = nullptr;
}

void Player::seekBarChangeStart()
{
    if (stream_)
        dragging_ = true;
}

void Player::seekBarChangeEnd(int seconds)
{
    if (!stream_)
        return;
    stream_->seek(seconds);
    dragging_ = false;
}

void Player::statusTick()
{
    if (connection_ && connection_->isConnected() && stream_ && !dragging_)
        seekTime(stream_->time());
    const QDateTime now = base::Clock::current().now();
    if (now.time().second() == 0 && now.time().minute() % 5 == 0)
        statusTimer_.start();
}

} // namespace broadcast

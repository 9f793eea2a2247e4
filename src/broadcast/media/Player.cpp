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
    // The streams hold the sink, a member: end them (with their connections, old ones too) before it goes.
    link_.end();
}

void Player::connect()
{
    report(BroadcastEvents::CONNECTING, "Connecting");
    rtmp::Connection& connection = link_.replace([this](const Value& info) { connectionStatus(info); });
    playback_.flush();
    connection.connect(connectionUrl);
}

void Player::connectionStatus(const Value& info)
{
    const QString code = info["code"].toString();
    if (const auto event = BroadcastEvents::ofConnectionCode(code))
        emit broadcastEvent(*event);
    if (code == "NetConnection.Connect.Success")
        openStream();
}

void Player::openStream()
{
    rtmp::Stream* stream = link_.openStream([this](const Value& info) { streamStatus(info); });
    if (!stream)
        return;
    stream->setSink(&sink_);
    stream->setBufferTime(BufferTime);
    stream->onData("onMetaData", [](const rtmp::Arguments& arguments) {
        if (!arguments.empty() && arguments[0].isObject())
            for (const auto& property : arguments[0].properties())
                qCDebug(debugLog).noquote() << property.key + " : " + property.value.toVariant().toString();
    });
    stream->onData("onCuePoint", [](const rtmp::Arguments&) {});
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
    if (!netStream())
        return;
    const double position = netStream()->time();
    netStream()->play(streamName);
    netStream()->seek(position);
}

void Player::pause()
{
    if (netStream())
        netStream()->pause();
}

void Player::resume()
{
    if (netStream())
        netStream()->resume();
}

void Player::stop()
{
    // A connection still on its way is closed too, so nothing starts playing after a stop.
    link_.close();
    link_.forgetStream();
}

void Player::seekBarChangeStart()
{
    if (netStream())
        dragging_ = true;
}

void Player::seekBarChangeEnd(int seconds)
{
    if (!netStream())
        return;
    netStream()->seek(seconds);
    dragging_ = false;
}

void Player::statusTick()
{
    if (connection() && connection()->isConnected() && netStream() && !dragging_)
        seekTime(netStream()->time());
    const QDateTime now = base::Clock::current().now();
    if (now.time().second() == 0 && now.time().minute() % 5 == 0)
        statusTimer_.start();
}

} // namespace broadcast

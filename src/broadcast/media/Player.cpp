#include "broadcast/media/Player.h"

#include "platform/base/Log.h"

namespace broadcast {

Player::~Player()
{
    // The streams hold the sink, a member: end them (with their connections, old ones too) before it goes.
    link_.end();
}

void Player::openStream()
{
    rtmp::Stream* stream = newStream();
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

void Player::streamStatus(const QString& code)
{
    if (code == "NetStream.Play.Start") {
        startStatus();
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

void Player::status()
{
    if (connection() && connection()->isConnected() && netStream() && !dragging_)
        seekTime(netStream()->time());
}

} // namespace broadcast

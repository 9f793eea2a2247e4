/*
 * Plays a playlist item in the small window, driven by events. play() picks the resolution and
 * opens a connection, the connection's success opens the stream, and stream events then start the
 * status timer, reopen the stream or move on to the next item. The mode decides the rest: mode 2
 * records its position and advances when it stops, while in mode 3 the start of play leaves the
 * timer alone.
 */
#include "media/PipView.h"

#include "core/UserActivity.h"

namespace media {
namespace {

bool is(const rtmp::amf::Value& info, const char* code)
{
    return info["code"].toString() == QLatin1String(code);
}

} // namespace

PipView::PipView(QQuickItem* parent) : StreamPlayer(parent)
{
    alertFrame()->show(false);
    connect(alertBtn(), &ui::Button::clicked, this, [this] { alertFrame()->show(false); });
    connect(&statusTimer_, &base::Timer::ticked, this, &PipView::statusTick);
    clickSound_.follow([] { return core::UserActivity::getInstance().getAudioClickPref(); });
}

int PipView::modeFor(int channelType) const
{
    // Transactional video on demand plays as live here, unlike in the main player.
    switch (channelType) {
    case 4:
        return 3;
    case 3:
    case 5:
        return 2;
    default:
        return 1;
    }
}

void PipView::play()
{
    const auto item = getContent();
    if (!item)
        return;
    // An item without a list gets an empty one, so that the previous item's resolutions do not
    // stay in use.
    resList(item->resList() ? std::make_shared<ResList>(item->resList()->items()) : std::make_shared<ResList>());
    // An item without resolutions, or an index past its list, plays nothing.
    const auto res = currentRes();
    if (!res)
        return;
    newConnection(res->connection_url());
}

void PipView::playNext()
{
    playListIdx(playListIdx() + 1);
    // statusTick() records the position of the item that ended; without this reset it would carry
    // over to the next one.
    seekTime(0);
    play();
}

void PipView::stop()
{
    closeConnection();
}

void PipView::volume(int level)
{
    volume_ = level;
}

void PipView::connectionStatus(const rtmp::amf::Value& info)
{
    // Only a success matters: the window shows no failure and never reconnects.
    if (is(info, "NetConnection.Connect.Success"))
        openStream();
}

void PipView::openStream()
{
    // This runs on connection and stream events, not straight from play(), so the resolution and
    // the connection are checked again.
    const auto res = currentRes();
    if (!res || !connected())
        return;
    drop(mainStream_);
    mainPlayback_.setVolume(volume_);
    // Level 0 also mutes; both settings are made before the new stream takes this playback.
    mainPlayback_.setMuted(volume_ == 0);
    mainStream_ = newStream(mainPlayback_, mainSink_);
    mainStream_->onData("onMetaData", [](const rtmp::Arguments&) {});
    connect(mainStream_, &rtmp::Stream::status, this, &PipView::streamStatus);
    playOn(*mainStream_, res->stream_name());
}

void PipView::streamStatus(const rtmp::amf::Value& info)
{
    if (is(info, "NetStream.Play.Start")) {
        if (mode() != 3)
            statusTimer_.start();
    } else if (is(info, "NetStream.Play.PublishNotify")) {
        // Replaces the current stream with a new one on the same connection.
        openStream();
    } else if (is(info, "NetStream.Play.Stop")) {
        if (mode() == 2)
            playNext();
    }
}

void PipView::statusTick()
{
    if (!connected() || !mainStream_)
        return;
    seekTime(mode() == 2 ? mainStream_->time() : 0);
    const QDateTime now = base::Clock::current().now();
    // A tick at 12:05:00 starts the timer again; ticks at 12:05:01 or 12:06:00 do not.
    if (now.time().minute() % 5 == 0 && now.time().second() == 0)
        statusTimer_.start();
}

} // namespace media

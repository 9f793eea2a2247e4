/*
 * Plays one playlist item at a time over a streaming connection and reports progress as
 * PlayerEvent objects. Control runs from play(), which settles the item and a usable resolution,
 * through connectToResolution() and the connection's success status to openMainStream(). From
 * there the stream's status messages drive the message box, the status word and the status timer,
 * whose tick measures the stream and may call changeResolution(). A switch with a bridging stream
 * is finished by two one-shot timers that swap the two video holders. Both play() and stop()
 * cancel those timers, since a late one would replace the streams of the next playback.
 */
#include "media/PlayerView.h"

#include "manager/LanguageManager.h"
#include "platform/http/Http.h"
#include "services/Config.h"

#include <cmath>

namespace media {
namespace {

QString translation(const char* key)
{
    return manager::LanguageManager::instance().getTranslation(QString::fromLatin1(key));
}

// The match is exact and case-sensitive; a code without a branch in the status handlers below
// changes nothing.
bool is(const rtmp::amf::Value& info, const char* code)
{
    return info["code"].toString() == QLatin1String(code);
}

} // namespace

// The timers are wired once here, so starting one again later does not add a second handler.
PlayerView::PlayerView(QQuickItem* parent) : StreamPlayer(parent), videoArea_(this), alert_(new Alert(this))
{
    videoHolderTemp()->visible(false);
    mainPlayback_.setVolume(1);
    connect(&statusTimer_, &base::Timer::ticked, this, &PlayerView::statusTick);
    connect(&stopMainStreamTimer_, &base::Timer::ticked, this, &PlayerView::firstHandOver);
    connect(&startMainStreamTimer_, &base::Timer::ticked, this, &PlayerView::secondHandOver);
}

PlayerView::~PlayerView()
{
    // The bridging stream was made on bridgePlayback_ and bridgeSink_, which are members and are
    // destroyed as soon as this body ends, so it has to go first.
    drop(bridgeStream_);
}

// The mode steers the rest of the class: 2 has a duration and a moving seek position, 3 runs
// without the status timer, and 1 is the case for every other channel type.
int PlayerView::modeFor(int channelType) const
{
    switch (channelType) {
    case 4:
        return 3;
    case 3:
    case 5:
    case 6:
        return 2;
    default:
        return 1;
    }
}

void PlayerView::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    StreamPlayer::geometryChange(newGeometry, oldGeometry);
    const int width = int(newGeometry.width());
    // The height follows from the full width but is capped by the view. A view of 1600 x 1200
    // gives 900 with a top of 150; one of 1600 x 600 gives 600 with a top of 0.
    const int height = std::min(width * 9 / 16, int(newGeometry.height()));
    areaWidth(width);
    areaHeight(height);
    areaTop((int(newGeometry.height()) - height) / 2);
    videoArea_.setPosition(QPointF(0, areaTop()));
    videoArea_.setSize(QSizeF(width, height));
    alert_->setSize(videoArea_.size());
}

void PlayerView::emitEvent(const char* type, QVariantMap message)
{
    emit playerEvent({QString::fromLatin1(type), std::move(message)});
}

void PlayerView::play()
{
    const auto item = getContent();
    if (!item) {
        emitEvent(PlayerEvent::PLAY, {{"code", -1}, {"message", "No Playlist"}});
        return;
    }
    // A play replaces whatever switch was under way.
    cancelHandOver();
    alert_->btnClose()->show(false);
    alert_->open(&videoArea_);

    resList(item->resList() ? std::make_shared<ResList>(item->resList()->items()) : std::make_shared<ResList>());
    // This return also protects the clamp below: with an empty list the upper bound would be -1,
    // under the lower bound of 0, which std::clamp does not allow.
    if (resList()->empty()) {
        // Nothing to connect to: say so rather than wait for the time-out.
        alert_->message()->text(translation("streamnotfound"));
        alert_->btnClose()->show(true);
        emitEvent(PlayerEvent::PLAY, {{"code", -1}, {"message", "No Resolution"}});
        return;
    }
    // The index the caller gives is bounded by this item's own list.
    resListIdx(std::clamp(resListIdx(), 0, resList()->size() - 1));
    // An unavailable choice is replaced by the last available entry, which may lie above or below
    // it: with availability 1, 0, 1 and index 1 the loop settles on 2. If no entry is available,
    // the clamped index stays.
    if (resList()->at(resListIdx())->available() != 1)
        for (int index = resList()->size() - 1; index >= 0; --index)
            if (resList()->at(index)->available() == 1) {
                resListIdx(index);
                break;
            }
    resListTemp_ =
        item->resListTemp() ? std::make_shared<ResList>(item->resListTemp()->items()) : std::make_shared<ResList>();

    // A zero duration is refused only in mode 2. Live items are built with a duration of 0 and
    // have to pass here.
    if (mode() == 2 && item->video_duration() == 0) {
        emitEvent(PlayerEvent::PLAY, {{"code", -2}, {"message", "File Not Found"}});
        return;
    }
    QVariantMap message{{"code", 1}, {"title", item->title()}};
    if (mode() == 2)
        message.insert("duration", item->video_duration());
    // Code 1 says that the item was accepted, not that a picture is showing; that is reported
    // later by PLAYING with code 5.
    emitEvent(PlayerEvent::PLAY, message);
    connectToResolution();
}

void PlayerView::connectToResolution()
{
    alert_->message()->text(translation("connecting"));
    const auto res = currentRes();
    if (!res)
        return;
    // An open connection to the same address is kept and just the stream is replaced. The address
    // is stored before connecting, so a lost line to that address fails the connected() test and
    // gets a new connection.
    if (connected() && connectionUrl_ == res->connection_url())
        return openMainStream();
    connectionUrl_ = res->connection_url();
    drop(bridgeStream_);
    newConnection(connectionUrl_);
}

void PlayerView::connectionStatus(const rtmp::amf::Value& info)
{
    if (is(info, "NetConnection.Connect.Success")) {
        alert_->message()->text(translation("connected"));
        openMainStream();
    } else if (is(info, "NetConnection.Connect.Closed")) {
        emitEvent(PlayerEvent::CONN_CLOSED, {{"code", 7}, {"message", "Connection Closed"}});
        _netStreamStatus(translation("closed"));
    } else if (is(info, "NetConnection.Connect.Failed") || is(info, "NetConnection.Connect.Rejected") ||
               is(info, "NetConnection.Connect.AppShutdown") || is(info, "NetConnection.Connect.InvalidApp")) {
        alert_->message()->text(translation("failed"));
        alert_->btnClose()->show(true);
        _netStreamStatus(translation("failed"));
    } else if (is(info, "NetConnection.Connect.NetworkChange")) {
        _netStreamStatus(translation("networkchange"));
    }
}

void PlayerView::openMainStream()
{
    const auto res = currentRes();
    if (!res || !connected())
        return;
    drop(mainStream_);
    mainStream_ = newStream(mainPlayback_, mainSink_);
    connect(mainStream_, &rtmp::Stream::status, this, &PlayerView::mainStreamStatus);
    // The handler is attached before playback is requested, so metadata sent at the very start is
    // not missed. A message without arguments is reported as an empty map.
    mainStream_->onData("onMetaData", [this](const rtmp::Arguments& arguments) {
        emitEvent(PlayerEvent::METADATA, arguments.empty() ? QVariantMap() : arguments[0].toVariant().toMap());
    });
    playOn(*mainStream_, res->stream_name());
}

void PlayerView::mainStreamStatus(const rtmp::amf::Value& info)
{
    if (is(info, "NetStream.Play.StreamNotFound")) {
        alert_->message()->text(translation("streamnotfound"));
        alert_->btnClose()->show(true);
        _netStreamStatus(translation("streamnotfound"));
    } else if (is(info, "NetStream.Buffer.Full")) {
        _netStreamStatus(translation("playing"));
    } else if (is(info, "NetStream.Buffer.Empty")) {
        _netStreamStatus(translation("buffering"));
    } else if (is(info, "NetStream.Play.Start")) {
        alert_->close();
        _netStreamStatus(translation("ready"));
        emitEvent(PlayerEvent::PLAYING, {{"code", 5}, {"message", "Playing"}});
        // The once-a-second measuring begins with the first confirmed start, not with the request
        // to play.
        if (mode() != 3)
            statusTimer_.start();
    } else if (is(info, "NetStream.Play.UnpublishNotify") || is(info, "NetStream.Video.DimensionChange")) {
        _netStreamStatus(translation("ready"));
    } else if (is(info, "NetStream.Play.PublishNotify")) {
        // The source is being published again, so the stream is opened anew instead of waiting on
        // the old one.
        _netStreamStatus(translation("ready"));
        openMainStream();
    } else if (is(info, "NetStream.Pause.Notify")) {
        _netStreamStatus(translation("pause"));
    } else if (is(info, "NetStream.Play.InsufficientBW")) {
        _netStreamStatus(translation("badsignal"));
        // Notices are just counted here; statusTick() judges the count at the half-minute marks
        // and then clears it.
        ++lowBwCount_;
    } else if (is(info, "NetStream.Play.Stop")) {
        emitEvent(PlayerEvent::PLAYING, {{"code", 6}, {"message", "Play Stop"}});
    }
}

void PlayerView::pause()
{
    if (connected() && mainStream_)
        mainStream_->pause();
}

void PlayerView::playResume()
{
    if (!mainStream_)
        return;
    if (connection_ && !connected())
        // The line went while paused, and the stream with it: going on is connecting again, to the same place.
        connectToResolution();
    else
        mainStream_->resume();
    // After a long pause the status timer may have run out; without it the seek bar would stand still.
    if (!statusTimer_.running() && mode() != 3)
        statusTimer_.start();
}

void PlayerView::stop()
{
    cancelHandOver();
    closeConnection();
}

void PlayerView::playNext()
{
    // After the last item the index equals the list size, so the bounds test fails and the replay
    // question opens. The position is cleared first so that the next item does not inherit it.
    playListIdx(playListIdx() + 1);
    seekTime(0);
    if (playList() && playListIdx() < playList()->size())
        return play();
    auto* replay = new ReplayAlert(this);
    replay_ = replay;
    replay->setSize(videoArea_.size());
    connect(replay, &ui::Popup::closed, this, &PlayerView::replayClosed);
    replay->open(&videoArea_);
    replay->message()->text(translation("replay"));
}

void PlayerView::replayClosed(bool commit, const QVariant& data)
{
    // The popup is still emitting its closed signal at this point, so deletion is put off to the
    // event loop. The replay_ pointer is a QPointer and becomes null by itself then.
    if (auto* replay = qobject_cast<ReplayAlert*>(sender()))
        replay->deleteLater();
    if (!commit)
        return;
    if (data.toMap().value("replay").toInt() == 1) {
        playListIdx(0);
        seekTime(0);
        play();
    } else {
        emitEvent(PlayerEvent::PLAYING, {{"code", 7}});
    }
}

void PlayerView::seekBarChangeEnd(double seconds)
{
    if (!mainStream_)
        return;
    // The drag flag is cleared after the seek. While it is set, statusTick() leaves seekTime
    // alone, so a tick cannot pull the bar back to the old position in between.
    mainStream_->seek(seconds);
    seekBarChangeStart(false);
}

void PlayerView::onTryReconnectTimer()
{
    // The timer keeps running after an attempt, so the next tick tests whether it worked and tries
    // again if not.
    if (connection_ && !connection_->isConnected() && !isBtnStop())
        return connectToResolution();
    // Once the line is back, or the viewer has stopped, the handler detaches itself. The caller
    // has to attach it and start the timer again for the next loss.
    _tryReconnectTimer.stop();
    disconnect(&_tryReconnectTimer, &base::Timer::ticked, this, &PlayerView::onTryReconnectTimer);
}

// Automatic resolution and the bridging stream.

void PlayerView::statusTick()
{
    const QDateTime now = base::Clock::current().now();
    const int second = now.time().second();
    const int minute = now.time().minute();
    // This return comes before the renewal at the five-minute mark, so a pause longer than the 500
    // ticks lets the timer run out; playResume() starts it again.
    if (isBtnPause() || isBtnStop()) {
        emitEvent(PlayerEvent::PLAYING, {{"code", 3}, {"player_status", "Stop"}});
        return;
    }
    if (!connected() || !mainStream_) {
        // A line left at "playing" would hide that the line has dropped and the picture stands still.
        if (connection_ && !connected()) {
            bytePerSec_ = 0;
            bufferLength_ = 0;
            emitEvent(PlayerEvent::PLAYING, {{"code", 3}, {"player_status", statusLine()}});
        }
        return;
    }

    // The fill is a percentage of BufferTime, capped at 100: half the buffer time gives 50, three
    // times as much still gives 100.
    bufferLength_ = std::min(100, int(std::lround(mainStream_->bufferLength() / BufferTime * 100)));
    if (mode() == 2) {
        if (!seekBarChangeStart()) {
            seekTime(mainStream_->time());
            emitEvent(PlayerEvent::PLAYING, {{"code", 2}, {"seekbar_value", seekTime()}});
        }
    } else {
        emitEvent(PlayerEvent::PLAYING, {{"code", 2}, {"seekbar_value", 0}});
        seekTime(0);
    }
    bytePerSec_ = mainStream_->videoBytesPerSecond() + mainStream_->audioBytesPerSecond();

    if (second == 0 || second == 30) {
        // One notice in a half minute is tolerated; two or more step down. From index 3, with 2
        // unavailable and 1 available, the search lands on 1.
        if (lowBwCount_ > 1) {
            _netStreamStatus(translation("badsignal"));
            if (resListIdx() > 0 && isAuto() && resList()) {
                // The nearest lower resolution that can be played.
                for (int index = resListIdx() - 1; index >= 0; --index)
                    if (resList()->at(index)->available() == 1) {
                        changeResolution(index);
                        break;
                    }
            }
        }
        lowBwCount_ = 0;
    }
    if (minute % 5 == 0 && second == 0) {
        // The test answers through signals after this tick, so the comparison below still uses the
        // speed from an earlier test. That speed is 0 until one has finished, which keeps a
        // resolution with a positive bw_min from being chosen.
        checkbw();
        const int above = resListIdx() + 1;
        if (isAuto() && resList() && resList()->holds(above) && resList()->at(above)->available() != 0 &&
            resList()->at(above)->bw_min() < downloadSpeed_)
            changeResolution(above);
        // Renewing every 300 seconds keeps the timer's 500 ticks from running out during
        // continuous playback.
        statusTimer_.start();
    }
    emitEvent(PlayerEvent::PLAYING, {{"code", 3}, {"player_status", statusLine()}});
}

QString PlayerView::statusLine() const
{
    const auto res = currentRes();
    // The rate is turned from bytes into kilobits: 131072 bytes per second are shown as 1024Kbps.
    // Without a current resolution the name is left empty.
    return (res ? res->res_name() : QString()) + " " + QString::number(std::lround(bytePerSec_ * 8 / 1024)) + "Kbps " +
           _netStreamStatus() + " " + QString::number(bufferLength_);
}

void PlayerView::checkbw()
{
    const qint64 started = base::Clock::current().now().toMSecsSinceEpoch();
    // The start time in the query gives each test its own address, so an answer cached for an
    // earlier test does not match it.
    http::Reply* reply = http::Client::instance().stream(
        {QUrl(services::Config::TEST_PACKAGE + "&time=" + QString::number(started)), {}});
    // The counter is shared by both handlers and outlives this function, which returns before any
    // data is counted.
    auto bytes = std::make_shared<qint64>(0);
    connect(reply, &http::Reply::received, this, [bytes](const QByteArray& chunk) { *bytes += chunk.size(); });
    connect(reply, &http::Reply::finished, this, [this, bytes, started](const QByteArray& body) {
        const qint64 received = *bytes > 0 ? *bytes : body.size();
        const double seconds = double(base::Clock::current().now().toMSecsSinceEpoch() - started) / 1000;
        const double kilobits = double(received) * 8 / 1024;
        // 1280000 bytes in 2 seconds are 10000 kilobits, hence a speed of 5000. An elapsed time of
        // zero, or a clock set back, gives 0 instead of a division by it.
        downloadSpeed_ = seconds > 0 ? int(std::lround(kilobits / seconds)) : 0;
    });
}

void PlayerView::changeResolution(int index)
{
    // The index is set first because openBridgeStream() reads it. Without a connection nothing
    // else changes, yet the signal is still emitted.
    resListIdx(index);
    if (resList() && connection_) {
        if (resListTemp_ && !resListTemp_->empty())
            openBridgeStream();
        else
            openMainStream();
    }
    emit ChangeResolution();
}

void PlayerView::openBridgeStream()
{
    // The bridging list is addressed one below the resolution index and clamped: with two entries,
    // resolution 0 or 1 takes entry 0, and 2 or higher takes entry 1.
    const auto entry = resListTemp_->at(std::clamp(resListIdx() - 1, 0, resListTemp_->size() - 1));
    if (!connected())
        return;
    drop(bridgeStream_);
    bridgeStream_ = newStream(bridgePlayback_, bridgeSink_);
    connect(bridgeStream_, &rtmp::Stream::status, this, &PlayerView::bridgeStreamStatus);
    // The bridging stream's metadata is swallowed, so METADATA events come from the main stream
    // alone.
    bridgeStream_->onData("onMetaData", [](const rtmp::Arguments&) {});
    playOn(*bridgeStream_, entry->stream_name());
}

void PlayerView::bridgeStreamStatus(const rtmp::amf::Value& info)
{
    // Without a bridge the switch still happens, by replacing the main stream directly.
    if (is(info, "NetStream.Play.StreamNotFound")) {
        drop(bridgeStream_);
        openMainStream();
    } else if (is(info, "NetStream.Play.Start")) {
        // Both timers start together, so the second step follows the first by 3 seconds, the time
        // the new main stream has to start behind the bridging picture.
        stopMainStreamTimer_.start();
        startMainStreamTimer_.start();
    } else if (is(info, "NetStream.Play.PublishNotify")) {
        openBridgeStream();
    }
}

void PlayerView::firstHandOver()
{
    // The bridging picture is shown before the main stream is dropped, so the viewer does not see
    // the gap. In mode 2 the position is then read from the bridging stream, which is the one
    // still playing.
    videoHolderTemp()->visible(true);
    videoHolder()->visible(false);
    drop(mainStream_);
    if (mode() == 2 && bridgeStream_)
        seekTime(bridgeStream_->time());
    openMainStream();
    stopMainStreamTimer_.stop();
}

void PlayerView::secondHandOver()
{
    // The main holder is made visible before the bridging one is hidden and its stream dropped, so
    // one of the two is showing throughout.
    videoHolder()->visible(true);
    videoHolderTemp()->visible(false);
    drop(bridgeStream_);
    startMainStreamTimer_.stop();
}

void PlayerView::cancelHandOver()
{
    stopMainStreamTimer_.stop();
    startMainStreamTimer_.stop();
    drop(bridgeStream_);
    videoHolder()->visible(true);
    videoHolderTemp()->visible(false);
}

} // namespace media

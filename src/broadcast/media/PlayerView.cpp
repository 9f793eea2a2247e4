/*
 * Drives one player from the screen's buttons, resolution list and seek bar. A content id is first
 * looked up through the content service, and its answer decides between a live address and a
 * recording's resolution; a preview skips the lookup. Both ways set the address and stream name
 * before connecting. The picture is attached only when the player reports that it plays, and
 * stopping detaches it.
 */
#include "broadcast/media/PlayerView.h"

#include "broadcast/core/BroadcastControllerView.h"
#include "broadcast/services/ContentServices.h"
#include "services/Config.h"
#include "util/StringUtil.h"

namespace broadcast {

PlayerView::PlayerView()
{
    btnPlay()->label("Play");
    btnPause()->label("Pause");
    btnStop()->label("Stop");
    btnSetting()->label("Resolutions");
    btnSetting()->toggle(true);
    resOption()->show(false);
    resOption()->setModel(&noResolutions_);
    isAuto()->text("Auto");
    isAuto()->show(false);
    seekBar()->tipText = [this](double at) { return timeText(at); };
    connect(&player_, &Player::broadcastEvent, this, &PlayerView::playerEvent);
    // Position updates must not pull the handle away from the finger while it is being dragged.
    connect(&player_, &Player::seekTimeChanged, this, [this] {
        if (!player_.dragging())
            seekBar()->value(player_.seekTime());
    });
    connect(btnPlay(), &ui::Button::clicked, this, [this] { player_.resume(); });
    connect(btnPause(), &ui::Button::clicked, this, [this] { player_.pause(); });
    connect(btnStop(), &ui::Button::clicked, this, &PlayerView::stop);
    connect(btnSetting(), &ui::Button::selectedChanged, this, [this] { resOption()->show(btnSetting()->selected()); });
    connect(seekBar(), &Slider::pressed, this, [this] { player_.seekBarChangeStart(); });
    connect(seekBar(), &Slider::released, this, [this](double at) { player_.seekBarChangeEnd(int(at)); });
    connect(resOption(), &ui::ListControl::chosen, this, [this](int index) {
        // The resolution on show, tapped again, is no change.
        if (!content_ || index == playedRes_)
            return;
        const auto res = content_->resList()->at(index);
        if (!res || res->available() != 1)
            return;
        playedRes_ = index;
        player_.streamName = res->stream_name();
        player_.changeRes();
    });
}

void PlayerView::play(const QString& contentId)
{
    auto& contents = ContentServices::getInstance();
    // Repeated calls before an answer share one subscription, so an answer is handled once.
    if (!waiting_)
        waiting_ = connect(&contents, &ContentServices::HTTPContentDetailCompleted, this, &PlayerView::contentArrived);
    contents.contentDetail(contentId);
}

void PlayerView::contentArrived()
{
    // The service is shared, so the subscription ends with the first answer; otherwise a later
    // lookup made elsewhere would restart this player.
    disconnect(waiting_);
    waiting_ = {};
    content_ = ContentServices::getInstance().content();
    playedRes_ = -1;
    if (!content_)
        return;
    resOption()->setModel(content_->resList());
    // At least 1, so a zero duration still leaves the seek bar a range.
    seekBar()->maximum(std::max(1.0, content_->duration()));
    QString address, name;
    if (content_->status() == 1) {
        // The live address is a space-separated list: "A playpath=abc" gives address "A" and
        // stream name "abc", as mid(9) skips the nine characters of "playpath=". Without such a
        // piece the name stays empty.
        const QStringList pieces = content_->live_url().split(' ');
        address = pieces.value(0);
        for (const QString& piece : pieces)
            if (piece.contains("playpath="))
                name = util::StringUtil::trim(piece.mid(9));
        // A loopback address would point at this device, so the configured server takes its place.
        if (address.contains("127.0.0.1"))
            address = services::Config::BROADCAST_SERVER;
    } else {
        // Without an entry at the selected index nothing is played, though the list already shows
        // the new content's resolutions.
        const auto res = content_->resList()->at(resSelectedIdx);
        if (!res)
            return;
        name = res->stream_name();
        address = services::Config::BROADCAST_SERVER;
        resOption()->selectedIndex(resSelectedIdx);
        playedRes_ = resSelectedIdx;
    }
    // The same playback serves previews, which may have left it muted.
    player_.playback()->setMuted(false);
    player_.connectionUrl = address;
    player_.streamName = name;
    player_.play();
}

void PlayerView::playPreview(const QString& address, const QString& streamName, bool muted)
{
    playedRes_ = -1;
    player_.playback()->setMuted(muted);
    player_.connectionUrl = address;
    player_.streamName = streamName;
    player_.play();
}

void PlayerView::playerEvent(const BroadcastEvents& event)
{
    if (event.type == BroadcastEvents::PLAY) {
        attachNetStream(player_.netStream());
        btnPlay()->show(false);
    } else if (event.type == BroadcastEvents::PAUSE) {
        btnPlay()->show(true);
    }
}

void PlayerView::attachNetStream(rtmp::Stream* stream)
{
    // The stream only tells whether to show a picture; the surface gets the player's own playback,
    // and observers are notified only on a change.
    av::Playback* playback = stream ? player_.playback() : nullptr;
    if (shown_ != playback) {
        shown_ = playback;
        emit shownPlaybackChanged();
    }
}

void PlayerView::resizeLayout(double width, double height)
{
    holderWidth(width);
    holderHeight(height);
}

void PlayerView::stop()
{
    player_.stop();
    attachNetStream(nullptr);
    btnPlay()->show(true);
    // The cast gives null under another kind of parent screen, and then no controller is told.
    if (auto* view = qobject_cast<BroadcastControllerView*>(parentScreen()); view && view->controller())
        view->controller()->playerStop();
}

QString PlayerView::timeText(double seconds) const
{
    return util::StringUtil::convertToHHMMSS(seconds);
}

} // namespace broadcast

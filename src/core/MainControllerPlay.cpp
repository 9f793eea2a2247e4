// Play requests, the players' events and controls, and the remote control's play commands.
#include "component/Ads.h"
#include "component/Chat.h"
#include "component/Setting.h"
#include "core/MainController.h"
#include "core/MainControllerView.h"
#include "core/UserActivity.h"
#include "media/PipView.h"
#include "media/PlayerView.h"
#include "media/RemoteServices.h"
#include "services/AppsServices.h"
#include "services/Config.h"
#include "util/StringUtil.h"

#include <QJsonDocument>

namespace core {
namespace {

// Compared with PlayerView::mode(): items in this mode get a duration, a moving seek bar and
// automatic advance to the next item.
constexpr int VIDEO_ON_DEMAND = 2;

/// The resolution to start at: the panel's choice, else the second, bounded by the item's list.
int resolutionIndex(const media::StreamItem::Playlist* playList, int playListIdx, int selected)
{
    // With nothing selected (-1) and three resolutions the result is 1; with a single one, last is
    // 0 and so is the result. A selection of 5 out of three becomes 2, and an empty list gives 0.
    // If the playlist lacks the item or its resolutions, the index is returned unbounded.
    int index = selected >= 0 ? selected : 1;
    if (playList && playList->holds(playListIdx) && playList->items()[playListIdx]->resList()) {
        const int last = playList->items()[playListIdx]->resList()->size() - 1;
        if (index > last)
            index = std::max(last, 0);
    }
    return index;
}

/// Pause in the bar while something plays unpaused, Play otherwise; the hidden one takes no room.
void offerPause(component::PlayerControl& bar, bool pause)
{
    bar.btnPause()->show(pause);
    bar.btnPlay()->show(!pause);
}

/// The name of the resolution that the main player plays, for the control bar.
QString playingResName(const media::PlayerView& player)
{
    // Gives an empty name while there is no list or the index lies outside it, so callers need no
    // check of their own.
    const auto& list = player.resList();
    return list && list->holds(player.resListIdx()) ? list->at(player.resListIdx())->res_name() : QString();
}

} // namespace

void MainController::remoteEventListener()
{
    media::RemoteServices& remote = media::RemoteServices::getInstance();
    // Attached before remote.connect() at the end, so that the CONNECTED event cannot arrive
    // unheard.
    connect(&remote, &media::RemoteServices::remoteEvent, this, [this, &remote](const media::RemoteEvent& event) {
        // The record of the moment: a later start call may have replaced the one the controller started with.
        const auto& apps = services::AppsServices::getInstance().apps();
        // The link is set up in two steps: CONNECTED is answered with the mobile id,
        // REMOTE_CONNECTED with the application's profile. Either answer is left out while there
        // is no application record.
        if (event.type == media::RemoteEvent::CONNECTED) {
            if (apps)
                remote.setupRemote(apps->mobile_id());
        } else if (event.type == media::RemoteEvent::REMOTE_CONNECTED) {
            if (apps)
                remote.sendAppsProfile(apps->mobile_id(), apps->apps_id(), apps->version(),
                                       services::Config::BASE_PATH);
        } else if (event.type == media::RemoteEvent::REC_COMMAND_PLAY) {
            remotePlay(event.message, false);
        } else if (event.type == media::RemoteEvent::REC_COMMAND_PLAY_PIP) {
            remotePlay(event.message, true);
        }
    });
    remote.connect();
}

// Sets the controls' starting state and wires the bar, the settings, both players and the ticker
// to this controller. To be called once: most handlers are lambdas, which Qt cannot recognise as
// duplicates, so a second call would make each click act twice.
void MainController::playerControlEventListener()
{
    component::PlayerControl& bar = *target_.controlBar();
    media::PlayerView& player = *target_.playerView();
    component::Setting& setting = *target_.settingComponent();
    bar.btnFullscreen()->show(false);
    bar.isPlay(false);
    bar.mode(1);
    player.isAuto(true);
    // Read back from the player, so the settings panel shows the value the player really holds.
    setting.setAuto(player.isAuto());

    // The button has two meanings. After pause() it continues the stream that is loaded; otherwise
    // play() without arguments finds a channel and looks its stream up afresh.
    connect(bar.btnPlay(), &ui::Button::clicked, this, [this, &bar] {
        if (bar.isPause())
            resumeFromPause();
        else
            play();
    });
    connect(bar.btnPause(), &ui::Button::clicked, this, [this] { pause(); });
    connect(bar.btnStop(), &ui::Button::clicked, this, [this] { stop(); });
    connect(bar.seekBar(), &component::SeekBar::changeStart, this, [this] { seekBarChangeStart(); });
    // The bar reports fractions, the player takes whole seconds: the cast cuts 83.7 down to 83.
    connect(bar.seekBar(), &component::SeekBar::changeEnd, this,
            [this](double value) { seekBarChangeEnd(static_cast<int>(value)); });
    // Only a click that leaves the button selected opens the schedule; one that deselects it does
    // nothing here.
    connect(bar.btnSchedule(), &ui::Button::clicked, this, [this, &bar] {
        if (bar.btnSchedule()->selected())
            viewChannelSchedule(nullptr);
    });
    connect(bar.btnContentDetail(), &ui::Button::clicked, this, [this] { contentDetail(); });

    // The player reports the change, whoever asked for it, and the settings list and the bar's
    // label follow from the player's own index.
    connect(&player, &media::PlayerView::ChangeResolution, this, [this, &player] {
        target_.settingComponent()->resOption()->selectedIndex(player.resListIdx());
        target_.controlBar()->resName(playingResName(player));
    });
    connect(&player, &media::PlayerView::playerEvent, this, [this, &player](const media::PlayerEvent& event) {
        if (event.type == media::PlayerEvent::PLAY) {
            onPlayerPlay(event.message);
        } else if (event.type == media::PlayerEvent::PLAYING) {
            onPlayerPlaying(event.message);
        } else if (event.type == media::PlayerEvent::METADATA) {
            // Titles inside the stream count for live channels only. A video on demand gets its
            // title from the PLAY message in onPlayerPlay, and metadata must not overwrite it.
            if (player.mode() != VIDEO_ON_DEMAND)
                target_.controlBar()->title(event.message.value("title").toString());
        } else if (event.type == media::PlayerEvent::CONN_CLOSED) {
            // A stop clears the flag before it closes the connection, so a stop never reconnects.
            if (target_.controlBar()->isPlay()) {
                // The old tick connection goes before a new one is made. Otherwise two closed
                // connections in a row would call onTryReconnectTimer twice per tick; stopping and
                // starting the timer also begins its interval anew.
                disconnect(&player._tryReconnectTimer, &base::Timer::ticked, &player, nullptr);
                player._tryReconnectTimer.stop();
                connect(&player._tryReconnectTimer, &base::Timer::ticked, &player,
                        &media::PlayerView::onTryReconnectTimer);
                player._tryReconnectTimer.start();
            }
        }
    });
    connect(&setting, &component::Setting::changeResolution, this, [this](int index) { changeResolution(index); });
    connect(&setting, &component::Setting::autoResToggle, this, [this](bool on) { autoResToggle(on); });
    media::PipView& pip = *target_.pipView();
    connect(pip.btnSwitch(), &ui::Button::clicked, this, [this] { pipSwitch(); });
    connect(pip.btnFullscreen(), &ui::Button::clicked, this, [this] { pipFullscreen(); });
    connect(pip.btnClose(), &ui::Button::clicked, this, [this] { pipClose(); });
    connect(target_.adsView(), &component::Ads::clicked, this, [this] {
        // The link is empty when the current item has no message to show, and a tap then opens
        // nothing.
        if (!tickerLink_.isEmpty())
            openWeb(tickerTitle_, tickerLink_);
    });
    connect(target_.btnVodView(), &ui::Button::clicked, this, [this] { openVodView(); });
}

// Takes the player's answer to a play request: 1 is a start, -1 and -2 are failures, and anything
// else, including a missing code that reads as 0, is ignored.
void MainController::onPlayerPlay(const QVariantMap& message)
{
    media::PlayerView& player = *target_.playerView();
    component::PlayerControl& bar = *target_.controlBar();
    const int code = message.value("code").toInt();
    if (code == -1) {
        bar.isPlay(false);
        return;
    }
    if (code == -2) {
        // The box is still open when a lookup has just put "connecting" there. Its text then turns
        // into the failure and it gets a close button, as nothing else would end the wait.
        if (alert_->isOpen()) {
            alert_->message(QStringLiteral("File not found"));
            alert_->btnClose()->show(true);
        }
        // Read by handOver after its player.play() call returns, so that it leaves this message
        // open instead of closing the box.
        refusedAtHandOver_ = true;
        bar.isPlay(false);
        return;
    }
    if (code != 1)
        return;
    player.isBtnPause(false);
    player.isBtnStop(false);
    player.isBtnPlay(true);
    bar.mode(player.mode());
    bar.resName(playingResName(player));
    component::Setting& setting = *target_.settingComponent();
    // A player without a list yields an empty one, which clears the choices of the previous item.
    setting.setResolutions(player.resList() ? player.resList()->items() : QList<std::shared_ptr<model::Res>>{});
    setting.resOption()->selectedIndex(player.resListIdx());
    UserActivity& store = UserActivity::getInstance();
    // This is the channel that play() falls back to when it is called without one, and the one
    // viewChannelSchedule uses.
    if (const auto& channel = player.channel())
        store.saveLastViewed(channel.get());
    // Cleared on every start and stored again below only for a video on demand. After live
    // viewing, then, play() finds no program and returns to the channel itself.
    store.saveLastProgram(nullptr);
    if (player.mode() != VIDEO_ON_DEMAND)
        return;
    if (const auto& program = player.program())
        store.saveLastProgram(program.get());
    const double duration = message.value("duration").toDouble();
    // The maximum is set from the item's duration here, before position reports in onPlayerPlaying
    // start to move the bar.
    bar.seekBar()->maximum(duration);
    bar.seekBarEnd()->text(util::StringUtil::convertToHHMMSS(duration));
    bar.title(message.value("title").toString());
    const auto item = player.getContent();
    if (!item)
        return;
    component::Ads& ticker = *target_.adsView();
    // One tap opens one page, for the item whose message the ticker shows.
    if (!item->message().isEmpty() && item->message_status() == 1) {
        target_.adsComponent()->show(true);
        ticker.onNewAds(item->message());
        tickerTitle_ = item->title();
        tickerLink_ = item->message_url();
    } else {
        target_.adsComponent()->show(false);
        // The click handler on the ticker looks only at the link, so a leftover one would still
        // open the previous item's page.
        tickerTitle_.clear();
        tickerLink_.clear();
    }
}

// Handles progress reports by code. Code 2 updates position and buttons, 3 the status text, 5
// marks the bar as playing, 6 is the end of a stream and 7 a full stop; other codes have no
// effect.
void MainController::onPlayerPlaying(const QVariantMap& message)
{
    media::PlayerView& player = *target_.playerView();
    component::PlayerControl& bar = *target_.controlBar();
    switch (message.value("code").toInt()) {
    case 2:
        if (player.mode() == VIDEO_ON_DEMAND) {
            // Only a video on demand has a position to show. Its schedule button is hidden, and
            // the live branch brings it back.
            bar.seekBar()->value(player.seekTime());
            bar.btnSchedule()->show(false);
        } else {
            bar.btnSchedule()->show(true);
        }
        bar.btnVodDetail()->show(false);
        break;
    case 3:
        bar.status(message.value("player_status").toString());
        break;
    case 5:
        bar.isPlay(true);
        break;
    case 6:
        // The end of an item moves on to the next; the end of a live stream only says so.
        if (bar.isPlay() && player.mode() == VIDEO_ON_DEMAND) {
            player._netStreamStatus(qtTrId("ready"));
            player.playNext();
        } else {
            player._netStreamStatus(qtTrId("stop"));
        }
        break;
    case 7:
        stop();
        break;
    default:
        break;
    }
}

// Settles the channel first: the given one, then the last viewed, then the service's default, and
// failing all three a request to choose. It then starts an asynchronous lookup, and the main
// player is not touched until handOver runs on a good answer.
void MainController::play(std::shared_ptr<model::Channel> channel, std::shared_ptr<model::Program> program,
                          int playListIdx, double seekTime)
{
    UserActivity& store = UserActivity::getInstance();
    if (!channel) {
        if ((channel = store.getLastViewed())) {
            if (auto last = store.getLastProgram()) {
                // The stored program replaces the caller's. Index and seek time belonged to the
                // latter, so both start from 0; without a stored program all three stay as passed.
                program = std::move(last);
                playListIdx = 0;
                seekTime = 0;
            }
        }
    }
    if (!channel) {
        channel = services::AppsServices::getInstance().defChannel();
        if (!channel) {
            alert_->open(&target_);
            alert_->message(qtTrId("pleaseselectchannel"));
            alert_->progressIndicator()->show(false);
            alert_->btnClose()->show(true);
            target_.controlBar()->btnChannel()->selected(true);
            return;
        }
        // The default channel comes from the application services, so the request works on its own
        // copy rather than on their record.
        channel = model::copy(*channel);
    }
    // A newer request drops the lookup of the older one, and with it its answer.
    mainLookup_ = std::make_unique<media::StreamItem>();
    // Refers to the heap object, not to the pointer that owns it, so it stays valid in the
    // handlers even after mainLookup_ has released it.
    media::StreamItem& lookup = *mainLookup_;
    lookup.channel = channel;
    lookup.program = program;
    connect(&lookup, &media::StreamItem::getStreamProcessing, this, [this, &lookup] {
        // Each lookup shows the waiting box once; a repeated processing signal must not reopen it.
        disconnect(&lookup, &media::StreamItem::getStreamProcessing, this, nullptr);
        alert_->open(&target_);
        alert_->message(qtTrId("connecting"));
        alert_->progressIndicator()->show(true);
        alert_->btnClose()->show(false);
    });
    // The answer may come after play() has returned, so channel, program, index and seek time are
    // captured by value. Only the lookup is captured by reference, as it lives at least until its
    // own signal has been handled.
    connect(&lookup, &media::StreamItem::getStreamCompleted, this, [=, this, &lookup] {
        disconnect(&lookup, &media::StreamItem::getStreamCompleted, this, nullptr);
        // Answered: it ends after this event, whatever the reactions below start or stop.
        mainLookup_.release()->deleteLater();
        // The lookup can still be read because deleteLater waits for the event loop. Since
        // mainLookup_ is already empty, a stop() or a new play() set off by handOver cannot
        // destroy the object whose signal is running.
        if (lookup.rcode() == 1) {
            handOver(lookup, channel, program, playListIdx, seekTime);
            return;
        }
        // A refused lookup only changes the message box. What the main player was doing goes on.
        alert_->message(lookup.rmessage());
        alert_->progressIndicator()->show(false);
        alert_->btnClose()->show(true);
    });
    // Comes after both handlers are attached, so even an immediate answer finds them.
    lookup.getStream();
}

// Moves a successful lookup into the main player. The player needs its channel, playlist, indexes
// and seek time before play() is called, because onPlayerPlay runs within that call and reads them
// back.
void MainController::handOver(const media::StreamItem& lookup, std::shared_ptr<model::Channel> channel,
                              std::shared_ptr<model::Program> program, int playListIdx, double seekTime)
{
    component::PlayerControl& bar = *target_.controlBar();
    // A new play ends the paused state.
    bar.isPause(false);
    offerPause(bar, true);
    // Has to be cleared before player.play(), which may set it through onPlayerPlay. A refusal
    // left over from an earlier request would keep the "connecting" box open.
    refusedAtHandOver_ = false;
    media::PlayerView& player = *target_.playerView();
    player.channel(std::move(channel));
    player.program(std::move(program));
    player.playList(lookup.playList());
    player.playListIdx(playListIdx);
    // The panel's selection may date from an item with more resolutions, so it is bounded by the
    // new item's list.
    player.resListIdx(resolutionIndex(lookup.playList().get(), playListIdx,
                                      target_.settingComponent()->resOption()->selectedIndex()));
    player.seekTime(seekTime);
    // The player reports "play" before this returns, so the last channel is stored when the chat reads it.
    player.play();
    target_.mainPlayer()->show(true);
    target_.appsImage()->show(false);
    // After a refusal the box holds the "File not found" message, which has to stay readable.
    if (!refusedAtHandOver_)
        alert_->close();
    // The chat is emptied with each play, so lines from the previous channel do not carry over; a
    // view without a chat skips this.
    if (component::Chat* chat = target_.publicChat()) {
        chat->clearChat();
        chat->chatEnable();
    }
}

// Does for the small window what play and handOver do for the main player, but with no fallback:
// the channel is taken as given. Messages appear in the window's own frame, not in alert_.
void MainController::playPip(const std::shared_ptr<model::Channel>& channel,
                             const std::shared_ptr<model::Program>& program, int playListIdx, double seekTime)
{
    // Separate from mainLookup_, so a request for one player does not cancel the other's.
    // Assigning it destroys a pending older lookup along with its handlers.
    pipLookup_ = std::make_unique<media::StreamItem>();
    media::StreamItem& lookup = *pipLookup_;
    lookup.channel = channel;
    lookup.program = program;
    lookup.vcodec = QStringLiteral("flv");
    connect(&lookup, &media::StreamItem::getStreamProcessing, this, [this, &lookup] {
        disconnect(&lookup, &media::StreamItem::getStreamProcessing, this, nullptr);
        // The window opens as soon as the lookup is under way, so the user sees "connecting" there
        // before any picture.
        target_.pipComponent()->show(true);
        media::PipView& pip = *target_.pipView();
        pip.alertMessage()->text(qtTrId("connecting"));
        pip.alertBtn()->show(false);
        pip.alertFrame()->show(true);
    });
    // The parameters are references, but the capture copies the shared pointers themselves. Both
    // records therefore live until the answer, even if the caller's pointers are gone by then.
    connect(&lookup, &media::StreamItem::getStreamCompleted, this, [=, this, &lookup] {
        disconnect(&lookup, &media::StreamItem::getStreamCompleted, this, nullptr);
        pipLookup_.release()->deleteLater();
        media::PipView& pip = *target_.pipView();
        if (lookup.rcode() != 1) {
            pip.alertMessage()->text(lookup.rmessage());
            // After a failure the window stays open with the message and now offers the button
            // that was hidden while connecting.
            pip.alertBtn()->show(true);
            return;
        }
        pip.channel(channel);
        pip.program(program);
        pip.playList(lookup.playList());
        pip.playListIdx(playListIdx);
        // The window starts at the lowest bit rate, muted.
        pip.resListIdx(0);
        pip.seekTime(seekTime);
        pip.volume(0);
        pip.play();
        pip.alertFrame()->show(false);
    });
    lookup.getStream();
}

// Setting isPause on the bar is what makes the Play button resume the loaded stream instead of
// looking one up.
void MainController::pause()
{
    component::PlayerControl& bar = *target_.controlBar();
    bar.isPause(true);
    offerPause(bar, false);
    media::PlayerView& player = *target_.playerView();
    player.isBtnPause(true);
    player.isBtnStop(true);
    player.isBtnPlay(false);
    player.pause();
}

// Resumes the player alone and leaves the bar as it is. openBuyDialog calls it directly after a
// purchase; the Play button goes through resumeFromPause, which updates the bar as well.
void MainController::playResume()
{
    media::PlayerView& player = *target_.playerView();
    player.isBtnPause(false);
    player.isBtnStop(false);
    player.isBtnPlay(true);
    player.playResume();
}

void MainController::resumeFromPause()
{
    playResume();
    component::PlayerControl& bar = *target_.controlBar();
    bar.isPause(false);
    offerPause(bar, true);
}

// Stops the main player only; the small window and its lookup go on.
void MainController::stop()
{
    // An answer still on its way no longer plays.
    mainLookup_.reset();
    target_.mainPlayer()->show(false);
    target_.appsImage()->show(true);
    component::PlayerControl& bar = *target_.controlBar();
    bar.isPause(false);
    bar.isPlay(false);
    bar.mode(0);
    // Play looks the last channel up again; there is nothing left to pause.
    offerPause(bar, false);
    media::PlayerView& player = *target_.playerView();
    player.isBtnPause(false);
    player.isBtnStop(true);
    player.isBtnPlay(false);
    // Comes after the bar is marked as not playing, since the CONN_CLOSED handler decides by that
    // flag whether to reconnect.
    player.stop();
}

// Moves within the playlist the player already holds, so no lookup is made. The seek time is reset
// because the old one belongs to the item being left.
void MainController::playVodList(int index)
{
    media::PlayerView& player = *target_.playerView();
    player.playListIdx(index);
    player.seekTime(0);
    player.play();
}

void MainController::pipSwitch()
{
    const media::PipView& pip = *target_.pipView();
    const media::PlayerView& player = *target_.playerView();
    // All four values are taken before anything changes: pipClose stops the window, and the answer
    // to playPip gives it the main player's channel. With the main player on A and the window on
    // B, A goes to playPip and B to play.
    const auto pipChannel = pip.channel();
    const auto pipProgram = pip.program();
    const int pipIndex = pip.playListIdx();
    const double pipSeek = pip.seekTime();
    // The two streams change places.
    if (target_.controlBar()->isPlay())
        playPip(player.channel(), player.program(), player.playListIdx(), player.seekTime());
    else
        pipClose();
    // Both moves are separate lookups, so the two streams may start at different moments and one
    // may fail without the other.
    play(pipChannel, pipProgram, pipIndex, pipSeek);
}

void MainController::pipFullscreen()
{
    const media::PipView& pip = *target_.pipView();
    // Read before pipClose, which stops the window that holds them.
    const auto channel = pip.channel();
    const auto program = pip.program();
    const int index = pip.playListIdx();
    const double seek = pip.seekTime();
    pipClose();
    play(channel, program, index, seek);
}

void MainController::pipClose()
{
    // Drops a lookup that is still running. Its late answer would otherwise start a stream in a
    // window the user has closed.
    pipLookup_.reset();
    target_.pipView()->stop();
    target_.pipComponent()->show(false);
}

void MainController::changeResolution(int index)
{
    // The new resolution's stream plays: a pause ends with the switch, rather than show the stream going on
    // behind a bar that says paused.
    if (target_.controlBar()->isPause())
        resumeFromPause();
    target_.playerView()->changeResolution(index);
}

void MainController::autoResToggle(bool on)
{
    target_.playerView()->autoResToggle(on);
}

void MainController::seekBarChangeStart()
{
    // Pairs with seekBarChangeEnd: the player learns that dragging has begun, and gets the target
    // position only on release.
    target_.playerView()->seekBarChangeStart(true);
}

void MainController::seekBarChangeEnd(int seconds)
{
    target_.playerView()->seekBarChangeEnd(seconds);
}

void MainController::remotePlay(const QVariantMap& message, bool pictureInPicture)
{
    // While the gate holds nothing plays, from here either.
    if (gateHolds_)
        return;
    // Turns one entry of the message into a record by writing it as JSON and parsing it again. A
    // missing key or a value that is not an object gives a record with default fields rather than
    // null.
    const auto record = [&message]<class T>(const char* key) {
        const auto source = json::parse(QJsonDocument::fromVariant(message.value(key)).toJson());
        return source && source->is_object() ? model::make<T>(&*source) : model::make<T>();
    };
    // The type stands only in the lambda's return value, where it cannot be deduced, so it is
    // named in an explicit operator() call. As the record is not null, play() does not fall back
    // to the last viewed channel for a remote command.
    auto channel = record.operator()<model::Channel>("channel");
    auto program = record.operator()<model::Program>("program");
    // A peer's number may be anything: it truncates and wraps as a record's integer does, never overflowing.
    const int index = model::detail::readInteger(json::Value(message.value("playListIdx").toDouble()));
    // A missing or non-numeric value reads as 0, so the item starts from its beginning.
    const double seek = message.value("seekTime").toDouble();
    if (pictureInPicture)
        playPip(channel, program, index, seek);
    else
        play(std::move(channel), std::move(program), index, seek);
}

} // namespace core

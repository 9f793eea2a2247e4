// Play requests, the players' events and controls, and the remote control's play commands.
#include "core/MainController.h"
#include "core/MainControllerView.h"
#include "core/NamedSignal.h"
#include "core/RemoteControl.h"
#include "core/UserActivity.h"
#include "services/AppsServices.h"
#include "services/Config.h"

#include <QJsonDocument>

namespace core {
namespace {

constexpr int VIDEO_ON_DEMAND = 2;

/// The resolution to start at: the panel's choice, else the second, bounded by the item's list.
int resolutionIndex(const Player::Playlist& playList, int playListIdx, int selected)
{
    int index = selected >= 0 ? selected : 1;
    if (playListIdx >= 0 && playListIdx < playList.size() && playList[playListIdx]->resList()) {
        const int last = static_cast<int>(playList[playListIdx]->resList()->size()) - 1;
        if (index > last)
            index = std::max(last, 0);
    }
    return index;
}

/// Hours, minutes and seconds, with a full stop before the seconds: 1:02:03 is "01:02.03".
QString hoursMinutesSeconds(double seconds)
{
    const int whole = std::max(0, static_cast<int>(seconds));
    return QString("%1:%2.%3")
        .arg(whole / 3600, 2, 10, QChar('0'))
        .arg(whole / 60 % 60, 2, 10, QChar('0'))
        .arg(whole % 60, 2, 10, QChar('0'));
}

} // namespace

void MainController::remoteEventListener()
{
    RemoteControl* remote = RemoteControl::instance();
    if (!remote)
        return;
    // The record of the moment: a later start call may have replaced the one the controller started with.
    const auto current = [] { return services::AppsServices::getInstance().apps(); };
    connect(remote, &RemoteControl::connected, this, [remote, current] {
        if (const auto apps = current())
            remote->setupRemote(apps->mobile_id());
    });
    connect(remote, &RemoteControl::remote_connected, this, [remote, current] {
        if (const auto apps = current())
            remote->sendAppsProfile(apps->mobile_id(), apps->apps_id(), apps->version(), services::Config::BASE_PATH);
    });
    connect(remote, &RemoteControl::receivePlay, this,
            [this](const QVariantMap& message) { remotePlay(message, false); });
    connect(remote, &RemoteControl::receivePlayPip, this,
            [this](const QVariantMap& message) { remotePlay(message, true); });
    remote->connect();
}

void MainController::playerControlEventListener()
{
    component::PlayerControl& bar = *target_.controlBar();
    const PlaybackParts& parts = target_.playback();
    bar.btnFullscreen()->show(false);
    bar.isPlay(false);
    bar.mode(1);
    if (parts.mainPlayer)
        parts.mainPlayer->setIsAuto(true);
    if (parts.settingComponent)
        parts.settingComponent->setAuto(true);

    connect(bar.btnPlay(), &ui::Button::clicked, this, [this, &bar] {
        if (bar.isPause()) {
            playResume();
            bar.isPause(false);
            bar.btnPause()->show(true);
            bar.btnPlay()->show(false);
        } else {
            play();
        }
    });
    connect(bar.btnPause(), &ui::Button::clicked, this, [this] { pause(); });
    connect(bar.btnStop(), &ui::Button::clicked, this, [this] { stop(); });
    connect(bar.seekBar(), &component::SeekBar::changeStart, this, [this] {
        if (MainPlayer* player = target_.playback().mainPlayer)
            player->setSeekBarChangeStart(true);
    });
    connect(bar.seekBar(), &component::SeekBar::changeEnd, this, [this](double value) {
        if (MainPlayer* player = target_.playback().mainPlayer)
            player->seekBarChangeEnd(static_cast<int>(value));
    });
    connect(bar.btnSchedule(), &ui::Button::clicked, this, [this, &bar] {
        if (bar.btnSchedule()->selected())
            viewChannelSchedule(nullptr);
    });
    connect(bar.btnContentDetail(), &ui::Button::clicked, this, [this] { contentDetail(); });

    if (MainPlayer* player = parts.mainPlayer) {
        connect(player, &MainPlayer::ChangeResolution, this, [this, player] {
            if (ResolutionPanel* panel = target_.playback().settingComponent)
                panel->setSelectedIndex(player->resListIdx());
        });
        connect(player, &Player::playEvent, this, [this](const QVariantMap& message) { onPlayerPlay(message); });
        connect(player, &MainPlayer::playing, this, [this](const QVariantMap& message) { onPlayerPlaying(message); });
        connect(player, &MainPlayer::metadata, this, [this, player](const QVariantMap& message) {
            if (player->mode() != VIDEO_ON_DEMAND)
                target_.controlBar()->title(message.value("title").toString());
        });
        connect(player, &MainPlayer::connclosed, this, [this, player] {
            // A stop clears the flag before it closes the connection, so a stop never reconnects.
            if (target_.controlBar()->isPlay())
                player->restartReconnection();
        });
    }
    if (ResolutionPanel* panel = parts.settingComponent) {
        connect(panel, &ResolutionPanel::resolutionChosen, this, [this](int index) { changeResolution(index); });
        connect(panel, &ResolutionPanel::autoToggled, this, [this](bool on) { autoResToggle(on); });
    }
    if (PipPlayer* pip = parts.pipComponent) {
        connect(pip, &PipPlayer::switchTapped, this, [this] { pipSwitch(); });
        connect(pip, &PipPlayer::fullscreenTapped, this, [this] { pipFullscreen(); });
        connect(pip, &PipPlayer::closeTapped, this, [this] { pipClose(); });
    }
    if (Ticker* ticker = parts.adsComponent) {
        connect(ticker, &Ticker::tapped, this, [this] {
            if (!tickerLink_.isEmpty())
                openWeb(tickerTitle_, tickerLink_);
        });
    }
    connect(target_.btnVodView(), &ui::Button::clicked, this, [this] { openVodView(); });
}

void MainController::onPlayerPlay(const QVariantMap& message)
{
    MainPlayer& player = *target_.playback().mainPlayer;
    component::PlayerControl& bar = *target_.controlBar();
    const int code = message.value("code").toInt();
    if (code == -1) {
        bar.isPlay(false);
        return;
    }
    if (code == -2) {
        if (alert_->isOpen()) {
            alert_->setMessage(QStringLiteral("File not found"));
            alert_->showClose(true);
        }
        refusedAtHandOver_ = true;
        bar.isPlay(false);
        return;
    }
    if (code != 1)
        return;
    player.setButtonFlags(true, false, false);
    bar.mode(player.mode());
    if (ResolutionPanel* panel = target_.playback().settingComponent)
        panel->setResOption(player.resList(), player.resListIdx());
    UserActivity& store = UserActivity::getInstance();
    if (const auto channel = player.channel())
        store.saveLastViewed(channel.get());
    store.saveLastProgram(nullptr);
    if (player.mode() != VIDEO_ON_DEMAND)
        return;
    if (const auto program = player.program())
        store.saveLastProgram(program.get());
    const double duration = message.value("duration").toDouble();
    bar.seekBar()->maximum(duration);
    bar.seekBarEnd()->text(hoursMinutesSeconds(duration));
    bar.title(message.value("title").toString());
    const auto item = player.getContent();
    Ticker* ticker = target_.playback().adsComponent;
    if (!item || !ticker)
        return;
    // One tap opens one page, for the item whose message the ticker shows.
    if (!item->message().isEmpty() && item->message_status() == 1) {
        target_.adsComponent()->show(true);
        ticker->onNewAds(item->message());
        tickerTitle_ = item->title();
        tickerLink_ = item->message_url();
    } else {
        target_.adsComponent()->show(false);
        tickerTitle_.clear();
        tickerLink_.clear();
    }
}

void MainController::onPlayerPlaying(const QVariantMap& message)
{
    MainPlayer& player = *target_.playback().mainPlayer;
    component::PlayerControl& bar = *target_.controlBar();
    switch (message.value("code").toInt()) {
    case 2:
        if (player.mode() == VIDEO_ON_DEMAND) {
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
            player.setStatusText(qtTrId("ready"));
            player.playNext();
        } else {
            player.setStatusText(qtTrId("stop"));
        }
        break;
    case 7:
        stop();
        break;
    default:
        break;
    }
}

void MainController::play(std::shared_ptr<model::Channel> channel, std::shared_ptr<model::Program> program,
                          int playListIdx, double seekTime)
{
    UserActivity& store = UserActivity::getInstance();
    if (!channel) {
        if ((channel = store.getLastViewed())) {
            if (auto last = store.getLastProgram()) {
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
            alert_->setMessage(qtTrId("pleaseselectchannel"));
            alert_->showBusy(false);
            alert_->showClose(true);
            target_.controlBar()->btnChannel()->selected(true);
            return;
        }
        channel = model::copy(*channel);
    }
    // A newer request drops the lookup of the older one, and with it its answer.
    mainLookup_ = StreamLookup::make(channel, program, QString());
    if (!mainLookup_)
        return;
    StreamLookup& lookup = *mainLookup_;
    connect(&lookup, &StreamLookup::getStreamProcessing, this, [this, &lookup] {
        disconnect(&lookup, &StreamLookup::getStreamProcessing, this, nullptr);
        alert_->open(&target_);
        alert_->setMessage(qtTrId("connecting"));
        alert_->showBusy(true);
        alert_->showClose(false);
    });
    connect(&lookup, &StreamLookup::getStreamCompleted, this, [=, this, &lookup] {
        disconnect(&lookup, &StreamLookup::getStreamCompleted, this, nullptr);
        // Answered: it ends after this event, whatever the reactions below start or stop.
        mainLookup_.release()->deleteLater();
        if (lookup.rcode() == 1) {
            handOver(lookup, channel, program, playListIdx, seekTime);
            return;
        }
        alert_->setMessage(lookup.rmessage());
        alert_->showBusy(false);
        alert_->showClose(true);
    });
    lookup.getStream();
}

void MainController::handOver(StreamLookup& lookup, std::shared_ptr<model::Channel> channel,
                              std::shared_ptr<model::Program> program, int playListIdx, double seekTime)
{
    component::PlayerControl& bar = *target_.controlBar();
    // A new play ends the paused state.
    bar.isPause(false);
    bar.btnPause()->show(true);
    bar.btnPlay()->show(false);
    refusedAtHandOver_ = false;
    if (MainPlayer* player = target_.playback().mainPlayer) {
        const ResolutionPanel* panel = target_.playback().settingComponent;
        const Player::Playlist playList = lookup.playList();
        player->setChannel(std::move(channel));
        player->setProgram(std::move(program));
        player->setPlayList(playList);
        player->setPlayListIdx(playListIdx);
        player->setResListIdx(resolutionIndex(playList, playListIdx, panel ? panel->selectedIndex() : -1));
        player->setSeekTime(seekTime);
        // The player reports "play" before this returns, so the last channel is stored when the chat reads it.
        player->play();
    }
    target_.mainPlayer()->show(true);
    target_.appsImage()->show(false);
    if (!refusedAtHandOver_)
        alert_->close();
    QObject* chat = target_.part("publicChat");
    callIfPresent(chat, "clearChat");
    callIfPresent(chat, "chatEnable");
}

void MainController::playPip(const std::shared_ptr<model::Channel>& channel,
                             const std::shared_ptr<model::Program>& program, int playListIdx, double seekTime)
{
    pipLookup_ = StreamLookup::make(channel, program, QStringLiteral("flv"));
    if (!pipLookup_)
        return;
    StreamLookup& lookup = *pipLookup_;
    connect(&lookup, &StreamLookup::getStreamProcessing, this, [this, &lookup] {
        disconnect(&lookup, &StreamLookup::getStreamProcessing, this, nullptr);
        target_.pipComponent()->show(true);
        if (PipPlayer* pip = target_.playback().pipComponent)
            pip->showMessage(qtTrId("connecting"), false);
    });
    connect(&lookup, &StreamLookup::getStreamCompleted, this, [=, this, &lookup] {
        disconnect(&lookup, &StreamLookup::getStreamCompleted, this, nullptr);
        pipLookup_.release()->deleteLater();
        PipPlayer* pip = target_.playback().pipComponent;
        if (!pip)
            return;
        if (lookup.rcode() != 1) {
            pip->showMessage(lookup.rmessage(), true);
            return;
        }
        pip->setChannel(channel);
        pip->setProgram(program);
        pip->setPlayList(lookup.playList());
        pip->setPlayListIdx(playListIdx);
        // The window starts at the lowest bit rate, muted.
        pip->setResListIdx(0);
        pip->setSeekTime(seekTime);
        pip->setVolume(0);
        pip->play();
        pip->hideMessage();
    });
    lookup.getStream();
}

void MainController::pause()
{
    component::PlayerControl& bar = *target_.controlBar();
    bar.isPause(true);
    bar.btnPause()->show(false);
    bar.btnPlay()->show(true);
    if (MainPlayer* player = target_.playback().mainPlayer) {
        player->setButtonFlags(false, true, true);
        player->pause();
    }
}

void MainController::playResume()
{
    if (MainPlayer* player = target_.playback().mainPlayer) {
        player->setButtonFlags(true, false, false);
        player->playResume();
    }
}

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
    if (MainPlayer* player = target_.playback().mainPlayer) {
        player->setButtonFlags(false, false, true);
        player->stop();
    }
}

void MainController::playVodList(int index)
{
    if (MainPlayer* player = target_.playback().mainPlayer) {
        player->setPlayListIdx(index);
        player->setSeekTime(0);
        player->play();
    }
}

void MainController::pipSwitch()
{
    PipPlayer* pip = target_.playback().pipComponent;
    MainPlayer* player = target_.playback().mainPlayer;
    if (!pip || !player)
        return;
    const auto pipChannel = pip->channel();
    const auto pipProgram = pip->program();
    const int pipIndex = pip->playListIdx();
    const double pipSeek = pip->seekTime();
    // The two streams change places.
    if (target_.controlBar()->isPlay())
        playPip(player->channel(), player->program(), player->playListIdx(), player->seekTime());
    else
        pipClose();
    play(pipChannel, pipProgram, pipIndex, pipSeek);
}

void MainController::pipFullscreen()
{
    PipPlayer* pip = target_.playback().pipComponent;
    if (!pip)
        return;
    const auto channel = pip->channel();
    const auto program = pip->program();
    const int index = pip->playListIdx();
    const double seek = pip->seekTime();
    pipClose();
    play(channel, program, index, seek);
}

void MainController::pipClose()
{
    pipLookup_.reset();
    if (PipPlayer* pip = target_.playback().pipComponent)
        pip->stop();
    target_.pipComponent()->show(false);
}

void MainController::changeResolution(int index)
{
    if (MainPlayer* player = target_.playback().mainPlayer)
        player->changeResolution(index);
}

void MainController::autoResToggle(bool on)
{
    if (MainPlayer* player = target_.playback().mainPlayer)
        player->autoResToggle(on);
}

void MainController::seekBarChangeStart()
{
    if (MainPlayer* player = target_.playback().mainPlayer)
        player->setSeekBarChangeStart(true);
}

void MainController::seekBarChangeEnd(int seconds)
{
    if (MainPlayer* player = target_.playback().mainPlayer)
        player->seekBarChangeEnd(seconds);
}

void MainController::remotePlay(const QVariantMap& message, bool pictureInPicture)
{
    // While the gate holds nothing plays, from here either.
    if (gateHolds_)
        return;
    const auto record = [&message]<class T>(const char* key) {
        const auto source = json::parse(QJsonDocument::fromVariant(message.value(key)).toJson());
        return source && source->is_object() ? model::make<T>(&*source) : model::make<T>();
    };
    auto channel = record.operator()<model::Channel>("channel");
    auto program = record.operator()<model::Program>("program");
    const int index = static_cast<int>(message.value("playListIdx").toDouble());
    const double seek = message.value("seekTime").toDouble();
    if (pictureInPicture)
        playPip(channel, program, index, seek);
    else
        play(std::move(channel), std::move(program), index, seek);
}

} // namespace core

// Play requests, the players' controls and the remote control's play commands.
#include "core/MainController.h"
#include "core/MainControllerView.h"
#include "core/NamedSignal.h"
#include "core/UserActivity.h"
#include "services/AppsServices.h"

#include <QJsonDocument>

namespace core {
namespace {

/// The resolution to start at: the panel's choice, else the second, bounded by the item's list.
int resolutionIndex(const QList<std::shared_ptr<model::Content>>& playList, int playListIdx, int selected)
{
    int index = selected >= 0 ? selected : 1;
    if (playListIdx >= 0 && playListIdx < playList.size() && playList[playListIdx]->resList()) {
        const int last = static_cast<int>(playList[playListIdx]->resList()->size()) - 1;
        index = std::min(index, std::max(last, 0));
    }
    return index;
}

} // namespace

void MainController::playerControlEventListener()
{
    ControlBar& bar = *target_.playerControl();
    bar.btnFullscreen()->show(false);
    bar.isPlay(false);
    bar.mode(1);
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
    connect(&bar, &ControlBar::stopRequested, this, [this] { stop(); });
    connect(bar.btnSchedule(), &ui::Button::clicked, this, [this, &bar] {
        if (bar.btnSchedule()->selected())
            viewChannelSchedule(nullptr);
    });
    connect(bar.btnContentDetail(), &ui::Button::clicked, this, [this] { contentDetail(); });
    connect(target_.btnVodView(), &ui::Button::clicked, this, [this] { openVodView(); });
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
            target_.playerControl()->btnChannel()->selected(true);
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
    ControlBar& bar = *target_.playerControl();
    // A new play ends the paused state.
    bar.isPause(false);
    bar.btnPause()->show(true);
    bar.btnPlay()->show(false);
    // The player reads the records while they play; they live here until the next hand-over.
    handedChannel_ = std::move(channel);
    handedProgram_ = std::move(program);
    QObject* player = target_.part("mainPlayer");
    if (player) {
        QObject* settings = target_.part("settingComponent");
        const int selected = settings ? settings->property("selectedIndex").toInt() : -1;
        player->setProperty("channel", QVariant::fromValue<QObject*>(handedChannel_.get()));
        player->setProperty("program", QVariant::fromValue<QObject*>(handedProgram_.get()));
        player->setProperty("playListIdx", playListIdx);
        player->setProperty("resListIdx", resolutionIndex(lookup.playList(), playListIdx, selected));
        player->setProperty("seekTime", seekTime);
        callIfPresent(player, "play");
    }
    target_.mainPlayer()->show(true);
    target_.appsImage()->show(false);
    alert_->close();
    QObject* chat = target_.part("publicChat");
    callIfPresent(chat, "clearChat");
    callIfPresent(chat, "chatEnable");
}

void MainController::playPip(std::shared_ptr<model::Channel> channel, std::shared_ptr<model::Program> program,
                             int playListIdx, double seekTime)
{
    pipLookup_ = StreamLookup::make(std::move(channel), std::move(program), QStringLiteral("flv"));
    if (!pipLookup_)
        return;
    StreamLookup& lookup = *pipLookup_;
    connect(&lookup, &StreamLookup::getStreamProcessing, this, [this, &lookup] {
        disconnect(&lookup, &StreamLookup::getStreamProcessing, this, nullptr);
        target_.pipComponent()->show(true);
    });
    connect(&lookup, &StreamLookup::getStreamCompleted, this, [this, &lookup, playListIdx, seekTime] {
        disconnect(&lookup, &StreamLookup::getStreamCompleted, this, nullptr);
        if (QObject* pip = target_.part("pipComponent"); pip && lookup.rcode() == 1) {
            pip->setProperty("playListIdx", playListIdx);
            pip->setProperty("resListIdx", 0);
            pip->setProperty("seekTime", seekTime);
            pip->setProperty("volume", 0);
            callIfPresent(pip, "play");
        }
    });
    lookup.getStream();
}

void MainController::pause()
{
    ControlBar& bar = *target_.playerControl();
    bar.isPause(true);
    bar.btnPause()->show(false);
    bar.btnPlay()->show(true);
    callIfPresent(target_.part("mainPlayer"), "pause");
}

void MainController::playResume()
{
    callIfPresent(target_.part("mainPlayer"), "playResume");
}

void MainController::stop()
{
    // An answer still on its way no longer plays.
    mainLookup_.reset();
    target_.mainPlayer()->show(false);
    target_.appsImage()->show(true);
    ControlBar& bar = *target_.playerControl();
    bar.isPause(false);
    bar.isPlay(false);
    bar.mode(0);
    callIfPresent(target_.part("mainPlayer"), "stop");
}

void MainController::pipClose()
{
    pipLookup_.reset();
    callIfPresent(target_.part("pipComponent"), "stop");
    target_.pipComponent()->show(false);
}

void MainController::changeResolution(int index)
{
    if (QObject* player = target_.part("mainPlayer"))
        QMetaObject::invokeMethod(player, "changeResolution", Q_ARG(int, index));
}

void MainController::autoResToggle(bool on)
{
    if (QObject* player = target_.part("mainPlayer"))
        QMetaObject::invokeMethod(player, "autoResToggle", Q_ARG(bool, on));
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
        playPip(std::move(channel), std::move(program), index, seek);
    else
        play(std::move(channel), std::move(program), index, seek);
}

} // namespace core

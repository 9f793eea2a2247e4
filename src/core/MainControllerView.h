#pragma once

#include "component/PlayerControl.h"
#include "component/kit/MainView.h"
#include "core/Miscellaneous.h"
#include "platform/ui/ClickSound.h"
#include "platform/ui/Screen.h"

#include <QPointer>
#include <QUrl>

namespace component {
class Ads;
class ContentDetail;
class Setting;
class ScheduleList;
class VideoListExt;
class VodDetailPanel;
class VodView;
} // namespace component
namespace media {
class PipView;
class PlayerView;
} // namespace media

namespace core {

class MainController;

/// The main screen: the players, the control bar, the side panels, the page host, the catalogue and the in-app
/// browser's header, in seven view states, and the one controller that drives them. The parts of the other areas
/// sit in its layout under their names; those of a state are made at the first entry into it.
class MainControllerView : public ui::Screen, public kit::MainView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ui::ClickSound* soundEffect READ soundEffect CONSTANT)
    /// The application picture's file, shown while nothing plays.
    ZELVO_PROPERTY(QUrl, appsImageSource)
    /// Whether the page host shows; hidden again with the user menu.
    ZELVO_PROPERTY(bool, pageHostShown, false)
    // What the current state holds; set by the states alone.
    ZELVO_PROPERTY(bool, controlBarPlace, true)
    ZELVO_PROPERTY(bool, panelAreaPlace, true)
    /// The state panel: "videoListComponent", "snVideoListComponent", "contentDetailComponent" or none.
    ZELVO_PROPERTY(QString, statePanel)
    ZELVO_PROPERTY(bool, pageAreaPlace, true)
    ZELVO_PROPERTY(bool, sidePanelPlace, true)
    ZELVO_PROPERTY(bool, cataloguePlace, false)
    /// Whether the messenger panel stands below the public chat: not while only the public chat follows the
    /// login, when the panel would hold one more copy of the same channel's chat.
    ZELVO_PROPERTY(bool, messengerPlace, true)
    /// The window stands upright: the video on top, the bar at the bottom and the panels stacked between.
    ZELVO_PROPERTY(bool, portrait, false)
    // What shows, from the state, the toggles and what plays; set by `placeParts` alone.
    ZELVO_PROPERTY(bool, channelMenuShown, false)
    ZELVO_PROPERTY(bool, scheduleShown, false)
    ZELVO_PROPERTY(bool, videoDetailShown, false)
    ZELVO_PROPERTY(bool, chatShown, false)
    ZELVO_PROPERTY(bool, userMenuShown, false)
    ZELVO_PROPERTY(bool, resolutionShown, false)
    /// One of the four panels of the side-panel area is open.
    ZELVO_PROPERTY(bool, sidePanelOpen, false)
    ZELVO_PROPERTY(bool, pageShown, false)
    /// The bar slides in while shown; while it is merely hidden its place keeps its room.
    ZELVO_PROPERTY(bool, barInPlace, true)
    ZELVO_PROPERTY(bool, barRoomKept, true)
    /// The ticker, only while a text runs: an empty one would leave a dark strip over the picture.
    ZELVO_PROPERTY(bool, adsShown, false)
    /// The state parts made so far; each is made at the first entry into its state and kept for the life of the view.
    ZELVO_PROPERTY(bool, videoListMade, false)
    ZELVO_PROPERTY(bool, snVideoListMade, false)
    ZELVO_PROPERTY(bool, contentDetailMade, false)
    ZELVO_PROPERTY(bool, catalogueMade, false)
public:
    static constexpr auto DEFAULT_STATE = "default";

    ZELVO_CONTROL(ui::Control, appsImage)
    Q_PROPERTY(ui::Control* barShown READ barShown CONSTANT)
    ZELVO_CONTROL(ui::Control, mainPlayer)
    ZELVO_CONTROL(ui::Control, pipComponent)
    ZELVO_CONTROL(ui::Control, adsComponent)
    ZELVO_CONTROL(ui::Button, btnVodView)
    ZELVO_CONTROL(ui::Control, browserHeader)
    ZELVO_CONTROL(ui::Label, browserTitle)
    ZELVO_CONTROL(ui::Button, browserClose)

    explicit MainControllerView(QQuickItem* parent = nullptr);
    ~MainControllerView() override;

    /// Null until the view is complete, then the same controller until the view ends.
    MainController* controller() const { return controller_.get(); }
    /// The click of the taps on the view, its panels and pages and what opens over them without a click of its own.
    ui::ClickSound* soundEffect() { return &clickSound_; }
    ui::Control* barShown() { return &barShown_; }
    /// Null until the layout is made.
    Miscellaneous* miscellaneousFrame() const { return miscellaneousFrame_; }
    /// The players, the resolution panel, the ticker and the schedule; null until the layout is made.
    media::PlayerView* playerView() const;
    media::PipView* pipView() const;
    component::Setting* settingComponent() const;
    component::Ads* adsView() const;
    component::ScheduleList* scheduleListComponent() const;
    /// The parts of a state, null until the view first enters it.
    component::ContentDetail* contentDetailComponent() const;
    component::VideoListExt* videoListComponent() const;
    component::VodView* vodViewFrame() const;
    /// The side panel of the video-detail toggle; null until the layout is made.
    component::VodDetailPanel* vodDetailPanel() const;
    /// The item where web pages are put, over the whole view.
    QQuickItem* webLayer() const;

    /// A tap on the video or on the application picture.
    Q_INVOKABLE void tapVideo();

    /// The resolution panel's choice and automatic switch, for the main player.
    void changeResolution(int index);
    void autoResToggle(bool on);
    /// The control bar's look and its buttons; null until the layout is made.
    component::PlayerControl* controlBar() const { return bar_; }

    // kit::MainView
    QQuickItem* item() override { return this; }
    const QString& currentState() const override { return ui::Screen::currentState(); }
    void setCurrentState(const QString& name) override { ui::Screen::setCurrentState(name); }
    ui::Control& playerControl() override { return barShown_; }
    ui::Button& btnChannel() override { return *bar_->btnChannel(); }
    ui::Button& btnSchedule() override { return *bar_->btnSchedule(); }
    ui::Button& btnVodDetail() override { return *bar_->btnVodDetail(); }
    ui::Button& btnChat() override { return *bar_->btnChat(); }
    ui::Button& btnUser() override { return *bar_->btnUser(); }
    ui::Button& btnSetting() override { return *bar_->btnSetting(); }
    component::CustomerMenu* customerMenuComponent() override;
    component::Chat* publicChat() override;
    messenger::IndexView* chatComponent() override;
    void play(std::shared_ptr<model::Channel> channel, std::shared_ptr<model::Program> program, int playListIdx,
              double seekTime) override;
    void playPip(std::shared_ptr<model::Channel> channel, std::shared_ptr<model::Program> program, int playListIdx,
                 double seekTime) override;
    void stop() override;
    void playResume() override;
    void viewChannelSchedule(std::shared_ptr<model::Channel> channel) override;
    void viewVideoList(const QVariantMap& params) override;
    void contentDetail() override;
    void openVodView() override;
    void closeVodView() override;
    void showMiscellaneous(const QString& id) override;
    void openWeb(const QString& title, const QString& url) override;
    void openBuyDialog(std::shared_ptr<model::Content> content) override;
    void openBroadcastView() override;
    void clearScreen() override;
    void changeClickSoundEffect() override;
    void showAlert(const QString& message, bool close = true, bool busy = false) override;
    void onAlert(const QString& message, bool busy, bool close, std::function<void()> callback = {}) override;
    void closeAlert() override;
    void onLogout() override;
    void doLogout() override;

signals:
    void controllerChanged();

protected:
    void completed() override;

private:
    template <class Part>
    Part* partAs(const char* name) const;
    /// The video-detail panel on what the main player plays, else on the last viewed channel and programme.
    void showVideoDetail();
    /// Decides what shows from the state, the toggles, the page host, the ticker and the window's shape.
    void placeParts();
    /// The type and the touch targets follow the application record's sizes as the viewer changes them.
    void followRecordSizes();

    /// The bar as a whole: shown, given room and enabled.
    ui::Control barShown_;
    QPointer<component::PlayerControl> bar_;
    ui::ClickSound clickSound_{this};
    QPointer<Miscellaneous> miscellaneousFrame_;
    QList<QMetaObject::Connection> recordSizes_;
    std::unique_ptr<MainController> controller_;
};

} // namespace core

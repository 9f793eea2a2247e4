/*
 * Decides what the main screen shows and passes the other areas' requests on to the one
 * controller. View states set six place properties; these, the bar's toggles, the page host, the
 * ticker and the window's shape all feed `placeParts`, which derives the shown flags the layout
 * reads. The constructor defines the states and wires these inputs while there is no layout yet,
 * and `completed` then finds the bar, wires its toggles and creates the controller last. Parts
 * inside the layout are looked up by name on each call, so callers must expect null. The public
 * calls at the end do nothing while no controller exists.
 */
#include "core/MainControllerView.h"

#include "component/Ads.h"
#include "component/Chat.h"
#include "component/ContentDetail.h"
#include "component/CustomerMenu.h"
#include "component/Setting.h"
#include "component/VideoListExt.h"
#include "component/VodDetailPanel.h"
#include "component/VodView.h"
#include "component/schedule/ScheduleList.h"
#include "core/MainController.h"
#include "core/UserActivity.h"
#include "media/PipView.h"
#include "media/PlayerView.h"
#include "messenger/components/ChatMessage.h"
#include "messenger/components/IndexView.h"
#include "platform/ui/Theme.h"
#include "services/AppsServices.h"

namespace core {

MainControllerView::MainControllerView(QQuickItem* parent) : ui::Screen(parent)
{
    // The bar's place is an object apart from the bar itself, which `completed` finds in the
    // layout as "playerControl". Showing, hiding and giving room therefore work on this member
    // even before a layout exists.
    barShown_.setObjectName("playerControlPlace");
    clickSound_.setObjectName("soundEffect");
    clickSound_.setOn(UserActivity::getInstance().getAudioClickPref());
    browserHeader()->show(false);
    pipComponent()->show(false);
    mainPlayer()->show(false);
    messengerPlace(!kit::MainView::CHAT_PUBLIC_ONLY);
    browserClose()->label(qtTrId("browserclose"));
    btnVodView()->label(qtTrId("catalogue"));
    // Every state writes all six properties, so nothing of the state before can linger, whichever
    // order the states are entered in.
    const auto holds = [this](bool controlBar, bool panelArea, const char* statePanel, bool pageArea, bool sidePanels,
                              bool catalogue) {
        return QList<ui::Set>{
            {this, "controlBarPlace", controlBar},
            {this, "panelAreaPlace", panelArea},
            {this, "statePanel", QString::fromLatin1(statePanel)},
            {this, "pageAreaPlace", pageArea},
            {this, "sidePanelPlace", sidePanels},
            {this, "cataloguePlace", catalogue},
        };
    };
    // "vodViewState" and "vodViewDetailState" both take away the bar, the panels and the page;
    // only the first puts the catalogue there. "channelViewDetailState" holds the same values as
    // the default state, so the placing below treats the two alike.
    defineStates({
        {DEFAULT_STATE, holds(true, true, "", true, true, false)},
        {"videoListState", holds(false, true, "videoListComponent", true, true, false)},
        {"snVideoListState", holds(true, true, "snVideoListComponent", true, true, false)},
        {"vodViewState", holds(false, false, "", false, false, true)},
        {"vodViewDetailState", holds(false, false, "", false, false, false)},
        {"channelViewDetailState", holds(true, true, "", true, true, false)},
        {"contentDetailState", holds(false, true, "contentDetailComponent", true, true, false)},
    });
    // These are the inputs of `placeParts`. It writes none of them itself, so a run cannot set off
    // another through these connections; a new input belongs here, a derived flag does not.
    for (const auto changed : {&MainControllerView::controlBarPlaceChanged, &MainControllerView::panelAreaPlaceChanged,
                               &MainControllerView::statePanelChanged, &MainControllerView::pageAreaPlaceChanged,
                               &MainControllerView::sidePanelPlaceChanged, &MainControllerView::cataloguePlaceChanged,
                               &MainControllerView::pageHostShownChanged, &MainControllerView::portraitChanged})
        connect(this, changed, this, &MainControllerView::placeParts);
    // Both signals are needed for the bar: while it is hidden, a change of its layout flag alone
    // still decides whether its room is kept.
    for (ui::Control* control : {&barShown_, browserHeader(), adsComponent()}) {
        connect(control, &ui::Control::visibleChanged, this, &MainControllerView::placeParts);
        connect(control, &ui::Control::includeInLayoutChanged, this, &MainControllerView::placeParts);
    }
    // A square window counts as landscape: 1080 by 1920 is upright, 1080 by 1080 is not.
    const auto turn = [this] { portrait(width() < height()); };
    connect(this, &QQuickItem::widthChanged, this, turn);
    connect(this, &QQuickItem::heightChanged, this, turn);
    // Hidden, the page host leaves no entry of the user menu chosen, so that the next tap on one opens it again.
    connect(this, &MainControllerView::pageHostShownChanged, this, [this] {
        // The signal comes for showing as well as hiding, hence the second test; the menu is null
        // as long as there is no layout.
        if (component::CustomerMenu* menu = customerMenuComponent(); menu && !pageHostShown())
            menu->menuList()->selectedIndex(-1);
    });
    // Only later changes arrive here. A record that is already present is picked up in
    // `completed`.
    connect(&services::AppsServices::getInstance(), &services::AppsServices::appsChanged, this,
            &MainControllerView::followRecordSizes);
    // There is no bar yet, so each toggle counts as unselected and all panels start closed.
    placeParts();
}

MainControllerView::~MainControllerView()
{
    // The controller holds a reference to this view and uses its parts, so it has to go while the
    // layout still stands.
    controller_.reset();
    delete layout(); // before the controls that its bindings read
}

// Runs with the layout in place. The order matters: the bar is found first because the connections
// need it, then the parts are placed and the sizes set, and the controller comes last because its
// constructor already reads the bar and the view's size.
void MainControllerView::completed()
{
    // Both lookups go by object name and type. The layout must hold a `PlayerControl` named
    // "playerControl", as the lines below use it without a test.
    miscellaneousFrame_ = layout()->findChild<Miscellaneous*>("miscellaneousFrame");
    bar_ = layout()->findChild<component::PlayerControl*>("playerControl");
    // The page host goes with the user menu.
    connect(bar_->btnUser(), &ui::Button::selectedChanged, this, [this] {
        if (!bar_->btnUser()->selected())
            pageHostShown(false);
    });
    // Connected ahead of the toggles' link to `placeParts`. Qt calls slots in the order of
    // connection, so the panel is filled before it is shown.
    connect(bar_->btnVodDetail(), &ui::Button::selectedChanged, this, [this] {
        if (bar_->btnVodDetail()->selected())
            showVideoDetail();
    });
    for (ui::Button* toggle : {bar_->btnChannel(), bar_->btnSchedule(), bar_->btnVodDetail(), bar_->btnChat(),
                               bar_->btnUser(), bar_->btnSetting()})
        connect(toggle, &ui::Button::selectedChanged, this, &MainControllerView::placeParts);
    if (component::Ads* ads = adsView())
        connect(ads->newsTicker(), &ui::Label::textChanged, this, &MainControllerView::placeParts);
    // The first placing that can see the toggles. It is called outright, since the shape may be
    // the same as before and the bar has only now been found.
    portrait(width() < height());
    placeParts();
    // Sets the record's sizes once. `followRecordSizes` only listens for changes and applies no
    // current value, so without this the type would keep its own sizes until the first change.
    if (QQmlEngine* engine = qmlEngine(layout()); engine && services::AppsServices::getInstance().apps()) {
        const auto& apps = *services::AppsServices::getInstance().apps();
        ui::Theme& theme = ui::Theme::of(*engine);
        theme.fontSize(apps.font_size());
        theme.iconSize(apps.icon_size());
    }
    followRecordSizes();
    // The controller's start touches the players, which the layout has made by now.
    controller_ = std::make_unique<MainController>(*this);
    // Sent after the assignment, so that a listener reading `controller` gets the finished object.
    // While the controller's constructor runs the member is still null, and calls made through the
    // view in that time are dropped.
    emit controllerChanged();
}

// Searches the layout's whole tree on each call, so a state part is found as soon as it has been
// made. The result is null without a layout, or when no child has both this name and this type.
template <class Part>
Part* MainControllerView::partAs(const char* name) const
{
    return layout() ? layout()->findChild<Part*>(QString::fromLatin1(name)) : nullptr;
}

media::PlayerView* MainControllerView::playerView() const
{
    return partAs<media::PlayerView>("playerView");
}

media::PipView* MainControllerView::pipView() const
{
    return partAs<media::PipView>("pipView");
}

component::Setting* MainControllerView::settingComponent() const
{
    return partAs<component::Setting>("settingComponent");
}

component::Ads* MainControllerView::adsView() const
{
    return partAs<component::Ads>("adsView");
}

component::ScheduleList* MainControllerView::scheduleListComponent() const
{
    return partAs<component::ScheduleList>("scheduleListComponent");
}

component::ContentDetail* MainControllerView::contentDetailComponent() const
{
    return partAs<component::ContentDetail>("contentDetailComponent");
}

component::VideoListExt* MainControllerView::videoListComponent() const
{
    return partAs<component::VideoListExt>("videoListComponent");
}

component::VodView* MainControllerView::vodViewFrame() const
{
    return partAs<component::VodView>("vodViewFrame");
}

component::VodDetailPanel* MainControllerView::vodDetailPanel() const
{
    return partAs<component::VodDetailPanel>("vodDetailPanel");
}

// Fills the panel from the main player if it is visible and has a channel, otherwise from the last
// viewed channel and programme.
void MainControllerView::showVideoDetail()
{
    component::VodDetailPanel* panel = vodDetailPanel();
    if (!panel)
        return;
    if (const media::PlayerView* player = playerView(); player && mainPlayer()->visible() && player->channel()) {
        panel->showDetail(player->channel(), player->getContent());
        return;
    }
    const UserActivity& store = UserActivity::getInstance();
    const auto channel = store.getLastViewed();
    std::shared_ptr<model::Content> item;
    // The stored programme becomes a content item only with a channel and an id of its own.
    // Channel "12" with programme "p7" named "News" gives content id "p7", channel id "12" and
    // title "News"; with an empty id the item stays null.
    if (const auto program = store.getLastProgram(); channel && program && !program->program_id().isEmpty()) {
        item = model::make<model::Content>();
        item->content_id(program->program_id());
        item->channel_id(channel->channel_id());
        item->title(program->program_name());
    }
    // Either argument may be null here: the channel when nothing has been viewed, the item as
    // described above.
    panel->showDetail(channel, item);
}

// Works everything out afresh from the current inputs, so it may be called at any time and
// repeatedly, also before the layout exists.
void MainControllerView::placeParts()
{
    // Takes the getter of a toggle as a member pointer and answers false while there is no bar.
    const auto selected = [this](ui::Button* (component::PlayerControl::*toggle)() const) {
        return bar_ && (bar_.data()->*toggle)()->selected();
    };
    using Bar = component::PlayerControl;
    // A panel needs both its area in the state and its toggle. Entering a state without the area
    // hides the panel but leaves the toggle selected, so it is back when the state returns.
    channelMenuShown(panelAreaPlace() && selected(&Bar::btnChannel));
    scheduleShown(panelAreaPlace() && selected(&Bar::btnSchedule));
    videoDetailShown(sidePanelPlace() && selected(&Bar::btnVodDetail));
    chatShown(sidePanelPlace() && selected(&Bar::btnChat));
    userMenuShown(sidePanelPlace() && selected(&Bar::btnUser));
    resolutionShown(sidePanelPlace() && selected(&Bar::btnSetting));
    // Reads the four flags written just above and must stay below them.
    sidePanelOpen(videoDetailShown() || chatShown() || userMenuShown() || resolutionShown());
    pageShown(pageAreaPlace() && pageHostShown());
    barInPlace(controlBarPlace() && barShown_.visible());
    // Hidden but still included in the layout, the bar is out of place while its room is kept;
    // hidden and not included, both flags are false. In a state without the bar both are false
    // whatever the bar's own flags say.
    barRoomKept(controlBarPlace() && (barShown_.visible() || barShown_.includeInLayout()));
    const component::Ads* ads = adsView();
    adsShown(adsComponent()->visible() && ads && !ads->newsTicker()->text().isEmpty());
    // The catalogue button stands over the bare video: in a landscape window the side panels and the video
    // list's detail lie where it stands, in an upright one the panels lie below the video and a page over it.
    const bool covered =
        portrait() ? pageShown() : sidePanelOpen() || statePanel() == QLatin1String("videoListComponent");
    // In landscape an open user menu hides this button; in an upright window the same menu leaves
    // it until a page shows. The test relies on the page and side-panel flags set earlier in this
    // run.
    btnVodView()->show(!cataloguePlace() && !browserHeader()->visible() && !covered);
    const QString panel = statePanel();
    // The made flags are only ever raised here. Assigning the comparison itself would lower a flag
    // on leaving the state and so give up the part.
    if (panel == QLatin1String("videoListComponent"))
        videoListMade(true);
    if (panel == QLatin1String("snVideoListComponent"))
        snVideoListMade(true);
    if (panel == QLatin1String("contentDetailComponent"))
        contentDetailMade(true);
    if (cataloguePlace())
        catalogueMade(true);
}

// Called again for each new record. The old connections go first, otherwise a record that has been
// replaced could still change the type.
void MainControllerView::followRecordSizes()
{
    for (const auto& connection : std::exchange(recordSizes_, {}))
        disconnect(connection);
    QQmlEngine* engine = layout() ? qmlEngine(layout()) : nullptr;
    model::Apps* apps = services::AppsServices::getInstance().apps().get();
    // Without an engine or a record nothing is followed; the call in `completed` or the next
    // change of the record tries again.
    if (!engine || !apps)
        return;
    // A record that a later start call brings leaves the sizes on show as they are, the viewer's saved ones among
    // them; from then on the type follows that record.
    ui::Theme* theme = &ui::Theme::of(*engine);
    // The raw pointers are sound in these handlers: the record is the sender and the theme the
    // context, so Qt drops the connection when either is destroyed.
    const auto followFont = [theme, apps] { theme->fontSize(apps->font_size()); };
    const auto followIcons = [theme, apps] { theme->iconSize(apps->icon_size()); };
    recordSizes_ << connect(apps, &model::Apps::font_sizeChanged, theme, followFont)
                 << connect(apps, &model::Apps::icon_sizeChanged, theme, followIcons);
}

QQuickItem* MainControllerView::webLayer() const
{
    return layout() ? layout()->findChild<QQuickItem*>("webLayer") : nullptr;
}

void MainControllerView::tapVideo()
{
    clearScreen();
}

component::CustomerMenu* MainControllerView::customerMenuComponent()
{
    return partAs<component::CustomerMenu>("customerMenuComponent");
}

component::Chat* MainControllerView::publicChat()
{
    return partAs<component::Chat>("publicChat");
}

messenger::IndexView* MainControllerView::chatComponent()
{
    return partAs<messenger::IndexView>("chatComponent");
}

// Like the calls that follow, this one is dropped without a message while there is no controller;
// nothing is queued for later.
void MainControllerView::play(std::shared_ptr<model::Channel> channel, std::shared_ptr<model::Program> program,
                              int playListIdx, double seekTime)
{
    if (controller_)
        controller_->play(std::move(channel), std::move(program), playListIdx, seekTime);
}

void MainControllerView::playPip(std::shared_ptr<model::Channel> channel, std::shared_ptr<model::Program> program,
                                 int playListIdx, double seekTime)
{
    if (controller_)
        controller_->playPip(channel, program, playListIdx, seekTime);
}

void MainControllerView::stop()
{
    if (controller_)
        controller_->stop();
}

void MainControllerView::changeResolution(int index)
{
    if (controller_)
        controller_->changeResolution(index);
}

void MainControllerView::autoResToggle(bool on)
{
    if (controller_)
        controller_->autoResToggle(on);
}

void MainControllerView::openWeb(const QString& title, const QString& url)
{
    if (controller_)
        controller_->openWeb(title, url);
}

void MainControllerView::viewChannelSchedule(std::shared_ptr<model::Channel> channel)
{
    if (controller_)
        controller_->viewChannelSchedule(std::move(channel));
}

void MainControllerView::viewVideoList(const QVariantMap& params)
{
    if (controller_)
        controller_->viewVideoList(params);
}

void MainControllerView::closeVodView()
{
    if (controller_)
        controller_->closeVodView();
}

void MainControllerView::showMiscellaneous(const QString& pageId)
{
    if (controller_)
        controller_->showMiscellaneous(pageId);
}

void MainControllerView::playResume()
{
    if (controller_)
        controller_->playResume();
}

void MainControllerView::contentDetail()
{
    if (controller_)
        controller_->contentDetail();
}

void MainControllerView::openVodView()
{
    if (controller_)
        controller_->openVodView();
}

// The controller takes the content by reference, so a null one has to be stopped here.
void MainControllerView::openBuyDialog(std::shared_ptr<model::Content> content)
{
    if (controller_ && content)
        controller_->openBuyDialog(*content);
}

void MainControllerView::openBroadcastView()
{
    if (controller_)
        controller_->openBroadcastView();
}

void MainControllerView::onLogout()
{
    if (controller_)
        controller_->onLogout();
}

// Takes `close` before `busy`, while `onAlert` takes `busy` before `close`. Both are plain bools,
// so a mix-up compiles without complaint.
void MainControllerView::showAlert(const QString& message, bool close, bool busy)
{
    if (controller_)
        controller_->showAlert(message, close, busy);
}

// Without a controller the callback is discarded uncalled, so no caller may count on it before the
// view is complete.
void MainControllerView::onAlert(const QString& message, bool busy, bool close, std::function<void()> callback)
{
    if (controller_)
        controller_->onAlert(message, busy, close, std::move(callback));
}

void MainControllerView::closeAlert()
{
    if (controller_)
        controller_->closeAlert();
}

void MainControllerView::clearScreen()
{
    if (controller_)
        controller_->clearScreen();
}

void MainControllerView::changeClickSoundEffect()
{
    if (controller_)
        controller_->changeClickSoundEffect();
}

void MainControllerView::doLogout()
{
    if (controller_)
        controller_->doLogout();
}

} // namespace core

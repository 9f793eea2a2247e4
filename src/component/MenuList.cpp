/*
 * Drives a two-level menu and sends the selected entry to the main view. Tabs come first from the
 * start answer and later from the request that init() sends. From there one step triggers the
 * next: showTabs fills the upper list, its selection makes showEntries fill the lower one, and a
 * new selection or model there makes showButtons choose the buttons. The selection is kept in the
 * two list controls alone, so the steps and the click handlers read it from them each time.
 */
#include "component/MenuList.h"

#include "component/kit/MainView.h"
#include "manager/LanguageManager.h"
#include "model/Channel.h"
#include "platform/base/Log.h"
#include "services/AppsServices.h"
#include "services/Config.h"

namespace component {
namespace {

constexpr int CHANNEL_LIVE = 2;

kit::MainView* controller(const QQuickItem* screen)
{
    return kit::mainControllerView(screen);
}

} // namespace

MenuList::MenuList(QQuickItem* parent) : Screen(parent)
{
    for (ui::Button* hidden : {btnUrl(), btnAddFav(), btnRemoveFav()})
        hidden->show(false);
    label();
    // Captions are stored as translated text, so a change of language has to set them again.
    connect(&manager::LanguageManager::instance(), &manager::LanguageManager::localeChanged, this, &MenuList::label);
    connect(menuList(), &ui::ListControl::selectedIndexChanged, this, &MenuList::showEntries);
    connect(subMenuList(), &ui::ListControl::selectedIndexChanged, this, &MenuList::showButtons);
    // Another tab can put a different entry under the same index, so the buttons must follow the
    // model as well as the index.
    connect(subMenuList(), &ui::ListControl::modelChanged, this, &MenuList::showButtons);
    showButtons();

    connect(btnPlay(), &ui::Button::clicked, this, [this] {
        if (auto* view = controller(this))
            view->play(selectedChannel(), nullptr, 0, 0);
    });
    connect(btnPlayPip(), &ui::Button::clicked, this, [this] {
        if (auto* view = controller(this))
            view->playPip(selectedChannel(), nullptr, 0, 0);
    });
    connect(btnViewSchedule(), &ui::Button::clicked, this, [this] {
        if (auto* view = controller(this))
            view->viewChannelSchedule(selectedChannel());
    });
    connect(btnViewVideoList(), &ui::Button::clicked, this, [this] {
        const auto entry = selectedEntry();
        if (auto* view = controller(this); view && entry)
            view->viewVideoList({{"menu_id", entry->menu_id()}, {"title", entry->title()}, {"page", 0}, {"limit", 3}});
    });
    connect(btnUrl(), &ui::Button::clicked, this, [this] {
        const auto entry = selectedEntry();
        if (auto* view = controller(this); view && entry)
            view->openWeb("", entry->property("link").toString());
    });

    // Until the panel's own answer, the tabs are those of the start answer.
    if (const auto& apps = services::AppsServices::getInstance().apps())
        showTabs(apps->menuList());
}

void MenuList::label()
{
    btnPlay()->label(qtTrId("menu_play"));
    btnPlayPip()->label(qtTrId("menu_pip"));
    btnViewSchedule()->label(qtTrId("menu_schedule"));
    btnViewVideoList()->label(qtTrId("menu_videos"));
    btnUrl()->label(qtTrId("menu_open"));
}

void MenuList::init()
{
    util::Params params{{"menu_id", "0"}, {"menu_type", "menu"}};
    loading(true);
    http::Reply* reply = util::HttpUtil::sendHttpRequest(services::Config::BASE_PATH + MENU_LIST, params);
    connect(reply, &http::Reply::finished, this, [this](const QByteArray& body) {
        loading(false);
        // An answer that does not parse leaves the present tabs and the failed flag as they are;
        // the flag is meant for transport errors.
        if (const auto answer = util::HttpUtil::responseJSON(body))
            apply(*answer);
        else
            qCDebug(debugLog) << "dropped a malformed menu answer";
    });
    connect(reply, &http::Reply::failed, this, [this](const QString& error, int) {
        qCDebug(debugLog).noquote() << "menu request failed:" << error;
        loading(false);
        // Tabs that are already there, such as those of the start answer, stay usable after a
        // failed request, so the failure is reported only for an empty menu.
        failed(!menuList()->model() || menuList()->model()->rowCount() == 0);
    });
}

void MenuList::apply(const json::Value& answer)
{
    failed(false);
    menuArray_ = std::make_shared<model::RecordList<model::Menu>>(
        model::RecordList<model::Menu>::build(json::member(answer, "menu_list")));
    // The views leave the start answer's records before the record lets them go.
    showTabs(menuArray_.get());
    // The constructor reads this list, so a panel created later starts with the newest answer.
    if (const auto& apps = services::AppsServices::getInstance().apps())
        apps->menuList(menuArray_);
}

void MenuList::showTabs(base::ListModel* tabs)
{
    menuList()->setModel(tabs);
    // Called directly because a new model need not change the selected index, and without that
    // signal the entries of the old tab would remain.
    showEntries();
    // The first tab opens by itself, so the panel never shows an empty list beside full tabs.
    if (tabs && !tabs->empty())
        menuList()->selectedIndex(0);
}

void MenuList::showEntries()
{
    const auto* tabs = dynamic_cast<model::RecordList<model::Menu>*>(menuList()->model());
    const auto tab = tabs ? tabs->at(menuList()->selectedIndex()) : nullptr;
    // Without a tab the lower list loses its model, so no entry of an earlier tab can stay
    // selected.
    subMenuList()->setModel(tab ? tab->subMenuList() : nullptr);
}

std::shared_ptr<model::Menu> MenuList::selectedEntry() const
{
    // The cast gives null when the list has no model or one with other records, and both count as
    // no selection.
    const auto* entries = dynamic_cast<model::RecordList<model::Menu>*>(subMenuList()->model());
    return entries ? entries->at(subMenuList()->selectedIndex()) : nullptr;
}

QString MenuList::selectedState(const QString& menuType)
{
    if (menuType == "channel")
        return "channelState";
    if (menuType == "menu")
        return "contentState";
    return "selected";
}

void MenuList::showButtons()
{
    const auto entry = selectedEntry();
    // Without an entry the look is empty and matches neither state, so all four buttons hide. An
    // entry of type "channel" shows play, picture-in-picture and schedule; one of type "menu"
    // shows the video list button.
    const QString look = entry ? selectedState(entry->menu_type()) : QString();
    for (ui::Button* button : {btnPlay(), btnPlayPip(), btnViewSchedule()})
        button->show(look == "channelState");
    btnViewVideoList()->show(look == "contentState");
}

std::shared_ptr<model::Channel> MenuList::selectedChannel() const
{
    const auto entry = selectedEntry();
    // The entry's product_id serves as the channel id. Without an entry the record is still built,
    // with an empty id, so the main view has to expect that.
    const json::Value source = {{"channel_id", (entry ? entry->product_id() : QString()).toStdString()},
                                {"channel_type_id", CHANNEL_LIVE}};
    return model::make<model::Channel>(&source);
}

} // namespace component

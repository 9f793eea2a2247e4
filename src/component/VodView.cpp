/*
 * Runs the catalogue browser: it requests lists and searches from the shared VOD service, binds
 * the service's lists to the controls and switches between grid, results and details. completed()
 * loads the first list through askList(); loadMore() then continues from the filter that came with
 * the last answer. The first list, further pages and searches each have their own wait, so that
 * one can be cancelled or repeated without the others. Each state change records the state left,
 * which gotoPrevState() returns to.
 */
#include "component/VodView.h"

#include "component/CatalogueDialogs.h"
#include "component/Pictures.h"
#include "component/kit/MainView.h"
#include "component/kit/VirtualKeyboardGbl.h"
#include "core/CustomerChanges.h"
#include "core/UserActivity.h"
#include "services/VodServices.h"

namespace component {
namespace {

services::VodServices& vod()
{
    return services::VodServices::getInstance();
}

/// A filter object as request fields.
util::Params fieldsOf(const json::Value& filter)
{
    util::Params fields;
    for (const auto& [key, value] : filter.items())
        fields.insert(QString::fromStdString(key), model::detail::readText(value));
    return fields;
}

/// The name the greeting uses: the display name, or what else the account has when that is empty.
QString greetingName(const model::Customer* customer)
{
    // Tried in order: display name, first and last name, e-mail. With a blank display name, first
    // name "Ann" and no last name, the joined "Ann " is trimmed to "Ann"; with both names empty
    // the e-mail is used.
    if (!customer)
        return {};
    if (!customer->display_name().trimmed().isEmpty())
        return customer->display_name();
    const QString name = (customer->first_name() + ' ' + customer->last_name()).trimmed();
    return name.isEmpty() ? customer->email() : name;
}

int integerOf(const json::Value& object, const char* key, int fallback)
{
    // The fallback serves only a missing member; a member that is there is read as it is.
    const json::Value* value = json::member(object, key);
    return value ? model::detail::readInteger(*value) : fallback;
}

} // namespace

VodView::VodView(QQuickItem* parent) : ui::Screen(parent)
{
    btnMenu()->toggle(true);
    menuFrame()->show(false);
    searchTextFrame()->show(false);
    logoutBtn()->show(false);
    loginMessage()->show(false);
    contentListBusy()->show(false);
    searchText()->prompt(qtTrId("vodsearch"));
    loginBtn()->label(qtTrId("login"));
    logoutBtn()->label(qtTrId("logout"));
    followLists();

    connect(btnMenu(), &ui::Button::clicked, this, [this] {
        const bool shown = !menuFrame()->visible();
        menuFrame()->show(shown);
        btnMenu()->selected(shown);
        // The categories are requested each time the menu opens, not when it closes.
        if (shown)
            vod().getChannelCategoryList();
    });
    connect(btnSearch(), &ui::Button::clicked, this, [this] {
        searchTextFrame()->show(!searchTextFrame()->visible());
        btnSearch()->selected(searchTextFrame()->visible());
    });
    connect(searchText(), &ui::TextField::activated, this, [this] {
        auto* keyboard = VirtualKeyboardGbl::openFor(*searchText(), *this);
        connect(keyboard, &ui::Popup::closed, this, [this](bool commit) {
            // A cancelled keyboard, an empty text or a search still under way sends nothing.
            const QString key = searchText()->text();
            if (!commit || key.isEmpty() || searchProcessing_)
                return;
            search({{"page", "0"}, {"limit", QString::number(FirstPageLimit)}, {"search_key", key}}, true);
        });
    });
    connect(btnSearchBack(), &ui::Button::clicked, this, [this] { setCurrentState("default"); });
    connect(btnVodView(), &ui::Button::clicked, this, [this] {
        if (kit::MainView* main = kit::mainControllerView(this))
            main->closeVodView();
    });
    connect(loginBtn(), &ui::Button::clicked, this, [this] {
        if (customerLoggedIn())
            return;
        openLoginDialog(*this);
    });
    // Whoever logs in or out, here or elsewhere, the header greets the one stored.
    connect(&core::CustomerChanges::instance(), &core::CustomerChanges::customerChanged, this, &VodView::showLogin);
    connect(logoutBtn(), &ui::Button::clicked, this, &VodView::logout);

    defineStates({
        {"default"},
        {"vodDetailState",
         {{contentListMessage(), "visible", false},
          {contentList(), "visible", false},
          {vodDetailPlace(), "visible", true}}},
        {"channelDetailState",
         {{contentListMessage(), "visible", false},
          {contentList(), "visible", false},
          {channelDetailPlace(), "visible", true}}},
        {"searchResultState",
         {{contentListMessage(), "visible", false},
          {contentList(), "visible", false},
          {btnSearchBack(), "visible", true},
          {searchMessage(), "visible", true},
          {searchResultList(), "visible", true}}},
    });
    // A list that could not be fetched is asked again when the viewer comes back to the catalogue, so that it
    // does not keep saying that the server is out of reach once it is back.
    connect(this, &QQuickItem::visibleChanged, this, [this] {
        if (isVisible() && failedList_ && !list_.pending()) {
            // Taken out of failedList_ first, because askList() resets that member while it still
            // uses the heading, which it receives by reference.
            FailedList again = *std::exchange(failedList_, std::nullopt);
            askList(std::move(again.params), again.heading);
        }
    });
    // The change signal comes when the new state is already current, so the state before it has to
    // be remembered here.
    stateShown_ = "default";
    // Every exit keeps the state left; none is kept at creation.
    connect(this, &ui::Screen::currentStateChanged, this, [this] {
        if (currentState() == stateShown_)
            return;
        // One step is kept, not a history: going from "default" to "searchResultState" to
        // "vodDetailState" leaves "searchResultState" here, so back from the detail returns to the
        // results.
        prevState(stateShown_);
        stateShown_ = currentState();
    });
    for (ui::Control* hidden : std::initializer_list<ui::Control*>{
             vodDetailPlace(), channelDetailPlace(), btnSearchBack(), searchMessage(), searchResultList()})
        hidden->visible(false);
}

void VodView::followLists()
{
    // The controls are given plain pointers to the service's lists, so they are bound again
    // whenever the service announces a changed list.
    const auto follow = [this] {
        contentList()->setModel(vod().contentList().get());
        searchResultList()->setModel(vod().searchResultList().get());
        menuList()->setModel(vod().channelCategoryList().get());
    };
    // Binds the lists the service holds already; the signals cover only later changes.
    follow();
    connect(&vod(), &services::VodServices::contentListChanged, this, follow);
    connect(&vod(), &services::VodServices::searchResultListChanged, this, follow);
    connect(&vod(), &services::VodServices::channelCategoryListChanged, this, follow);
}

void VodView::completed()
{
    showLogin();
    askList({{"page", "0"}, {"limit", QString::number(FirstPageLimit)}}, qtTrId("vod_newvideos"));
}

void VodView::askList(util::Params params, const QString& heading)
{
    // A further page of the old list must not be taken for part of the new one. Its callbacks no
    // longer run after this, so the processing flag is cleared here too.
    page_.cancel();
    setRequestProcessing(false);
    // Without a filter loadMore() does nothing, so no further page is requested until this list
    // has been answered.
    gridFilter_.reset();
    contentListMessage()->text(qtTrId("vod_pleasewait"));
    contentListBusy()->show(true);
    failedList_.reset();
    list_.begin(vod().getContentVodList(params))
        .on(&vod(), &services::VodServices::HTTPContentListCompleted,
            [this, heading] {
                contentListBusy()->show(false);
                // The service's filter is copied now, while it belongs to this answer; loadMore()
                // works out the next page from the copy.
                gridFilter_ = vod().filter();
                contentListMessage()->text(vod().contentList()->empty() ? qtTrId("vod_novideos").arg(heading)
                                                                        : heading);
            })
        .on(&vod(), &services::VodServices::HTTPError, [this, params, heading] {
            contentListBusy()->show(false);
            contentListMessage()->text(qtTrId("httprequesterror"));
            // Keeps the request with its heading, so that the visibility handler can repeat it
            // unchanged.
            failedList_ = FailedList{params, heading};
        });
}

void VodView::getContentList(const std::shared_ptr<model::ChannelCategory>& category,
                             const std::shared_ptr<model::Channel>& channel)
{
    if (!category)
        return;
    // A category can be chosen while a detail or the search results show; this brings the grid
    // back.
    setCurrentState("default");
    const QString heading = channel ? category->category_name() + " : " + channel->alias() : category->category_name();
    askList({{"page", "0"},
             {"limit", QString::number(FirstPageLimit)},
             {"channel_category_id", category->channel_category_id()},
             {"channel_id", channel ? channel->channel_id() : QString()}},
            heading);
}

void VodView::contentListScrolled(double visibleEnd, double contentEnd, double rowHeight)
{

    // The view must be pulled more than a third of a row past the end. With rows 300 high and
    // content ending at 1000, a visible end of 1100 is not enough and 1101 is; resting exactly at
    // the end loads nothing.
    if (contentEnd - visibleEnd < -rowHeight / 3)
        loadMore();
}

void VodView::loadMore()
{
    // Both conditions are needed. After an answer the flag is off, so the next page can be pulled
    // at once even while the guard runs. After a failure the flag stays on, so pulls are ignored
    // until the guard's five seconds are over.
    if (loadMoreGuard_.running() && isRequestProcessing_)
        return;
    if (!gridFilter_ || list_.pending())
        return;
    json::Value next = *gridFilter_;
    // "page" counts items, not pages: it moves on by the limit. A filter with page 0 and limit 24
    // asks next for page 24; one with page 24 and no limit asks for 36. The sum goes into a copy,
    // so gridFilter_ moves on only when the answer arrives.
    const int page = integerOf(next, "page", 0);
    const int limit = integerOf(next, "limit", PageLimit);
    next["page"] = page + limit;
    page_.begin(vod().getContentVodList(fieldsOf(next)))
        .on(&vod(), &services::VodServices::HTTPContentListCompleted, [this] { pageArrived(); })
        .on(&vod(), &services::VodServices::HTTPError, [this] { pageFailed(); });
    setRequestProcessing(true);
    // A guard already running is not restarted: a second page pulled two seconds after the first
    // still has only the remaining three seconds of it.
    if (!loadMoreGuard_.running())
        loadMoreGuard_.start();
}

void VodView::pageArrived()
{
    setRequestProcessing(false);
    // The filter of the page just received becomes the base for the next one.
    gridFilter_ = vod().filter();
}

void VodView::pageFailed()
{
    // The filter stays as it was, so the pull after the guard asks for the same page again; until then a pull
    // that is still going on does not hammer a failing server.
}

// With `counted` the message gives the number of results, or says that none were found; otherwise
// a fixed title stands above the results, even when there are none.
void VodView::search(util::Params params, bool counted)
{
    setCurrentState("searchResultState");
    // Also blocks a new text search from the keyboard until this one is answered or fails.
    setSearchProcessing(true);
    searchMessage()->text(qtTrId("vod_pleasewait"));
    search_.begin(vod().searchContentVodList(std::move(params)))
        .on(&vod(), &services::VodServices::HTTPCompleted,
            [this, counted] {
                setSearchProcessing(false);
                if (!counted)
                    searchMessage()->text(qtTrId("vod_searchresult"));
                else if (vod().searchResultList()->empty())
                    searchMessage()->text(qtTrId("vod_searchnotfound"));
                else
                    searchMessage()->text(qtTrId("vod_searchcount").arg(vod().searchResultList()->size()));
            })
        .on(&vod(), &services::VodServices::HTTPError, [this] {
            setSearchProcessing(false);
            searchMessage()->text(qtTrId("searchfailed"));
        });
}

void VodView::searchContentVodByCrew(const QString& crewId)
{
    search({{"page", "0"}, {"limit", QString::number(FirstPageLimit)}, {"crew_id", crewId}}, false);
}

void VodView::searchContentVodByGenre(const QString& genreId)
{
    search({{"page", "0"}, {"limit", QString::number(FirstPageLimit)}, {"genre_id", genreId}}, false);
}

void VodView::vodDetail(const std::shared_ptr<model::Content>& item)
{
    if (!item)
        return;
    // Any type other than "content", an empty one included, is opened as a channel.
    if (item->content_type() == "content") {
        setCurrentState("vodDetailState");
        vodDetailComponent()->init(item);
    } else {
        setCurrentState("channelDetailState");
        channelDetailComponent()->init(item);
    }
}

void VodView::vodDetailOf(const QVariantMap& item)
{
    // Keys missing from the map become empty texts, so a map without "content_type" opens the
    // channel detail.
    auto content = newRecord<model::Content>();
    content->content_type(item.value("content_type").toString());
    content->content_id(item.value("content_id").toString());
    content->channel_id(item.value("channel_id").toString());
    vodDetail(content);
}

void VodView::gotoPrevState()
{
    // The main controller writes this value into prevState. It is no state of the browser, so it
    // closes the browser instead of being set.
    if (prevState() == CLOSE_STATE) {
        if (kit::MainView* main = kit::mainControllerView(this))
            main->setCurrentState("default");
        return;
    }
    // The conditional yields a copy of the text, which matters because the change handler
    // overwrites prevState while the state is being set.
    setCurrentState(prevState().isEmpty() ? QString("default") : prevState());
}

void VodView::chooseCategory(int index)
{
    const auto category = vod().channelCategoryList()->at(index);
    if (!category)
        return;
    menuList()->selectedIndex(index);
    // No single channel is chosen: the grid shows the whole category.
    selectedChannel(-1);
    getContentList(category, nullptr);
}

void VodView::chooseChannel(int categoryIndex, int channelIndex)
{
    const auto category = vod().channelCategoryList()->at(categoryIndex);
    // The checks come before the menu is touched, so a tap that finds no category or channel
    // leaves selection and grid as they were.
    if (!category || !category->channelList())
        return;
    const auto channel = category->channelList()->at(channelIndex);
    if (!channel)
        return;
    menuList()->selectedIndex(categoryIndex);
    selectedChannel(channelIndex);
    getContentList(category, channel);
}

void VodView::openContent(int index)
{
    // The index is a row of the list that the grid shows; without an item there, vodDetail() does
    // nothing.
    vodDetail(vod().contentList()->at(index));
}

void VodView::openSearchResult(int index)
{
    vodDetail(vod().searchResultList()->at(index));
}

QSize VodView::tileSize(int listWidth)
{
    if (listWidth <= 0)
        return {200, 300};
    // Whole-number division, and the height is cut as well: a list of 1200 gives 200 by 300, one
    // of 1001 gives 166 by 249, and one of 1000, still three across, gives 333 by 499.
    const int width = listWidth > 1000 ? listWidth / 6 : listWidth / 3;
    return {width, static_cast<int>(width * 1.5)};
}

QString VodView::posterAddress(const QString& thumbnail, int tileWidth) const
{
    // A tile 200 wide asks for a picture 178 wide.
    return Pictures::sized(thumbnail, tileWidth - 22);
}

QVariantList VodView::crewLines(QObject* content) const
{
    QVariantList lines;
    const auto* item = qobject_cast<model::Content*>(content);
    if (!item || !item->crewCategoryList())
        return lines;
    for (const auto& category : *item->crewCategoryList()) {
        QStringList members;
        // A category without a crew list still gets its line, with empty members. One with crew
        // "A" and "B" gives "A, B".
        if (category->crewList())
            for (const auto& crew : *category->crewList())
                members.push_back(crew->crew_name());
        lines.push_back(QVariantMap{{"name", category->category_name() + ":"}, {"members", members.join(", ")}});
    }
    return lines;
}

void VodView::setSearchProcessing(bool on)
{
    // The exchange stores the new value and returns the old one, so the signal is sent only on a
    // real change.
    if (std::exchange(searchProcessing_, on) != on)
        emit searchProcessingChanged();
}

void VodView::setRequestProcessing(bool on)
{
    if (std::exchange(isRequestProcessing_, on) != on)
        emit isRequestProcessingChanged();
}

void VodView::showLogin()
{
    // Runs at start and after each customer change, so it sets both buttons and the greeting anew
    // instead of relying on what they showed before.
    const bool in = customerLoggedIn();
    loginBtn()->show(!in);
    logoutBtn()->show(in);
    // A greeting without a name would be a stray "Hi,": without one, none.
    const QString name = in ? greetingName(core::UserActivity::getInstance().getCustomer().get()) : QString();
    loginMessage()->text(name.isEmpty() ? QString() : qtTrId("vod_greeting").arg(name));
    loginMessage()->show(!name.isEmpty());
}

void VodView::logout()
{
    // Only the stored customer is cleared; the header is left to showLogin(), which is connected
    // to customerChanged.
    core::UserActivity::getInstance().saveCustomer(nullptr);
}

} // namespace component

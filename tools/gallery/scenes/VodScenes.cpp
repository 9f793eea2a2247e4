// The catalogue: the browser with its grid, menu and searches, the content and channel details, the product
// video list, the password purchase and the partner list, filled by the stand-in servers.

#include "gallery/Scene.h"

#include "component/BuyDialog.h"
#include "component/CommentDialog.h"
#include "component/SNVideoList.h"
#include "component/VideoListExt.h"
#include "component/VodView.h"
#include "core/UserActivity.h"
#include "demo/Servers.h"
#include "services/Config.h"
#include "services/CustomerServices.h"
#include "services/ProductServices.h"
#include "services/VodServices.h"
#include "support/Waiting.h"

#include <QElapsedTimer>

using gallery::Context;

namespace {

/// Whether the next screen placed keeps the customer that the scene logged in.
bool keepCustomer = false;

// Gives up after ten seconds with a line on stderr and then simply returns. Callers are not told,
// so a scene goes on with whatever has arrived by then.
void waitFor(const std::function<bool()>& condition)
{
    if (!support::eventually(condition, 10s))
        std::fprintf(stderr, "A catalogue scene gave up waiting for the stand-ins\n");
}

/// Lets pictures arrive and decode.
void letPicturesIn(int milliseconds = 700)
{
    // The time itself is the condition, so the result says nothing and is dropped. Keep
    // `milliseconds` below the limit of five seconds, or the wait is cut short.
    QElapsedTimer waited;
    waited.start();
    (void)support::eventually([&] { return waited.elapsed() >= milliseconds; }, 5s);
}

// Makes the screen and settles who is looking at it. The flag is read and reset in one step, so a
// login counts for one screen: after logIn() the first call finds true and keeps the customer, and
// the next finds false and stores none. This happens before the screen is made, so that it starts
// out with the right customer.
template <class T>
T& place(Context& scene)
{
    Context::servers();
    // A scene shows a guest unless it logged in itself: what other scenes stored stays out.
    if (!std::exchange(keepCustomer, false))
        core::UserActivity::getInstance().saveCustomer(nullptr);
    auto& screen = scene.make<T>();
    screen.setParentItem(&scene.owner());
    screen.setSize(scene.owner().size());
    return screen;
}

// Returns once the service's shared content list holds at least 24 titles. With fewer in the
// catalogue each scene built on this would spend the full ten seconds of waitFor().
component::VodView& browser(Context& scene)
{
    auto& view = place<component::VodView>(scene);
    waitFor([] { return services::VodServices::getInstance().contentList()->size() >= 24; });
    return view;
}

void logIn()
{
    auto& customers = services::CustomerServices::getInstance();
    const auto account = demo::Servers::demoAccounts().front();
    util::Params fields{{"email", account.email}, {"password", account.password}};
    bool done = false;
    QObject::connect(
        &customers, &services::CustomerServices::HTTPLoginCompleted, &customers, [&done] { done = true; },
        Qt::SingleShotConnection);
    customers.login(fields);
    waitFor([&done] { return done; });
    // Must follow the wait, because the service has this customer only once the login is answered.
    core::UserActivity::getInstance().saveCustomer(customers.customer().get());
    keepCustomer = true;
}

// Never returns null: an entry that is null is replaced by a blank title, so callers can pass the
// result straight on.
std::shared_ptr<model::Content> aTitle(int index)
{
    const auto item = services::VodServices::getInstance().contentList()->at(index);
    return item ? item : std::make_shared<model::Content>();
}

// Opens the third title of the browser, as the index counts from zero. Details and comments are
// waited for separately, since the page can reach its default state before the comments are in.
component::VodViewDetail& openDetail(Context& scene)
{
    auto& view = browser(scene);
    view.vodDetail(aTitle(2));
    auto* detail = view.vodDetailComponent();
    waitFor([detail] { return detail->currentState() == "default" && detail->content(); });
    waitFor([] { return !services::VodServices::getInstance().commentList()->empty(); });
    letPicturesIn(900);
    return *detail;
}

// Waits on the list held by the product service, not on the screen; the pause afterwards leaves
// time for the pictures.
component::VideoListExt& productList(Context& scene)
{
    auto& list = place<component::VideoListExt>(scene);
    list.getProductList({{"menu_id", ""}, {"title", "Short films"}});
    waitFor([] { return !services::ProductServices::getInstance().productList()->empty(); });
    letPicturesIn();
    return list;
}

component::SNVideoList& partnerList(Context& scene)
{
    auto& list = place<component::SNVideoList>(scene);
    // Lets the new screen settle before a category is chosen on it; the videos waited for below
    // are the result of that choice.
    scene.settle();
    list.programVodCategoryList()->select(1);
    waitFor([&list] { return !list.vodList().empty(); });
    letPicturesIn();
    return list;
}

// Opens the dialog on a title made up here, so no catalogue request is needed. The scenes write
// their outcome into the dialog by hand, and no purchase is sent.
component::BuyDialog& purchase(Context& scene)
{
    Context::servers();
    auto& dialog = scene.make<component::BuyDialog>();
    dialog.open(&scene.owner());
    auto content = std::make_shared<model::Content>();
    content->title("The Lighthouse Keeper's Daughter");
    content->channel_id("1");
    content->content_id("1");
    content->price(3.99);
    dialog.content(content);
    return dialog;
}

} // namespace

ZELVO_SCENE("VodView", [](Context& scene) {
    browser(scene);
    letPicturesIn(1200);
});

ZELVO_SCENE("VodView.loggedIn", [](Context& scene) {
    // Has to come before browser(), whose place() would otherwise show a guest.
    logIn();
    browser(scene);
    letPicturesIn();
});

ZELVO_SCENE("VodView.menu", [](Context& scene) {
    auto& view = browser(scene);
    view.btnMenu()->click();
    // The categories must be there before chooseChannel() can pick by position. The wait after it
    // ends as soon as the message is no longer the one asking for patience, whatever replaces it.
    waitFor([] { return !services::VodServices::getInstance().channelCategoryList()->empty(); });
    view.chooseChannel(0, 0);
    waitFor([&view] { return view.contentListMessage()->text() != qtTrId("vod_pleasewait"); });
    letPicturesIn(1000);
});

ZELVO_SCENE("VodView.searchResultState", [](Context& scene) {
    auto& view = browser(scene);
    view.btnSearch()->click();
    view.searchText()->text("the");
    view.searchContentVodByGenre("1");
    // Waits for the search to end and not for results, so a search that finds nothing ends the
    // wait too.
    waitFor([&view] { return !view.searchProcessing(); });
    letPicturesIn(1000);
});

// Uses place() and not browser(), which would wait ten seconds for titles that do not come. The
// fault is lifted only after settle(), once the screen's request has met it, and it must be lifted
// so that later scenes get their list.
ZELVO_SCENE("VodView.busy", [](Context& scene) {
    Context::servers().http().setFault("/api303/vod/content_vod_list", {demo::Fault::Silent});
    place<component::VodView>(scene);
    scene.settle();
    Context::servers().http().setFault("/api303/vod/content_vod_list", {});
});

ZELVO_SCENE("VodViewDetail", [](Context& scene) { openDetail(scene); });

ZELVO_SCENE("VodViewDetail.comments", [](Context& scene) {
    auto& detail = openDetail(scene);
    detail.comment()->text("The score is wonderful");
    // Scrolls to the end, where the offset is the content's height less the visible height: 1800
    // of content in a page of 600 gives 1200. The page is found by object name, and the scroll is
    // skipped if there is none.
    if (auto* page = detail.findChild<QQuickItem*>("mainGroup"))
        page->setProperty("contentY", page->property("contentHeight").toDouble() - page->height());
    scene.settle();
});

ZELVO_SCENE("VodViewDetail.photoListState", [](Context& scene) {
    auto& detail = openDetail(scene);
    detail.btnMorePhotos()->click();
    letPicturesIn(900);
});

ZELVO_SCENE("VodViewDetail.busyState", [](Context& scene) {
    auto& detail = openDetail(scene);
    // The state is forced after everything has loaded, so the busy look lies over a filled page.
    detail.setCurrentState("busyState");
});

ZELVO_SCENE("VodChannelViewDetail", [](Context& scene) {
    auto& view = browser(scene);
    auto channel = std::make_shared<model::Content>();
    // The type "channel" goes with the channel page, which is why the detail is then taken from
    // channelDetailComponent() and not from vodDetailComponent(). The id is that of the library's
    // first video channel.
    channel->content_type("channel");
    channel->content_id(QString::fromStdString(Context::servers().library().vodChannels().at(0)["channel_id"]));
    view.vodDetail(channel);
    auto* detail = view.channelDetailComponent();
    waitFor([detail] { return detail->currentState() == "default"; });
    letPicturesIn();
});

ZELVO_SCENE("VideoListExt", [](Context& scene) { productList(scene); });

ZELVO_SCENE("VideoListExt.videoDetail", [](Context& scene) {
    auto& list = productList(scene);
    list.productList()->select(1);
    // The message gives way once the comments of the chosen video are in, so its disappearance
    // marks the end of loading.
    waitFor([&list] { return !list.commentMessage()->visible(); });
    letPicturesIn(300);
});

ZELVO_SCENE("VideoListExt.loginFirst", [](Context& scene) {
    auto& list = productList(scene);
    list.productList()->select(0);
    // place() has cleared the customer, so this is a guest's click, which brings up the request to
    // log in.
    list.likeButton()->click();
    letPicturesIn(300);
});

ZELVO_SCENE("BuyDialog", [](Context& scene) {
    auto& dialog = purchase(scene);
    dialog.password()->text("secret");
});

ZELVO_SCENE("BuyDialog.refused", [](Context& scene) {
    auto& dialog = purchase(scene);
    dialog.alert()->text("That password is not right. Please try again.");
});

ZELVO_SCENE("BuyDialog.successState", [](Context& scene) {
    auto& dialog = purchase(scene);
    dialog.alert()->text("Thank you. The video is yours: enjoy watching.");
    dialog.setCurrentState("successState");
});

ZELVO_SCENE("CommentDialog", [](Context& scene) {
    auto& dialog = scene.make<component::CommentDialog>();
    dialog.open(&scene.owner());
    dialog.comment()->text("Watched it twice this weekend.");
});

ZELVO_SCENE("SNVideoList", [](Context& scene) { partnerList(scene); });

ZELVO_SCENE("SNVideoList.videoDetail", [](Context& scene) {
    auto& list = partnerList(scene);
    list.programVodList()->select(0);
});

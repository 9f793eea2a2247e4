// A viewer in the catalogue: browse it, page the grid, search it, open a title, log in from the catalogue, buy the
// title with the account's password, watch it in the main player and seek to its end.
#include "JourneyFixture.h"

#include "component/VodViewDetail.h"
#include "core/UserActivity.h"
#include "services/ProductServices.h"
#include "services/VodServices.h"

using journeys::JourneyTest;

namespace {

constexpr auto CardNumber = "4111111111111111";

class CatalogueJourney : public JourneyTest {
protected:
    // Guests may look around; the catalogue asks for a login where it needs one.
    CatalogueJourney() { servers.setCommercial(false); }

    component::VodView* browser() { return catalogue(); }
    QString heading() { return browser() ? browser()->contentListMessage()->text() : QString(); }
    qsizetype listRequests() { return servers.http().receivedAt("vod/content_vod_list").size(); }
    int tiles() { return services::VodServices::getInstance().contentList()->size(); }

    /// Pulls the grid past its end, as often as a loaded machine needs, until another page is asked for.
    void pullForPage()
    {
        const auto asked = listRequests();
        for (int attempt = 0; attempt < 3; ++attempt) {
            QQuickItem* grid = shown("contentList");
            ASSERT_TRUE(grid);
            QMetaObject::invokeMethod(grid, "positionViewAtEnd");
            stage.settle();
            stage.drag(grid, {0, -400});
            if (support::eventually([&] { return listRequests() > asked; }, 2s))
                return;
        }
        ADD_FAILURE() << "no pull past the end asked for a page";
    }
};

} // namespace

TEST_P(CatalogueJourney, BrowsesSearchesBuysATitleWithThePasswordWatchesItAndSeeksToItsEnd)
{
    const auto viewer = demo::Servers::demoAccounts().at(0);
    startClient();

    // The catalogue opens on its newest videos.
    tap("btnVodView");
    ASSERT_TRUE(browser());
    ASSERT_EVENTUALLY(heading() == qtTrId("vod_newvideos"));
    ASSERT_TRUE(showing("tile0"));
    const int firstPage = tiles();
    pullForPage();
    ASSERT_EVENTUALLY(tiles() > firstPage) << "the next page is added to the grid";

    // A category of the side menu.
    tap("btnMenu");
    ASSERT_TRUE(showing("category0"));
    tapIn("category0", "categoryLabel");
    ASSERT_EVENTUALLY(heading() != qtTrId("vod_newvideos") && !heading().endsWith("..."));
    EXPECT_TRUE(showing("tile0"));
    tap("btnMenu");

    // A search typed on the form keyboard finds a title; its picture opens it.
    tap("btnSearch");
    typeInto("searchText", "the");
    ASSERT_EVENTUALLY(!browser()->searchProcessing());
    EXPECT_EQ(browser()->currentState(), "searchResultState");
    ASSERT_FALSE(services::VodServices::getInstance().searchResultList()->empty());
    tapIn("result0", "picture");
    EXPECT_EQ(browser()->currentState(), "vodDetailState");
    auto* detail = browser()->findChild<component::VodViewDetail*>();
    ASSERT_TRUE(detail);
    ASSERT_EVENTUALLY(detail->content() && !detail->content()->title().isEmpty());
    const auto title = detail->content();

    // The catalogue's own login: the small dialog, then the greeting with the viewer's name.
    tap("loginBtn");
    tap("email");
    stage.type(viewer.email);
    tap("password");
    stage.type(viewer.password);
    tap("btnLogin");
    ASSERT_EVENTUALLY(browser()->logoutBtn()->visible());
    EXPECT_EQ(browser()->loginMessage()->text(), qtTrId("vod_greeting").arg("Maya Lindqvist"));

    // The purchase with the account's password, which nothing on the screens leads to but the controller offers.
    view().openBuyDialog(title);
    ASSERT_TRUE(showing("btnBuy"));
    EXPECT_TRUE(showsText(title->title())) << "the dialog names the video";
    tap("password");
    stage.type("not-the-password");
    tap("btnBuy");
    answered("/api303/vod/vod_buy");
    EXPECT_TRUE(showsText("That password is not right. Please try again.")) << "a refused purchase says why";
    EXPECT_TRUE(showing("btnBuy")) << "and may be tried again";
    tap("password");
    stage.press(Qt::Key_A, Qt::ControlModifier);
    stage.type(viewer.password);
    tap("btnBuy");
    answered("/api303/vod/vod_buy", 2);
    const auto bought = servers.http().receivedAt("/api303/vod/vod_buy").last();
    EXPECT_EQ(bought.fields.value("content_id"), title->content_id());
    EXPECT_EQ(bought.fields.value("channel_id"), title->channel_id());
    EXPECT_EQ(bought.fields.value("customer_id"), core::UserActivity::getInstance().getCustomer()->customer_id());
    EXPECT_EQ(bought.fields.value("password"), viewer.password);
    ASSERT_FALSE(showing("btnBuy")) << "a purchase that went through leaves only its message and Close";
    tap("btnClose");

    // Play: the catalogue gives way to the main player, which plays the title from the media server.
    const int started = picturesStarted();
    QQuickItem* play = support::Stage::find("btnPlay", *detail);
    ASSERT_TRUE(play);
    stage.tap(play);
    EXPECT_EQ(view().currentState(), core::MainControllerView::DEFAULT_STATE);
    ASSERT_EVENTUALLY(picturesStarted() > started);
    ASSERT_TRUE(playingItem());
    EXPECT_EQ(playingItem()->content_id(), title->content_id());
    EXPECT_TRUE(view().controlBar()->isPlay());

    // A drag of the seek bar's thumb goes past the end of the recording, and the player asks about a replay.
    ASSERT_TRUE(showing("seekBar"));
    QQuickItem* thumb = support::Stage::find("thumb", *shown("seekBar"));
    ASSERT_TRUE(thumb);
    stage.drag(thumb, {60, 0});
    ASSERT_TRUE(support::eventually([&] { return shown("btnReplay"); }, 30s)) << "the replay question";
    tap("btnNoReplay");
    EXPECT_FALSE(shown("btnReplay"));
}

TEST_P(CatalogueJourney, PaysForAVideoOfTheListThroughAProviderWatchesItAndWatchesItAgainWithoutPaying)
{
    // A subscriber of the charging service: single videos still cost extra.
    servers.setCommercial(true);
    const auto viewer = demo::Servers::demoAccounts().at(0);
    startClient();
    typeInto("email", viewer.email);
    typeInto("password", viewer.password);
    tap("btn_submit");
    ASSERT_TRUE(showing("btnChannel")) << "a subscriber passes the gate";

    // A list of videos from the channel menu.
    tap("btnChannel");
    tap("tabHeader1");
    tap("menuEntry0");
    tapIn("menuEntry0", "btnViewVideoList");
    EXPECT_EQ(view().currentState(), "videoListState");
    ASSERT_EVENTUALLY(!shown("menuListComponent")) << "the channel menu makes way";
    component::VideoListExt* list = videoList();
    ASSERT_TRUE(list);
    ASSERT_TRUE(showing("product0"));
    const auto& products = services::ProductServices::getInstance().productList()->items();
    const auto paid =
        std::find_if(products.begin(), products.end(), [](const auto& item) { return item->price() != "0"; });
    ASSERT_NE(paid, products.end()) << "the list holds a paid video";
    const int index = int(paid - products.begin());
    const QString product = "product" + QString::number(index);
    QMetaObject::invokeMethod(shown("productList"), "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, 1));
    tap(product);
    ASSERT_EQ(list->currentState(), "videoDetail");
    const QString contentId = list->content()->content_id();

    // Its play icon asks first, then takes the payment through a provider's form.
    int started = picturesStarted();
    tapIn(product, "btnPlayTile");
    ASSERT_TRUE(showing("btnOkSubscribe")) << "the question before paying";
    EXPECT_TRUE(showsText("You have to Pay for this video, continue ?"));
    EXPECT_EQ(picturesStarted(), started);
    tap("btnOkSubscribe");
    ASSERT_TRUE(showing("provider0")) << "the purchase lists the providers";
    EXPECT_TRUE(showsText("Please Enter Your Credentials"));
    tap("provider0");
    tap("btnSubscribe");
    typeInto("paymentField0", CardNumber);
    typeInto("paymentField1", "Maya Lindqvist");
    tap("btnSubscribe");
    answered("/pay/kestrel/purchase");
    const auto sent = servers.http().receivedAt("/pay/kestrel/purchase");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].fields.value("product_id"), contentId);
    EXPECT_EQ(sent[0].fields.value("amount"), list->content()->price());
    ASSERT_EVENTUALLY(picturesStarted() > started) << "the bought video plays";
    EXPECT_EQ(playingItem()->content_id(), contentId);
    tap("btnExit");

    // Once bought, the same icon plays it at once.
    view().controlBar()->stop();
    started = picturesStarted();
    ASSERT_EQ(view().currentState(), "videoListState");
    tapIn(product, "btnPlayTile");
    EXPECT_FALSE(shown("btnOkSubscribe")) << "no second question";
    ASSERT_EVENTUALLY(picturesStarted() > started);
    EXPECT_EQ(servers.http().receivedAt("/pay/kestrel/purchase").size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Sizes, CatalogueJourney, journeys::screenSizes, journeys::sizeName);

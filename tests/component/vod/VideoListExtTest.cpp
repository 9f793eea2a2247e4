#include "component/VideoListExt.h"
#include "CatalogueStage.h"
#include "component/account/AccountHandOver.h"
#include "component/kit/Alert.h"
#include "services/CustomerServices.h"
#include "services/ProductServices.h"
#include "support/ManualClock.h"

#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

using component::VideoListExt;
using services::ProductServices;

namespace {

class ProductList : public vodtest::CatalogueTest {
protected:
    ProductList()
    {
        main.setCurrentState("videoListState");
        show(list);
    }

    QList<demo::Received> listRequests() { return servers.http().receivedAt("product/product_list"); }
    int products() const { return ProductServices::getInstance().productList()->size(); }

    void open()
    {
        // Page 5 and limit 3 are there to be overruled: the first request is expected to carry
        // page 0 and limit 20, while the title goes through as given.
        list.getProductList({{"menu_id", ""}, {"title", "Short films"}, {"page", 5}, {"limit", 3}});
        ASSERT_EVENTUALLY(list.message()->text() == "Short films");
        ASSERT_EVENTUALLY(stage.find("product0"));
    }

    void pullPastTheEnd()
    {
        QQuickItem* strip = stage.find("productList");
        ASSERT_TRUE(strip);
        // The view is first put at its end and settled, so that the leftward drag goes beyond the
        // last video and does not merely scroll through the strip.
        QMetaObject::invokeMethod(strip, "positionViewAtEnd");
        stage.settle();
        stage.drag(strip, {-450, 0});
    }

    /// Pulls past the end until a page is asked: a drag on a loaded machine may fall short of the pull it means.
    void pullForPage()
    {
        // Counted once, before the first attempt. Three attempts of two seconds each give up after
        // about six seconds, and ADD_FAILURE marks the test failed without stopping it.
        const auto asked = listRequests().size();
        for (int attempt = 0; attempt < 3; ++attempt) {
            pullPastTheEnd();
            if (support::eventually([&] { return listRequests().size() > asked; }, 2s))
                return;
        }
        ADD_FAILURE() << "no pull past the end asked for a page";
    }

    /// The index of the first video of the strip that is paid, or free.
    int first(bool paid) const
    {
        // The price is a string here, and only "0" counts as free. The result is -1 when the
        // loaded page has no such video, so a caller has to check it before using it as an index.
        const auto& items = ProductServices::getInstance().productList()->items();
        for (int i = 0; i < items.size(); ++i)
            if ((items[i]->price() != "0") == paid)
                return i;
        return -1;
    }

    void choose(int index)
    {
        list.productList()->select(index);
        ASSERT_EQ(list.currentState(), "videoDetail");
        // Selecting works by index, but the taps that follow need the tile on show, so it is
        // scrolled into view and settled first.
        QMetaObject::invokeMethod(stage.find("productList"), "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, 1));
        stage.settle();
    }

    /// The subscription check's answer, as if it had come: the customer holds `bought`.
    static void holding(const QStringList& bought, const char* expired = "0")
    {
        json::Value items = json::Value::array();
        for (const QString& id : bought)
            items.push_back({{"product_id", id.toStdString()}, {"is_expired", expired}});
        // Replaces the whole stored answer, so a call does not add to what an earlier one set. An
        // empty `bought` still counts as a check that was made, which differs from no check at
        // all: without one, paid videos play too.
        services::CustomerServices::getInstance().additionalParams() = {{"customer_products", items}};
    }

    // Declared before the list, so the manual time is in place when the list is built and lasts
    // until after it is gone.
    support::ManualClock clock;
    VideoListExt list;
};

TEST_F(ProductList, OpensAListOfTwentyAndPagesOnADragPastItsEnd)
{
    open();
    ASSERT_EQ(listRequests().size(), 1);
    EXPECT_EQ(listRequests()[0].fields.value("page"), "0");
    EXPECT_EQ(listRequests()[0].fields.value("limit"), "20");
    EXPECT_EQ(listRequests()[0].fields.value("title"), "Short films");
    EXPECT_EQ(products(), 20);

    pullForPage();
    ASSERT_EVENTUALLY(listRequests().size() == 2);
    // The page field counts videos and not pages: 0 for the first request, then 0 + 20 = 20, then
    // 40.
    EXPECT_EQ(listRequests()[1].fields.value("page"), "20");
    EXPECT_EQ(listRequests()[1].fields.value("title"), "Short films") << "the filter's other fields go back";
    ASSERT_EVENTUALLY(!list.isRequestProcessing());

    // A failed page is asked again; one that comes after a new list is dropped.
    servers.http().setFault("/api303/product/product_list", {demo::Fault::Failing});
    pullForPage();
    ASSERT_EVENTUALLY(listRequests().size() == 3);
    // Real time lets the failed answer arrive; the manual clock is then moved on by the guard, so
    // that the next pull is not held back.
    QTest::qWait(200);
    clock.advance(VideoListExt::LoadMoreGuard);
    servers.http().setFault("/api303/product/product_list", {demo::Fault::Late, 800ms});
    pullForPage();
    ASSERT_EVENTUALLY(listRequests().size() == 4);
    EXPECT_EQ(listRequests()[2].fields.value("page"), "40");
    EXPECT_EQ(listRequests()[3].fields.value("page"), "40") << "the failed page is asked again";
    // The late request has already been received, so clearing the fault now leaves that one late
    // and lets the new list be answered at once.
    servers.http().setFault("/api303/product/product_list", {});
    list.getProductList({{"title", "Again"}});
    ASSERT_EVENTUALLY(list.message()->text() == "Again");
    const int shown = products();
    // Longer than the 800 ms delay, so the old page has come by the time the count is compared.
    QTest::qWait(1000);
    EXPECT_EQ(products(), shown) << "the late page of the old list is not added to the new one";
}

TEST_F(ProductList, CommentsAndLikesNeedALoginAndRefusalsAreNotShownAsMade)
{
    open();
    // A like tapped while the comments are on their way: what it says stays once they arrive.
    servers.http().setFault("/api303/product/comment_list", {demo::Fault::Held, {}, {}});
    choose(0);
    ASSERT_EVENTUALLY(servers.http().receivedAt("product/comment_list").size() == 1);
    stage.tap("likeButton");
    EXPECT_EQ(list.commentMessage()->text(), "Please login first");
    // The spy is set up before the release; made afterwards, it could miss the signal.
    QSignalSpy arrived(&ProductServices::getInstance(), &ProductServices::HTTPCommentListCompleted);
    servers.http().release("/api303/product/comment_list");
    servers.http().setFault("/api303/product/comment_list", {});
    ASSERT_EVENTUALLY(arrived.size() == 1);
    EXPECT_EQ(list.commentMessage()->text(), "Please login first");
    EXPECT_TRUE(list.commentMessage()->visible());
    EXPECT_TRUE(servers.http().receivedAt("product/like_save").empty());

    logIn();
    list.commentText()->text(" ");
    stage.tap("btnSendComment");
    EXPECT_TRUE(servers.http().receivedAt("product/comment_save").empty()) << "a single blank is nothing";

    // The request itself succeeds here, but an rcode of 0 in the body means refused, and its
    // message is what the viewer is shown.
    servers.http().setFault("/api303/product/comment_save",
                            {demo::Fault::Wrong, {}, R"({"rcode":0,"message":"Too many comments today"})"});
    list.commentText()->text("Great edit");
    const int before = vodtest::commentsShown(*list.commentList()).size();
    stage.tap("btnSendComment");
    ASSERT_EVENTUALLY(list.commentMessage()->text() == "Too many comments today");
    EXPECT_EQ(vodtest::commentsShown(*list.commentList()).size(), before);
    EXPECT_EQ(list.commentText()->text(), "Great edit") << "kept for another try";

    servers.http().setFault("/api303/product/comment_save", {});
    stage.tap("btnSendComment");
    ASSERT_EVENTUALLY(vodtest::commentsShown(*list.commentList()).size() == before + 1);
    EXPECT_EQ(vodtest::commentsShown(*list.commentList()).value(0)->created(), "Just Now");
    EXPECT_TRUE(list.commentText()->text().isEmpty());

    servers.http().setFault("/api303/product/like_save", {demo::Fault::Wrong, {}, R"({"rcode":0,"message":"No"})"});
    stage.tap("likeButton");
    ASSERT_EVENTUALLY(list.commentMessage()->text() == "No");
    EXPECT_EQ(list.content()->is_liked(), "0");
    servers.http().setFault("/api303/product/like_save", {});
    stage.tap("likeButton");
    ASSERT_EVENTUALLY(list.content()->is_liked() == "1");
    EXPECT_TRUE(list.likeButton()->selected());
}

TEST_F(ProductList, FreeAndBoughtVideosPlayAtOnceAndPaidOnesAfterThePurchase)
{
    open();
    const int paid = first(true);
    const int free = first(false);
    ASSERT_GE(paid, 0);
    ASSERT_GE(free, 0);

    // Before any subscription check every video plays.
    choose(paid);
    // The play button is looked up inside the tile of the paid video, so the tap cannot land on
    // that of another tile.
    stage.tap(stage.find("btnPlayTile", *stage.find("product" + QString::number(paid))));
    ASSERT_EQ(main.plays().size(), 1);
    EXPECT_EQ(main.plays()[0].channel->channel_id(), "-1");
    EXPECT_EQ(main.plays()[0].channel->channel_type_id(), 5);
    EXPECT_EQ(main.plays()[0].program->program_id(), list.content()->content_id());

    // From here on a check has been made and holds nothing, so price and purchases decide what
    // plays.
    holding({});
    choose(free);
    list.play();
    EXPECT_EQ(main.plays().size(), 2);

    holding({ProductServices::getInstance().productList()->at(paid)->content_id()}, "1");
    choose(paid);
    EXPECT_FALSE(list.isSubscribed());
    list.play();
    EXPECT_EQ(main.plays().size(), 2) << "an expired purchase does not count";
    ASSERT_TRUE(stage.showing("btnCancelSubscribe"));
    stage.tap("btnCancelSubscribe");
    EXPECT_TRUE(servers.http().receivedAt("purchase/provider").empty());

    // OK on a later question asks for the providers once and opens one purchase.
    stage.tap(stage.find("btnPipTile", *stage.find("product" + QString::number(paid))));
    stage.tap("btnOkSubscribe");
    // The counter is static and not part of the fixture, so the expected 1 relies on its being
    // zero when the test begins.
    ASSERT_EVENTUALLY(vodtest::FakeVideoPurchase::made == 1);
    EXPECT_EQ(servers.http().receivedAt("purchase/provider").size(), 1);
    EXPECT_EQ(vodtest::FakeVideoPurchase::lastOrder.content, list.content());
    QSignalSpy messengerStarts(&component::AccountHandOver::instance(),
                               &component::AccountHandOver::messengerStartWanted);
    // The bar is hidden by hand so that finding it visible below shows that the purchase brought
    // it back.
    main.bar()->show(false);
    stage.tap("btnFakePay");
    ASSERT_EQ(main.plays().size(), 3);
    EXPECT_TRUE(main.plays()[2].pip()) << "bought from the picture-in-picture icon, played there";
    EXPECT_TRUE(main.bar()->visible());
    ASSERT_EQ(messengerStarts.size(), 1) << "the messenger starts with the bought subscription";
    EXPECT_EQ(messengerStarts[0][0].value<kit::MainView*>(), &main);

    holding({list.content()->content_id()});
    // holding() changes only the stored answer. Going to another video and back selects the paid
    // one anew, after which the list counts it as subscribed.
    choose(free);
    choose(paid);
    EXPECT_TRUE(list.isSubscribed());
    list.play();
    EXPECT_EQ(main.plays().size(), 4);
}

TEST_F(ProductList, AFailedProviderRequestHoldsTheBarOnlyUntilItsBoxCloses)
{
    open();
    holding({});
    choose(first(true));
    servers.http().setFault("/api106/purchase/provider", {demo::Fault::Failing});
    list.play();
    stage.tap("btnOkSubscribe");
    auto* box = list.findChild<component::Alert*>();
    ASSERT_TRUE(box);
    ASSERT_EVENTUALLY(box->isOpen() && box->message() == qtTrId("httprequesterror"));
    EXPECT_FALSE(main.bar()->enabled());

    // The server is back; the next attempt goes through, with the bar working again meanwhile.
    servers.http().setFault("/api106/purchase/provider", {});
    stage.settle();
    // Looked up inside the box, because the list has a button of the same name that closes the
    // whole panel.
    stage.tap(support::Stage::find("btnClose", *box));
    EXPECT_FALSE(box->isOpen());
    EXPECT_TRUE(main.bar()->enabled());
    list.play();
    stage.tap("btnOkSubscribe");
    ASSERT_EVENTUALLY(vodtest::FakeVideoPurchase::made == 1);
    EXPECT_TRUE(main.bar()->enabled());
}

TEST_F(ProductList, SearchesAndShares)
{
    open();
    list.searchKey()->text("");
    stage.tap("searchKey");
    stage.type("harbour");
    stage.tap("btnDone");
    ASSERT_EVENTUALLY(listRequests().size() == 2);
    EXPECT_EQ(listRequests()[1].fields.value("search_key"), "harbour");
    // A search starts from a filter of its own: its limit is 24 and not the 20 of a plain list,
    // and the menu_id given to open() is gone.
    EXPECT_EQ(listRequests()[1].fields.value("limit"), "24");
    EXPECT_FALSE(listRequests()[1].fields.contains("menu_id"));

    choose(0);
    // The ampersand would end the value early if it were not encoded: the title would be read as
    // "Tom ". The 250 letters of the description show the cut to 200.
    list.content()->title("Tom & Jerry");
    list.content()->description(QString(250, 'x'));
    const QUrl outer(list.shareAddress(1234));
    // The shared page's address is itself a value inside the outer address, so it is decoded once
    // here and its own fields are decoded again below.
    const QUrl page(QUrlQuery(outer).queryItemValue("u", QUrl::FullyDecoded));
    const QUrlQuery shared(page);
    EXPECT_EQ(shared.queryItemValue("t"), "1234");
    EXPECT_EQ(shared.queryItemValue("title", QUrl::FullyDecoded), "Tom & Jerry");
    EXPECT_EQ(shared.queryItemValue("descr", QUrl::FullyDecoded).size(), 200);
    list.shareFacebook();
    ASSERT_EQ(main.count("openWeb"), 1);
    EXPECT_EQ(main.callsTo("openWeb").at(0).text, "Facebook Share");

    stage.tap("btnClose");
    EXPECT_EQ(main.currentState(), "default");
    EXPECT_TRUE(main.btnChannel().selected());
}

} // namespace

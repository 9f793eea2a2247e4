/*
 * Works the subscription, package and payment-method pages as a subscribed viewer, against demo
 * servers that can be told to fail, delay or stay silent. The fixture logs in and waits for the
 * subscription check, so a page placed afterwards already finds the current plan. Lists and
 * answers arrive in real time and are waited for, whereas the pages' time limits run on a clock
 * that the tests advance by hand. Alerts reach the view's real message box, so a test can close a
 * notice and see what follows.
 */
#include "FakeMainView.h"

#include "component/billing/BillingTexts.h"
#include "component/billing/PackageDialog.h"
#include "component/billing/PackageForm.h"
#include "component/billing/PaymentTypeDialog.h"
#include "component/billing/PaymentTypeForm.h"
#include "component/billing/SubscriptionForm.h"
#include "platform/ui/Exit.h"
#include "services/Config.h"
#include "support/Stage.h"
#include "support/Testing.h"
#include "support/client/CustomerClient.h"

using component::SubscriptionForm;
using services::CustomerServices;

namespace {

/// The subscribed viewer in front of a page that sits in the main view.
class Pages : public support::CustomerClientTest {
protected:
    Pages()
    {
        logIn("viewer@zelvo.test", "zelvo-demo-1");
        // The spy must exist before the request goes out, or an early answer would be missed and
        // the wait would run out.
        QSignalSpy checked(&service(), &CustomerServices::HTTPSubscriptionCompleted);
        util::Params none;
        service().subscription(none);
        EXPECT_EVENTUALLY(!checked.empty());
        stage.show(view);
    }
    // The switch is a static shared by the whole process, so a test that turns it on must not
    // leave it on for the next.
    ~Pages() override { services::Config::ENABLE_UNSUBSCRIPTION = false; }

    template <class Page>
    Page& place()
    {
        // Giving an item a parent does not give it a size, so the page takes the view's size here,
        // once.
        auto* page = new Page;
        page->setParentItem(&view);
        page->setSize(view.size());
        stage.settle();
        return *page;
    }

    // Looks for the part inside the row, since part names repeat from row to row. The row itself
    // has to be on the stage; a missing part reads "(none)".
    QString rowText(const QString& row, const char* part)
    {
        auto* item = stage.find(part, *stage.find(row));
        return item ? item->property("text").toString() : QString("(none)");
    }

    support::ManualClock clock;
    support::Stage stage;
    billingtest::FakeMainView view;
};

} // namespace

TEST_F(Pages, TheSubscriptionPageMarksTheCurrentPlanAndOffersNoButtonByDefault)
{
    auto& page = place<SubscriptionForm>();
    ASSERT_EVENTUALLY(page.packageTypeList()->model() && page.packageTypeList()->model()->rowCount() == 3);
    stage.settle();
    EXPECT_EQ(rowText("plan0", "rowNumber"), "1");
    EXPECT_EQ(rowText("plan1", "product_name"), "Monthly");
    EXPECT_EQ(rowText("plan1", "product_price"), "9.99");
    EXPECT_EQ(rowText("plan0", "product_activedays"), component::billing::validityText("1"));
    EXPECT_EQ(rowText("plan2", "product_activedays"), component::billing::validityText("365"));
    EXPECT_TRUE(stage.find("checkmarkSelected", *stage.find("plan1"))->isVisible());
    EXPECT_FALSE(stage.find("checkmarkSelected", *stage.find("plan0"))->isVisible());
    EXPECT_FALSE(stage.find("btnSubscribe", *stage.find("plan0"))->isVisible());

    // A plan bought in a chooser, or forgotten at a logout, moves the mark on a page built before.
    service().currentSubscribed(service().subscriptionProductList()->at(2));
    stage.settle();
    EXPECT_TRUE(stage.find("checkmarkSelected", *stage.find("plan2"))->isVisible());
    EXPECT_FALSE(stage.find("checkmarkSelected", *stage.find("plan1"))->isVisible());
    service().logout();
    stage.settle();
    EXPECT_FALSE(stage.find("checkmarkSelected", *stage.find("plan2"))->isVisible());
}

TEST_F(Pages, WithUnsubscriptionThePagePaysForAnotherPlanAndCancelsTheCurrentOne)
{
    services::Config::ENABLE_UNSUBSCRIPTION = true;
    auto& page = place<SubscriptionForm>();
    ASSERT_EVENTUALLY(page.packageTypeList()->model() && page.packageTypeList()->model()->rowCount() == 3);
    stage.settle();
    // One button serves both purposes: its caption offers to unsubscribe on the current plan and
    // to subscribe on another.
    EXPECT_EQ(rowText("plan1", "btnSubscribe"), qtTrId("unsubscribe"));
    EXPECT_EQ(rowText("plan2", "btnSubscribe"), qtTrId("subscribe"));

    // Another plan: the provider, the captioned form typed on a physical keyboard, the waiting box.
    stage.tap(stage.find("btnSubscribe", *stage.find("plan2")));
    EXPECT_EQ(page.message(), "Please select your provider");
    stage.tap("provider0");
    stage.tap("btnSubscribe");
    EXPECT_EQ(page.message(), "Please Enter Your Credential");
    ASSERT_EQ(page.payment()->rows().size(), 3) << "the page shows the e-mail field too";
    stage.tap("paymentField0");
    stage.type("4111111111111111");
    stage.tap("paymentField1");
    stage.type("Ada");
    stage.tap("btnSubscribe");
    ASSERT_EVENTUALLY(page.currentState() == "subscription");
    // The first two calls are the waiting box going up and coming down; later calls are left out
    // of the comparison.
    EXPECT_EQ(view.callNames().mid(0, 2), QStringList({"onAlert", "closeAlert"}));
    EXPECT_EQ(view.calls.at(0).text, "Please Wait...");
    EXPECT_FALSE(view.box.isOpen());
    EXPECT_EQ(page.message(), "You are now subsribed to Annual\nValid for 365 days\nThanks You");
    stage.settle();
    EXPECT_TRUE(stage.find("checkmarkSelected", *stage.find("plan2"))->isVisible());
    EXPECT_EQ(rowText("plan1", "btnSubscribe"), qtTrId("subscribe"));

    // The current plan: cancelled, and closing the notice ends the client.
    QSignalSpy exits(&ui::Exit::notifier(), &ui::Exit::requested);
    // The annual plan is now the current one, so the same button that bought it cancels it.
    stage.tap(stage.find("btnSubscribe", *stage.find("plan2")));
    ASSERT_EVENTUALLY(page.message() == "Unsubscribe Completed");
    EXPECT_FALSE(service().currentSubscribed());
    EXPECT_TRUE(view.callNames().contains("clearScreen"));
    EXPECT_EQ(view.box.message(), "Unsubscribe Completed\nApplication will now exit");
    const auto sent = servers.http().receivedAt("/customer/unsubscribe");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].fields.value("product_id"), "P365D");
    // The exit waits for the viewer: closing the notice runs the callback handed to onAlert, and
    // that asks for the end of the client.
    EXPECT_TRUE(exits.empty());
    stage.tap("btnClose");
    EXPECT_EQ(exits.size(), 1);
}

TEST_F(Pages, AnUnansweredPagePaymentOrUnsubscriptionTimesOutAfterItsOwnWait)
{
    // However soon a silent line ends other requests, these waits decide.
    qputenv("ZELVO_HTTP_TIME_LIMIT", "0.1");
    // Removes the limit again even if an assertion leaves the test early; the environment belongs
    // to the whole process.
    const auto usualLimit = qScopeGuard([] { qunsetenv("ZELVO_HTTP_TIME_LIMIT"); });
    services::Config::ENABLE_UNSUBSCRIPTION = true;
    auto& page = place<SubscriptionForm>();
    // Checks both sides of a wait. The pause of 300 real milliseconds outlasts the 0.1 second
    // request limit, so a page that ended by that limit would be caught; its condition never
    // holds, so it runs its full length. The page's own wait runs on the manual clock.
    const auto silentFor = [&](auto wait) {
        EXPECT_EQ(page.currentState(), "processing");
        (void)support::eventually([] { return false; }, 300ms);
        // For a wait of 180 s the clock goes to 179 s, where the page is still processing, and
        // then to 180 s, where it gives up.
        clock.advance(wait - 1s);
        EXPECT_EQ(page.currentState(), "processing");
        clock.advance(1s);
        EXPECT_EQ(page.currentState(), "subscription");
        EXPECT_EQ(page.message(), "Progress Timed Out");
        EXPECT_FALSE(view.box.isOpen());
    };
    ASSERT_EVENTUALLY(page.payment()->paymentTypeList() && page.payment()->paymentTypeList()->size() == 3);
    stage.settle();
    stage.tap(stage.find("btnSubscribe", *stage.find("plan0")));
    stage.tap("provider2");
    stage.tap("btnSubscribe");
    // The clock may move only after the post has gone out, or the page's timer might not be
    // running yet.
    ASSERT_EVENTUALLY(servers.http().receivedAt("/pay/meridian/subscribe").size() == 1);
    silentFor(180s);

    servers.http().setFault("/api303/customer/unsubscribe", {demo::Fault::Silent});
    stage.tap(stage.find("btnSubscribe", *stage.find("plan1"))); // the current plan
    ASSERT_EVENTUALLY(servers.http().receivedAt("/customer/unsubscribe").size() == 1);
    silentFor(60s);
}

TEST_F(Pages, PackagesAreAskedForOnceAndBuyChangesNothing)
{
    // The page and the dialog want the packages at the same time: the second finds the first one's
    // request still out and sends none.
    auto& page = place<component::PackageForm>();
    auto* dialog = new component::PackageDialog(&view);
    dialog->open(&view);
    stage.settle();
    ASSERT_EVENTUALLY(!service().packageTypeList().empty());
    stage.settle();
    const int listed = service().packageTypeList().size();
    EXPECT_EQ(servers.http().receivedAt("package/package_list").size(), 1) << "no second request while one is out";
    const QSet<QString> ids = [] {
        QSet<QString> seen;
        for (const auto& package : service().packageTypeList())
            seen.insert(package->package_id());
        return seen;
    }();
    EXPECT_EQ(ids.size(), listed) << "no package listed twice";

    // The page and the dialog name their rows alike; with the dialog closed, the taps below find
    // the page's.
    dialog->close();
    auto& content = *page.content();
    EXPECT_EQ(content.packageRow(0).value("rowNumber"), "1");
    EXPECT_EQ(content.packageRow(listed - 1).value("rowNumber"), QString::number(listed));
    int forSale = -1;
    for (int i = 0; i < listed; ++i) {
        const QVariantMap row = content.packageRow(i);
        const auto& package = *service().packageTypeList().at(i);
        EXPECT_EQ(row.value("package_rate"), package.package_curency() + ". " + package.package_rate());
        EXPECT_EQ(row.value("btnBuyEnabled").toBool(), package.user_id().isNull());
        // The separator follows the last channel too, so a list that is not empty ends with a
        // comma and a blank.
        if (!package.channel_list()->empty()) {
            EXPECT_TRUE(row.value("channelList").toString().endsWith(", "));
        }
        if (forSale < 0 && package.user_id().isNull())
            forSale = i;
    }
    ASSERT_GE(forSale, 0);
    const QString row = QString("package%1").arg(forSale);
    stage.tap(row);
    stage.settle();
    EXPECT_TRUE(stage.find("channelList", *stage.find(row))->isVisible());
    QSignalSpy buys(&content, &component::PackageList::buyClicked);
    servers.http().forget();
    stage.tap(stage.find("btnBuy", *stage.find(row)));
    EXPECT_EQ(buys.size(), 1);
    support::processEvents();
    EXPECT_TRUE(servers.http().received().empty()) << "Buy sends nothing";
    EXPECT_EQ(service().packageTypeList().size(), listed);
}

TEST_F(Pages, OnlyThePackageRequestItselfDecidesWhetherAnotherGoesOut)
{
    const QString packages = "/api303/package/package_list";
    // Another customer request failing while the packages are on their way lets no second request out.
    servers.http().setFault(packages, {demo::Fault::Late, std::chrono::milliseconds(300), {}});
    // The package answer is held back for 300 ms and the login fails meanwhile. The error signal
    // comes from the service as a whole, so a view that took it for the end of the package request
    // would ask again.
    servers.http().setFault("/api303/customer/login", {demo::Fault::Failing});
    auto* first = new component::PackageDialog(&view);
    first->open(&view);
    stage.settle();
    QSignalSpy failed(&service(), &CustomerServices::HTTPError);
    util::Params login{{"email", "viewer@zelvo.test"}, {"password", "zelvo-demo-1"}};
    service().login(login);
    ASSERT_EVENTUALLY(!failed.empty());
    auto* second = new component::PackageDialog(&view);
    second->open(&view);
    stage.settle();
    ASSERT_EVENTUALLY(!service().packageTypeList().empty());
    support::processEvents();
    EXPECT_EQ(servers.http().receivedAt("package/package_list").size(), 1);
    const int listed = service().packageTypeList().size();
    first->close();
    second->close();

    // An answer that cannot be read ends the request too: the next view asks again.
    service().packageTypeList().clear();
    // With the list emptied and the log cleared, the third dialog has to ask, and the count starts
    // at zero.
    servers.http().forget();
    servers.http().setFault(packages, {demo::Fault::Wrong, {}, "<html>busy</html>"});
    QSignalSpy dropped(&service(), &CustomerServices::HTTPMalformed);
    auto* third = new component::PackageDialog(&view);
    third->open(&view);
    stage.settle();
    ASSERT_EVENTUALLY(!dropped.empty());
    third->close();
    servers.http().setFault(packages, {});
    auto* fourth = new component::PackageDialog(&view);
    fourth->open(&view);
    stage.settle();
    ASSERT_EVENTUALLY(service().packageTypeList().size() == listed);
    // One request came from the third dialog, whose answer was dropped, and one from the fourth.
    EXPECT_EQ(servers.http().receivedAt("package/package_list").size(), 2);
    fourth->close();
}

TEST_F(Pages, PaymentMethodsShowTheCardFormAndKeepWhatWasTyped)
{
    auto& page = place<component::PaymentTypeForm>();
    auto& content = *page.content();
    EXPECT_EQ(content.message(), qtTrId("pleasewait"));
    ASSERT_EVENTUALLY(content.message() == qtTrId("paymenttype"));
    stage.settle();
    EXPECT_FALSE(stage.showing("cardNumber"));
    stage.tap("paymentType0");
    EXPECT_EQ(page.currentState(), "creditCardInfo");
    stage.settle();
    stage.tap("cardNumber");
    stage.type("4111");
    EXPECT_EQ(content.cardNumber()->text(), "4111");
    // The voucher method hides the card form without clearing it, so 4111 is back when the card is
    // chosen again.
    stage.tap("paymentType1");
    EXPECT_EQ(page.currentState(), "voucherInfo");
    stage.settle();
    EXPECT_FALSE(stage.showing("cardNumber"));
    stage.tap("paymentType0");
    EXPECT_EQ(content.cardNumber()->text(), "4111");
    servers.http().forget();
    stage.settle();
    stage.tap("btnSave");
    support::processEvents();
    EXPECT_TRUE(servers.http().received().empty()) << "Save sends nothing";

    // A dialog opened later finds the list and asks nothing.
    auto* dialog = new component::PaymentTypeDialog(&view);
    dialog->open(&view);
    stage.settle();
    EXPECT_EQ(dialog->content()->message(), "");
    EXPECT_FALSE(dialog->content()->btnSave()->enabled()) << "Save answers only in the card form";
}

TEST_F(Pages, APaymentTypeListThatNeverComesEndsWithTheRequestError)
{
    // The fault has to stand before the page is built, because the request goes out without any
    // tap.
    servers.http().setFault("/customer/payment_type_list", {demo::Fault::Silent, {}, {}});
    auto& page = place<component::PaymentTypeForm>();
    EXPECT_EQ(page.content()->message(), qtTrId("pleasewait"));
    // Advances by the list's own limit, so the test follows when that constant changes.
    clock.advance(component::PaymentTypeList::timeout);
    EXPECT_EQ(page.content()->message(), qtTrId("httprequesterror"));
}

TEST_F(Pages, ARefusedUnsubscriptionSaysWhyAndItsNoticeEndsNothing)
{
    services::Config::ENABLE_UNSUBSCRIPTION = true;
    // An rcode of 0 is a refusal; its message becomes the second line, after the page's own
    // wording.
    answerWith("/api303/customer/unsubscribe", R"({"rcode":0,"message":"Cancel by phone."})");
    auto& page = place<SubscriptionForm>();
    ASSERT_EVENTUALLY(page.packageTypeList()->model() && page.packageTypeList()->model()->rowCount() == 3);
    stage.settle();
    QSignalSpy exits(&ui::Exit::notifier(), &ui::Exit::requested);
    stage.tap(stage.find("btnSubscribe", *stage.find("plan1")));
    ASSERT_EVENTUALLY(page.message() == "Failed to unsubscribe\nCancel by phone.");
    EXPECT_EQ(page.currentState(), "subscription");
    EXPECT_EQ(view.box.message(), "Failed to unsubscribe\nCancel by phone.");
    ASSERT_TRUE(service().currentSubscribed());
    EXPECT_EQ(service().currentSubscribed()->product_id(), "P30D") << "the subscription stays";
    // After a successful cancellation closing this box ends the client; after a refusal it must
    // not.
    stage.tap("btnClose");
    EXPECT_TRUE(exits.empty());
}

/*
 * Follows a purchase from the typed password to the way the dialog closes. The fixture logs a
 * customer in and opens the dialog on a priced title; the tests then tap Buy, wait for buying() to
 * end and look at the request sent, the dialog's state and the flag its closed signal carries.
 * Server faults stand for late, failing and unknown answers.
 */
#include "component/BuyDialog.h"
#include "CatalogueStage.h"

#include <QSignalSpy>

using component::BuyDialog;

namespace {

class Purchase : public vodtest::CatalogueTest {
protected:
    Purchase()
    {
        logIn();
        // The dialog gets the main view's size by hand before it opens over it.
        dialog.setSize(main.size());
        dialog.open(&main);
        auto content = std::make_shared<model::Content>();
        content->channel_id("ch-7");
        content->content_id("c-42");
        content->title("The Harbour");
        content->price(3.99);
        dialog.content(content);
        stage.settle();
    }

    QList<demo::Received> purchases() { return servers.http().receivedAt("vod/vod_buy"); }

    void typePassword(const QString& text)
    {
        stage.tap("password");
        stage.type(text);
    }

    BuyDialog dialog;
    // Declared after the dialog it watches, since members are initialised in order, and ready
    // before the constructor's body opens the dialog.
    QSignalSpy closes{&dialog, &ui::Popup::closed};
};

TEST_F(Purchase, AWrongPasswordIsSaidAndTheRightOneBuysAndClosesWithCommit)
{
    typePassword("not-it");
    stage.tap("btnBuy");
    ASSERT_EVENTUALLY(!dialog.buying());
    ASSERT_EQ(purchases().size(), 1);
    const auto sent = purchases()[0].fields;
    EXPECT_EQ(sent.value("channel_id"), "ch-7");
    EXPECT_EQ(sent.value("content_id"), "c-42");
    EXPECT_EQ(sent.value("customer_id"), core::UserActivity::getInstance().getCustomer()->customer_id());
    EXPECT_EQ(sent.value("password"), "not-it");
    EXPECT_FALSE(sent.value("device_id").isEmpty()) << "with the common parameters";
    EXPECT_EQ(dialog.alert()->text(), "That password is not right. Please try again.");
    EXPECT_EQ(dialog.currentState(), "default");

    // Sets the whole text at once, so nothing of the rejected password remains in the field.
    dialog.password()->text(demo::Servers::demoAccounts().front().password);
    stage.tap("btnBuy");
    ASSERT_EVENTUALLY(dialog.currentState() == "successState");
    EXPECT_FALSE(stage.showing("btnBuy"));
    EXPECT_FALSE(stage.showing("password"));
    stage.tap("btnClose");
    ASSERT_EQ(closes.size(), 1);
    EXPECT_TRUE(closes[0][0].toBool());
}

TEST_F(Purchase, OnePurchaseAtATimeAndAnswersItDoesNotKnowChangeNothing)
{
    // The delay keeps the first purchase under way long enough for the two direct calls to buy()
    // to meet it.
    servers.http().setFault("/api303/vod/vod_buy", {demo::Fault::Late, 600ms});
    typePassword("x");
    stage.tap("btnBuy");
    EXPECT_TRUE(dialog.buying());
    dialog.buy();
    dialog.buy();
    ASSERT_EVENTUALLY(!dialog.buying());
    EXPECT_EQ(purchases().size(), 1) << "no second purchase while the first is under way";

    // A failure gives the action back; a code it does not know changes nothing.
    servers.http().setFault("/api303/vod/vod_buy", {demo::Fault::Failing});
    stage.tap("btnBuy");
    ASSERT_EVENTUALLY(!dialog.buying());
    servers.http().setFault("/api303/vod/vod_buy", {demo::Fault::Wrong, {}, R"({"rcode":2,"message":"Later"})"});
    stage.tap("btnBuy");
    ASSERT_EVENTUALLY(!dialog.buying());
    // The answer's code is 2: neither the success state nor the message sent along with it may
    // appear.
    EXPECT_EQ(dialog.currentState(), "default");
    EXPECT_NE(dialog.alert()->text(), "Later");

    core::UserActivity::getInstance().saveCustomer(nullptr);
    // Taken after the customer is removed, so the comparison concerns the next tap alone.
    const auto asked = purchases().size();
    stage.tap("btnBuy");
    EXPECT_EQ(purchases().size(), asked) << "nobody logged in: nothing to send";
    stage.tap("btnClose");
    ASSERT_EQ(closes.size(), 1);
    // Nothing was bought in this test, so Close reports false, where it reports true after a
    // successful purchase.
    EXPECT_FALSE(closes[0][0].toBool());
}

} // namespace

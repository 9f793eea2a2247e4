/*
 * Takes a customer without a plan through the purchase dialogs: choosing a plan, a provider and
 * filling in a form, then paying, being refused or waiting in vain. The fixture logs in, waits for
 * the subscription check and loads plans and providers, which the tests hand to a dialog before
 * opening it. Fields are filled through the form's keyboard or set directly on the payment rows.
 * Outcomes are read from the dialog's state and message and from the fields that reached the demo
 * servers, while time limits pass when a test advances the clock.
 */
#include "FakeMainView.h"

#include "component/billing/AlertSubscribe.h"
#include "component/billing/SubscriptionDialog.h"
#include "component/billing/SubscriptionPaymentDialog.h"
#include "component/billing/SubscriptionVODDialog.h"
#include "platform/ui/Exit.h"
#include "support/LogCapture.h"
#include "support/Stage.h"
#include "support/Testing.h"
#include "support/client/CustomerClient.h"

using component::SubscriptionDialog;
using services::CustomerServices;

namespace {

constexpr auto CardNumber = "4111111111111111";

/// A customer without a plan in front of the plan chooser, as the subscription gate leaves it.
class PlanChooser : public support::CustomerClientTest {
protected:
    PlanChooser()
    {
        logIn("newcomer@zelvo.test", "zelvo-demo-2");
        QSignalSpy checked(&service(), &CustomerServices::HTTPSubscriptionCompleted);
        util::Params none;
        service().subscription(none);
        EXPECT_EVENTUALLY(!checked.empty());
        fetchPlans();
        stage.show(view);
    }

    // Both requests end with the same signal. With purchases the service then holds the providers
    // for single videos, whose posts go to another path.
    void fetchPlans(bool purchases = false)
    {
        QSignalSpy listed(&service(), &CustomerServices::HTTPSubscribeListCompleted);
        purchases ? service().getsProviderVODList() : service().getsSubscriptionList();
        EXPECT_EVENTUALLY(!listed.empty());
    }

    SubscriptionDialog& openChooser()
    {
        auto* dialog = new SubscriptionDialog(&view);
        dialog->setSize(view.size());
        dialog->paymentTypeList(service().paymentProviderList());
        dialog->message("Please select your plan");
        dialog->subscriptionProductList(service().subscriptionProductList());
        dialog->open(&view);
        stage.settle();
        return *dialog;
    }

    /// Taps the keys that show these captions on the open form keyboard, then Done.
    void typeOnKeyboard(component::ProviderPayment& payment, const QString& captions)
    {
        // The function returns nothing because the fatal assertions leave it with a bare return;
        // the caller goes on after such a failure.
        auto* keyboard = payment.keyboard();
        ASSERT_TRUE(keyboard && keyboard->isOpen()) << "a tap on a field opens the form keyboard";
        stage.settle();
        for (const QChar caption : captions) {
            // The flag lets the first visible key with this caption be tapped and skips any
            // further one, so a character is not typed twice. Labels are compared exactly, so the
            // case has to match.
            bool tapped = false;
            for (const auto& row : {keyboard->keyRow1(), keyboard->keyRow2(), keyboard->keyRow3()})
                for (ui::Button* key : row)
                    if (!tapped && key->label() == caption && key->visible()) {
                        stage.tap(key->objectName());
                        tapped = true;
                    }
            ASSERT_TRUE(tapped) << "no key " << QString(caption).toStdString();
        }
        stage.tap("btnDone");
        stage.settle();
    }

    // The same button confirms both choices. After the second tap the provider's form is open or,
    // with a provider that has none, the payment is already on its way.
    void choose(const QString& plan, const QString& provider)
    {
        stage.tap(plan);
        stage.tap("btnSubscribe");
        stage.tap(provider);
        stage.tap("btnSubscribe");
        stage.settle();
    }

    QList<demo::Received> posts(const char* path) { return servers.http().receivedAt(path); }

    support::ManualClock clock;
    support::Stage stage;
    billingtest::FakeMainView view;
};

} // namespace

TEST_F(PlanChooser, BuysAPlanThroughTheProvidersFormTypedOnTheKeyboard)
{
    auto& dialog = openChooser();
    QSignalSpy succeeded(&dialog, &SubscriptionDialog::OnDialogSubscriptionSucceed);
    // A copy, not a reference, so a change during the payment shows in the comparison at the end.
    const json::Value sharedBefore = service().additionalParams();
    const support::LogCapture log;

    stage.tap("btnSubscribe");
    EXPECT_EQ(dialog.currentState(), "subscribe") << "Next without a plan does nothing";
    choose("plan1", "provider0");
    EXPECT_EQ(dialog.currentState(), "paymentCredential");
    EXPECT_EQ(dialog.message(), "Please Enter Your Credentials");
    // Three rows although two are on show: the third holds the e-mail address of the login and is
    // filled in without being asked for.
    ASSERT_EQ(dialog.payment()->rows().size(), 3);
    const auto* email = dialog.payment()->rows().at(2)->input();
    EXPECT_FALSE(email->visible()) << "the e-mail field is not shown";
    EXPECT_EQ(email->text(), "newcomer@zelvo.test");

    stage.tap("paymentField0");
    typeOnKeyboard(*dialog.payment(), CardNumber);
    stage.tap("btnSubscribe");
    // The card number is there, so the check stops at the next empty field and names it in the
    // message.
    EXPECT_EQ(dialog.message(), "Please enter Name on card");
    stage.tap("paymentField1");
    typeOnKeyboard(*dialog.payment(), "ada");
    QStringList steps;
    QObject::connect(&dialog, &ui::Screen::currentStateChanged, [&] { steps << dialog.currentState(); });
    stage.tap("btnSubscribe");
    ASSERT_EVENTUALLY(dialog.currentState() == "subscribeCompleted");
    EXPECT_EQ(steps, QStringList({"processing", "subscribeCompleted"}));
    EXPECT_EQ(dialog.message(), "You are now subsribed to Monthly\nValid for 30 days \nThank You");
    EXPECT_EQ(succeeded.size(), 1);
    ASSERT_TRUE(service().currentSubscribed());
    EXPECT_EQ(service().currentSubscribed()->product_id(), "P30D");
    const auto sent = posts("/pay/kestrel/subscribe");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].fields.value("card_number"), CardNumber);
    EXPECT_EQ(sent[0].fields.value("card_holder"), "ada");
    EXPECT_EQ(sent[0].fields.value("product_id"), "P30D");
    EXPECT_EQ(sent[0].fields.value("payment_id"), "KP");
    EXPECT_EQ(sent[0].fields.value("service_id"), "zelvo-tv") << "the subscription answer's parameters go along";
    EXPECT_EQ(service().additionalParams(), sharedBefore) << "the shared parameters keep nothing of the payment";
    EXPECT_FALSE(log.text().contains(CardNumber)) << "no payment field reaches the log";
    EXPECT_TRUE(log.text().contains("card_number")) << "the log was on";

    // 60 s is this dialog's limit for an unanswered payment, so a timer left running would fire
    // here and put the dialog back to "subscribe".
    clock.advance(60s);
    EXPECT_EQ(dialog.currentState(), "subscribeCompleted") << "the ended attempt's timer never fires";
    stage.tap("btnExit");
    EXPECT_FALSE(dialog.isOpen());
}

TEST_F(PlanChooser, ARefusalLeavesNothingOfOneProvidersFormForTheNext)
{
    auto& dialog = openChooser();
    choose("plan0", "provider1");
    stage.tap("btnSubscribe");
    EXPECT_EQ(dialog.message(), "Please enter Voucher code");
    EXPECT_TRUE(posts("/pay/harbour/").empty());
    stage.tap("paymentField0");
    typeOnKeyboard(*dialog.payment(), "v");
    dialog.payment()->rows().at(0)->input()->text(" ");
    stage.tap("btnSubscribe");
    EXPECT_EQ(dialog.message(), "Please enter Voucher code") << "one blank counts as empty";
    dialog.payment()->rows().at(0)->input()->text("V0UCH3R");
    stage.tap("btnSubscribe");
    // A refusal leads back to the plan step with the provider's words as the message, and a
    // purchase can be started again from there.
    ASSERT_EVENTUALLY(dialog.currentState() == "subscribe");
    EXPECT_EQ(dialog.message(), "Harbour Card declined the payment: the voucher has expired.");
    EXPECT_EQ(dialog.productList()->selectedIndex(), 0) << "the choices stay marked";

    // The second provider hears nothing of the first one's form.
    choose("plan0", "provider0");
    dialog.payment()->rows().at(0)->input()->text(CardNumber);
    dialog.payment()->rows().at(1)->input()->text("Ada");
    stage.tap("btnSubscribe");
    ASSERT_EVENTUALLY(dialog.currentState() == "subscribeCompleted");
    const auto sent = posts("/pay/kestrel/subscribe");
    ASSERT_EQ(sent.size(), 1);
    // The voucher belongs to the first provider's form; fields kept from one form to the next
    // would turn up in this post.
    EXPECT_FALSE(sent[0].fields.contains("voucher"));
    EXPECT_EQ(dialog.message(), "You are now subsribed to Day Pass\nValid for 1 day \nThank You");
}

TEST_F(PlanChooser, ASilentProviderTimesOutAndAFailedPostGivesTheControlBack)
{
    // However soon a silent line ends other requests, the payment's own wait decides.
    qputenv("ZELVO_HTTP_TIME_LIMIT", "0.1");
    const auto usualLimit = qScopeGuard([] { qunsetenv("ZELVO_HTTP_TIME_LIMIT"); });
    auto& dialog = openChooser();
    choose("plan2", "provider2"); // no form: Next posts at once
    EXPECT_EQ(dialog.currentState(), "processing");
    EXPECT_FALSE(stage.showing("btnSubscribe"));
    // The post has to be out before the clock moves, so that the wait being measured has begun.
    ASSERT_EVENTUALLY(posts("/pay/meridian/subscribe").size() == 1);
    (void)support::eventually([] { return false; }, 300ms);
    EXPECT_EQ(dialog.message(), "Please wait...");
    // After 59 s the payment is still waiting, and one more second ends it. The subscription page
    // gives the same provider 180 s.
    clock.advance(59s);
    EXPECT_EQ(dialog.currentState(), "processing");
    clock.advance(1s);
    EXPECT_EQ(dialog.currentState(), "subscribe");
    EXPECT_EQ(dialog.message(), "Progress Timed Out");

    // The fault covers the paths under this provider and makes it answer with a server error,
    // whose status 500 is added to the message.
    servers.http().setFault("/pay/kestrel/", {demo::Fault::Failing, {}, {}});
    choose("plan2", "provider0");
    dialog.payment()->rows().at(0)->input()->text(CardNumber);
    dialog.payment()->rows().at(1)->input()->text("Ada");
    stage.tap("btnSubscribe");
    ASSERT_EVENTUALLY(dialog.currentState() == "subscribe");
    EXPECT_EQ(dialog.message(), qtTrId("httprequesterror") + ":500");
    stage.settle();
    EXPECT_TRUE(stage.showing("btnSubscribe"));
}

TEST_F(PlanChooser, ExitEndsTheClientAndLogoutIsAnEvent)
{
    auto& dialog = openChooser();
    QSignalSpy exits(&ui::Exit::notifier(), &ui::Exit::requested);
    QSignalSpy logouts(&dialog, &SubscriptionDialog::OnDialogLogoutButtonClicked);
    // The dialog reports the tap and stays open: the taps that follow still work on it.
    stage.tap("btnLogout");
    EXPECT_EQ(logouts.size(), 1);
    stage.tap("plan0");
    stage.tap("btnSubscribe");
    EXPECT_EQ(dialog.message(), "Please select your provider");
    // On the provider step Exit goes one step back; on the plan step the next tap asks for the end
    // of the client.
    stage.tap("btnExit");
    EXPECT_EQ(dialog.currentState(), "subscribe");
    EXPECT_TRUE(exits.empty());
    stage.tap("btnExit");
    EXPECT_EQ(exits.size(), 1);
}

TEST_F(PlanChooser, AHostileFormDescriptionGivesAPlainScrollingForm)
{
    auto& dialog = openChooser();
    QString fields = "[";
    // Builds 300 fields with irregular types and bounds: those with an odd index have the number 7
    // as their type instead of a text, and those divisible by 3 a length of -4. Field 0 is thus a
    // number field with -4, and field 1 has type 7 and length 20. The labels carry markup.
    for (int i = 0; i < 300; ++i)
        fields += QString(R"({"field_name":"f%1","label":"<b>Field %1</b>","type":%2,"maxlength":"%3"},)")
                      .arg(i)
                      .arg(i % 2 ? "7" : "\"number\"")
                      .arg(i % 3 ? "20" : "-4");
    // The comma after field 299 leads on to these three: a text, a null and a proper field that
    // bears the name of a parameter the dialog sets itself.
    fields += R"("not an object", null, {"field_name":"product_id","label":"Plan"}])";
    const json::Value provider = {{"payment_id", "X"},
                                  {"post_field", fields.toStdString()},
                                  {"post_url", (servers.globalHost() + "/pay/kestrel/subscribe").toStdString()}};
    auto providers = std::make_shared<CustomerServices::Providers>();
    providers->assign({model::make<model::PaymentProviderModel>(&provider)});
    dialog.paymentTypeList(providers);
    choose("plan1", "provider0");
    // 300 built fields plus the three appended: the two entries that are no objects take up rows
    // too.
    ASSERT_EQ(dialog.payment()->rows().size(), 303);
    EXPECT_EQ(dialog.payment()->rows().at(1)->input()->maxLength(), 20);
    EXPECT_EQ(dialog.payment()->rows().at(0)->input()->maxLength(), 0) << "a negative bound is no bound";
    EXPECT_TRUE(dialog.payment()->rows().at(0)->input()->digitsOnly());
    stage.settle();
    EXPECT_TRUE(stage.showing("paymentField0"));

    auto* form = stage.find("paymentFieldsContainer");
    ASSERT_TRUE(form);
    // A list view builds the rows near its visible part, so the last row has to be scrolled to
    // before it can be found and tapped.
    QMetaObject::invokeMethod(form, "positionViewAtEnd");
    stage.settle();
    stage.tap("paymentField302");
    ASSERT_TRUE(dialog.payment()->keyboard());
    dialog.payment()->keyboard()->close(true);
    // The entry typed for product_id is P365D while the chosen plan is P30D; the post must carry
    // the plan.
    dialog.payment()->rows().at(302)->input()->text("P365D");
    stage.tap("btnSubscribe");
    ASSERT_EVENTUALLY(!posts("/pay/kestrel/subscribe").empty());
    EXPECT_EQ(posts("/pay/kestrel/subscribe")[0].fields.value("product_id"), "P30D")
        << "the plan is written after the typed fields";
}

TEST_F(PlanChooser, TheSingleVideoPurchasePaysTheVideoAndChecksAgain)
{
    fetchPlans(true);
    auto* dialog = new component::SubscriptionVODDialog(&view);
    QSignalSpy succeeded(dialog, &component::SubscriptionVODDialog::OnDialogSubscriptionSucceed);
    auto film = model::make<model::Product>();
    // The content id and the price take the place of a plan: they reach the provider as product_id
    // and amount.
    film->content_id("C-7");
    film->price("3.99");
    dialog->paymentTypeList(service().paymentProviderList());
    dialog->content(film);
    dialog->open(&view, true);
    dialog->setCurrentState("paymentprovider");
    stage.settle();
    // Created after the fixture's own check, so the one that follows the purchase is counted
    // alone.
    QSignalSpy checks(&service(), &CustomerServices::HTTPSubscriptionProcessing);

    stage.tap("provider1");
    stage.tap("btnSubscribe");
    dialog->payment()->rows().at(0)->input()->text("V");
    stage.tap("btnSubscribe");
    // A refusal comes back to the provider step here, whereas the plan chooser goes back to its
    // plans.
    ASSERT_EVENTUALLY(dialog->currentState() == "paymentprovider");
    EXPECT_EQ(dialog->message(), "Harbour Card declined the payment: the voucher has expired.");

    stage.tap("provider0");
    stage.tap("btnSubscribe");
    dialog->payment()->rows().at(0)->input()->text(CardNumber);
    dialog->payment()->rows().at(1)->input()->text("Ada");
    stage.tap("btnSubscribe");
    ASSERT_EVENTUALLY(dialog->currentState() == "subscribeCompleted");
    EXPECT_EQ(dialog->message(), "Thank You\nYou have subscribed this video\nHappy watching");
    EXPECT_EQ(succeeded.size(), 1);
    EXPECT_EQ(checks.size(), 1) << "the subscription is checked again";
    const auto sent = posts("/pay/kestrel/purchase");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].fields.value("product_id"), "C-7");
    EXPECT_EQ(sent[0].fields.value("amount"), "3.99");
    EXPECT_FALSE(sent[0].fields.contains("voucher"));
    stage.tap("btnExit");
    EXPECT_FALSE(dialog->isOpen());
}

TEST_F(PlanChooser, ThePayQuestionAsksAndCancelRunsTheCallback)
{
    component::AlertSubscribe question(&view);
    QStringList heard;
    QObject::connect(&question, &component::AlertSubscribe::onSubscribeClicked, [&] { heard << "pay"; });
    question.open(&view);
    question.message("You have to Pay for this video, continue ?");
    stage.tap("btnOkSubscribe");
    EXPECT_FALSE(question.isOpen());
    // Set after the first round, so the callback cannot have been run by the pay button. The
    // second round shows that Cancel runs it without reporting a payment.
    question.setOnCloseClicked([&] { heard << "callback"; });
    question.open(&view);
    stage.tap("btnCancelSubscribe");
    EXPECT_EQ(heard, QStringList({"pay", "callback"}));
}

TEST_F(PlanChooser, OperatorBillingSubscribesWithTheSubscriberNumber)
{
    auto* dialog = new component::SubscriptionPaymentDialog(&view);
    QSignalSpy succeeded(dialog, &component::SubscriptionPaymentDialog::OnDialogSubscriptionSucceed);
    dialog->message("Please select your plan");
    dialog->subscriptionProductList(service().subscriptionProductList());
    dialog->open(&view);
    stage.settle();

    stage.tap("btnSubscribe");
    EXPECT_EQ(dialog->currentState(), "subscribe");
    servers.http().setFault("/api106/customer/subscribe", {demo::Fault::Failing, {}, {}});
    QStringList steps;
    QObject::connect(dialog, &ui::Screen::currentStateChanged, [&] { steps << dialog->currentState(); });
    stage.tap("plan0");
    stage.tap("btnSubscribe");
    // The state reads "subscribe" both before and after the attempt, so the wait counts the two
    // changes instead.
    ASSERT_EVENTUALLY(steps.size() == 2);
    EXPECT_EQ(steps, QStringList({"processing", "subscribe"}));
    EXPECT_EQ(dialog->message(), qtTrId("httprequesterror")) << "a failed request gives the plans back";

    // The empty fault lets the request through again. The plan is not tapped a second time: the
    // failed attempt has kept it chosen.
    servers.http().setFault("/api106/customer/subscribe", {});
    stage.tap("btnSubscribe");
    ASSERT_EVENTUALLY(dialog->currentState() == "subscribeCompleted");
    EXPECT_EQ(dialog->message(), "You are now subsribed to Day Pass\nValid for 1 day \nThank You");
    EXPECT_EQ(succeeded.size(), 1);
    const auto sent = posts("/api106/customer/subscribe");
    // The last post is read because the failed attempt may stand in the list before it.
    EXPECT_EQ(sent.last().fields.value("msisdn"), service().msisdn());
    stage.tap("btnExit");
    EXPECT_FALSE(dialog->isOpen());
}

TEST_F(PlanChooser, OperatorUnsubscriptionSendsTheNumberAloneAndReturnsToThePlans)
{
    // An rcode of 1 means success here; its message is shown as it came.
    answerWith("/api303/customer/unsubscribe", R"({"rcode":1,"message":"Cancelled."})");
    auto* dialog = new component::SubscriptionPaymentDialog(&view);
    dialog->subscriptionProductList(service().subscriptionProductList());
    dialog->setCurrentState("unsubscribe");
    dialog->open(&view);
    stage.settle();
    stage.tap("btnSubscribe");
    ASSERT_EVENTUALLY(dialog->currentState() == "subscribe");
    EXPECT_EQ(dialog->message(), "Cancelled.");
    const auto sent = posts("/customer/unsubscribe");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].fields.value("msisdn"), service().msisdn());
    // The subscription page names the plan it cancels; this dialog sends the subscriber number
    // without it.
    EXPECT_FALSE(sent[0].fields.contains("product_id"));
}

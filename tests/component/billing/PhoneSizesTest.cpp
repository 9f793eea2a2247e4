/*
 * Puts billing dialogs and forms in a window of two portrait phone sizes and fails with the names
 * of the controls that lie out of place. A test first logs in and waits for the service's answers,
 * because the dialogs are filled from lists the service already holds. The first screen of a test
 * is opened at 800x480 and then turned to the size under test, so its layout has to follow a
 * resize; later screens in the same test start at the phone size. misplaced() settles the stage
 * before it measures, so a check can directly follow a tap.
 */
#include "FakeMainView.h"

#include "component/billing/AlertSubscribe.h"
#include "component/billing/PackageForm.h"
#include "component/billing/PaymentTypeForm.h"
#include "component/billing/SubscriptionDialog.h"
#include "component/billing/SubscriptionForm.h"
#include "component/billing/SubscriptionPaymentDialog.h"
#include "component/billing/SubscriptionVODDialog.h"
#include "platform/ui/Theme.h"
#include "support/Placement.h"
#include "support/Stage.h"
#include "support/Testing.h"
#include "support/client/CustomerClient.h"

using services::CustomerServices;

namespace {

/// The billing screens on a phone, held upright or turned: every named control on show lies inside the window,
/// through each step of a purchase.
class BillingAtPhoneSize : public support::CustomerClientTest, public testing::WithParamInterface<QSize> {
protected:
    BillingAtPhoneSize()
    {
        theme.animated(false); // pop-ups stand in their places at once, as in still pictures
        stage.window().resize(800, 480);
        stage.show(view);
    }
    // The theme is reached through the engine and is not the fixture's own, so animation is
    // switched on again for the tests that run after this one.
    ~BillingAtPhoneSize() override { theme.animated(true); }

    void logInAs(const QString& email, const QString& password)
    {
        logIn(email, password);
        // The spy exists before the request is sent, so a quick answer cannot slip past it.
        QSignalSpy checked(&service(), &CustomerServices::HTTPSubscriptionCompleted);
        util::Params none;
        service().subscription(none);
        EXPECT_EVENTUALLY(!checked.empty());
    }

    // Both requests are awaited through the same completion signal; `purchases` picks the video
    // list instead of the plans.
    void fetchPlans(bool purchases = false)
    {
        QSignalSpy listed(&service(), &CustomerServices::HTTPSubscribeListCompleted);
        purchases ? service().getsProviderVODList() : service().getsSubscriptionList();
        EXPECT_EVENTUALLY(!listed.empty());
    }

    /// Turns the device from the landscape size that the screen opened at to the size under test.
    void turn()
    {
        stage.window().resize(GetParam());
        EXPECT_EVENTUALLY(stage.root().size() == QSizeF(GetParam()));
        // The root has its new size only once the window's resize is handled, hence the wait; the
        // view is then sized from it by hand.
        view.setSize(stage.root().size());
        stage.settle();
    }

    template <class Page>
    Page& place()
    {
        auto* page = new Page;
        page->setParentItem(&view);
        page->setSize(view.size());
        stage.settle();
        turn();
        // The page was sized by hand before the turn, so it needs the view's new size as well.
        page->setSize(view.size());
        stage.settle();
        return *page;
    }

    // Prefixes the controls out of place with the step, as in "plans: btnSubscribe". Comparing the
    // result with an empty list makes a failure print the names.
    QStringList misplaced(const QString& what)
    {
        stage.settle();
        QStringList found;
        for (const QString& control : support::misplacedControls(stage.window()))
            found << what + ": " + control;
        return found;
    }

    ui::Theme& theme = ui::Theme::of(ui::engine());
    support::ManualClock clock;
    support::Stage stage;
    // Declared after the stage, so it is destroyed first, while the stage still exists.
    billingtest::FakeMainView view;
};

} // namespace

TEST_P(BillingAtPhoneSize, ThePlanChooserFitsThroughEachStep)
{
    logInAs("newcomer@zelvo.test", "zelvo-demo-2");
    fetchPlans();
    auto* dialog = new component::SubscriptionDialog(&view);
    dialog->paymentTypeList(service().paymentProviderList());
    dialog->message("Please select your plan");
    dialog->subscriptionProductList(service().subscriptionProductList());
    dialog->open(&view);
    turn();
    EXPECT_EQ(misplaced("plans"), QStringList());
    stage.tap("plan2");
    stage.tap("btnSubscribe");
    EXPECT_EQ(misplaced("providers"), QStringList());
    stage.tap("provider0");
    stage.tap("btnSubscribe");
    // Confirms that the form is on show; without this the next check could pass on the providers
    // step.
    EXPECT_EQ(dialog->currentState(), "paymentCredential");
    EXPECT_EQ(misplaced("form"), QStringList());
}

TEST_P(BillingAtPhoneSize, TheOperatorChooserTheVideoPurchaseAndThePayQuestionFit)
{
    logInAs("newcomer@zelvo.test", "zelvo-demo-2");
    fetchPlans();
    auto* operatorChooser = new component::SubscriptionPaymentDialog(&view);
    operatorChooser->message("Please select your plan");
    operatorChooser->subscriptionProductList(service().subscriptionProductList());
    operatorChooser->open(&view);
    turn();
    EXPECT_EQ(misplaced("operator plans"), QStringList());
    operatorChooser->close();

    fetchPlans(true);
    auto* purchase = new component::SubscriptionVODDialog(&view);
    auto film = model::make<model::Product>();
    film->content_id("C-7");
    film->price("3.99");
    purchase->paymentTypeList(service().paymentProviderList());
    purchase->content(film);
    purchase->open(&view, true);
    // The step is set directly instead of by taps. No turn is needed, as the window has kept the
    // phone size since the operator chooser.
    purchase->setCurrentState("paymentprovider");
    EXPECT_EQ(misplaced("video providers"), QStringList());
    purchase->close();

    component::AlertSubscribe question(&view);
    question.open(&view);
    question.message("You have to Pay for this video, continue ?");
    EXPECT_EQ(misplaced("pay question"), QStringList());
}

TEST_P(BillingAtPhoneSize, TheSubscriptionPackageAndPaymentMethodPagesFit)
{
    logInAs("viewer@zelvo.test", "zelvo-demo-1");
    auto& subscription = place<component::SubscriptionForm>();
    EXPECT_EQ(misplaced("subscription"), QStringList());
    // Takes the page out of the window, so that its controls are not measured along with the next
    // page's.
    subscription.setParentItem(nullptr);

    auto& packages = place<component::PackageForm>();
    // A page without packages has little to misplace, so the check waits for the first one.
    EXPECT_EVENTUALLY(stage.find("package0") != nullptr);
    EXPECT_EQ(misplaced("packages"), QStringList());
    packages.setParentItem(nullptr);

    auto& methods = place<component::PaymentTypeForm>();
    ASSERT_EVENTUALLY(methods.content()->message() == qtTrId("paymenttype"));
    stage.tap("paymentType0");
    EXPECT_EQ(misplaced("card form"), QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Phones, BillingAtPhoneSize, testing::Values(QSize(480, 800), QSize(720, 1280)), [](const auto& size) {
        // Gives names such as "480x800"; GoogleTest accepts only letters, digits and underscores
        // here, and the "x" is a letter.
        return QStringLiteral("%1x%2").arg(size.param.width()).arg(size.param.height()).toStdString();
    });

// The plan choosers, the purchase of a video, the subscription page, the packages and the payment methods.

#include "gallery/Scene.h"

#include "component/billing/AlertSubscribe.h"
#include "component/billing/PackageDialog.h"
#include "component/billing/PackageForm.h"
#include "component/billing/PaymentTypeDialog.h"
#include "component/billing/PaymentTypeForm.h"
#include "component/billing/SubscriptionDialog.h"
#include "component/billing/SubscriptionForm.h"
#include "component/billing/SubscriptionPaymentDialog.h"
#include "component/billing/SubscriptionVODDialog.h"
#include "demo/Servers.h"
#include "services/Config.h"
#include "support/Waiting.h"

using gallery::Context;
using services::CustomerServices;

namespace {

/// The plans and providers of the stand-ins, as the subscription gate fetches them.
void fetchPlans(bool purchases = false)
{
    Context::servers();
    auto& service = CustomerServices::getInstance();
    bool arrived = false;
    // Connected before the request goes out, so a completion that arrives early is still noticed.
    // The lambda writes to a local by reference, which is why the connection is cut again before
    // the function returns; otherwise a later completion would write to a variable that no longer
    // exists.
    const auto connection =
        QObject::connect(&service, &CustomerServices::HTTPSubscribeListCompleted, [&arrived] { arrived = true; });
    // Either request is awaited through the same signal. The result of the wait is dropped, so
    // callers carry on with whatever the service's lists hold by then.
    purchases ? service.getsProviderVODList() : service.getsSubscriptionList();
    (void)support::eventually([&arrived] { return arrived; });
    QObject::disconnect(connection);
}

// The dialog is made through the scene and not as a local, so the returned reference can still be
// used by the caller after this function ends.
template <class Dialog>
Dialog& openOver(Context& scene)
{
    auto& dialog = scene.make<Dialog>();
    dialog.open(&scene.owner());
    return dialog;
}

component::SubscriptionDialog& planChooser(Context& scene)
{
    // Has to come first: the provider and plan lists handed to the dialog below are read from the
    // service, which fills them through this fetch.
    fetchPlans();
    auto& dialog = openOver<component::SubscriptionDialog>(scene);
    auto& service = CustomerServices::getInstance();
    dialog.paymentTypeList(service.paymentProviderList());
    dialog.message("Please select your plan");
    dialog.subscriptionProductList(service.subscriptionProductList());
    return dialog;
}

/// The plan chooser at a provider's form, its card number half typed.
component::SubscriptionDialog& atForm(Context& scene, int provider)
{
    // One button drives both steps. The first click confirms the plan and leads to the providers,
    // the second confirms the provider and leads to its form, so each selection must be made
    // before the click that follows it. For provider 1 the sequence is plan row 1, click, provider
    // row 1, click.
    auto& dialog = planChooser(scene);
    dialog.productList()->select(1);
    dialog.btnSubscribe()->click();
    dialog.payment()->paymentList()->select(provider);
    dialog.btnSubscribe()->click();
    return dialog;
}

// Fixed values, so the purchase scene has a video to name and price without fetching one. The
// price is text, not a number.
std::shared_ptr<model::Product> film()
{
    auto product = model::make<model::Product>();
    product->content_id("C-2046");
    product->title("Night Harbour");
    product->price("3.99");
    return product;
}

} // namespace

ZELVO_SCENE("SubscriptionDialog", [](Context& scene) { planChooser(scene); });

// The second plan is marked but the button is not pressed, so the chooser stays on its list of
// plans.
ZELVO_SCENE("SubscriptionDialog.chosen", [](Context& scene) { planChooser(scene).productList()->select(1); });

// Stops one click earlier than atForm: the plan is confirmed, the first provider is only marked,
// and its form is not opened yet.
ZELVO_SCENE("SubscriptionDialog.paymentprovider", [](Context& scene) {
    auto& dialog = planChooser(scene);
    dialog.productList()->select(2);
    dialog.btnSubscribe()->click();
    dialog.payment()->paymentList()->select(0);
});

ZELVO_SCENE("SubscriptionDialog.paymentCredential", [](Context& scene) {
    auto& dialog = atForm(scene, 0);
    // The digits go into the form's first row and stop after eight, which leaves the number
    // visibly unfinished.
    dialog.payment()->rows().at(0)->input()->text("4111 1111");
});

// This is the third press of the same button. Nothing was typed into the form before it, so the
// dialog has to deal with empty fields.
ZELVO_SCENE("SubscriptionDialog.required", [](Context& scene) { atForm(scene, 0).btnSubscribe()->click(); });

// No state is set by hand. What appears is whatever the third provider leads to after the second
// click in atForm.
ZELVO_SCENE("SubscriptionDialog.processing", [](Context& scene) { atForm(scene, 2); });

ZELVO_SCENE("SubscriptionDialog.refused", [](Context& scene) {
    auto& dialog = atForm(scene, 1);
    // The refusal is staged: the dialog is put back into this state and given the text directly,
    // so no payment has to fail for the scene.
    dialog.setCurrentState("subscribe");
    dialog.message("Harbour Card declined the payment: the voucher has expired.");
});

ZELVO_SCENE("SubscriptionDialog.subscribeCompleted", [](Context& scene) {
    auto& dialog = planChooser(scene);
    dialog.setCurrentState("subscribeCompleted");
    dialog.message("You are now subsribed to Monthly\nValid for 30 days \nThank You");
});

// Feeds the payment form a provider description full of odd values: markup in names and labels,
// labels that need several lines, field types of the wrong kind, lengths that are not plain
// numbers, and far more fields than a normal form has.
ZELVO_SCENE("SubscriptionDialog.hostileForm", [](Context& scene) {
    Context::servers();
    auto& dialog = openOver<component::SubscriptionDialog>(scene);
    // The array is built as text, each field ending in a comma. For i = 0 the type is the string
    // "number" and the maxlength "-4"; for i = 1 the type is the bare number 7 and the maxlength
    // "12abc"; for i = 3 they are 7 and "-4". Both places marked %1 take the same index.
    QString fields = "[";
    for (int i = 0; i < 300; ++i)
        fields += QString(R"({"field_name":"f%1","label":"<b>Field</b> <a href='x'>%1</a> )"
                          R"(with a label long enough to need more than one line","type":%2,"maxlength":"%3"},)")
                      .arg(i)
                      .arg(i % 2 ? "7" : "\"number\"")
                      .arg(i % 3 ? "12abc" : "-4");
    // The comma left by the last field is followed by a string and a null, so the text is still
    // well-formed JSON with 302 entries. Only the entries themselves are of unexpected kinds.
    fields += R"("not an object", null])";
    // The fields travel as a string that holds JSON, not as a nested array, so they still have to
    // be parsed after the model has been made.
    const json::Value provider = {
        {"payment_id", "X"}, {"payment_name", "<i>Odd</i> Pay"}, {"post_field", fields.toStdString()}};
    // A list made for this dialog alone. The service's own provider list is not changed, so scenes
    // that read it are not affected.
    auto providers = std::make_shared<CustomerServices::Providers>();
    providers->assign({model::make<model::PaymentProviderModel>(&provider)});
    dialog.paymentTypeList(providers);
    // Goes straight to the providers without choosing a plan, so a single click is enough to open
    // the form, where atForm needs two.
    dialog.setCurrentState("paymentprovider");
    dialog.payment()->paymentList()->select(0);
    dialog.btnSubscribe()->click();
});

ZELVO_SCENE("SubscriptionVODDialog.paymentprovider", [](Context& scene) {
    // Asks for the video plans instead of the ordinary ones. They are read below through the same
    // subscriptionProductList() that planChooser uses.
    fetchPlans(true);
    auto& dialog = scene.make<component::SubscriptionVODDialog>();
    auto& service = CustomerServices::getInstance();
    dialog.message("Please select your plan");
    dialog.subscriptionProductList(service.subscriptionProductList());
    dialog.paymentTypeList(service.paymentProviderList());
    // The film and both lists are given before the dialog opens, while planChooser opens its
    // dialog first and fills it afterwards.
    dialog.content(film());
    dialog.open(&scene.owner(), true);
    dialog.setCurrentState("paymentprovider");
    // Replaces the text set at the start, once the dialog has moved on to the payment step.
    dialog.message("Please Enter Your Credentials");
});

// Nothing is fetched and no film is given: the end state is forced and its text set by hand.
ZELVO_SCENE("SubscriptionVODDialog.subscribeCompleted", [](Context& scene) {
    auto& dialog = openOver<component::SubscriptionVODDialog>(scene);
    dialog.setCurrentState("subscribeCompleted");
    dialog.message("Thank You\nYou have subscribed this video\nHappy watching");
});

ZELVO_SCENE("AlertSubscribe", [](Context& scene) {
    openOver<component::AlertSubscribe>(scene).message("You have to Pay for this video, continue ?");
});

// Only plans are handed over here, with no provider list, unlike planChooser.
ZELVO_SCENE("SubscriptionPaymentDialog", [](Context& scene) {
    fetchPlans();
    auto& dialog = openOver<component::SubscriptionPaymentDialog>(scene);
    dialog.message("Please select your plan");
    dialog.subscriptionProductList(CustomerServices::getInstance().subscriptionProductList());
    dialog.productList()->select(0);
});

ZELVO_SCENE("SubscriptionPaymentDialog.processing", [](Context& scene) {
    auto& dialog = openOver<component::SubscriptionPaymentDialog>(scene);
    dialog.setCurrentState("processing");
    dialog.message("Please wait...");
});

ZELVO_SCENE("SubscriptionPaymentDialog.subscribeCompleted", [](Context& scene) {
    auto& dialog = openOver<component::SubscriptionPaymentDialog>(scene);
    dialog.setCurrentState("subscribeCompleted");
    dialog.message("You are now subsribed to Day Pass\nValid for 1 day \nThank You");
});

namespace {

// Shows the subscription page for a customer who already has a plan. The flag decides whether the
// page is made with unsubscribing enabled.
component::SubscriptionForm& page(Context& scene, bool unsubscription)
{
    fetchPlans();
    // The setting is static and outlives the scene, so it is written on each call, for false as
    // well as true. It is set before the form is made, so the form can read it during
    // construction.
    services::Config::ENABLE_UNSUBSCRIPTION = unsubscription;
    auto& service = CustomerServices::getInstance();
    // Takes the second plan as the current one, so the fetch must have brought at least two.
    service.currentSubscribed(service.subscriptionProductList()->at(1));
    auto& form = scene.make<component::SubscriptionForm>();
    // The form is placed and sized by hand to cover the owner, where the dialogs are opened over
    // it.
    form.setParentItem(&scene.owner());
    form.setSize(scene.owner().size());
    return form;
}

} // namespace

ZELVO_SCENE("SubscriptionForm", [](Context& scene) { page(scene, false); });

ZELVO_SCENE("SubscriptionForm.unsubscription", [](Context& scene) { page(scene, true); });

ZELVO_SCENE("SubscriptionForm.paymentCredential", [](Context& scene) {
    auto& form = page(scene, true);
    // Lets the page finish its first layout before the handler below is called.
    scene.settle();
    // Calls the handler with index 2 directly instead of clicking a button in the list. From there
    // the path is the usual one: mark a provider, press the button, and the form's rows exist to
    // be typed into.
    form.btnSubscribeClickHandle(2);
    form.payment()->paymentList()->select(0);
    form.btnSubscribe()->click();
    form.payment()->rows().at(1)->input()->text("Ada Lovelace");
});

namespace {

// Serves both the form and the dialog, since each of them gives access to its fields through
// content().
template <class View>
View& packages(Context& scene)
{
    Context::servers();
    auto& service = CustomerServices::getInstance();
    // The service is shared by all scenes, so the list is requested only while it is still empty.
    // Later scenes reuse it without waiting.
    if (service.packageTypeList().empty()) {
        service.getPackageTypeList();
        (void)support::eventually([&service] { return !service.packageTypeList().empty(); });
    }
    auto& view = scene.make<View>();
    // Decided at compile time. The branch not taken is never instantiated, so a form does not need
    // open() and a pop-up does not need to be placed by hand.
    if constexpr (std::is_base_of_v<ui::Popup, View>) {
        view.open(&scene.owner());
    } else {
        view.setParentItem(&scene.owner());
        view.setSize(scene.owner().size());
    }
    view.content()->packageTypeList()->select(0);
    return view;
}

// Works like packages(), for the payment types. A negative index leaves every type unmarked; 0 and
// 1 give the credit card and voucher scenes.
template <class View>
View& paymentTypes(Context& scene, int chosen)
{
    Context::servers();
    auto& service = CustomerServices::getInstance();
    if (service.paymentTypeList().empty()) {
        service.getPaymentTypeList();
        (void)support::eventually([&service] { return !service.paymentTypeList().empty(); });
    }
    auto& view = scene.make<View>();
    if constexpr (std::is_base_of_v<ui::Popup, View>) {
        view.open(&scene.owner());
    } else {
        view.setParentItem(&scene.owner());
        view.setSize(scene.owner().size());
    }
    if (chosen >= 0)
        view.content()->paymentTypeList()->select(chosen);
    // Filled in whichever type is chosen, so the text is set in the voucher scene too.
    view.content()->firstName()->text("Ada");
    view.content()->cardNumber()->text("4111111111111111");
    return view;
}

} // namespace

ZELVO_SCENE("PackageForm", [](Context& scene) { packages<component::PackageForm>(scene); });

ZELVO_SCENE("PackageDialog", [](Context& scene) { packages<component::PackageDialog>(scene); });

// With -1 no type is marked, which shows the form before the customer has made a choice.
ZELVO_SCENE("PaymentTypeForm", [](Context& scene) { paymentTypes<component::PaymentTypeForm>(scene, -1); });

ZELVO_SCENE("PaymentTypeForm.creditCardInfo",
            [](Context& scene) { paymentTypes<component::PaymentTypeForm>(scene, 0); });

ZELVO_SCENE("PaymentTypeDialog.creditCardInfo",
            [](Context& scene) { paymentTypes<component::PaymentTypeDialog>(scene, 0); });

ZELVO_SCENE("PaymentTypeDialog.voucherInfo",
            [](Context& scene) { paymentTypes<component::PaymentTypeDialog>(scene, 1); });

/*
 * Leads from plan to provider to form to result by switching view states, each of which sets its
 * own controls and button labels. The plan picked in the first step is kept in selectedProduct_,
 * which the order and the success text read later.
 */
#include "component/billing/SubscriptionDialog.h"

#include "component/billing/BillingTexts.h"
#include "component/billing/StateSets.h"
#include "platform/ui/Exit.h"

namespace component {

SubscriptionDialog::SubscriptionDialog(QObject* owner) : PaymentDialog(owner, QStringLiteral("subscribe"))
{
    productList()->show(false);
    ProviderPayment& pay = *payment();
    // The names are shared with other classes: ProviderPayment enters "paymentCredential" and
    // "processing", and PaymentDialog tests for "paymentprovider", so a renamed state would break
    // those steps. "processing" hides the whole button frame, which leaves nothing to press during
    // the request.
    defineStates({
        {"subscribe", billing::shown(productList()) +
                          QList<ui::Set>{{btnExit(), "label", "Exit"}, {btnSubscribe(), "label", "Next"}}},
        {"unsubscribe", billing::shown(productList()) + billing::hidden(btnLogout()) +
                            QList<ui::Set>{{btnExit(), "label", "Exit"}, {btnSubscribe(), "label", "Unsubscribe"}}},
        {"processing", billing::shown(progressIndicator()) + billing::hidden(btnFrame())},
        {"subscribeCompleted", billing::shown(successMark()) + billing::hidden(btnLogout()) +
                                   billing::hidden(btnSubscribe()) + QList<ui::Set>{{btnExit(), "label", "Close"}}},
        {"paymentprovider", billing::shown(pay.paymentList()) + billing::hidden(btnLogout()) +
                                QList<ui::Set>{{btnExit(), "label", "Back"}, {btnSubscribe(), "label", "Next"}}},
        {"paymentCredential", billing::shown(pay.paymentFieldsContainer()) + billing::hidden(btnLogout()) +
                                  QList<ui::Set>{{btnExit(), "label", "Back"}, {btnSubscribe(), "label", "Subscribe"}}},
    });
}

void SubscriptionDialog::subscriptionProductList(std::shared_ptr<Plans> plans)
{
    PaymentDialog::subscriptionProductList(std::move(plans));
    // Read back from the base, since the argument was moved away by the line above. The control
    // gets a plain pointer, and the base's shared pointer keeps the list alive behind it.
    productList()->setModel(PaymentDialog::subscriptionProductList().get());
    productList()->selectedIndex(-1);
}

void SubscriptionDialog::subscribe()
{
    const auto& plans = PaymentDialog::subscriptionProductList();
    const int index = productList()->selectedIndex();
    // Without a list, a valid selection or a plan in that place, Next does nothing and the dialog
    // stays on its first step.
    if (!plans || !plans->holds(index) || !plans->at(index))
        return;
    selectedProduct_ = plans->at(index);
    showPaymentPopup();
}

QVariantMap SubscriptionDialog::planCard(int index) const
{
    const auto& plans = PaymentDialog::subscriptionProductList();
    // Without a list the card is built from a null plan.
    return billing::planCard(plans ? plans->at(index).get() : nullptr);
}

void SubscriptionDialog::showPaymentPopup()
{
    setCurrentState("paymentprovider");
    message(billing::selectProvider);
}

void SubscriptionDialog::subscribeInOwnState()
{
    if (currentState() == "subscribe")
        subscribe();
}

void SubscriptionDialog::exit()
{
    // One button goes back a step at a time: from the form to the providers, from there to the
    // plans, and from the plans out of the client. Any other state, such as "subscribeCompleted",
    // closes the dialog.
    if (currentState() == "subscribe")
        ui::Exit::quit();
    else if (currentState() == "paymentprovider")
        setCurrentState("subscribe");
    else if (currentState() == "paymentCredential")
        setCurrentState("paymentprovider");
    else
        close();
}

ProviderPayment::Order SubscriptionDialog::order(const model::PaymentProviderModel& provider) const
{
    // The provider decides the address and the plan the product id. No amount is given, so
    // ProviderPayment leaves that parameter alone.
    return {provider.post_url(), selectedProduct_ ? selectedProduct_->product_id() : QString(), std::nullopt};
}

void SubscriptionDialog::accepted()
{
    // Stored before the signal goes out, so whoever handles OnDialogSubscriptionSucceed already
    // finds the new plan in the service. Setting it also lets an open SubscriptionForm mark the
    // row.
    services::CustomerServices::getInstance().currentSubscribed(selectedProduct_);
    setCurrentState("subscribeCompleted");
    message(billing::planBoughtText(*selectedProduct_));
    emit OnDialogSubscriptionSucceed();
}

} // namespace component

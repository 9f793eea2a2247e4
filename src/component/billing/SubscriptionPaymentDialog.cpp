#include "component/billing/SubscriptionPaymentDialog.h"

#include "component/billing/BillingTexts.h"
#include "component/billing/StateSets.h"
#include "platform/ui/Exit.h"

namespace component {

using services::CustomerServices;

SubscriptionPaymentDialog::SubscriptionPaymentDialog(QObject* owner) : Popup(owner)
{
    progressIndicator()->show(false);
    successMark()->show(false);
    defineStates({
        {"subscribe", QList<ui::Set>{{btnSubscribe(), "label", "Subscribe"}, {btnExit(), "label", "Exit"}}},
        {"unsubscribe", QList<ui::Set>{{btnSubscribe(), "label", "Unsubscribe"}, {btnExit(), "label", "Close"}}},
        {"processing",
         billing::shown(progressIndicator()) + billing::hidden(productList()) + billing::hidden(btnFrame())},
        {"subscribeCompleted", billing::shown(successMark()) + billing::hidden(productList()) +
                                   billing::hidden(btnSubscribe()) + QList<ui::Set>{{btnExit(), "label", "Close"}}},
    });
    connect(btnSubscribe(), &ui::Button::clicked, this, [this] {
        if (currentState() == "subscribe")
            subscribe();
        else if (currentState() == "unsubscribe")
            unsubscribe();
    });
    connect(btnExit(), &ui::Button::clicked, this, &SubscriptionPaymentDialog::exit);
}

void SubscriptionPaymentDialog::subscriptionProductList(std::shared_ptr<Plans> plans)
{
    plans_ = std::move(plans);
    productList()->setModel(plans_.get());
    productList()->selectedIndex(-1);
}

QVariantMap SubscriptionPaymentDialog::planCard(int index) const
{
    return billing::planCard(plans_ ? plans_->at(index).get() : nullptr);
}

void SubscriptionPaymentDialog::subscribe()
{
    const int index = productList()->selectedIndex();
    if (attempt_.pending() || !plans_ || !plans_->holds(index) || !plans_->at(index))
        return;
    chosen_ = plans_->at(index);
    auto& service = CustomerServices::getInstance();
    service.rcode(0);
    service.message("");
    attempt_.begin(&CustomerServices::HTTPSubscribeCompleted, PaymentAttempt::Failure::HttpError,
                   [this](PaymentAttempt::End end, int status) {
                       auto& service = CustomerServices::getInstance();
                       if (end != PaymentAttempt::End::Answered)
                           return failed("subscribe", end, status);
                       if (service.rcode() != 1) {
                           setCurrentState("subscribe");
                           message(service.message());
                           return;
                       }
                       service.currentSubscribed(chosen_);
                       setCurrentState("subscribeCompleted");
                       message(billing::planBoughtText(*chosen_));
                       emit OnDialogSubscriptionSucceed();
                   });
    util::Params params{{"msisdn", service.msisdn()}, {"product_id", chosen_->product_id()}};
    service.subscribe(params);
    message(billing::pleaseWait);
    setCurrentState("processing");
}

void SubscriptionPaymentDialog::unsubscribe()
{
    if (attempt_.pending())
        return;
    auto& service = CustomerServices::getInstance();
    service.rcode(0);
    service.message("");
    attempt_.begin(&CustomerServices::HTTPUnsubscribeCompleted, PaymentAttempt::Failure::Fault,
                   [this](PaymentAttempt::End end, int status) {
                       if (end != PaymentAttempt::End::Answered)
                           return failed("unsubscribe", end, status);
                       auto& service = CustomerServices::getInstance();
                       setCurrentState(service.rcode() == 1 ? "subscribe" : "unsubscribe");
                       message(service.message());
                   });
    util::Params params{{"msisdn", service.msisdn()}};
    service.unsubscribe(params);
    message(billing::pleaseWait);
    setCurrentState("processing");
}

void SubscriptionPaymentDialog::failed(const QString& state, PaymentAttempt::End end, int status)
{
    // No wait is a dead end: whatever kept the answer away, the viewer gets the plans and the buttons back.
    setCurrentState(state);
    message(end == PaymentAttempt::End::Failed && status > 0 ? billing::requestErrorText(status)
                                                             : qtTrId("httprequesterror"));
}

void SubscriptionPaymentDialog::exit()
{
    if (currentState() == "subscribe")
        ui::Exit::quit();
    else
        close();
}

} // namespace component

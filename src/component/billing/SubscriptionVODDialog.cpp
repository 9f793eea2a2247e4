#include "component/billing/SubscriptionVODDialog.h"

#include "component/billing/StateSets.h"

namespace component {

SubscriptionVODDialog::SubscriptionVODDialog(QObject* owner) : PaymentDialog(owner, QStringLiteral("paymentprovider"))
{
    ProviderPayment& pay = *payment();
    defineStates({
        {"subscribe", QList<ui::Set>{{btnExit(), "label", "Close"}, {btnSubscribe(), "label", "Next"}}},
        {"unsubscribe", billing::hidden(btnLogout()) +
                            QList<ui::Set>{{btnExit(), "label", "Close"}, {btnSubscribe(), "label", "Unsubscribe"}}},
        {"processing", billing::shown(progressIndicator()) + billing::hidden(btnFrame())},
        {"subscribeCompleted", billing::shown(successMark()) + billing::hidden(btnLogout()) +
                                   billing::hidden(btnSubscribe()) + QList<ui::Set>{{btnExit(), "label", "Close"}}},
        {"paymentprovider", billing::shown(pay.paymentList()) + billing::hidden(btnLogout()) +
                                QList<ui::Set>{{btnExit(), "label", "Close"}, {btnSubscribe(), "label", "Next"}}},
        {"paymentCredential", billing::shown(pay.paymentFieldsContainer()) + billing::hidden(btnLogout()) +
                                  QList<ui::Set>{{btnExit(), "label", "Back"}, {btnSubscribe(), "label", "Subscribe"}}},
    });
}

void SubscriptionVODDialog::content(std::shared_ptr<model::Product> content)
{
    content_ = std::move(content);
    contentLabel(content_ ? content_->title() + " \u00b7 " + content_->price() : QString());
}

void SubscriptionVODDialog::exit()
{
    if (currentState() == "paymentCredential")
        setCurrentState("paymentprovider");
    else
        close();
}

ProviderPayment::Order SubscriptionVODDialog::order(const model::PaymentProviderModel& provider) const
{
    if (!content_)
        return {provider.post_purchase_url(), {}, QString()};
    return {provider.post_purchase_url(), content_->content_id(), content_->price()};
}

void SubscriptionVODDialog::accepted()
{
    // The check brings the bought video into the parameters that the product list reads.
    util::Params none;
    services::CustomerServices::getInstance().subscription(none);
    setCurrentState("subscribeCompleted");
    message("Thank You\nYou have subscribed this video\nHappy watching");
    emit OnDialogSubscriptionSucceed();
}

} // namespace component

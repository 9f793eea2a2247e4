#pragma once

#include "component/CatalogueDialogs.h"
#include "component/billing/ProviderPayment.h"

namespace component {

/// What the plan chooser and the single-video purchase have in common: the status line, the busy indicator, the
/// button row, the provider list with its form and attempt, and their two events.
class PaymentDialog : public component::PurchaseDialog {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Open a SubscriptionDialog or a SubscriptionVODDialog.")
    Q_PROPERTY(component::ProviderPayment* payment READ payment CONSTANT)
public:
    using Plans = services::CustomerServices::Plans;
    using Providers = ProviderPayment::Providers;

    ZELVO_CONTROL(ui::Control, progressIndicator)
    /// The mark beside the text of a purchase that went through.
    ZELVO_CONTROL(ui::Control, successMark)
    ZELVO_CONTROL(ui::Control, btnFrame)
    ZELVO_CONTROL(ui::Button, btnExit)
    ZELVO_CONTROL(ui::Button, btnLogout)
    ZELVO_CONTROL(ui::Button, btnSubscribe)

    /// The layout goes before the parts that its bindings read.
    ~PaymentDialog() override { delete layout(); }

    ProviderPayment* payment() { return &payment_; }

    const std::shared_ptr<Plans>& subscriptionProductList() const { return plans_; }
    virtual void subscriptionProductList(std::shared_ptr<Plans> plans) { plans_ = std::move(plans); }
    const std::shared_ptr<Providers>& paymentTypeList() const { return payment_.paymentTypeList(); }
    void paymentTypeList(std::shared_ptr<Providers> providers) { payment_.paymentTypeList(std::move(providers)); }

    /// Every tap on `btnExit`.
    virtual void exit() = 0;
    void logout() { emit OnDialogLogoutButtonClicked(); }

signals:
    void OnDialogLogoutButtonClicked();

protected:
    PaymentDialog(QObject* owner, const QString& failState);

    /// What the payment buys, and where it goes.
    virtual ProviderPayment::Order order(const model::PaymentProviderModel& provider) const = 0;
    virtual void accepted() = 0;
    /// `btnSubscribe` in a state of the dialog's own.
    virtual void subscribeInOwnState() {}

private:
    void subscribeClicked();

    std::shared_ptr<Plans> plans_;
    ProviderPayment payment_;
};

} // namespace component

#pragma once

#include "component/billing/PaymentDialog.h"

namespace component {

/// The plan chooser that holds playback back after login until a plan is bought: a plan, a provider, the
/// provider's form, the wait for its answer. Its first step can also end the client or log the customer out.
class SubscriptionDialog : public component::PaymentDialog {
    Q_OBJECT
    QML_ELEMENT
public:
    ZELVO_CONTROL(ui::ListControl, productList)

    explicit SubscriptionDialog(QObject* owner = nullptr);

    void subscriptionProductList(std::shared_ptr<Plans> plans) override;
    using PaymentDialog::subscriptionProductList;
    const std::shared_ptr<model::SubscriptionModel>& selectedProduct() const { return selectedProduct_; }

    /// Next of the plan step.
    void subscribe();
    void exit() override;
    void showPaymentPopup();

    /// What the card of the plan at `index` shows.
    Q_INVOKABLE QVariantMap planCard(int index) const;

protected:
    ProviderPayment::Order order(const model::PaymentProviderModel& provider) const override;
    void accepted() override;
    void subscribeInOwnState() override;

private:
    std::shared_ptr<model::SubscriptionModel> selectedProduct_;
};

} // namespace component

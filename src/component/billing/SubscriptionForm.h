#pragma once

#include "component/billing/ProviderPayment.h"

namespace component {

/// The subscription page: the plans with the customer's current one marked. Where unsubscription is enabled, each
/// row carries a button that cancels the current plan or pays for another one through a provider.
class SubscriptionForm : public ui::Screen {
    Q_OBJECT
    QML_ELEMENT
    ZELVO_PROPERTY(QString, message)
    Q_PROPERTY(component::ProviderPayment* payment READ payment CONSTANT)
    /// Moves on at each redraw of the plan rows, for the rows to read `planRow` again.
    Q_PROPERTY(int rowsRevision READ rowsRevision NOTIFY rowsRevisionChanged)
public:
    using Plans = services::CustomerServices::Plans;
    static constexpr bool TIMOUT_BY_TIMER = true;
    static constexpr base::Milliseconds paymentTimeout = 180s;
    static constexpr base::Milliseconds unsubscriptionTimeout = 60s;

    /// Shown while the page waits for an answer.
    ZELVO_CONTROL(ui::Control, progressIndicator)
    ZELVO_CONTROL(ui::ListControl, packageTypeList)
    ZELVO_CONTROL(ui::Control, btnFrame)
    ZELVO_CONTROL(ui::Button, btnExit)
    ZELVO_CONTROL(ui::Button, btnSubscribe)

    SubscriptionForm();
    /// The layout goes before the parts that its bindings read.
    ~SubscriptionForm() override { delete layout(); }

    ProviderPayment* payment() { return &payment_; }
    const std::shared_ptr<model::SubscriptionModel>& selectedProduct() const { return selectedProduct_; }

    void initData();
    void refreshPackageTypeList();
    /// The row button of the plan at `index`.
    Q_INVOKABLE void btnSubscribeClickHandle(int index);
    void unSubscribe(const std::shared_ptr<model::SubscriptionModel>& plan);
    void prepareForPaymentChooser();
    void onBtnBackClicked();

    /// What the row of the plan at `index` shows: `rowNumber`, `product_name`, `product_price`,
    /// `product_activedays`, `checkmarkSelected`, `btnSubscribeShown` and `btnSubscribeLabel`.
    Q_INVOKABLE QVariantMap planRow(int index) const;
    int rowsRevision() const { return rowsRevision_; }

signals:
    void rowsRevisionChanged();

protected:
    void completed() override;

private:
    void followPlans();
    ProviderPayment::Order order(const model::PaymentProviderModel& provider) const;
    void paid();
    void unsubscriptionEnded(PaymentAttempt::End end, int status);
    bool isCurrent(const model::SubscriptionModel& plan) const;

    ProviderPayment payment_;
    std::shared_ptr<model::SubscriptionModel> selectedProduct_;
    std::shared_ptr<Plans> shownPlans_;
    PaymentAttempt unsubscription_{unsubscriptionTimeout};
    base::Wait planList_;
    int rowsRevision_ = 0;
};

} // namespace component

#pragma once

#include "component/billing/PaymentAttempt.h"
#include "platform/ui/Popup.h"

namespace component {

/// The plan chooser of the operator-billing edition: the chosen plan is charged to the subscriber number of the
/// subscription check, in one step, without a provider or a form. A request that fails or stays unanswered gives
/// the plans back with the request-error text.
class SubscriptionPaymentDialog : public ui::Popup {
    Q_OBJECT
    QML_ELEMENT
    ZELVO_PROPERTY(QString, message)
public:
    using Plans = services::CustomerServices::Plans;
    static constexpr base::Milliseconds timeout = 60s;

    ZELVO_CONTROL(ui::Control, progressIndicator)
    ZELVO_CONTROL(ui::Control, successMark)
    ZELVO_CONTROL(ui::ListControl, productList)
    ZELVO_CONTROL(ui::Control, btnFrame)
    ZELVO_CONTROL(ui::Button, btnSubscribe)
    ZELVO_CONTROL(ui::Button, btnExit)

    explicit SubscriptionPaymentDialog(QObject* owner = nullptr);

    const std::shared_ptr<Plans>& subscriptionProductList() const { return plans_; }
    void subscriptionProductList(std::shared_ptr<Plans> plans);

    void subscribe();
    void unsubscribe();
    void exit();

    /// What the card of the plan at `index` shows.
    Q_INVOKABLE QVariantMap planCard(int index) const;

signals:
    void OnDialogSubscriptionSucceed();
    /// Never sent: this chooser has no logout; declared for the openers that listen to both events.
    void OnDialogLogoutButtonClicked();

private:
    void failed(const QString& state, PaymentAttempt::End end, int status);

    std::shared_ptr<Plans> plans_;
    std::shared_ptr<model::SubscriptionModel> chosen_;
    PaymentAttempt attempt_{timeout};
};

} // namespace component

/*
 * Joins the button row of the payment dialogs to the shared provider steps and leaves the rest to
 * the subclass. ProviderPayment speaks, asks for the order and reports acceptance through
 * callbacks into this dialog.
 */
#include "component/billing/PaymentDialog.h"

namespace component {

// The callbacks reach the virtual order() and accepted() only once a payment runs, when the
// subclass is complete.
PaymentDialog::PaymentDialog(QObject* owner, const QString& failState)
    : PurchaseDialog(owner),
      payment_(*this,
               {.captionedRows = false,
                .timeout = 60s,
                .formMessage = QStringLiteral("Please Enter Your Credentials"),
                .failState = failState},
               {.say = [this](const QString& text) { message(text); },
                .order = [this](const model::PaymentProviderModel& provider) { return order(provider); },
                .accepted = [this] { accepted(); }})
{
    progressIndicator()->show(false);
    successMark()->show(false);
    connect(btnExit(), &ui::Button::clicked, this, [this] { exit(); });
    connect(btnLogout(), &ui::Button::clicked, this, &PaymentDialog::logout);
    connect(btnSubscribe(), &ui::Button::clicked, this, &PaymentDialog::subscribeClicked);
    btnLogout()->label(qtTrId("billing_logout"));
}

void PaymentDialog::subscribeClicked()
{
    // The provider and form steps belong to payment_; in "subscribe", for example, the click goes
    // on to the subclass.
    if (currentState() == "paymentprovider")
        payment_.onPaymentProviderClicked();
    else if (currentState() == "paymentCredential")
        payment_.onPaymentCredentialClicked();
    else
        subscribeInOwnState();
}

} // namespace component

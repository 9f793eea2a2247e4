/*
 * Turns the two buttons of the purchase question into signals and a callback, each sent before the
 * dialog closes.
 */
#include "component/billing/AlertSubscribe.h"

namespace component {

AlertSubscribe::AlertSubscribe(QObject* owner) : PayConfirmation(owner)
{
    btnOkSubscribe()->label(qtTrId("billing_pay"));
    btnCancelSubscribe()->label(qtTrId("kit_cancel"));
    connect(btnOkSubscribe(), &ui::Button::clicked, this, &AlertSubscribe::okSubscribe);
    connect(btnCancelSubscribe(), &ui::Button::clicked, this, &AlertSubscribe::cancelSubscribe);
}

void AlertSubscribe::okSubscribe()
{
    emit onSubscribeClicked();
    close(true);
}

void AlertSubscribe::cancelSubscribe()
{
    // Without a callback, cancelling sends no signal either and only closes the question.
    if (onCloseClicked_) {
        emit onCloseClicked();
        onCloseClicked_();
    }
    close(true);
}

} // namespace component

#pragma once

#include "platform/base/Timer.h"
#include "platform/base/Wait.h"
#include "platform/ui/Screen.h"
#include "services/CustomerServices.h"

namespace component {

/// The content that the payment-method page and dialog share: the process-wide list of payment types and, for a
/// card type, the card form. Nothing typed here is sent or kept beyond the view.
class PaymentTypeList : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The payment-method views make their own.")
    ZELVO_PROPERTY(QString, message)
public:
    /// How long the list may take before the view says it could not be fetched.
    static constexpr base::Milliseconds timeout = 60s;

    /// Shown while the list is on its way.
    ZELVO_CONTROL(ui::Control, progressIndicator)
    ZELVO_CONTROL(ui::ListControl, paymentTypeList)
    ZELVO_CONTROL(ui::Control, cardForm)
    ZELVO_CONTROL(ui::TextField, title)
    ZELVO_CONTROL(ui::TextField, firstName)
    ZELVO_CONTROL(ui::TextField, lastName)
    ZELVO_CONTROL(ui::TextField, cardNumber)
    ZELVO_CONTROL(ui::TextField, expMonth)
    ZELVO_CONTROL(ui::TextField, expYear)
    ZELVO_CONTROL(ui::TextField, securityCode)
    ZELVO_CONTROL(ui::TextField, addrLine1)
    ZELVO_CONTROL(ui::TextField, addrLine2)
    ZELVO_CONTROL(ui::TextField, town)
    ZELVO_CONTROL(ui::TextField, postCode)
    ZELVO_CONTROL(ui::TextField, phone)
    ZELVO_CONTROL(ui::Button, btnSave)

    /// `enter` switches the view's state; `completedText` is what the view says once the list is there.
    PaymentTypeList(QObject* parent, std::function<void(const QString&)> enter, std::function<QString()> completedText);

    /// The three view states of both views.
    QList<ui::ViewState> states();
    void load();
    /// Saving a payment method is not offered yet.
    void save() {}

private:
    void chosen(int index);

    std::function<void(const QString&)> enter_;
    std::function<QString()> completedText_;
    base::Wait loading_;
    base::Timer timer_{timeout, base::Timer::Once};
};

} // namespace component

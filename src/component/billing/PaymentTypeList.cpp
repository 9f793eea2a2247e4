/*
 * Fetches the process-wide payment types on first need and moves the view to the form that fits
 * the chosen type. The view supplies its state switch and its closing text as functions, so this
 * content needs to know neither view.
 */
#include "component/billing/PaymentTypeList.h"

#include "component/billing/StateSets.h"

namespace component {

using services::CustomerServices;

PaymentTypeList::PaymentTypeList(QObject* parent, std::function<void(const QString&)> enter,
                                 std::function<QString()> completedText)
    : QObject(parent), enter_(std::move(enter)), completedText_(std::move(completedText))
{
    paymentTypeList()->setModel(&CustomerServices::getInstance().paymentTypeList());
    cardForm()->show(false);
    progressIndicator()->show(false);
    // The indicator follows the message: each change reads loading_.pending() again. So the wait
    // has to begin or be cancelled before the text is set, as load() and the time-out do.
    connect(this, &PaymentTypeList::messageChanged, this, [this] { progressIndicator()->show(loading_.pending()); });
    cardNumber()->digitsOnly(true);
    cardNumber()->maxLength(19);
    expMonth()->digitsOnly(true);
    expMonth()->maxLength(2);
    expYear()->digitsOnly(true);
    expYear()->maxLength(4);
    securityCode()->digitsOnly(true);
    securityCode()->maxLength(4);
    securityCode()->masked(true);
    btnSave()->label(qtTrId("billing_save"));
    connect(paymentTypeList(), &ui::ListControl::chosen, this, &PaymentTypeList::chosen);
    connect(btnSave(), &ui::Button::clicked, this, &PaymentTypeList::save);
    connect(&timer_, &base::Timer::ticked, this, [this] {
        // No answer, or one that could not be read: the wait ends with the request-error text.
        if (loading_.pending()) {
            loading_.cancel();
            message(qtTrId("httprequesterror"));
        }
    });
}

QList<ui::ViewState> PaymentTypeList::states()
{
    // The order counts as well as the names: PaymentTypeDialog adds its Save change to states[1],
    // so "creditCardInfo" must stay second.
    return {
        {"payment"},
        {"creditCardInfo", billing::shown(cardForm())},
        {"voucherInfo"},
    };
}

void PaymentTypeList::load()
{
    auto& service = CustomerServices::getInstance();
    // A list that another view has already fetched is used as it is, without a request or a timer.
    if (!service.paymentTypeList().empty())
        return message(completedText_());
    loading_.begin()
        .on(&service, &CustomerServices::HTTPPaymentTypeListCompleted,
            [this] {
                timer_.stop();
                message(completedText_());
            })
        .on(&service, &CustomerServices::HTTPError, [this] {
            timer_.stop();
            message(qtTrId("httprequesterror"));
        });
    timer_.start();
    service.getPaymentTypeList();
    message(qtTrId("pleasewait"));
}

void PaymentTypeList::chosen(int index)
{
    const auto& types = CustomerServices::getInstance().paymentTypeList();
    const auto type = types.at(index);
    if (types.empty() || !type)
        return;
    // Type 1 opens the card form and type 2 the voucher state; any other id leaves the view where
    // it is.
    if (type->type_id() == 1)
        enter_("creditCardInfo");
    else if (type->type_id() == 2)
        enter_("voucherInfo");
}

} // namespace component

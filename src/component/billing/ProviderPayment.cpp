/*
 * Carries a payment from the chosen provider through its form to the post and the verdict. The
 * screen is driven by state names and by the Host callbacks, while the request's result is read
 * back from the shared customer service. selected_ and rows_ hold the form between the two clicks
 * and are replaced at the next provider choice.
 */
#include "component/billing/ProviderPayment.h"

#include "component/billing/BillingTexts.h"
#include "component/kit/VirtualKeyboardGbl.h"
#include "core/UserActivity.h"

namespace component {

using services::CustomerServices;

namespace {

/// A required field counts as empty when nothing is left once its first blank is taken out.
bool blank(QString text)
{
    // Only one blank goes: " " leaves nothing and is refused, while two blanks leave one and pass
    // as filled.
    if (const auto first = text.indexOf(' '); first >= 0)
        text.remove(first, 1);
    return text.isEmpty();
}

} // namespace

PaymentFieldRow::PaymentFieldRow(std::shared_ptr<model::PaymentFieldsModel> description, int index)
    : description_(std::move(description)), input_(new ui::TextField(this))
{
    // Named by position: a provider's field names are outside text and may repeat or clash.
    input_->setObjectName(QStringLiteral("paymentField%1").arg(index));
}

ProviderPayment::ProviderPayment(ui::Screen& screen, Kind kind, Host host)
    : screen_(screen), kind_(std::move(kind)), host_(std::move(host)), attempt_(kind_.timeout)
{
    paymentList()->show(false);
    paymentFieldsContainer()->show(false);
}

void ProviderPayment::paymentTypeList(std::shared_ptr<Providers> providers)
{
    providers_ = std::move(providers);
    paymentList()->setModel(providers_.get());
    // Clears the choice, so that a row picked in the previous list is not taken for one in the new
    // list.
    paymentList()->selectedIndex(-1);
}

QVariantMap ProviderPayment::providerRow(int index) const
{
    const auto provider = providers_ ? providers_->at(index) : nullptr;
    if (!provider)
        return {};
    return {{"name", provider->payment_name()}, {"company", provider->payment_provider()}};
}

void ProviderPayment::onPaymentProviderClicked()
{
    const int index = paymentList()->selectedIndex();
    if (!providers_ || !providers_->holds(index) || !providers_->at(index))
        return;
    // Set before anything else, because onPaymentCredentialClicked() does nothing without a
    // selected provider.
    selected_ = providers_->at(index);
    screen_.setCurrentState("paymentCredential");
    host_.say(kind_.formMessage);

    // Has to come before the direct post below: a provider without fields would otherwise send the
    // inputs left from the form before it.
    rows_.clear();
    if (selected_->post_field().isEmpty()) {
        onPaymentCredentialClicked();
        return;
    }
    for (const auto& description : model::PaymentFieldsModel::fromPostField(selected_->post_field()))
        addField(description);
}

void ProviderPayment::addField(const std::shared_ptr<model::PaymentFieldsModel>& description)
{
    // Deleted later, after the rows of the list that show it.
    std::shared_ptr<PaymentFieldRow> row(new PaymentFieldRow(description, rows_.size()),
                                         [](PaymentFieldRow* gone) { gone->deleteLater(); });
    ui::TextField& input = *row->input();
    if (!kind_.captionedRows) {
        input.prompt(description->label());
        // A negative length in the description becomes 0, so -1 gives maxLength(0).
        input.maxLength(std::max(0, description->maxlength()));
        input.digitsOnly(description->digitsOnly());
        // The hidden row stays in rows_, so its address is posted like typed text. Without a
        // customer it is empty, and the required test still applies to it.
        if (description->carriesCustomerEmail()) {
            input.show(false);
            const auto customer = core::UserActivity::getInstance().getCustomer();
            input.text(customer ? customer->email() : QString());
        }
        // The connection ends with the input, its sender, so the captured reference is not used
        // after the row is gone.
        QObject::connect(&input, &ui::TextField::activated, this, [this, &input] { virtualKeyboardDialog(input); });
    }
    rows_.append(std::move(row));
}

void ProviderPayment::virtualKeyboardDialog(ui::TextField& field)
{
    // One keyboard at a time. The QPointer turns null when the keyboard is destroyed, so a closed
    // and deleted one does not block the next tap.
    if (keyboard_ && keyboard_->isOpen())
        return;
    keyboard_ = VirtualKeyboardGbl::openFor(field, screen_);
}

void ProviderPayment::onPaymentCredentialClicked()
{
    // Stops a second click from posting the same payment again while the first is still
    // unanswered.
    if (attempt_.pending() || !selected_)
        return;
    auto& service = CustomerServices::getInstance();
    // attemptEnded() takes code 1 for success, so a 1 left by an earlier request must not survive
    // into this one.
    service.rcode(0);
    service.message("");

    // A copy: the shared parameters stay as the subscription answer gave them.
    json::Value params = service.additionalParams().is_object() ? service.additionalParams() : json::Value::object();
    // Stops at the first required field that is blank, in form order. Nothing has been posted by
    // then, and the half-filled params are simply dropped. Captioned rows skip the test and go out
    // as typed.
    for (const auto& row : rows_) {
        const model::PaymentFieldsModel& field = row->description();
        const QString text = row->input()->text();
        params[field.field_name().toStdString()] = text.toStdString();
        if (!kind_.captionedRows && field.mandatory() && blank(text)) {
            host_.say("Please enter " + field.label());
            return;
        }
    }
    const Order order = host_.order(*selected_);
    // Written after the form's fields, so a provider field that is itself named "product_id" or
    // "payment_id" cannot replace the real one. The amount is touched only when the order carries
    // one; otherwise any value from the shared parameters or the form stands.
    params["product_id"] = order.productId.toStdString();
    params["payment_id"] = selected_->payment_id().toStdString();
    if (order.amount)
        params["amount"] = order.amount->toStdString();

    host_.posting();
    // The listeners stand before the request leaves, so its answer finds them in place.
    attempt_.begin(&CustomerServices::HTTPSubscribeCompleted, PaymentAttempt::Failure::Fault,
                   [this](PaymentAttempt::End end, int status) { attemptEnded(end, status); });
    service.subscribeTibraPay(order.url, params, kind_.timeout);
    host_.say(billing::pleaseWait);
    screen_.setCurrentState("processing");
}

void ProviderPayment::attemptEnded(PaymentAttempt::End end, int status)
{
    // Runs for every end, success included, and before the result is shown; the subscription page
    // closes its waiting alert here.
    host_.ended();
    auto& service = CustomerServices::getInstance();
    if (end == PaymentAttempt::End::Answered && service.rcode() == 1) {
        host_.accepted();
        return;
    }
    // From here on the purchase did not go through. A refusal shows the service's own message, a
    // failure the text for its status, 500 for instance, and a time-out a fixed text.
    screen_.setCurrentState(kind_.failState);
    switch (end) {
    case PaymentAttempt::End::Answered:
        host_.say(service.message());
        break;
    case PaymentAttempt::End::Failed:
        host_.say(billing::requestErrorText(status));
        break;
    case PaymentAttempt::End::TimedOut:
        host_.say(billing::progressTimedOut);
        break;
    }
}

} // namespace component

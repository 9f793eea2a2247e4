/*
 * Shows the plans as rows and lets the customer buy one or give up the one they hold. A row's
 * button either starts the provider steps, which payment_ runs, or sends an unsubscription through
 * an attempt of its own. Both end in the "subscription" state, and the plan held is kept in the
 * shared customer service, whose change signal makes the rows refresh.
 */
#include "component/billing/SubscriptionForm.h"

#include "component/billing/BillingTexts.h"
#include "component/billing/StateSets.h"
#include "component/kit/MainView.h"
#include "platform/ui/Exit.h"
#include "services/Config.h"

namespace component {

using services::CustomerServices;

SubscriptionForm::SubscriptionForm()
    : payment_(*this,
               {.captionedRows = true,
                .timeout = paymentTimeout,
                .formMessage = QStringLiteral("Please Enter Your Credential"),
                .failState = QStringLiteral("subscription")},
               {.say = [this](const QString& text) { message(text); },
                .order = [this](const model::PaymentProviderModel& provider) { return order(provider); },
                .accepted = [this] { paid(); },
                .ended =
                    [this] {
                        // The main view is looked up at each use and may be absent; the payment
                        // then runs without the alert.
                        if (auto* view = kit::mainControllerView(this))
                            view->closeAlert();
                    },
                .posting =
                    [this] {
                        if (auto* view = kit::mainControllerView(this))
                            view->onAlert("Please Wait...", true, false);
                    }})
{
    btnFrame()->show(false);
    progressIndicator()->show(false);
    btnExit()->label("Back");
    // "subscription" changes nothing, so it shows the controls as the constructor left them, with
    // the button frame hidden. The names must match those that ProviderPayment enters and that the
    // click handlers compare.
    defineStates({
        {"subscription"},
        {"paymentprovider", billing::hidden(packageTypeList()) + billing::shown(btnFrame()) +
                                billing::shown(payment_.paymentList()) +
                                QList<ui::Set>{{btnSubscribe(), "label", "Next"}}},
        {"paymentCredential", billing::hidden(packageTypeList()) + billing::shown(btnFrame()) +
                                  billing::shown(payment_.paymentFieldsContainer()) +
                                  QList<ui::Set>{{btnSubscribe(), "label", "Subscribe"}}},
        {"processing", billing::hidden(packageTypeList()) + billing::shown(progressIndicator())},
    });
    connect(btnExit(), &ui::Button::clicked, this, &SubscriptionForm::onBtnBackClicked);
    // Clicks in "subscription" and "processing" match neither branch and are ignored.
    connect(btnSubscribe(), &ui::Button::clicked, this, [this] {
        if (currentState() == "paymentprovider")
            payment_.onPaymentProviderClicked();
        else if (currentState() == "paymentCredential")
            payment_.onPaymentCredentialClicked();
    });
    // Called once by hand, because a list that was set before this page existed sends no further
    // signal.
    followPlans();
    connect(&CustomerServices::getInstance(), &CustomerServices::subscriptionProductListChanged, this,
            &SubscriptionForm::followPlans);
    // Whoever sets the plan the customer holds, a chooser or this page, the rows mark it.
    connect(&CustomerServices::getInstance(), &CustomerServices::currentSubscribedChanged, this,
            &SubscriptionForm::refreshPackageTypeList);
}

void SubscriptionForm::followPlans()
{
    // A shared copy, not just the pointer given to the control: the service may replace its list,
    // and this one has to live as long as the rows read it.
    shownPlans_ = CustomerServices::getInstance().subscriptionProductList();
    packageTypeList()->setModel(shownPlans_.get());
    refreshPackageTypeList();
}

void SubscriptionForm::completed()
{
    auto& service = CustomerServices::getInstance();
    const auto& plans = service.subscriptionProductList();
    // With plans at hand no request is sent. Otherwise initData() waits for the answer, so in both
    // cases the providers are read only once the plan list has arrived.
    if (plans && !plans->empty())
        return initData();
    message(billing::pleaseWait);
    planList_.begin().on(&service, &CustomerServices::HTTPSubscribeListCompleted, [this] {
        message("");
        initData();
    });
    service.getsSubscriptionList();
}

void SubscriptionForm::initData()
{
    payment_.paymentTypeList(CustomerServices::getInstance().paymentProviderList());
}

void SubscriptionForm::refreshPackageTypeList()
{
    // The marks are worked out in planRow() and send no signal themselves; the new revision number
    // announces that the rows have changed.
    ++rowsRevision_;
    emit rowsRevisionChanged();
}

bool SubscriptionForm::isCurrent(const model::SubscriptionModel& plan) const
{
    const auto& current = CustomerServices::getInstance().currentSubscribed();
    // Compares ids, not pointers, so a plan held from an earlier list still matches its row in a
    // new one. With no plan held, no row is current.
    return current && current->product_id() == plan.product_id();
}

QVariantMap SubscriptionForm::planRow(int index) const
{
    const auto plan = shownPlans_ ? shownPlans_->at(index) : nullptr;
    if (!plan)
        return {};
    // One test decides both the mark and the label: the plan held is marked and offers
    // "unsubscribe", the others offer "subscribe". The row at index 0 is numbered "1".
    const bool current = isCurrent(*plan);
    return {
        {"rowNumber", QString::number(index + 1)},
        {"product_name", plan->product_name()},
        {"product_price", plan->product_price()},
        {"product_activedays", billing::validityText(plan->active_days())},
        {"checkmarkSelected", current},
        {"btnSubscribeShown", services::Config::ENABLE_UNSUBSCRIPTION},
        {"btnSubscribeLabel", qtTrId(current ? "unsubscribe" : "subscribe")},
    };
}

void SubscriptionForm::btnSubscribeClickHandle(int index)
{
    const auto plan = shownPlans_ ? shownPlans_->at(index) : nullptr;
    // The state test keeps selectedProduct_ fixed while a payment is under way, since order() and
    // paid() both read it. With the Config switch off, the row button neither buys nor
    // unsubscribes.
    if (!plan || !services::Config::ENABLE_UNSUBSCRIPTION || currentState() != "subscription")
        return;
    selectedProduct_ = plan;
    if (isCurrent(*plan))
        unSubscribe(plan);
    else
        prepareForPaymentChooser();
}

void SubscriptionForm::prepareForPaymentChooser()
{
    setCurrentState("paymentprovider");
    message(billing::selectProvider);
}

void SubscriptionForm::onBtnBackClicked()
{
    // Steps back through the form and the provider list. In "subscription" and "processing" the
    // button has no effect, so a running request is not left this way.
    if (currentState() == "paymentprovider")
        setCurrentState("subscription");
    else if (currentState() == "paymentCredential")
        setCurrentState("paymentprovider");
}

ProviderPayment::Order SubscriptionForm::order(const model::PaymentProviderModel& provider) const
{
    return {provider.post_url(), selectedProduct_ ? selectedProduct_->product_id() : QString(), std::nullopt};
}

void SubscriptionForm::paid()
{
    // Sets the plan in the service first; its change signal runs refreshPackageTypeList(), which
    // moves the mark to the new row.
    CustomerServices::getInstance().currentSubscribed(selectedProduct_);
    setCurrentState("subscription");
    message("You are now subsribed to " + selectedProduct_->product_name() + "\nValid for " +
            selectedProduct_->active_days() + " days\nThanks You");
}

void SubscriptionForm::unSubscribe(const std::shared_ptr<model::SubscriptionModel>& plan)
{
    // This attempt is separate from the one inside payment_, so the test covers a second
    // unsubscription only.
    if (unsubscription_.pending())
        return;
    message(billing::pleaseWait);
    setCurrentState("processing");
    // This request does not pass through ProviderPayment, so the alert that the posting callback
    // raises for a payment is raised here directly, and unsubscriptionEnded() closes it.
    if (auto* view = kit::mainControllerView(this))
        view->onAlert("Please Wait...", true, false);
    // Begun before the request is sent, so that the listeners and the timer already cover it.
    unsubscription_.begin(&CustomerServices::HTTPUnsubscribeCompleted, PaymentAttempt::Failure::Fault,
                          [this](PaymentAttempt::End end, int status) { unsubscriptionEnded(end, status); });
    auto& service = CustomerServices::getInstance();
    util::Params params{{"product_id", plan->product_id()}, {"msisdn", service.msisdn()}};
    service.unsubscribe(params, {}, unsubscriptionTimeout);
}

void SubscriptionForm::unsubscriptionEnded(PaymentAttempt::End end, int status)
{
    auto* view = kit::mainControllerView(this);
    // Comes first for every end, so the waiting alert is gone before a result alert opens.
    if (view)
        view->closeAlert();
    auto& service = CustomerServices::getInstance();
    // An answer alone is not enough: only code 1 means that the plan was given up.
    if (end == PaymentAttempt::End::Answered && service.rcode() == 1) {
        setCurrentState("subscription");
        if (view)
            view->clearScreen();
        message("Unsubscribe Completed");
        // Clearing the plan takes the mark off its row. The alert comes last, and its handler ends
        // the client once it is called.
        service.currentSubscribed(nullptr);
        if (view)
            view->onAlert("Unsubscribe Completed\nApplication will now exit", false, true, [] { ui::Exit::quit(); });
    } else if (end == PaymentAttempt::End::Answered) {
        if (view)
            view->clearScreen();
        setCurrentState("subscription");
        // A refusal leaves the plan held and its row marked. The service's reason appears both on
        // the page and in an alert whose handler does nothing, so the client goes on running.
        const QString text = "Failed to unsubscribe\n" + service.message();
        message(text);
        if (view)
            view->onAlert(text, false, true, [] {});
    } else {
        // A transport failure or a time-out is reported on the page alone, and the plan held stays
        // as it was. The status counts only for a failure, so 503 goes into the error text, while
        // a time-out has a text of its own.
        setCurrentState("subscription");
        message(end == PaymentAttempt::End::Failed ? billing::requestErrorText(status) : billing::progressTimedOut);
    }
}

} // namespace component

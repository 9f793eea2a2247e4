// The subscription gate, the login dialog and the two logouts.
#include "component/billing/SubscriptionDialog.h"
#include "component/billing/SubscriptionPaymentDialog.h"
#include "core/MainController.h"
#include "core/MainControllerView.h"
#include "core/NamedSignal.h"
#include "core/Parts.h"
#include "core/Subscriptions.h"
#include "core/UserActivity.h"
#include "platform/base/Log.h"
#include "platform/ui/Popup.h"
#include "services/Config.h"
#include "services/CustomerServices.h"

namespace core {

void MainController::prepareForSubscription()
{
    if ((!apps_ || apps_->iscom() != 1) && !DUMMY_SUBSCRIBE)
        return;
    gateHolds_ = true;
    target_.playerControl().visible(false);
    UserActivity& store = UserActivity::getInstance();
    if (!store.getCustomer() && services::Config::FORCE_LOGIN) {
        store.saveCustomer(nullptr);
        store.saveMirunUserFields(json::Value());
        forceLogin();
        return;
    }
    Subscriptions* service = Subscriptions::instance();
    if (!service) {
        qCDebug(debugLog) << "no subscription service to ask";
        return;
    }
    subscriptionWait_.begin()
        .on(service, &Subscriptions::HTTPSubscriptionCompleted,
            [this, service] {
                if (service->rcode() == 1 && !DUMMY_SUBSCRIBE) {
                    alert_->close();
                    target_.playerControl().show(true);
                    if (QObject* page =
                            target_.miscellaneousFrame() ? target_.miscellaneousFrame()->subscription_form() : nullptr)
                        callIfPresent(page, "refreshPackageTypeList");
                    gatePassed();
                    return;
                }
                subscriptionWait_.begin()
                    .on(service, &Subscriptions::HTTPSubscribeListCompleted,
                        [this, service] {
                            alert_->close();
                            if (service->hasSubscriptionProductList())
                                openPlanChooser();
                        })
                    .on(service, &Subscriptions::HTTPError, [this] { gateFailed(); })
                    .on(service, &Subscriptions::fault, [this] { gateFailed(); });
                service->getsSubscriptionList();
            })
        .on(service, &Subscriptions::HTTPError, [this] { gateFailed(); })
        .on(service, &Subscriptions::fault, [this] { gateFailed(); });
    service->subscription();
    alert_->setMessage(qtTrId("pleasewait"));
    alert_->open(&target_);
    alert_->showClose(false);
}

void MainController::gatePassed()
{
    gateHolds_ = false;
    target_.playerControl().show(true);
    callIfPresent(target_.part("chatComponent"), "initializeChatComponent");
}

void MainController::gateFailed()
{
    // The bar stays hidden and disabled: closing the box leaves the picture alone on the screen.
    target_.playerControl().enabled(false);
    alert_->setMessage(qtTrId("httprequesterror"));
    alert_->showClose(true);
}

void MainController::openPlanChooser()
{
    Subscriptions* service = Subscriptions::instance();
    const bool operatorBilling = apps_ && apps_->apps_id() == OPERATOR_BILLING_APPS_ID;
    QObject* chooser = openPopup(operatorBilling ? "SubscriptionPaymentDialog" : "SubscriptionDialog");
    if (!chooser)
        return;
    const QString message = QStringLiteral("Please select your plan");
    const services::CustomerServices& customer = services::CustomerServices::getInstance();
    if (auto* plans = qobject_cast<component::SubscriptionDialog*>(chooser)) {
        plans->paymentTypeList(customer.paymentProviderList());
        plans->message(message);
        plans->subscriptionProductList(customer.subscriptionProductList());
    } else if (auto* operatorPlans = qobject_cast<component::SubscriptionPaymentDialog*>(chooser)) {
        operatorPlans->message(message);
        operatorPlans->subscriptionProductList(customer.subscriptionProductList());
    } else {
        if (!operatorBilling)
            chooser->setProperty("paymentTypeList", service->paymentProviderList());
        chooser->setProperty("message", message);
        chooser->setProperty("subscriptionProductList", service->subscriptionProductList());
    }
    auto logout = std::make_shared<QPointer<QObject>>();
    *logout = onNamedSignal(chooser, "OnDialogLogoutButtonClicked", this, [this, chooser, logout] {
        if (*logout)
            (*logout)->deleteLater();
        if (auto* popup = qobject_cast<ui::Popup*>(chooser))
            popup->close(false);
        onLogout();
    });
    onNamedSignal(chooser, "OnDialogSubscriptionSucceed", chooser, [this] { gatePassed(); });
}

void MainController::forceLogin()
{
    openLoginDialog();
}

void MainController::openLoginDialog()
{
    if (alert_->isOpen())
        alert_->close();
    loginDialog_ = openPopup("LoginDialogFull");
    if (!loginDialog_)
        return;
    onNamedSignal(loginDialog_, "LoginSuccessCompleted", loginDialog_, [this] { onLoginSuccess(); });
}

void MainController::onLoginSuccess()
{
    const auto customer = UserActivity::getInstance().getCustomer();
    if (auto* dialog = qobject_cast<ui::Popup*>(loginDialog_.data()))
        dialog->close(false);
    prepareForSubscription();
    callIfPresent(target_.part("customerMenuComponent"), "init");
    if (QObject* page = target_.miscellaneousFrame() ? target_.miscellaneousFrame()->loginForm() : nullptr)
        callIfPresent(page, "init");
    resetPublicChat();
    // The messenger's own login, when more than the public chat follows a login, is the messenger's to wire.
    if (customer && !kit::MainView::CHAT_PUBLIC_ONLY)
        qCDebug(debugLog) << "the messenger login waits for the messenger";
}

void MainController::resetPublicChat()
{
    QObject* chat = target_.part("publicChat");
    callIfPresent(chat, "clearChat");
    callIfPresent(chat, "validateChat");
}

void MainController::onLogout()
{
    // An answer still on its way is for the viewer who left.
    mainLookup_.reset();
    if (Subscriptions* service = Subscriptions::instance())
        service->logout();
    UserActivity& store = UserActivity::getInstance();
    store.saveCustomer(nullptr);
    callIfPresent(target_.part("customerMenuComponent"), "init");
    store.saveMirunUserFields(json::Value());
    if (!kit::MainView::CHAT_PUBLIC_ONLY)
        callIfPresent(target_.part("chatComponent"), "onCustomerLoggedOut");
    if (services::Config::FORCE_LOGIN) {
        target_.controlBar()->stop();
        prepareForSubscription();
    }
}

void MainController::doLogout()
{
    mainLookup_.reset();
    pipLookup_.reset();
    clearScreen();
    if (Subscriptions* service = Subscriptions::instance())
        service->logout();
    UserActivity::getInstance().saveCustomer(nullptr);
    callIfPresent(target_.part("customerMenuComponent"), "init");
    resetPublicChat();
    if (!kit::MainView::CHAT_PUBLIC_ONLY)
        callIfPresent(target_.part("chatComponent"), "onCustomerLoggedOut");
    if (services::Config::FORCE_LOGIN) {
        stop();
        pipClose();
        openLoginDialog();
    }
}

} // namespace core

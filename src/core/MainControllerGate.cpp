// The subscription gate, the login dialog, the two logouts and what the account pages hand on.
#include "component/Chat.h"
#include "component/CustomerMenu.h"
#include "component/account/AccountHandOver.h"
#include "component/account/LoginDialogFull.h"
#include "component/account/LoginForm.h"
#include "component/billing/SubscriptionDialog.h"
#include "component/billing/SubscriptionForm.h"
#include "component/billing/SubscriptionPaymentDialog.h"
#include "core/MainController.h"
#include "core/MainControllerView.h"
#include "core/UserActivity.h"
#include "media/PipView.h"
#include "messenger/components/ChatMessage.h"
#include "messenger/components/IndexView.h"
#include "messenger/manager/MirunUserManager.h"
#include "platform/base/Log.h"
#include "services/Config.h"
#include "services/CustomerServices.h"

namespace core {

bool MainController::charges() const
{
    return (apps_ && apps_->iscom() == 1) || DUMMY_SUBSCRIBE;
}

bool MainController::playHeld() const
{
    if (gateHolds_)
        qCDebug(debugLog) << "no play while the subscription gate holds";
    return gateHolds_;
}

void MainController::prepareForSubscription()
{
    if (!charges())
        return;
    gateHolds_ = true;
    // An answer still on its way was asked before the gate held.
    mainLookup_.reset();
    pipLookup_.reset();
    target_.playerControl().visible(false);
    UserActivity& store = UserActivity::getInstance();
    if (!store.getCustomer() && services::Config::FORCE_LOGIN) {
        store.saveCustomer(nullptr);
        messenger::MirunUserManager::getInstance().saveMirunUser(nullptr);
        forceLogin();
        return;
    }
    using services::CustomerServices;
    CustomerServices& service = CustomerServices::getInstance();
    subscriptionWait_.begin()
        .on(&service, &CustomerServices::HTTPSubscriptionCompleted,
            [this, &service] {
                if (service.rcode() == 1 && !DUMMY_SUBSCRIBE) {
                    alert_->close();
                    target_.playerControl().show(true);
                    if (auto* page = qobject_cast<component::SubscriptionForm*>(
                            target_.miscellaneousFrame() ? target_.miscellaneousFrame()->subscription_form() : nullptr))
                        page->refreshPackageTypeList();
                    gatePassed();
                    return;
                }
                subscriptionWait_.begin()
                    .on(&service, &CustomerServices::HTTPSubscribeListCompleted,
                        [this, &service] {
                            alert_->close();
                            if (service.subscriptionProductList())
                                openPlanChooser();
                        })
                    .on(&service, &CustomerServices::HTTPError, [this] { gateFailed(); })
                    .on(&service, &CustomerServices::fault, [this] { gateFailed(); })
                    .on(alert_.get(), &ui::Popup::closed, [this] { prepareForSubscription(); });
                service.getsSubscriptionList();
            })
        .on(&service, &CustomerServices::HTTPError, [this] { gateFailed(); })
        .on(&service, &CustomerServices::fault, [this] { gateFailed(); })
        // The box closed before any answer, after its time-out: the gate asks again rather than leave the viewer
        // without a bar.
        .on(alert_.get(), &ui::Popup::closed, [this] { prepareForSubscription(); });
    util::Params none;
    service.subscription(none);
    alert_->message(qtTrId("pleasewait"));
    alert_->open(&target_);
    alert_->btnClose()->show(false);
}

void MainController::gatePassed()
{
    gateHolds_ = false;
    target_.playerControl().show(true);
    target_.playerControl().enabled(true);
    if (messenger::IndexView* panel = target_.chatComponent())
        panel->initializeChatComponent();
}

void MainController::gateFailed()
{
    // The bar stays hidden and disabled while the box says so; its close asks again, so that a server that was
    // down for a while needs no restart.
    target_.playerControl().enabled(false);
    alert_->message(qtTrId("httprequesterror"));
    alert_->btnClose()->show(true);
    subscriptionWait_.begin().on(alert_.get(), &ui::Popup::closed, [this] { prepareForSubscription(); });
}

void MainController::openPlanChooser()
{
    const services::CustomerServices& service = services::CustomerServices::getInstance();
    const QString message = QStringLiteral("Please select your plan");
    if (apps_ && apps_->apps_id() == OPERATOR_BILLING_APPS_ID) {
        auto* operatorPlans = openPopup<component::SubscriptionPaymentDialog>();
        operatorPlans->message(message);
        operatorPlans->subscriptionProductList(service.subscriptionProductList());
        connect(operatorPlans, &component::SubscriptionPaymentDialog::OnDialogLogoutButtonClicked, this,
                [this, operatorPlans] {
                    disconnect(operatorPlans, &component::SubscriptionPaymentDialog::OnDialogLogoutButtonClicked, this,
                               nullptr);
                    operatorPlans->close(false);
                    onLogout();
                });
        connect(operatorPlans, &component::SubscriptionPaymentDialog::OnDialogSubscriptionSucceed, this,
                [this] { gatePassed(); });
    } else {
        auto* plans = openPopup<component::SubscriptionDialog>();
        plans->paymentTypeList(service.paymentProviderList());
        plans->message(message);
        plans->subscriptionProductList(service.subscriptionProductList());
        connect(plans, &component::SubscriptionDialog::OnDialogLogoutButtonClicked, this, [this, plans] {
            disconnect(plans, &component::SubscriptionDialog::OnDialogLogoutButtonClicked, this, nullptr);
            plans->close(false);
            onLogout();
        });
        connect(plans, &component::SubscriptionDialog::OnDialogSubscriptionSucceed, this, [this] { gatePassed(); });
    }
}

void MainController::forceLogin()
{
    openLoginDialog();
}

void MainController::openLoginDialog()
{
    if (alert_->isOpen())
        alert_->close();
    auto* dialog = openPopup<component::LoginDialogFull>();
    loginDialog_ = dialog;
    connect(dialog, &component::LoginDialogFull::LoginSuccessCompleted, this, [this] { onLoginSuccess(); });
}

void MainController::onLoginSuccess()
{
    const auto customer = UserActivity::getInstance().getCustomer();
    if (loginDialog_)
        loginDialog_->close(false);
    prepareForSubscription();
    if (component::CustomerMenu* menu = target_.customerMenuComponent())
        menu->init();
    if (auto* page = qobject_cast<component::LoginForm*>(
            target_.miscellaneousFrame() ? target_.miscellaneousFrame()->loginForm() : nullptr))
        page->init();
    resetPublicChat();
    if (customer && !kit::MainView::CHAT_PUBLIC_ONLY)
        messengerLogin(*customer, true);
}

void MainController::messengerLogin(const model::Customer& customer, bool fromLoginDialog)
{
    using messenger::MirunUserManager;
    MirunUserManager& manager = MirunUserManager::getInstance();
    messengerLoginWait_.begin()
        .on(&manager, &MirunUserManager::onLoggedIn,
            [this] {
                if (messenger::IndexView* panel = target_.chatComponent())
                    panel->onCustomerLoggedIn();
            })
        .on(&manager, &MirunUserManager::onLogedInFailed,
            [this, fromLoginDialog](const messenger::MirunLoginEvent& event) {
                if (messenger::IndexView* panel = target_.chatComponent())
                    panel->onCustomerLoggedInFailed(
                        fromLoginDialog ? qtTrId("unalbetologintochatserver") + " : " + event.message : event.message);
            });
    manager.doLogin(customer.email(), customer.password(), customer.first_name(), customer.last_name(),
                    customer.display_name());
}

void MainController::resetPublicChat()
{
    if (component::Chat* chat = target_.publicChat()) {
        chat->clearChat();
        chat->validateChat();
    }
}

void MainController::accountHandOverListener()
{
    using component::AccountHandOver;
    AccountHandOver& handOver = AccountHandOver::instance();
    const auto mine = [this](kit::MainView* view) { return view == &target_; };
    connect(&handOver, &AccountHandOver::userMenuStale, this, [this, mine](kit::MainView* view) {
        if (component::CustomerMenu* menu = target_.customerMenuComponent(); menu && mine(view))
            menu->init();
    });
    connect(&handOver, &AccountHandOver::publicChatStale, this, [this, mine](kit::MainView* view) {
        if (mine(view))
            resetPublicChat();
    });
    connect(&handOver, &AccountHandOver::messengerTabsStale, this, [this, mine](kit::MainView* view) {
        if (messenger::IndexView* panel = target_.chatComponent(); panel && mine(view))
            panel->tabMenu();
    });
    connect(&handOver, &AccountHandOver::messengerStartWanted, this, [this, mine](kit::MainView* view) {
        if (messenger::IndexView* panel = target_.chatComponent(); panel && mine(view))
            panel->initializeChatComponent();
    });
    // A page outside the main view logs the messenger in too; only the panel's news needs the view.
    connect(&handOver, &AccountHandOver::messengerLoginWanted, this,
            [this, mine](kit::MainView* view, model::Customer* customer) {
                if (customer && (!view || mine(view)))
                    messengerLogin(*customer, false);
            });
    connect(&handOver, &AccountHandOver::messengerPasswordChanged, this,
            [](const QString& oldPassword, const QString& newPassword) {
                messenger::MirunUserManager& manager = messenger::MirunUserManager::getInstance();
                if (manager.getMirunUser())
                    manager.changePassword(oldPassword, newPassword);
            });
}

void MainController::onLogout()
{
    // An answer still on its way is for the viewer who left.
    mainLookup_.reset();
    services::CustomerServices::getInstance().logout();
    UserActivity::getInstance().saveCustomer(nullptr);
    if (component::CustomerMenu* menu = target_.customerMenuComponent())
        menu->init();
    messenger::MirunUserManager::getInstance().saveMirunUser(nullptr);
    if (messenger::IndexView* panel = target_.chatComponent(); panel && !kit::MainView::CHAT_PUBLIC_ONLY)
        panel->onCustomerLoggedOut();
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
    services::CustomerServices::getInstance().customer(nullptr);
    UserActivity::getInstance().saveCustomer(nullptr);
    if (component::CustomerMenu* menu = target_.customerMenuComponent())
        menu->init();
    resetPublicChat();
    if (messenger::IndexView* panel = target_.chatComponent(); panel && !kit::MainView::CHAT_PUBLIC_ONLY)
        panel->onCustomerLoggedOut();
    if (services::Config::FORCE_LOGIN) {
        // Nobody is logged in: nothing plays until a login passes the gate again.
        gateHolds_ = charges();
        subscriptionWait_.cancel();
        stop();
        target_.pipView()->stop();
        openLoginDialog();
    }
}

} // namespace core

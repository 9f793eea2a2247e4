#include "core/AreaWiring.h"

#include "component/CatalogueDialogs.h"
#include "component/Chat.h"
#include "component/CustomerMenu.h"
#include "component/account/AccountHandOver.h"
#include "component/account/LoginDialog.h"
#include "component/billing/AlertSubscribe.h"
#include "component/billing/SubscriptionVODDialog.h"
#include "core/MainControllerView.h"

namespace core {

void provideCatalogueDialogs()
{
    using component::CatalogueDialogs;
    using Services = services::CustomerServices;
    CatalogueDialogs::loginDialog = [](QObject* owner) { return new component::LoginDialog(owner); };
    CatalogueDialogs::payConfirmation = [](QObject* owner) { return new component::AlertSubscribe(owner); };
    CatalogueDialogs::videoPurchase = [](QObject* owner, const component::VideoPurchaseOrder& order) {
        auto* purchase = new component::SubscriptionVODDialog(owner);
        purchase->content(order.content);
        purchase->subscriptionProductList(std::make_shared<Services::Plans>(order.plans));
        purchase->paymentTypeList(std::make_shared<Services::Providers>(order.providers));
        return purchase;
    };
}

void followAccountPages(MainControllerView& view)
{
    using component::AccountHandOver;
    AccountHandOver& handOver = AccountHandOver::instance();
    kit::MainView* mine = &view;
    QObject::connect(&handOver, &AccountHandOver::userMenuStale, &view, [&view, mine](kit::MainView* stale) {
        if (component::CustomerMenu* menu = view.customerMenuComponent(); menu && stale == mine)
            menu->init();
    });
    QObject::connect(&handOver, &AccountHandOver::publicChatStale, &view, [&view, mine](kit::MainView* stale) {
        if (component::Chat* chat = view.publicChat(); chat && stale == mine) {
            chat->clearChat();
            chat->validateChat();
        }
    });
}

} // namespace core

#include "core/AreaWiring.h"

#include "component/CatalogueDialogs.h"
#include "component/account/LoginDialog.h"
#include "component/billing/AlertSubscribe.h"
#include "component/billing/SubscriptionVODDialog.h"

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

} // namespace core

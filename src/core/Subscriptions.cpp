/*
 * Gives the subscription gate one object to call and to listen to. Subscriptions::instance()
 * returns the service last bound while that object still exists, else the run's
 * CustomerSubscriptions, which passes requests on to CustomerServices and re-emits that service's
 * signals as its own.
 */
#include "core/Subscriptions.h"

#include "platform/base/Instance.h"
#include "services/CustomerServices.h"
#include "util/HttpUtil.h"

#include <QPointer>

namespace core {
namespace {

/// The customer service of the subscription API, as the gate asks it.
class CustomerSubscriptions : public Subscriptions {
public:
    CustomerSubscriptions()
    {
        using services::CustomerServices;
        CustomerServices& service = CustomerServices::getInstance();
        connect(&service, &CustomerServices::HTTPSubscriptionCompleted, this,
                &Subscriptions::HTTPSubscriptionCompleted);
        connect(&service, &CustomerServices::HTTPSubscribeListCompleted, this,
                &Subscriptions::HTTPSubscribeListCompleted);
        connect(&service, &CustomerServices::HTTPError, this, &Subscriptions::HTTPError);
        // Emitted afresh, without passing on anything the service's own signal may carry.
        connect(&service, &CustomerServices::fault, this, [this] { emit fault(); });
    }

    void subscription() override
    {
        util::Params none;
        services::CustomerServices::getInstance().subscription(none);
    }
    void getsSubscriptionList() override { services::CustomerServices::getInstance().getsSubscriptionList(); }
    void logout() override { services::CustomerServices::getInstance().logout(); }
    int rcode() const override { return services::CustomerServices::getInstance().rcode(); }
    bool hasSubscriptionProductList() const override
    {
        // A list that is present but empty still gives true; only a null one counts as no answer.
        const auto& plans = services::CustomerServices::getInstance().subscriptionProductList();
        return plans != nullptr;
    }
    QVariant subscriptionProductList() const override { return {}; }
    QVariant paymentProviderList() const override { return {}; }
};

// Refers to the bound service without owning it. A QPointer turns null when its object is deleted,
// so instance() then falls back instead of returning a dangling pointer.
QPointer<Subscriptions>& bound()
{
    static QPointer<Subscriptions> service;
    return service;
}

} // namespace

// Null brings the customer service back. Connections made on an earlier instance() stay with that
// object, so bind before listeners connect.
void Subscriptions::bind(Subscriptions* service)
{
    bound() = service;
}

Subscriptions* Subscriptions::instance()
{
    if (bound())
        return bound();
    // One of the run's instances, so that a new run listens to its own customer service.
    return &base::instance<CustomerSubscriptions>();
}

} // namespace core

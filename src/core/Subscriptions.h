#pragma once

#include <QObject>

namespace core {

/// What the subscription gate asks of the customer service: whether the stored customer holds a plan, and the
/// plans and providers to choose from when not. Results are read after the events.
class Subscriptions : public QObject {
    Q_OBJECT
public:
    /// The service the gate asks from now on; without one bound, the customer service.
    static void bind(Subscriptions* service);
    static Subscriptions* instance();

    virtual void subscription() = 0;
    virtual void getsSubscriptionList() = 0;
    /// The service forgets its customer.
    virtual void logout() = 0;

    virtual int rcode() const = 0;
    /// Whether the last plan-list answer gave a plan list, and the lists as the plan chooser takes them.
    virtual bool hasSubscriptionProductList() const = 0;
    virtual QVariant subscriptionProductList() const = 0;
    virtual QVariant paymentProviderList() const = 0;

signals:
    void HTTPSubscriptionCompleted();
    void HTTPSubscribeListCompleted();
    void HTTPError();
    void fault();
};

} // namespace core

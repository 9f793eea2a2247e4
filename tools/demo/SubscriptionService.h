#pragma once

#include "demo/CustomerService.h"
#include "demo/HttpServer.h"

namespace demo {

/// The subscription API and the payment providers: plans, the subscription check, operator billing, and three
/// providers: "Kestrel Pay" takes payments, "Harbour Card" declines them and "Meridian Wallet" never answers.
class SubscriptionService {
public:
    SubscriptionService(HttpServer& http, CustomerService& customers);

    /// Where each provider takes plan payments, for tests that make one misbehave.
    static constexpr auto AcceptingPath = "/pay/kestrel/";
    static constexpr auto RefusingPath = "/pay/harbour/";
    static constexpr auto SilentPath = "/pay/meridian/";

private:
    Json subscriptionAnswer(const Account* account) const;
    Json providers(bool purchases) const;

    void serveSubscriptions(HttpServer& http);
    void serveProviders(HttpServer& http);

    CustomerService& customers_;
    QString host_;
};

} // namespace demo

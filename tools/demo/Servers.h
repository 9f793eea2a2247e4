#pragma once

#include "demo/Catalogue.h"
#include "demo/CustomerService.h"
#include "demo/HttpServer.h"
#include "demo/SubscriptionService.h"

#include <memory>

namespace demo {

/// Every stand-in server, on loopback. `zelvo-demo` runs them as a program; tests make one in process and read
/// what it was asked.
class Servers {
public:
    Servers();
    ~Servers();

    HttpServer& http() { return *http_; }
    Catalogue& catalogue() { return catalogue_; }
    CustomerService& customers() { return customers_; }

    /// The accounts offered for trying the client by hand.
    static QList<DemoAccount> demoAccounts() { return CustomerService::demoAccounts(); }

    /// `scheme://host:port` of each stand-in, as the client's settings take them.
    QString globalHost() const { return http_->address(); }
    QString contentHost() const { return http_->address(); }

    /// The environment that points a client at these stand-ins.
    QList<std::pair<QByteArray, QByteArray>> clientEnvironment() const;

    /// Whether the service charges for playback.
    void setCommercial(bool commercial) { commercial_ = commercial; }

private:
    void serveGlobal();

    std::unique_ptr<HttpServer> http_;
    Catalogue catalogue_;
    CustomerService customers_{*http_, catalogue_};
    SubscriptionService subscriptions_{*http_, customers_};
    bool commercial_ = false;
    int nextMobileId_ = 1;
};

} // namespace demo

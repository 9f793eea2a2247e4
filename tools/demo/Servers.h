#pragma once

#include "demo/Catalogue.h"
#include "demo/HttpServer.h"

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

    /// `scheme://host:port` of each stand-in, as the client's settings take them.
    QString globalHost() const { return http_->address(); }
    QString contentHost() const { return http_->address(); }

    /// The environment that points a client at these stand-ins.
    QList<std::pair<QByteArray, QByteArray>> clientEnvironment() const;

    /// Whether the service charges for playback.
    void setCommercial(bool commercial) { commercial_ = commercial; }

private:
    void serveGlobal();
    void servePages();

    std::unique_ptr<HttpServer> http_;
    Catalogue catalogue_;
    bool commercial_ = false;
    int nextMobileId_ = 1;
};

} // namespace demo

#pragma once

#include "demo/HttpServer.h"
#include "demo/Library.h"

#include <set>

namespace demo {

/// The channel, schedule and menu parts of the service API: a channel's programmes and their contents, the
/// favourites of each customer, today's schedule, recordings and the channel menu.
class ChannelService {
public:
    ChannelService(HttpServer& http, const Library& library);

    /// The channels that `customerId` keeps as favourites.
    const std::set<QString>& favourites(const QString& customerId) { return favourites_[customerId]; }
    const std::set<QString>& recordings() const { return recordings_; }

private:
    const Library& library_;
    std::map<QString, std::set<QString>> favourites_;
    std::set<QString> recordings_;
};

} // namespace demo

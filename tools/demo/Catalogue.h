#pragma once

#include <nlohmann/json.hpp>

#include <QString>

namespace demo {

using Json = nlohmann::json;

/// The lifelike data that the stand-ins serve: channel categories with named live channels, schedule types and
/// a menu. The same every run.
class Catalogue {
public:
    Catalogue();

    const Json& categories() const { return categories_; }
    const Json& scheduleTypes() const { return scheduleTypes_; }
    const Json& menu() const { return menu_; }

    /// The channel with `channelId`, or null.
    const Json* channel(const QString& channelId) const;

private:
    Json categories_ = Json::array();
    Json scheduleTypes_ = Json::array();
    Json menu_ = Json::array();
};

} // namespace demo

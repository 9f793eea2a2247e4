#include "support/client/ServiceClient.h"

#include "services/Config.h"

namespace support {

ServiceClientTest::ServiceClientTest()
{
    for (const auto& [name, value] : servers.clientEnvironment())
        qputenv(name.constData(), value);
    services::Config::reset();
    // Set after the reset, so that it cannot undo them.
    services::Config::GLOBAL_PATH = servers.globalHost() + "/global/";
    services::Config::SUBSCRIPTION_SERVER = servers.globalHost() + "/api106/";
    services::Config::CHAT_PATH = servers.globalHost() + "/ChatServer";
}

} // namespace support

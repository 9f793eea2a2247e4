#pragma once

#include "services/CustomerServices.h"
#include "support/client/EventLog.h"
#include "support/client/ServiceClient.h"

namespace support {

/// A test of the customer service against the stand-ins, with the events it emits recorded in order.
class CustomerClientTest : public ServiceClientTest {
protected:
    static services::CustomerServices& service() { return services::CustomerServices::getInstance(); }

    /// Runs the start call, so that requests carry the application record's ids.
    void start();
    /// Makes `path` answer `body`, whatever it is asked.
    void answerWith(const QString& path, const QByteArray& body);

    /// Logs in as the login screen does: the account, with the typed password, becomes the stored customer.
    void logIn(const QString& email, const QString& password);
    /// Whether the stand-in takes these credentials; stores nothing.
    bool tryLogIn(const QString& email, const QString& password);

    EventLog events{&service()};
};

} // namespace support

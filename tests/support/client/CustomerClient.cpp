/*
 * Makes blocking steps out of the service's asynchronous calls: a signal spy is set up before each
 * request goes out, so even an immediate answer is counted, and the event loop then runs until one
 * arrives.
 */
#include "support/client/CustomerClient.h"

#include "core/UserActivity.h"
#include "services/AppsServices.h"
#include "support/Waiting.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace support {

void CustomerClientTest::start()
{
    QSignalSpy completed(&services::AppsServices::getInstance(), &services::AppsServices::HTTPCompleted);
    util::Params params{{"apps_id", "com.norvane.zelvo.kestrum"}, {"version", "1.0"}, {"mobile_id", ""}};
    services::AppsServices::getInstance().auth(params);
    ASSERT_TRUE(eventually([&] { return !completed.empty(); })) << "no start answer";
}

void CustomerClientTest::answerWith(const QString& path, const QByteArray& body)
{
    servers.http().setFault(path, {demo::Fault::Wrong, {}, body});
}

bool CustomerClientTest::tryLogIn(const QString& email, const QString& password)
{
    QSignalSpy completed(&service(), &services::CustomerServices::HTTPLoginCompleted);
    util::Params params{{"email", email}, {"password", password}};
    service().login(params);
    EXPECT_TRUE(eventually([&] { return !completed.empty(); })) << "no answer to the login";
    // Success is read from the customer that the service now holds; the signal only tells that an
    // answer came.
    return service().customer() != nullptr;
}

void CustomerClientTest::logIn(const QString& email, const QString& password)
{
    ASSERT_TRUE(tryLogIn(email, password)) << email.toStdString();
    // The typed password is put on a copy, which leaves the service's own customer as it was
    // answered.
    auto stored = model::copy(*service().customer());
    stored->password(password);
    core::UserActivity::getInstance().saveCustomer(stored.get());
}

} // namespace support

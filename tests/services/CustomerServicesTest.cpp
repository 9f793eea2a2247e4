#include "services/CustomerServices.h"
#include "core/UserActivity.h"
#include "support/LogCapture.h"
#include "support/Testing.h"
#include "support/client/CustomerClient.h"

using services::CustomerServices;
using support::CustomerClientTest;

TEST_F(CustomerClientTest, LogsInWithTheRightPasswordOnly)
{
    util::Params params{{"email", "viewer@zelvo.test"}, {"password", "zelvo-demo-1"}};
    service().login(params);
    EXPECT_EQ(events.names(), QStringList{"HTTPLoginProcessing"});
    ASSERT_EVENTUALLY(events.names().size() == 2);
    EXPECT_EQ(events.names().last(), "HTTPLoginCompleted");
    ASSERT_TRUE(service().customer());
    EXPECT_EQ(service().customer()->email(), "viewer@zelvo.test");
    EXPECT_EQ(service().customer()->display_name(), "Maya Lindqvist");
    EXPECT_TRUE(service().message().isNull()); // a login that succeeds leaves the message alone

    const auto sent = servers.http().receivedAt("customer/login").at(0).fields;
    EXPECT_EQ(sent.value("email"), "viewer@zelvo.test");
    EXPECT_EQ(sent.value("password"), "zelvo-demo-1");
    EXPECT_EQ(sent.value("customer_id"), "-2");
    EXPECT_EQ(sent.keys().size(), 8); // the two fields and the six common parameters without a start answer

    util::Params wrong{{"email", "viewer@zelvo.test"}, {"password", "zelvo-demo-2"}};
    service().login(wrong);
    ASSERT_EVENTUALLY(events.names().size() == 4);
    EXPECT_FALSE(service().customer());
    EXPECT_EQ(service().message(), "The e-mail address or the password is not right.");
}

TEST_F(CustomerClientTest, AccountAnswerWithoutAnIdIsARefusal)
{
    struct Case {
        const char* answer;
        QString customerId; // null: refused
        QString message;
    };
    const Case cases[] = {
        {R"({"rcode": 1, "customer_id": "10001"})", "10001", "earlier"},
        {R"({"customer_id": 42})", "42", "earlier"},
        {R"({"rcode": 1e300, "customer_id": 1e300, "status": 99999999999})", "1" + QString(300, '0'), "earlier"},
        {R"({"rcode": "0", "customer_id": "1", "message": "Wrong password"})", {}, "Wrong password"},
        {R"({"rcode": 0, "message": "Blocked"})", {}, "Blocked"},
        {R"({"rcode": "", "customer_id": "1", "message": "Empty code"})", {}, "Empty code"},
        {R"({"rcode": 1, "message": "No id"})", {}, "No id"},
        {R"({"rcode": 1, "customer_id": ""})", {}, {}},
        {R"({"rcode": 1, "customer_id": null, "message": 7})", {}, "7"},
        {R"([1, 2])", {}, {}},
        {R"("text")", {}, {}},
    };
    const std::pair<const char*, void (CustomerServices::*)(util::Params&)> operations[] = {
        {"/api303/customer/login", &CustomerServices::login},
        {"/api303/customer/profile", &CustomerServices::getProfile},
    };
    for (const auto& [path, operation] : operations) {
        for (const Case& test : cases) {
            SCOPED_TRACE(std::string(path) + " " + test.answer);
            service().customer(model::make<model::Customer>());
            service().message("earlier");
            answerWith(path, test.answer);
            util::Params params;
            events.clear();
            (service().*operation)(params);
            ASSERT_EVENTUALLY(events.names().size() == 2);
            if (test.customerId.isNull()) {
                EXPECT_FALSE(service().customer());
            } else {
                ASSERT_TRUE(service().customer());
                EXPECT_EQ(service().customer()->customer_id(), test.customerId);
            }
            EXPECT_EQ(service().message(), test.message);
            EXPECT_EQ(service().message().isNull(), test.message.isNull());
            EXPECT_EQ(service().rcode(), 0);
        }
    }
}

TEST_F(CustomerClientTest, SignupSaysPleaseWaitAfterItsProcessingEventThenTakesTheAccount)
{
    service().message("earlier");
    QString seenByListener;
    QObject::connect(&service(), &CustomerServices::HTTPSignupProcessing,
                     [&] { seenByListener = service().message(); });
    util::Params params{{"email", "river@zelvo.test"}, {"name", "River Song"}, {"password", "tardis-42"}};
    service().signup(params);
    EXPECT_EQ(seenByListener, "earlier");
    EXPECT_EQ(service().message(), "Please wait...");
    ASSERT_EVENTUALLY(events.names().contains("HTTPSignupCompleted"));
    ASSERT_TRUE(service().customer());
    EXPECT_EQ(service().customer()->first_name(), "River");
    EXPECT_EQ(service().message(), "Welcome to Zelvo! A verification e-mail is on its way to river@zelvo.test.");

    // The same address again is refused, and the account is dropped; the new one logs in.
    util::Params again = params;
    service().signup(again);
    ASSERT_EVENTUALLY(events.names().count("HTTPSignupCompleted") == 2);
    EXPECT_FALSE(service().customer());
    EXPECT_EQ(service().message(), "That e-mail address already has an account.");
    logIn("river@zelvo.test", "tardis-42");
    EXPECT_EQ(service().customer()->display_name(), "River Song");
}

TEST_F(CustomerClientTest, PasswordChangeTakesEffectAndOutcomesCarryCodeAndMessage)
{
    logIn("newcomer@zelvo.test", "zelvo-demo-2");
    util::Params wrong{{"password", "guess"}, {"new_password", "fresh-start"}};
    service().changePassword(wrong);
    ASSERT_EVENTUALLY(events.names().contains("HTTPChangePasswordCompleted"));
    EXPECT_EQ(service().rcode(), 0);
    EXPECT_EQ(service().message(), "The current password is not right.");

    util::Params right{{"password", "zelvo-demo-2"}, {"new_password", "fresh-start"}};
    service().changePassword(right);
    ASSERT_EVENTUALLY(events.names().count("HTTPChangePasswordCompleted") == 2);
    EXPECT_EQ(service().rcode(), 1);
    EXPECT_FALSE(tryLogIn("newcomer@zelvo.test", "zelvo-demo-2"));
    EXPECT_TRUE(tryLogIn("newcomer@zelvo.test", "fresh-start"));

    // An answer without the keys: code 0 and no message.
    answerWith("/api303/customer/forget_password", R"({"extra": true})");
    service().message("earlier");
    util::Params forgotten{{"email", "newcomer@zelvo.test"}};
    service().forgetPassword(forgotten);
    ASSERT_EVENTUALLY(events.names().contains("HTTPForgetPasswordCompleted"));
    EXPECT_EQ(service().rcode(), 0);
    EXPECT_TRUE(service().message().isNull());
}

TEST_F(CustomerClientTest, ResendVerificationSendsOnlyTheAddressAndPassesOnTheFault)
{
    service().resendEmailVerification("newcomer@zelvo.test");
    EXPECT_TRUE(events.names().isEmpty()); // no processing event
    ASSERT_EVENTUALLY(!events.names().isEmpty());
    EXPECT_EQ(events.names(), QStringList{"HTTPResendEmailVerificationCompleted"});
    EXPECT_EQ(service().rcode(), 1);
    const auto sent = servers.http().receivedAt("customer/resend_email_verification").at(0).fields;
    EXPECT_EQ(sent.value("email"), "newcomer@zelvo.test");
    EXPECT_EQ(sent.keys().size(), 7);

    servers.http().setFault("/api303/customer/resend_email_verification", {demo::Fault::Failing, {}, "down"});
    QSignalSpy faults(&service(), &CustomerServices::fault);
    service().resendEmailVerification("viewer@zelvo.test");
    ASSERT_EVENTUALLY(faults.size() == 1);
    EXPECT_EQ(faults.at(0).at(1).toInt(), 500);
    EXPECT_EQ(events.names().last(), "fault");
    EXPECT_FALSE(events.names().contains("HTTPError"));
    EXPECT_EQ(service().rcode(), 1);
}

TEST_F(CustomerClientTest, ProfileUpdateReadsTheMessageAndWhetherItWasRefused)
{
    logIn("viewer@zelvo.test", "zelvo-demo-1");
    for (const auto& [answer, rcode] :
         {std::pair{R"({"rcode": 7, "message": "Saved", "display_name": "Other"})", 1},
          std::pair{R"({"message": "Saved"})", 1}, std::pair{R"({"rcode": "0", "message": "Saved"})", 0}}) {
        answerWith("/api303/customer/update_profile", answer);
        service().rcode(-1);
        util::Params params{{"name", "Maya L."}};
        service().updateProfile(params);
        EXPECT_EQ(events.names().last(), "HTTPUpdateProcessing");
        ASSERT_EVENTUALLY(events.names().last() == "HTTPUpdateCompleted");
        EXPECT_EQ(service().message(), "Saved");
        EXPECT_EQ(service().rcode(), rcode) << answer;
        EXPECT_EQ(service().customer()->display_name(), "Maya Lindqvist");
    }
    EXPECT_EQ(servers.http().receivedAt("customer/update_profile").at(0).fields.value("name"), "Maya L.");
}

TEST_F(CustomerClientTest, FailuresAndMalformedAnswersChangeNoFieldAndEndNoWaitSilently)
{
    logIn("viewer@zelvo.test", "zelvo-demo-1");
    const auto customer = service().customer();
    servers.http().setFault("/api303/customer/login", {demo::Fault::Failing, {}, R"({"rcode": 0})"});
    util::Params params{{"email", "viewer@zelvo.test"}, {"password", "zelvo-demo-1"}};
    service().login(params);
    ASSERT_EVENTUALLY(events.names().last() == "HTTPError");
    EXPECT_EQ(service().customer(), customer);

    const support::LogCapture log;
    int dropped = 0;
    for (const char* malformed : {R"({"rcode": 0} {})", R"({"rcode": 0,})", "", "\x01", "{\"a\":\"\xff\"}"}) {
        answerWith("/api303/customer/login", malformed);
        events.clear();
        service().login(params);
        ++dropped;
        ASSERT_EVENTUALLY(log.text().count("dropped a malformed answer") == dropped);
        support::processEvents();
        EXPECT_EQ(events.names(), (QStringList{"HTTPLoginProcessing", "HTTPMalformed"})) << malformed;
    }
    EXPECT_EQ(service().customer(), customer);
}

TEST_F(CustomerClientTest, CallersSetTakesTheStoredCustomersId)
{
    logIn("viewer@zelvo.test", "zelvo-demo-1");
    util::Params params{{"customer_id", "10002"}, {"name", "Someone Else"}};
    service().updateProfile(params);
    EXPECT_EQ(params.value("customer_id"), "10001");
    EXPECT_EQ(params.value("lang"), "en_US");
    ASSERT_EVENTUALLY(events.names().contains("HTTPUpdateCompleted"));
    EXPECT_EQ(servers.http().receivedAt("customer/update_profile").at(0).fields.value("customer_id"), "10001");

    core::UserActivity::getInstance().saveCustomer(nullptr);
    service().updateProfile(params);
    EXPECT_EQ(params.value("customer_id"), "-2");
    ASSERT_EVENTUALLY(servers.http().receivedAt("customer/update_profile").size() == 2);
    EXPECT_EQ(servers.http().receivedAt("customer/update_profile").at(1).fields.value("customer_id"), "-2");
}

TEST_F(CustomerClientTest, PasswordsNeverReachTheDebugLog)
{
    const support::LogCapture log;
    logIn("viewer@zelvo.test", "zelvo-demo-1");
    util::Params signup{{"email", "quiet@zelvo.test"}, {"name", "Quiet One"}, {"password", "hush-hush-77"}};
    service().signup(signup);
    ASSERT_EVENTUALLY(events.names().contains("HTTPSignupCompleted"));

    // A server that echoes the passwords back does not get them logged either.
    answerWith("/api303/customer/change_password",
               R"({"rcode": 1, "message": "ok", "password": "zelvo-demo-1", "data": {"new_password": "n3w-s3cret"}})");
    util::Params change{{"password", "zelvo-demo-1"}, {"new_password", "n3w-s3cret"}};
    service().changePassword(change);
    ASSERT_EVENTUALLY(events.names().contains("HTTPChangePasswordCompleted"));

    EXPECT_THAT(log.text().toStdString(), testing::HasSubstr("Update Password Result:"));
    EXPECT_THAT(log.text().toStdString(), testing::HasSubstr("> password"));
    for (const char* secret : {"zelvo-demo-1", "hush-hush-77", "n3w-s3cret"})
        EXPECT_FALSE(log.text().contains(secret)) << secret;
}

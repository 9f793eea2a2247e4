#include "AccountFixture.h"
#include "component/account/LoginDialog.h"
#include "component/account/LoginDialogFull.h"
#include "platform/storage/Preferences.h"

using component::LoginDialog;
using component::LoginDialogFull;

namespace accounttest {
namespace {

class AccountDialogTest : public AccountTest {
protected:
    LoginDialogFull& open()
    {
        dialog = new LoginDialogFull(&stage.root());
        dialog->setSize(stage.root().size());
        dialog->open(&stage.root());
        stage.settle();
        return *dialog;
    }

    QString message() const { return dialog->message()->text(); }

    QPointer<LoginDialogFull> dialog;
};

} // namespace

TEST_F(AccountDialogTest, LogsInByTheKeyboardAndKeepsThePasswordSealed)
{
    open();
    QSignalSpy success(dialog, &LoginDialogFull::LoginSuccessCompleted);
    EXPECT_EQ(dialog->currentState(), "login");
    stage.tap("email");
    tapKeys("viewer");
    stage.type("@zelvo.test");
    stage.tap("btnDone");
    fill("password", "zelvo-demo-1");
    EXPECT_EQ(dialog->email()->text(), "viewer@zelvo.test") << "the field follows the keyboard";

    stage.tap("btn_submit");
    ASSERT_EVENTUALLY(success.size() == 1);
    EXPECT_EQ(dialog->currentState(), "profile");
    EXPECT_FALSE(dialog->waitingBox().isOpen());
    EXPECT_TRUE(dialog->btn_submit()->enabled());
    EXPECT_EQ(storedPassword(), "zelvo-demo-1");
    const QString kept = QString::fromUtf8(json::dump(storage::Preferences::instance().value("zelvo-customer")));
    EXPECT_FALSE(kept.contains("zelvo-demo-1")) << "the store keeps the password sealed";
    EXPECT_EQ(dialog->profileName()->text(), "Maya Lindqvist");
}

TEST_F(AccountDialogTest, ChecksEachFormInItsOrderAndSendsNothingOnAFailure)
{
    struct Case {
        const char* state;
        QString email, name, password, repassword;
        const char* key;
    };
    const Case cases[] = {
        {"login", "", "", "", "", "insertuidandpas"},
        {"login", "viewer@zelvo.test", "", "", "", "insertuidandpas"},
        {"login", "", "", "secret1", "", "insertuidandpas"},
        {"login", "viewer@zelvo.test", "", "abcde", "", "passwordsixchar"},
        {"signup", "", "Ann", "secret1", "secret1", "emailisrequired"},
        {"signup", "ann@EXAMPLE.COM", "Ann", "secret1", "secret1", "invalidemailformat"},
        {"signup", "ann@example.com", "", "secret1", "secret1", "nameisrequired"},
        {"signup", "ann@example.com", "Ann", "abcde", "other", "passwordsixchar"},
        {"signup", "ann@example.com", "Ann", "secret1", "secret2", "invalidandretypepassword"},
        {"forget_password", "", "", "", "", "emailisrequired"},
        {"forget_password", "not an address", "", "", "", "invalidemailformat"},
    };
    open();
    for (const Case& each : cases) {
        dialog->setCurrentState(each.state);
        dialog->email()->text(each.email);
        dialog->customerName()->text(each.name);
        dialog->password()->text(each.password);
        dialog->repassword()->text(each.repassword);
        stage.tap("btn_submit");
        EXPECT_EQ(message(), qtTrId(each.key)) << each.state << " " << each.email.toStdString();
        EXPECT_FALSE(dialog->waitingBox().isOpen()) << "a failed check leaves no box";
        EXPECT_TRUE(dialog->btn_submit()->enabled());
    }
    EXPECT_TRUE(servers.http().received().isEmpty() || servers.http().receivedAt("customer/login").isEmpty());
    EXPECT_TRUE(servers.http().receivedAt("customer/signup").isEmpty());
    EXPECT_TRUE(servers.http().receivedAt("customer/forget_password").isEmpty());

    // Login tests no e-mail format, only the length.
    dialog->setCurrentState("login");
    dialog->email()->text("no-at-sign");
    dialog->password()->text("abcdef");
    stage.tap("btn_submit");
    ASSERT_EVENTUALLY(message() == "The e-mail address or the password is not right.");
}

TEST_F(AccountDialogTest, ARefusedLoginLeavesNoCustomerStored)
{
    logIn("newcomer@zelvo.test", "zelvo-demo-2");
    open();
    QSignalSpy failed(dialog, &LoginDialogFull::LoginFailCompleted);
    dialog->setCurrentState("login");
    dialog->email()->text("viewer@zelvo.test");
    dialog->password()->text("wrong-password");
    stage.tap("btn_submit");
    ASSERT_EVENTUALLY(failed.size() == 1);
    EXPECT_EQ(message(), "The e-mail address or the password is not right.");
    EXPECT_EQ(dialog->currentState(), "login");
    EXPECT_EQ(core::UserActivity::getInstance().getCustomer(), nullptr);
}

TEST_F(AccountDialogTest, NoWaitIsADeadEnd)
{
    open();
    dialog->email()->text("viewer@zelvo.test");
    dialog->password()->text("zelvo-demo-1");
    const auto attempt = [&](const demo::Fault& fault, const char* key) {
        servers.http().setFault("/api303/customer/login", fault);
        stage.tap("btn_submit");
        if (fault.kind == demo::Fault::Silent) {
            // While the answer is out the control waits, under the waiting box.
            ASSERT_EVENTUALLY(!servers.http().receivedAt("customer/login").isEmpty());
            EXPECT_FALSE(dialog->btn_submit()->enabled());
            EXPECT_TRUE(dialog->waitingBox().isOpen());
            EXPECT_EQ(message(), qtTrId("pleasewait"));
            clock.advance(20s);
        }
        ASSERT_EVENTUALLY(dialog->btn_submit()->enabled());
        EXPECT_EQ(message(), qtTrId(key));
        EXPECT_FALSE(dialog->waitingBox().isOpen());
        servers.http().forget();
    };
    attempt({demo::Fault::Failing}, "httprequesterror");
    attempt({demo::Fault::Wrong, {}, "{\"rcode\": 1,"}, "httprequesterror");
    attempt({demo::Fault::Silent}, "progresstimeout");

    servers.http().setFault("/api303/customer/login", {});
    QSignalSpy success(dialog, &LoginDialogFull::LoginSuccessCompleted);
    stage.tap("btn_submit");
    ASSERT_EVENTUALLY(success.size() == 1) << "a second attempt works as usual";

    // The re-send passes the transport's failure on as its own event.
    stage.tap("btnLogout");
    stage.tap("btnToForgetPassword");
    servers.http().setFault("/api303/customer/resend_email_verification", {demo::Fault::Failing});
    stage.tap("btnResendVerification");
    ASSERT_EVENTUALLY(dialog->btnResendVerification()->enabled());
    EXPECT_EQ(message(), qtTrId("httprequesterror"));
}

TEST_F(AccountDialogTest, SignsUpBackToTheLoginWithTheTextsTypedBefore)
{
    open();
    QSignalSpy signedUp(dialog, &LoginDialogFull::SignupCompleted);
    QSignalSpy success(dialog, &LoginDialogFull::LoginSuccessCompleted);
    fill("email", "typed@before.test");
    stage.tap("btnToSignup");
    EXPECT_EQ(dialog->email()->text(), "") << "sign-up starts empty";
    fill("email", "ann@example.com");
    fill("customerName", "Ann Berg");
    fill("password", "secret12");
    fill("repassword", "secret12");
    stage.tap("btn_submit");
    ASSERT_EVENTUALLY(signedUp.size() == 1);
    EXPECT_EQ(dialog->currentState(), "login");
    EXPECT_EQ(message(), "Registration completed.\nPlease check your email to verify your registration before proceed");
    EXPECT_EQ(dialog->email()->text(), "typed@before.test");
    EXPECT_EQ(success.size(), 0);
    EXPECT_EQ(core::UserActivity::getInstance().getCustomer(), nullptr);
    ASSERT_TRUE(servers.customers().accountByEmail("ann@example.com"));
}

TEST_F(AccountDialogTest, ForgottenPasswordAndVerificationAnswers)
{
    open();
    fill("email", "viewer@zelvo.test");
    stage.tap("btnToForgetPassword");
    EXPECT_EQ(dialog->email()->text(), "viewer@zelvo.test") << "the e-mail stays";

    stage.tap("btnResendVerification");
    ASSERT_EVENTUALLY(message() == "That e-mail address is already verified.");
    EXPECT_TRUE(dialog->btnResendVerification()->enabled());
    EXPECT_EQ(dialog->currentState(), "forget_password");

    answerWith("/api303/customer/forget_password", R"({"rcode": 0, "message": "Not now."})");
    stage.tap("btn_submit");
    ASSERT_EVENTUALLY(message() == "Not now.");
    EXPECT_EQ(dialog->currentState(), "forget_password");

    servers.http().setFault("/api303/customer/forget_password", {});
    stage.tap("btn_submit");
    ASSERT_EVENTUALLY(dialog->currentState() == "login");
    EXPECT_EQ(message(), qtTrId("checkyouremail"));
}

TEST_F(AccountDialogTest, TheProfileEditorKeepsWhatTheServerTookAndNothingElse)
{
    logIn("viewer@zelvo.test", "zelvo-demo-1");
    open();
    EXPECT_EQ(dialog->currentState(), "edit_profile");
    EXPECT_TRUE(dialog->email()->readOnly());
    stage.tap("email");
    EXPECT_FALSE(stage.showing("btnDone")) << "the read-only e-mail opens no keyboard";

    answerWith("/api303/customer/update_profile", R"({"rcode": 0, "message": "Refused."})");
    fill("customerName", "Maya L.");
    stage.tap("btnUpdateProfile");
    ASSERT_EVENTUALLY(message() == "Refused.");
    EXPECT_EQ(dialog->customer()->display_name(), "Maya Lindqvist");
    EXPECT_EQ(core::UserActivity::getInstance().getCustomer()->display_name(), "Maya Lindqvist");

    servers.http().setFault("/api303/customer/update_profile", {});
    stage.tap("btnUpdateProfile");
    ASSERT_EVENTUALLY(message() == "Your profile is saved.");
    EXPECT_EQ(dialog->customer()->display_name(), "Maya L.");
    EXPECT_EQ(core::UserActivity::getInstance().getCustomer()->display_name(), "Maya L.");

    struct Case {
        QString old, chosen, retyped;
        const char* key;
    };
    for (const Case& each : {Case{"", "newpass1", "newpass1", "oldpasswordrequired"},
                             Case{"zelvo-demo-1", "short", "short", "passwordsixchar"},
                             Case{"zelvo-demo-1", "newpass1", "newpass2", "invalidandretypepassword"}}) {
        dialog->oldPassword()->text(each.old);
        dialog->password()->text(each.chosen);
        dialog->repassword()->text(each.retyped);
        stage.tap("btnChangePassword");
        EXPECT_EQ(message(), qtTrId(each.key));
    }
    EXPECT_TRUE(servers.http().receivedAt("customer/change_password").isEmpty());

    fill("oldPassword", "zelvo-demo-1");
    fill("password", "brand-new-1");
    fill("repassword", "brand-new-1");
    stage.tap("btnChangePassword");
    ASSERT_EVENTUALLY(message() == "Your password is changed.");
    EXPECT_EQ(storedPassword(), "brand-new-1") << "the messenger logs in with the stored password";
    EXPECT_TRUE(tryLogIn("viewer@zelvo.test", "brand-new-1"));
}

TEST_F(AccountDialogTest, LogsOutWithoutARequest)
{
    logIn("viewer@zelvo.test", "zelvo-demo-1");
    open();
    QSignalSpy loggedOut(dialog, &LoginDialogFull::LogoutCompleted);
    servers.http().forget();
    dialog->showWarning("something");
    stage.tap("btnLogout");
    EXPECT_EQ(loggedOut.size(), 1);
    EXPECT_EQ(dialog->currentState(), "login");
    EXPECT_FALSE(dialog->message()->visible());
    EXPECT_EQ(core::UserActivity::getInstance().getCustomer(), nullptr);
    EXPECT_EQ(service().customer(), nullptr);
    support::processEvents();
    EXPECT_TRUE(servers.http().received().isEmpty());
}

TEST_F(AccountDialogTest, TheSmallDialogLogsInClosesAndCanBeClosed)
{
    auto* small = new LoginDialog(&stage.root());
    QSignalSpy closed(small, &ui::Popup::closed);
    small->open(&stage.root());
    stage.settle();
    stage.tap("password");
    stage.type("zelvo-demo-2");
    stage.tap("btnLogin");
    EXPECT_EQ(small->message()->text(), qtTrId("insertuidandpas"));

    stage.tap("email");
    stage.type("newcomer@zelvo.test");
    small->password()->text("abc");
    stage.tap("btnLogin");
    ASSERT_EVENTUALLY(small->message()->text() == "The e-mail address or the password is not right.")
        << "a short password is sent: this dialog tests no length";
    EXPECT_TRUE(small->isOpen());

    servers.http().setFault("/api303/customer/login", {demo::Fault::Failing});
    stage.tap("btnLogin");
    ASSERT_EVENTUALLY(small->message()->text() == qtTrId("httprequesterror"));
    servers.http().setFault("/api303/customer/login", {});

    small->password()->text("zelvo-demo-2");
    stage.tap("btnLogin");
    ASSERT_EVENTUALLY(closed.size() == 1);
    EXPECT_TRUE(closed[0][0].toBool());
    const auto stored = core::UserActivity::getInstance().getCustomer();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->display_name(), "Tomas Okafor");
    EXPECT_EQ(stored->password(), "") << "the answer's record, without the typed password";

    // Opened again while the stored customer has no id: the stored e-mail, read-only, logs in again.
    stored->customer_id("");
    core::UserActivity::getInstance().saveCustomer(stored.get());
    auto* again = new LoginDialog(&stage.root());
    QSignalSpy closedAgain(again, &ui::Popup::closed);
    again->open(&stage.root());
    stage.settle();
    EXPECT_EQ(again->currentState(), "edit_profile");
    EXPECT_EQ(again->email()->text(), "newcomer@zelvo.test");
    EXPECT_TRUE(again->email()->readOnly());
    stage.tap("btnClose");
    ASSERT_EQ(closedAgain.size(), 1);
    EXPECT_FALSE(closedAgain[0][0].toBool());
}

} // namespace accounttest

#include "AccountFixture.h"
#include "component/account/LoginForm.h"
#include "support/LogCapture.h"

using component::AccountHandOver;
using component::LoginForm;

namespace accounttest {
namespace {

class AccountPageTest : public AccountTest {
protected:
    LoginForm& show()
    {
        stage.show(view);
        view.hold(page);
        stage.settle();
        return page;
    }

    QString message() const { return page.message()->text(); }
    QString passwordMessage() const { return page.messageChangePassword()->text(); }

    FakeMainView view;
    LoginForm page;
    QSignalSpy menus{&handOver, &AccountHandOver::userMenuStale};
    QSignalSpy chats{&handOver, &AccountHandOver::publicChatStale};
    QSignalSpy messengerLogins{&handOver, &AccountHandOver::messengerLoginWanted};
    QSignalSpy messengerPasswords{&handOver, &AccountHandOver::messengerPasswordChanged};
};

} // namespace

TEST_F(AccountPageTest, LogsInAndHandsOnToTheMenuAndTheChatButNotTheMessenger)
{
    show();
    QSignalSpy success(&page, &LoginForm::LoginSuccessCompleted);
    EXPECT_EQ(page.currentState(), "login");
    fill("email", "viewer@zelvo.test");
    stage.tap("password");
    EXPECT_FALSE(view.bar()->visible()) << "the keyboard covers the control bar";
    stage.type("zelvo");
    stage.tap("btnDone");
    stage.settle();
    EXPECT_TRUE(view.bar()->visible());
    stage.tap("btnLogin");
    ASSERT_EVENTUALLY(message() == "The e-mail address or the password is not right.")
        << "a short password is sent: the page checks no length at login";

    fill("password", "zelvo-demo-1");
    stage.tap("btnLogin");
    ASSERT_EVENTUALLY(success.size() == 1);
    EXPECT_EQ(page.currentState(), "profile");
    EXPECT_EQ(message(), "");
    EXPECT_EQ(storedPassword(), "zelvo-demo-1");
    EXPECT_EQ(menus.size(), 1);
    EXPECT_EQ(chats.size(), 1);
    EXPECT_EQ(messengerLogins.size(), 0) << "only the public chat follows a login here";
    EXPECT_TRUE(stage.showing("profileName"));
}

TEST_F(AccountPageTest, WithTheMessengerFollowingLoginsALoginReachesItToo)
{
    kit::MainView::CHAT_PUBLIC_ONLY = false;
    show();
    page.email()->text("viewer@zelvo.test");
    page.password()->text("zelvo-demo-1");
    stage.tap("btnLogin");
    ASSERT_EVENTUALLY(messengerLogins.size() == 1);
    kit::MainView::CHAT_PUBLIC_ONLY = true;
    EXPECT_EQ(messengerLogins[0][0].value<kit::MainView*>(), &view);
}

TEST_F(AccountPageTest, SignsUpLoggedInAndTheMessengerFollows)
{
    show();
    page.email()->text("typed@before.test");
    stage.tap("btnToSignup");
    struct Case {
        QString email, name, mobile, password, repassword;
        const char* key;
    };
    for (const Case& each : {
             Case{"", "Ann", "0612", "pw", "pw", "emailisrequired"},
             Case{"ann@Example.com", "Ann", "0612", "pw", "pw", "invalidemailformat"},
             Case{"ann@example.com", "", "0612", "pw", "pw", "nameisrequired"},
             Case{"ann@example.com", "Ann", "", "pw", "pw", "mobilenoisrequired"},
             Case{"ann@example.com", "Ann", "0612", "", "", "passwordisrequired"},
             Case{"ann@example.com", "Ann", "0612", "pw", "px", "invalidandretypepassword"},
         }) {
        page.email()->text(each.email);
        page.customerName()->text(each.name);
        page.mobileNo()->text(each.mobile);
        page.password()->text(each.password);
        page.repassword()->text(each.repassword);
        stage.tap("btn_submit");
        EXPECT_EQ(message(), qtTrId(each.key)) << each.email.toStdString();
    }
    EXPECT_TRUE(servers.http().receivedAt("customer/signup").isEmpty());
    stage.tap("btnBack");
    EXPECT_EQ(page.email()->text(), "typed@before.test") << "the login's texts come back";

    stage.tap("btnToSignup");
    fill("email", "ann@example.com");
    fill("customerName", "Ann Berg");
    fill("mobileNo", "0612345678");
    fill("password", "secret12");
    fill("repassword", "secret12");
    stage.tap("btn_submit");
    ASSERT_EVENTUALLY(page.currentState() == "profile");
    EXPECT_EQ(storedPassword(), "secret12");
    EXPECT_EQ(servers.http().receivedAt("customer/signup").at(0).fields.value("mobile_no"), "0612345678");
    EXPECT_EQ(messengerLogins.size(), 1) << "a sign-up reaches the messenger account";
    EXPECT_EQ(chats.size(), 0);
}

TEST_F(AccountPageTest, SavesTheProfileOnlyWhenChangedAndKeepsWhatTheServerTook)
{
    logIn("viewer@zelvo.test", "zelvo-demo-1");
    show();
    EXPECT_EQ(page.currentState(), "profile");
    stage.tap("btnEditProfile");
    EXPECT_EQ(page.email()->text(), "viewer@zelvo.test");
    stage.tap("btnSave");
    EXPECT_EQ(message(), "No Change");
    EXPECT_TRUE(servers.http().receivedAt("customer/update_profile").isEmpty());

    answerWith("/api303/customer/update_profile", R"({"rcode": 0, "message": "Refused."})");
    fill("mobileNo", "0700");
    stage.tap("btnSave");
    ASSERT_EVENTUALLY(message() == "Refused.");
    EXPECT_EQ(servers.http().receivedAt("customer/update_profile").at(0).fields.value("name"), "Maya Lindqvist");
    EXPECT_EQ(core::UserActivity::getInstance().getCustomer()->mobile_no(), "+46 70 123 45 67");

    servers.http().setFault("/api303/customer/update_profile", {});
    stage.tap("btnSave");
    ASSERT_EVENTUALLY(message() == "Your profile is saved.");
    EXPECT_EQ(core::UserActivity::getInstance().getCustomer()->mobile_no(), "0700");
    EXPECT_EQ(servers.customers().accountByEmail("viewer@zelvo.test")->mobileNo, "0700");

    stage.tap("btnCancel");
    EXPECT_EQ(page.currentState(), "profile");
    EXPECT_EQ(message(), "");
}

TEST_F(AccountPageTest, ChangesThePasswordForTheStoreAndTheMessenger)
{
    logIn("viewer@zelvo.test", "zelvo-demo-1");
    show();
    stage.tap("btnEditProfile");
    struct Case {
        QString old, chosen, retyped;
        const char* key;
    };
    for (const Case& each :
         {Case{"", "", "x", "oldpasswordrequired"}, Case{"zelvo-demo-1", "", "", "newpasswordrequired"},
          Case{"abc", "newpass1", "newpass2", "invalidandretypepassword"},
          Case{"abcde", "a-long-password", "a-long-password", "passwordsixchar"}}) {
        page.oldPassword()->text(each.old);
        page.password()->text(each.chosen);
        page.repassword()->text(each.retyped);
        stage.tap("btnChangePassword");
        EXPECT_EQ(passwordMessage(), qtTrId(each.key));
    }
    EXPECT_TRUE(servers.http().receivedAt("customer/change_password").isEmpty());

    const support::LogCapture log;
    fill("oldPassword", "zelvo-demo-1");
    fill("password", "brand-new-1");
    fill("repassword", "brand-new-1");
    stage.tap("btnChangePassword");
    ASSERT_EVENTUALLY(passwordMessage() == "Your password is changed.");
    EXPECT_EQ(storedPassword(), "brand-new-1");
    ASSERT_EQ(messengerPasswords.size(), 1);
    EXPECT_EQ(messengerPasswords[0][1].toString(), "brand-new-1");
    EXPECT_THAT(log.text().toStdString(), testing::Not(testing::HasSubstr("brand-new-1")));
    EXPECT_THAT(log.text().toStdString(), testing::Not(testing::HasSubstr("zelvo-demo-1")));
    EXPECT_THAT(log.text().toStdString(), testing::HasSubstr("change_password")) << "the log was on";
}

TEST_F(AccountPageTest, EmailFormsReturnToTheLoginAndFailuresGiveTheTextBack)
{
    show();
    fill("email", "newcomer@zelvo.test");
    stage.tap("btnToResendActivation");
    EXPECT_EQ(page.email()->text(), "newcomer@zelvo.test");
    stage.tap("btn_submit");
    ASSERT_EVENTUALLY(page.currentState() == "login");
    EXPECT_EQ(message(), "A new verification e-mail is on its way to newcomer@zelvo.test.");

    stage.tap("btnToForgetPassword");
    answerWith("/api303/customer/forget_password", R"({"rcode": 0, "message": "Not now."})");
    stage.tap("btn_submit");
    ASSERT_EVENTUALLY(message() == "Not now.");
    EXPECT_EQ(page.currentState(), "forget_password");

    servers.http().setFault("/api303/customer/forget_password", {demo::Fault::Failing});
    stage.tap("btn_submit");
    ASSERT_EVENTUALLY(message() == qtTrId("httprequesterror"));

    stage.tap("btnBack");
    fill("password", "zelvo-demo-2");
    servers.http().setFault("/api303/customer/login", {demo::Fault::Silent});
    stage.tap("btnLogin");
    ASSERT_EVENTUALLY(!servers.http().receivedAt("customer/login").isEmpty());
    EXPECT_EQ(message(), qtTrId("pleasewait"));
    clock.advance(20s);
    EXPECT_EQ(message(), qtTrId("progresstimeout"));
}

TEST_F(AccountPageTest, LogsOutThroughTheMainView)
{
    logIn("viewer@zelvo.test", "zelvo-demo-1");
    show();
    stage.tap("btnLogout");
    EXPECT_EQ(view.count("doLogout"), 1);
    EXPECT_EQ(page.currentState(), "login");
    EXPECT_EQ(core::UserActivity::getInstance().getCustomer(), nullptr);
}

} // namespace accounttest

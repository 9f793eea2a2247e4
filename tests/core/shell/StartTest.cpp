#include "Client.h"

#include "core/UserActivity.h"
#include "services/AppsServices.h"
#include "services/Config.h"
#include "util/ScreenUtil.h"

using shelltest::ClientTest;

namespace {

// A label that is not found reads as an empty text, so a comparison with a real text fails instead
// of reading through null.
QString labelText(support::Stage& stage, const QString& name)
{
    const QQuickItem* label = stage.find(name);
    return label ? label->property("text").toString() : QString();
}

class StartTest : public ClientTest {
protected:
    void answerWith(const char* body) { servers.http().setFault("/global/apps/auth", {demo::Fault::Wrong, {}, body}); }
};

} // namespace

TEST_F(StartTest, CallsTwoSecondsAfterTheSplashAndPutsTheMainViewOverIt)
{
    stage.show(splash);
    EXPECT_TRUE(stage.showing("logo"));
    EXPECT_EQ(labelText(stage, "message"), "Please wait…");
    // The call is due at 2000 ms: 1999 must not bring it, and the 1 ms added below must.
    clock.advance(1999ms);
    // Events are handled before the check so that a call made too early would have had a chance to
    // go out.
    support::processEvents();
    EXPECT_TRUE(servers.http().receivedAt("apps/auth").isEmpty());
    clock.advance(1ms);
    // The controller is awaited too, since the view pointer alone does not show that the view is
    // complete.
    ASSERT_EVENTUALLY(splash.mainView() && splash.mainView()->controller());

    const auto calls = servers.http().receivedAt("apps/auth");
    // An assertion, not an expectation, because calls[0] is read next.
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].path, "/global/apps/auth");
    EXPECT_EQ(calls[0].fields.value("apps_id"), "com.norvane.zelvo.kestrum");
    EXPECT_EQ(calls[0].fields.value("mobile_id"), "");
    EXPECT_EQ(calls[0].fields.value("version"), splash.version());
    EXPECT_EQ(services::Config::BASE_PATH, servers.contentHost() + "/api303/");
    EXPECT_EQ(services::Config::CHAT_PATH, servers.globalHost() + "/ChatServer");
    EXPECT_EQ(services::Config::SUBSCRIPTION_SERVER, servers.globalHost() + "/api106/");
    EXPECT_TRUE(services::Config::FORCE_LOGIN);
    EXPECT_EQ(util::ScreenUtil::getInstance().width(), 1280);
    EXPECT_EQ(util::ScreenUtil::getInstance().height(), 720);
    EXPECT_EQ(core::UserActivity::getInstance().getLowPower(), 0) << "a wide screen leaves the flag as it was";
    EXPECT_FALSE(splash.notice()) << "an empty message opens no box";

    core::MainControllerView& view = *splash.mainView();
    EXPECT_EQ(view.currentState(), "default");
    EXPECT_EQ(view.size(), QSizeF(1280, 720));
    EXPECT_GT(view.z(), splash.z());
    // The application picture comes from the record's address at the stage's width.
    EXPECT_EVENTUALLY(!view.appsImageSource().isEmpty());
    // Other pictures may be asked for at the same address, so the width is taken from the request
    // whose id is the application picture.
    QString appsWidth;
    for (const demo::Received& asked : servers.http().receivedAt("/media/thumbnail"))
        if (asked.fields.value("id") == "apps.png")
            appsWidth = asked.fields.value("w");
    EXPECT_EQ(appsWidth, "1280");
    stage.settle();
    EXPECT_TRUE(stage.showing("appsImage"));
    EXPECT_TRUE(stage.showing("btnVodView"));
}

TEST_F(StartTest, RefusalShowsTheServersMessageWithoutRetry)
{
    answerWith(R"({"status": 0, "message": "<b>Closed</b> for maintenance"})");
    startSplash();
    ASSERT_EVENTUALLY(labelText(stage, "message") == "<b>Closed</b> for maintenance");
    EXPECT_FALSE(stage.showing("btnTryAgain"));
    EXPECT_TRUE(stage.showing("progressBar"));
    // The text comparison above would hold for a formatted label too; the plain format is what
    // makes the tags appear as characters.
    EXPECT_EQ(stage.find("message")->property("textFormat").toInt(), Qt::PlainText);
    EXPECT_FALSE(splash.mainView());
}

TEST_F(StartTest, AnotherStatusKeepsTheSplashWaiting)
{
    answerWith(R"({"status": 2, "message": "later"})");
    // The spy is connected before the splash starts, so the completion cannot be missed.
    QSignalSpy completed(&services::AppsServices::getInstance(), &services::AppsServices::HTTPCompleted);
    startSplash();
    // The waiting text is there from the beginning and proves nothing by itself. The checks below
    // count only after the answer has come in and its events have been handled.
    ASSERT_EVENTUALLY(completed.size() == 1);
    support::processEvents();
    EXPECT_EQ(labelText(stage, "message"), "Please wait…");
    EXPECT_FALSE(stage.showing("btnTryAgain"));
    EXPECT_FALSE(splash.mainView());
}

TEST_F(StartTest, TransportFailureOffersTryAgainUntilTheServerAnswers)
{
    // The failure stays in force for the second call as well, until the late answer replaces it.
    servers.http().setFault("/global/apps/auth", {demo::Fault::Failing});
    startSplash();
    ASSERT_EVENTUALLY(stage.showing("btnTryAgain"));
    EXPECT_EQ(labelText(stage, "message"), qtTrId("httprequesterror"));

    stage.tap("btnTryAgain");
    // The second request must have arrived and its failure must have brought the button back, or
    // the next tap would have nothing to hit.
    ASSERT_EVENTUALLY(servers.http().receivedAt("apps/auth").size() == 2 && stage.showing("btnTryAgain"));

    // The answer takes a while: meanwhile the splash waits without a second way to call.
    servers.http().setFault("/global/apps/auth", {demo::Fault::Late, 500ms});
    stage.tap("btnTryAgain");
    EXPECT_FALSE(stage.showing("btnTryAgain"));
    EXPECT_EQ(labelText(stage, "message"), "Please wait…");
    ASSERT_EVENTUALLY(splash.mainView());
    // Two failed calls and the late one make three; a higher count would mean that the splash had
    // called by itself.
    EXPECT_EQ(servers.http().receivedAt("apps/auth").size(), 3);
}

TEST_F(StartTest, AcceptedMessageOpensABoxWithOnlyItsCloseButton)
{
    answerWith(R"({"status": 1, "message": "Welcome back", "api_url": "http://127.0.0.1:1/api/"})");
    startSplash();
    // With an empty message there is no box and notice() is null, so it is awaited before it is
    // used.
    ASSERT_EVENTUALLY(splash.notice());
    EXPECT_TRUE(splash.notice()->isOpen());
    EXPECT_EQ(splash.notice()->message(), "Welcome back");
    EXPECT_TRUE(splash.notice()->btnClose()->visible());
    EXPECT_FALSE(splash.notice()->progressIndicator()->visible());
    stage.tap(support::Stage::find("btnClose", *splash.notice()));
    EXPECT_FALSE(splash.notice()->isOpen());
    // The address from the answer is taken over exactly as sent.
    EXPECT_EQ(services::Config::BASE_PATH, "http://127.0.0.1:1/api/");
}

// A stored size of 0 stands for no choice by the viewer; font, icon and lowPower are the values
// expected after the start.
struct DisplayCase {
    const char* device;
    QSize stage;
    int storedFont;
    int storedIcon;
    int font;
    int icon;
    int lowPower;
};

class DisplayPreferencesTest : public ClientTest, public testing::WithParamInterface<DisplayCase> {
protected:
    // The stage gets its size at construction, before the client can read the screen's width.
    DisplayPreferencesTest() : ClientTest(GetParam().stage) {}
};

TEST_P(DisplayPreferencesTest, StoredSizesWinAndIosRaisesTheServersByHalf)
{
    const DisplayCase& expected = GetParam();
    // The device and the stored sizes have to be in place before startClient(), as the sizes are
    // worked out during the start.
    qputenv("ZELVO_DEVICE", expected.device);
    core::UserActivity::getInstance().saveFontSize(expected.storedFont);
    core::UserActivity::getInstance().saveIconSize(expected.storedIcon);
    startClient();
    const auto& apps = services::AppsServices::getInstance().apps();
    EXPECT_EQ(apps->font_size(), expected.font);
    EXPECT_EQ(apps->icon_size(), expected.icon);
    EXPECT_EQ(core::UserActivity::getInstance().getLowPower(), expected.lowPower);
    EXPECT_EQ(util::ScreenUtil::getInstance().width(), expected.stage.width());
}

// The server sends font 18 and icon 60. On ios they become 27 and 90, but a stored font of 14
// stays 14 while the icon is still raised, and on the 1426 by 1332 stage the icon keeps 60. The
// last two cases mark the edge of the low-power flag: a width of 899 sets it and 900 does not.
INSTANTIATE_TEST_SUITE_P(Devices, DisplayPreferencesTest,
                         testing::Values(DisplayCase{"android", {1280, 720}, 0, 0, 18, 60, 0},
                                         DisplayCase{"ios", {1280, 720}, 0, 0, 27, 90, 0},
                                         DisplayCase{"ios", {1280, 720}, 14, 0, 14, 90, 0},
                                         DisplayCase{"ios", {1426, 1332}, 0, 0, 27, 60, 0},
                                         DisplayCase{"android", {899, 480}, 0, 0, 18, 60, 1},
                                         DisplayCase{"android", {900, 480}, 20, 70, 20, 70, 0}));

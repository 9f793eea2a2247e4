#include "Client.h"
#include "Dialogs.h"

#include "core/Parts.h"
#include "core/RemoteControl.h"
#include "services/AppsServices.h"

#include "core/Subscriptions.h"
#include "core/UserActivity.h"
#include "platform/ui/Exit.h"
#include "services/Config.h"

#include <QGuiApplication>

using shelltest::ClientTest;

namespace {

std::shared_ptr<model::Channel> channelRecord(const char* id, const char* alias = "")
{
    const json::Value source = {{"channel_id", id}, {"alias", alias}};
    return model::make<model::Channel>(&source);
}

std::shared_ptr<model::Program> programRecord(const char* id, const char* name = "")
{
    const json::Value source = {{"program_id", id}, {"program_name", name}};
    return model::make<model::Program>(&source);
}

class ControllerTest : public ClientTest {};

} // namespace

TEST_F(ControllerTest, BackClosesTheSidePanelsFirstAndThenAsksToQuit)
{
    startClient();
    view().setCurrentState("vodViewState");
    bar().btnChannel()->selected(true);
    bar().btnChat()->selected(true);

    stage.press(Qt::Key_Escape);
    EXPECT_FALSE(bar().anyToggleSelected());
    EXPECT_FALSE(controller().alert().isOpen());
    EXPECT_EQ(view().currentState(), "vodViewState") << "Back never changes the view's state";

    stage.press(Qt::Key_Escape);
    const core::MessageBox& alert = controller().alert();
    EXPECT_TRUE(alert.isOpen());
    EXPECT_EQ(alert.message(), "Do you want to quit?");
    EXPECT_TRUE(alert.quitRowShown());
    EXPECT_FALSE(alert.closeShown());
    EXPECT_FALSE(alert.busyShown());
    EXPECT_EQ(alert.size(), QSizeF(1280, 720));

    QSignalSpy exits(&ui::Exit::notifier(), &ui::Exit::requested);
    stage.press(Qt::Key_Menu);
    EXPECT_EQ(exits.size(), 0);
    stage.press(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(exits.size(), 1) << "Home leaves the client";
}

TEST_F(ControllerTest, LosingTheFocusIsNotDeactivationButSuspensionIs)
{
    startClient();
    QSignalSpy exits(&ui::Exit::notifier(), &ui::Exit::requested);
    emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
    EXPECT_EQ(exits.size(), 0);
    emit qGuiApp->applicationStateChanged(Qt::ApplicationSuspended);
    EXPECT_EQ(exits.size(), 1);
}

class PortraitTest : public ClientTest {
protected:
    PortraitTest() : ClientTest({720, 1280}) {}
};

TEST_F(PortraitTest, TheQuitBoxTakesTheViewsSizeTurned)
{
    startClient();
    stage.press(Qt::Key_Escape);
    EXPECT_EQ(controller().alert().size(), QSizeF(1280, 720));
}

TEST_F(ControllerTest, OnADesktopTheKeysKeepTheirOwnEffectsAndLaunchLinksAreIgnored)
{
    qputenv("ZELVO_DEVICE", "");
    core::MainController::launchArguments = {"channel;7"};
    startClient();
    stage.press(Qt::Key_Escape);
    EXPECT_FALSE(controller().alert().isOpen());
    clock.advance(1000ms);
    EXPECT_TRUE(lookups.empty());
}

struct LaunchCase {
    QStringList arguments;
    const char* channelId;
    int channelType;
    const char* programId;
};

class LaunchLinkTest : public ClientTest, public testing::WithParamInterface<LaunchCase> {};

TEST_P(LaunchLinkTest, PlaysTheLinkAtTheFirstTickAfterTheStart)
{
    core::MainController::launchArguments = GetParam().arguments;
    startClient();
    clock.advance(999ms);
    EXPECT_TRUE(lookups.empty());
    clock.advance(1ms);
    if (!GetParam().channelId) {
        EXPECT_TRUE(lookups.empty()) << "nothing plays";
        clock.advance(5000ms);
        EXPECT_TRUE(lookups.empty()) << "and the timer is gone";
        return;
    }
    ASSERT_EQ(lookups.size(), 1u);
    EXPECT_EQ(lookups[0]->channel->channel_id(), GetParam().channelId);
    EXPECT_EQ(lookups[0]->channel->channel_type_id(), GetParam().channelType);
    if (GetParam().programId) {
        ASSERT_TRUE(lookups[0]->program);
        EXPECT_EQ(lookups[0]->program->program_id(), GetParam().programId);
    } else {
        EXPECT_FALSE(lookups[0]->program);
    }
    clock.advance(5000ms);
    EXPECT_EQ(lookups.size(), 1u) << "a link plays once";
}

INSTANTIATE_TEST_SUITE_P(
    Links, LaunchLinkTest,
    testing::Values(LaunchCase{{"vod;12;34"}, "34", 3, "12"}, LaunchCase{{"content;34;12"}, "34", 5, "12"},
                    LaunchCase{{"channel;34"}, "34", 1, nullptr},
                    LaunchCase{{"zelvo://play?channel;7"}, "7", 1, nullptr},
                    // Arguments are joined with "," before the "?" is looked for.
                    LaunchCase{{"zelvo://play?a", "b?channel;7"}, nullptr, 0, nullptr},
                    LaunchCase{{"vod;12"}, nullptr, 0, nullptr}, LaunchCase{{"content;34"}, nullptr, 0, nullptr},
                    LaunchCase{{"channel;"}, nullptr, 0, nullptr}, LaunchCase{{"radio;1"}, nullptr, 0, nullptr},
                    LaunchCase{{}, nullptr, 0, nullptr}));

/// The subscription service, answered by the test.
class ScriptedSubscriptions : public core::Subscriptions {
public:
    void subscription() override { ++asked; }
    void getsSubscriptionList() override { ++listed; }
    void logout() override { ++loggedOut; }
    int rcode() const override { return code; }
    bool hasSubscriptionProductList() const override { return true; }
    QVariant subscriptionProductList() const override { return QVariantList{}; }
    QVariant paymentProviderList() const override { return QVariantList{}; }

    int asked = 0;
    int listed = 0;
    int loggedOut = 0;
    int code = 0;
};

class GateTest : public ControllerTest {
protected:
    GateTest()
    {
        servers.setCommercial(true);
        core::Subscriptions::bind(&subscriptions);
    }
    ~GateTest() override { core::Subscriptions::bind(nullptr); }

    void storeCustomer()
    {
        const json::Value source = {{"customer_id", "c1"}, {"email", "viewer@example.com"}};
        core::UserActivity::getInstance().saveCustomer(model::make<model::Customer>(&source).get());
    }

    ScriptedSubscriptions subscriptions;
};

TEST_F(GateTest, WithoutACustomerTheBarHidesAndNothingIsAsked)
{
    startClient();
    EXPECT_TRUE(controller().gateHolds());
    EXPECT_FALSE(view().playerControl().visible());
    EXPECT_EQ(subscriptions.asked, 0);
}

TEST_F(GateTest, ALaunchLinkWaitsForTheGateAndARemotePlayIsIgnored)
{
    storeCustomer();
    core::MainController::launchArguments = {"channel;34"};
    startClient();
    ASSERT_EQ(subscriptions.asked, 1);
    EXPECT_EQ(controller().alert().message(), "Please wait…");
    EXPECT_FALSE(controller().alert().closeShown());

    clock.advance(3000ms);
    controller().remotePlay({{"channel", QVariantMap{{"channel_id", "9"}}}, {"playListIdx", 0}}, false);
    EXPECT_TRUE(lookups.empty());

    subscriptions.code = 1;
    emit subscriptions.HTTPSubscriptionCompleted();
    EXPECT_FALSE(controller().gateHolds());
    EXPECT_TRUE(view().playerControl().visible());
    EXPECT_FALSE(controller().alert().isOpen());
    clock.advance(1000ms);
    ASSERT_EQ(lookups.size(), 1u);
    EXPECT_EQ(lookups[0]->channel->channel_id(), "34");
}

TEST_F(GateTest, AFailedCheckDisablesTheBarAndSaysSo)
{
    storeCustomer();
    startClient();
    emit subscriptions.HTTPError();
    EXPECT_FALSE(view().playerControl().enabled());
    EXPECT_FALSE(view().playerControl().visible());
    EXPECT_EQ(controller().alert().message(), qtTrId("httprequesterror"));
    EXPECT_TRUE(controller().alert().closeShown());
    emit subscriptions.HTTPSubscriptionCompleted();
    EXPECT_EQ(subscriptions.listed, 0) << "the gate stopped listening";
}

TEST_F(GateTest, NotSubscribedAsksForThePlans)
{
    storeCustomer();
    startClient();
    subscriptions.code = 0;
    emit subscriptions.HTTPSubscriptionCompleted();
    EXPECT_EQ(subscriptions.listed, 1);
    EXPECT_TRUE(controller().alert().isOpen()) << "still waiting";
    emit subscriptions.HTTPSubscribeListCompleted();
    EXPECT_FALSE(controller().alert().isOpen());
    EXPECT_TRUE(controller().gateHolds()) << "the plan chooser holds it";
}

TEST_F(ControllerTest, AServiceThatDoesNotChargeRunsNoGate)
{
    startClient();
    EXPECT_FALSE(controller().gateHolds());
    EXPECT_TRUE(view().playerControl().visible());
}

struct LastViewedCase {
    const char* channelId;
    const char* programName;
    const char* title;
    bool playShown;
    bool scheduleShown;
};

class LastViewedTest : public ClientTest, public testing::WithParamInterface<LastViewedCase> {};

TEST_P(LastViewedTest, TheControlBarStartsFromTheLastChannel)
{
    const LastViewedCase& expected = GetParam();
    if (expected.channelId)
        core::UserActivity::getInstance().saveLastViewed(channelRecord(expected.channelId, "News 24").get());
    if (expected.programName)
        core::UserActivity::getInstance().saveLastProgram(programRecord("5", expected.programName).get());
    startClient();
    EXPECT_EQ(bar().title(), expected.title);
    EXPECT_EQ(bar().btnPlay()->visible(), expected.playShown);
    EXPECT_EQ(bar().btnSchedule()->visible(), expected.scheduleShown);
}

INSTANTIATE_TEST_SUITE_P(Stored, LastViewedTest,
                         testing::Values(LastViewedCase{nullptr, nullptr, "", false, false},
                                         LastViewedCase{"101", nullptr, "News 24", true, true},
                                         LastViewedCase{"-1", "The Long Night", "The Long Night", true, false},
                                         LastViewedCase{"-1", nullptr, "", true, false}));

TEST_F(ControllerTest, PlayCompletesAMissingChannelFromTheLastOneThenTheDefault)
{
    startClient();
    controller().play({}, programRecord("given"), 3, 40);
    ASSERT_EQ(lookups.size(), 1u);
    EXPECT_EQ(lookups[0]->channel->channel_id(), "101") << "the start answer's default channel";
    EXPECT_EQ(lookups[0]->vcodec, "");

    core::UserActivity::getInstance().saveLastViewed(channelRecord("205").get());
    core::UserActivity::getInstance().saveLastProgram(programRecord("77").get());
    controller().play({}, programRecord("given"), 3, 40);
    ASSERT_EQ(lookups.size(), 1u) << "the newer request replaced the older";
    EXPECT_EQ(lookups[0]->channel->channel_id(), "205");
    EXPECT_EQ(lookups[0]->program->program_id(), "77");

    const core::MessageBox& alert = controller().alert();
    EXPECT_EQ(alert.message(), "Connecting…");
    EXPECT_TRUE(alert.busyShown());
    EXPECT_FALSE(alert.closeShown());
    lookups[0]->answer(6, "Nothing on air now");
    EXPECT_EQ(alert.message(), "Nothing on air now");
    EXPECT_TRUE(alert.closeShown());
    EXPECT_FALSE(alert.busyShown());
}

TEST_F(ControllerTest, OnlyTheNewestLookupIsHeardAndStopDropsIt)
{
    startClient();
    controller().play(channelRecord("1"));
    QPointer<shelltest::ScriptedLookup> first = lookups.back();
    controller().play(channelRecord("2"));
    EXPECT_FALSE(first) << "the older lookup is gone with its answer";
    ASSERT_EQ(lookups.size(), 1u);

    controller().stop();
    EXPECT_TRUE(lookups.empty());
    EXPECT_TRUE(view().appsImage()->visible());
    EXPECT_EQ(bar().mode(), 0);

    // A new play ends the paused state.
    controller().pause();
    EXPECT_TRUE(bar().isPause());
    EXPECT_FALSE(bar().btnPause()->visible());
    controller().play(channelRecord("3"));
    lookups.back()->answer(1);
    EXPECT_FALSE(bar().isPause());
    EXPECT_TRUE(bar().btnPause()->visible());
    EXPECT_FALSE(view().appsImage()->visible());
    EXPECT_FALSE(controller().alert().isOpen());
}

TEST_F(ControllerTest, ThePictureInPictureWindowAsksForFlv)
{
    startClient();
    controller().playPip(channelRecord("8"), nullptr, 0, 0);
    ASSERT_EQ(lookups.size(), 1u);
    EXPECT_EQ(lookups[0]->vcodec, "flv");
    EXPECT_TRUE(view().pipComponent()->visible());
    controller().pipClose();
    EXPECT_FALSE(view().pipComponent()->visible());
    EXPECT_TRUE(lookups.empty());
}

TEST_F(ControllerTest, TheBrowserOpensWebPagesOnly)
{
    startClient();
    for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "zelvo://x", "data:text/html,hi",
                                "http://", "ftp://127.0.0.1/"}) {
        controller().openWeb("Not a page", address);
        EXPECT_FALSE(view().browserHeader()->visible()) << address;
        EXPECT_FALSE(controller().webViewCreated()) << address;
    }
}

TEST_F(ControllerTest, TheWebPageScalesWithTheDensityBelowTheHeader)
{
    const QRectF place = core::MainController::webViewRect({480, 720}, 18, 320);
    EXPECT_EQ(place.topLeft(), QPointF(0, 58));
    EXPECT_DOUBLE_EQ(place.width(), 640);
    EXPECT_NEAR(place.height(), 882.67, 0.01);
}

TEST_F(ControllerTest, ScheduleWithoutAnyChannelOpensTheChannelMenu)
{
    startClient();
    bar().btnSchedule()->selected(true);
    controller().viewChannelSchedule(nullptr);
    EXPECT_TRUE(bar().btnChannel()->selected());
    EXPECT_FALSE(bar().btnSchedule()->selected());
    EXPECT_EQ(controller().alert().message(), qtTrId("pleaseselectchannel"));
    EXPECT_TRUE(controller().alert().closeShown());

    core::UserActivity::getInstance().saveLastViewed(channelRecord("101").get());
    controller().viewChannelSchedule(nullptr);
    EXPECT_FALSE(bar().btnChannel()->selected());
    EXPECT_TRUE(bar().btnSchedule()->selected());
}

TEST_F(ControllerTest, MessageBoxesForOtherScreens)
{
    startClient();
    int first = 0;
    controller().onAlert("Saving", true, true, [&first] { ++first; });
    controller().onAlert("Saved", false, true);
    auto& dialog = static_cast<core::HeldMessageBox&>(controller().alertDialog());
    EXPECT_EQ(dialog.message(), "Saved");
    dialog.tapClose();
    EXPECT_EQ(first, 1) << "an opening without a callback keeps the earlier one";

    controller().onAlert("Again", false, true);
    controller().closeAlert();
    EXPECT_FALSE(dialog.isOpen());

    controller().showAlert("Notice");
    EXPECT_TRUE(controller().alert().closeShown());
    EXPECT_FALSE(controller().alert().busyShown());
}

class BrowserTest : public ControllerTest {
protected:
    // A stand-in for the web view, so that the tests need no browser engine.
    BrowserTest() { core::MainController::webViewComponent = "import QtQuick\nItem { property url url }\n"; }
    ~BrowserTest() override { core::MainController::webViewComponent = saved; }

    QByteArray saved = core::MainController::webViewComponent;
};

TEST_F(BrowserTest, APageOpensBelowTheHeaderAndItsCloseClearsTheScreen)
{
    startClient();
    controller().showMiscellaneous("tutorial");
    ASSERT_TRUE(controller().webView());
    EXPECT_EQ(controller().webView()->property("url").toUrl().toString(),
              services::Config::TUTORIAL_PATH + "?lang=en_US&w=1280&h=670");
    EXPECT_EQ(controller().webView()->position(), QPointF(0, 58));
    EXPECT_EQ(controller().webView()->size(), QSizeF(1280, 662));
    stage.settle();
    EXPECT_TRUE(stage.showing("browserHeader"));
    EXPECT_EQ(stage.find("browserTitle")->property("text").toString(), "Tutorial");

    // Back with a panel open takes the page away and leaves the header.
    bar().btnChannel()->selected(true);
    stage.press(Qt::Key_Escape);
    support::processEvents();
    EXPECT_FALSE(controller().webView());
    EXPECT_TRUE(view().browserHeader()->visible());

    controller().openWeb("Shop", "https://127.0.0.1:1/shop/");
    ASSERT_TRUE(controller().webView());
    stage.tap("browserClose");
    support::processEvents();
    EXPECT_FALSE(controller().webView());
    EXPECT_FALSE(stage.showing("browserHeader"));
    EXPECT_FALSE(view().playerControl().visible()) << "the close is a tap on the video";
}

class LoginGateTest : public GateTest {
protected:
    LoginGateTest()
    {
        core::Parts::provide("LoginDialogFull", [](QObject* owner) { return new shelltest::LoginDialogFull(owner); });
    }
    ~LoginGateTest() override { core::Parts::forget(); }
};

TEST_F(LoginGateTest, TheForcedLoginRunsTheGateAgainOnSuccess)
{
    startClient();
    EXPECT_FALSE(view().playerControl().visible());
    EXPECT_EQ(subscriptions.asked, 0) << "nobody to ask for";
    stage.tap("btnLogin");
    EXPECT_FALSE(stage.showing("btnLogin")) << "the dialog closed";
    EXPECT_EQ(subscriptions.asked, 1);
    EXPECT_EQ(controller().alert().message(), "Please wait…");
    subscriptions.code = 1;
    emit subscriptions.HTTPSubscriptionCompleted();
    EXPECT_TRUE(view().playerControl().visible());

    // The account page's logout stops what was on its way and asks for a login at once.
    controller().play(channelRecord("3"));
    controller().doLogout();
    EXPECT_TRUE(lookups.empty());
    EXPECT_FALSE(core::UserActivity::getInstance().getCustomer());
    EXPECT_EQ(subscriptions.loggedOut, 1);
    stage.settle();
    EXPECT_TRUE(stage.showing("btnLogin"));
    EXPECT_EQ(subscriptions.asked, 1) << "the gate does not run";
}

TEST_F(LoginGateTest, BuyingWithoutACustomerAsksForALoginFirst)
{
    servers.setCommercial(false);
    startClient();
    EXPECT_FALSE(stage.showing("btnLogin"));
    controller().openBuyDialog(model::Content());
    stage.settle();
    EXPECT_TRUE(stage.showing("btnLogin"));
}

class PlanChooserTest : public LoginGateTest {
protected:
    PlanChooserTest()
    {
        core::Parts::provide("SubscriptionDialog", [this](QObject* owner) {
            chooser = new shelltest::SubscriptionDialog(owner);
            return chooser.data();
        });
        core::Parts::provide("SubscriptionPaymentDialog", [this](QObject* owner) {
            chooser = new shelltest::SubscriptionPaymentDialog(owner);
            return chooser.data();
        });
        storeCustomer();
    }

    /// Runs the gate to a customer without a plan.
    void reachTheChooser()
    {
        subscriptions.code = 0;
        emit subscriptions.HTTPSubscriptionCompleted();
        emit subscriptions.HTTPSubscribeListCompleted();
        stage.settle();
    }

    QPointer<shelltest::SubscriptionPaymentDialog> chooser;
};

TEST_F(PlanChooserTest, APurchasePassesTheGateAndTheChoosersLogoutAsksForALogin)
{
    startClient();
    reachTheChooser();
    ASSERT_TRUE(qobject_cast<shelltest::SubscriptionDialog*>(chooser));
    EXPECT_EQ(chooser->message, "Please select your plan");
    EXPECT_TRUE(chooser->property("paymentTypeList").isValid());
    EXPECT_EQ(chooser->size(), view().size());

    stage.tap("btnPay");
    EXPECT_TRUE(view().playerControl().visible());
    EXPECT_FALSE(controller().gateHolds());
    EXPECT_TRUE(stage.showing("btnPay")) << "the chooser stays with its thanks";

    core::UserActivity::getInstance().saveMirunUserFields({{"account_id", "a1"}});
    stage.tap("btnLogout");
    EXPECT_FALSE(stage.showing("btnPay"));
    EXPECT_FALSE(core::UserActivity::getInstance().getCustomer());
    EXPECT_TRUE(core::UserActivity::getInstance().getMirunUserFields().is_null());
    EXPECT_EQ(bar().mode(), 0) << "playback stopped through the bar";
    EXPECT_FALSE(view().playerControl().visible());
    stage.settle();
    EXPECT_TRUE(stage.showing("btnLogin"));
}

TEST_F(PlanChooserTest, TheOperatorEditionBillsThroughTheOperator)
{
    servers.http().setFault(
        "/global/apps/auth",
        {demo::Fault::Wrong, {}, R"({"status": 1, "iscom": 1, "apps_id": "com.norvane.zelvo.tesk"})"});
    startClient();
    reachTheChooser();
    ASSERT_TRUE(chooser);
    EXPECT_FALSE(qobject_cast<shelltest::SubscriptionDialog*>(chooser)) << "no provider list to choose from";
    EXPECT_EQ(chooser->message, "Please select your plan");
}

/// The remote control, driven by the test as neighbours would.
class ScriptedRemote : public core::RemoteControl {
public:
    void connect() override { ++connects; }
    void setupRemote(const QString& mobileId) override { group = "remote/" + mobileId; }
    void sendAppsProfile(const QString& mobileId, const QString& appsId, const QString& version,
                         const QString& apiAddress) override
    {
        profile = {mobileId, appsId, version, apiAddress};
    }

    int connects = 0;
    QString group;
    QStringList profile;
};

TEST_F(ControllerTest, TheRemoteControlJoinsTheGroupOfTheMobileIdAndPlaysWhatItIsSent)
{
    ScriptedRemote remote;
    core::RemoteControl::bind(&remote);
    startClient();
    ASSERT_EQ(remote.connects, 1);
    const auto apps = services::AppsServices::getInstance().apps();
    emit remote.connected();
    EXPECT_EQ(remote.group, "remote/" + apps->mobile_id());
    emit remote.remote_connected();
    EXPECT_EQ(remote.profile,
              (QStringList{apps->mobile_id(), apps->apps_id(), apps->version(), services::Config::BASE_PATH}));

    emit remote.receivePlay({{"channel", QVariantMap{{"channel_id", "9"}, {"channel_type_id", 2}}},
                             {"playListIdx", 1.7},
                             {"seekTime", 30}});
    ASSERT_EQ(lookups.size(), 1u);
    EXPECT_EQ(lookups[0]->channel->channel_id(), "9");
    ASSERT_TRUE(lookups[0]->program) << "an empty programme when the message has none";
    emit remote.receivePlayPip({{"channel", QVariantMap{{"channel_id", "10"}}}});
    EXPECT_EQ(lookups.back()->vcodec, "flv");
    core::RemoteControl::bind(nullptr);
}

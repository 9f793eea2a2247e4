#include "Client.h"

#include "broadcast/core/BroadcastControllerView.h"
#include "component/BuyDialog.h"
#include "component/MenuList.h"
#include "component/account/AccountHandOver.h"
#include "component/account/LoginDialogFull.h"
#include "component/billing/SubscriptionDialog.h"
#include "component/billing/SubscriptionPaymentDialog.h"
#include "component/schedule/ScheduleList.h"
#include "media/RemoteServices.h"
#include "messenger/components/ChatMessage.h"
#include "messenger/components/IndexView.h"
#include "platform/peer/Group.h"
#include "platform/ui/Exit.h"
#include "services/AppsServices.h"
#include "services/Config.h"

#include <QGuiApplication>
#include <QJsonObject>
#include <QUuid>

using shelltest::ClientTest;

namespace {

// Fills in the id and the alias alone. Tests that depend on another field, such as the channel
// type, build their own JSON record.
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

class ControllerTest : public ClientTest {
protected:
    /// The camera screen, opened as its page id opens it, on the top layer of the window.
    QPointer<broadcast::BroadcastControllerView> openCameraScreen()
    {
        controller().showMiscellaneous("broadcast");
        // The search covers direct children of the root, so the pointer is also null if the screen
        // was opened somewhere deeper. QPointer turns null by itself when the screen is deleted,
        // which lets the tests wait for it to go.
        return stage.root().findChild<broadcast::BroadcastControllerView*>(QString(), Qt::FindDirectChildrenOnly);
    }
};

} // namespace

TEST_F(ControllerTest, BackClosesTheSidePanelsFirstAndThenAsksToQuit)
{
    startClient();
    view().setCurrentState("vodViewState");
    // Two panels are open at once, and a single Back has to close both without opening the quit
    // box.
    bar().btnChannel()->selected(true);
    bar().btnChat()->selected(true);

    stage.press(Qt::Key_Escape);
    EXPECT_FALSE(bar().anyToggleSelected());
    EXPECT_FALSE(controller().alert().isOpen());
    EXPECT_EQ(view().currentState(), "vodViewState") << "Back never changes the view's state";

    stage.press(Qt::Key_Escape);
    const component::Alert& alert = controller().alert();
    EXPECT_TRUE(alert.isOpen());
    EXPECT_EQ(alert.message(), "Do you want to quit?");
    EXPECT_TRUE(alert.btnQuitFrame()->visible());
    EXPECT_FALSE(alert.btnClose()->visible());
    EXPECT_FALSE(alert.progressIndicator()->visible());
    EXPECT_EQ(alert.size(), QSizeF(1280, 720));

    // The quit row's Cancel closes the box; its confirmation leaves the client.
    stage.settle();
    stage.tap("btnCancelQuit");
    EXPECT_FALSE(alert.isOpen());
    EXPECT_FALSE(alert.btnQuitFrame()->visible());
    // Leaving is observed as a signal and the test runs on after it, so one test can count several
    // requests to leave.
    QSignalSpy exits(&ui::Exit::notifier(), &ui::Exit::requested);
    stage.press(Qt::Key_Escape);
    stage.settle();
    stage.tap("btnOkQuit");
    EXPECT_EQ(exits.size(), 1);

    // The Menu key has no effect, so the count stays at 1. Ctrl+Q then leaves at once, without the
    // quit box in between.
    stage.press(Qt::Key_Menu);
    EXPECT_EQ(exits.size(), 1);
    stage.press(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(exits.size(), 2) << "Home leaves the client";
}

TEST_F(ControllerTest, LosingTheFocusIsNotDeactivationButSuspensionIs)
{
    startClient();
    QSignalSpy exits(&ui::Exit::notifier(), &ui::Exit::requested);
    // The application's own signal is emitted by hand, so no real window has to lose its focus or
    // be suspended.
    emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
    EXPECT_EQ(exits.size(), 0);
    emit qGuiApp->applicationStateChanged(Qt::ApplicationSuspended);
    EXPECT_EQ(exits.size(), 1);
}

// The same client in an upright window. The size is handed to the base constructor because the
// stage is built there, before a test body can start the client.
class PortraitTest : public ClientTest {
protected:
    PortraitTest() : ClientTest({720, 1280}) {}
};

TEST_F(PortraitTest, TheQuitBoxFitsTheUprightWindowWithItsButtons)
{
    startClient();
    stage.press(Qt::Key_Escape);
    EXPECT_EQ(controller().alert().size(), QSizeF(720, 1280));
    stage.settle();
    stage.tap("btnCancelQuit");
    EXPECT_FALSE(controller().alert().isOpen());
}

TEST_F(ControllerTest, OnADesktopTheKeysKeepTheirOwnEffectsAndLaunchLinksAreIgnored)
{
    qputenv("ZELVO_DEVICE", "");
    // The link would play on a start that takes launch links; LaunchLinkTest uses the same form.
    core::MainController::launchArguments = {"channel;101"};
    startClient();
    stage.press(Qt::Key_Escape);
    EXPECT_FALSE(controller().alert().isOpen());
    // One second after the start is when LaunchLinkTest sees its lookup, so a link that had been
    // accepted would show up here.
    clock.advance(1000ms);
    support::processEvents();
    EXPECT_TRUE(lookups().isEmpty());
}

// One set of launch arguments and the lookup it should cause. With a null path the test returns
// before it reads the other expectations; with a null programField it compares the channel id
// alone.
struct LaunchCase {
    QStringList arguments;
    /// The lookup's path, or null when nothing plays.
    const char* path;
    const char* channelId;
    const char* programField;
    const char* programId;
};

class LaunchLinkTest : public ClientTest, public testing::WithParamInterface<LaunchCase> {};

TEST_P(LaunchLinkTest, PlaysTheLinkAtTheFirstTickAfterTheStart)
{
    const LaunchCase& expected = GetParam();
    core::MainController::launchArguments = expected.arguments;
    startClient();
    // The clock stops 1 ms short of the tick and then moves that last millisecond. A link played
    // too early fails the first check, and one played too late leaves the wait below without a
    // lookup, because the test moves the clock no further until then.
    clock.advance(999ms);
    support::processEvents();
    EXPECT_TRUE(lookups().isEmpty());
    clock.advance(1ms);
    if (!expected.path) {
        // Five more seconds give later ticks a chance to play a link that the first one passed
        // over.
        clock.advance(5000ms);
        support::processEvents();
        EXPECT_TRUE(lookups().isEmpty()) << "nothing plays";
        return;
    }
    ASSERT_EVENTUALLY(lookups().size() == 1);
    const demo::Received asked = lookups()[0];
    EXPECT_TRUE(asked.path.endsWith(QLatin1String(expected.path))) << asked.path.toStdString();
    EXPECT_EQ(asked.fields.value("channel_id"), expected.channelId);
    if (expected.programField) {
        EXPECT_EQ(asked.fields.value(expected.programField), expected.programId);
    }
    // The same five seconds check the other side: ticks after the first must not play the link
    // again.
    clock.advance(5000ms);
    support::processEvents();
    EXPECT_EQ(lookups().size(), 1) << "a link plays once";
}

INSTANTIATE_TEST_SUITE_P(
    Links, LaunchLinkTest,
    testing::Values(LaunchCase{{"vod;12;34"}, "/api303/play/program", "34", "program_id", "12"},
                    LaunchCase{{"content;34;12"}, "/global/play/content", "34", "content_id", "12"},
                    LaunchCase{{"channel;34"}, "/global/play/channel", "34", nullptr, nullptr},
                    LaunchCase{{"zelvo://play?channel;7"}, "/global/play/channel", "7", nullptr, nullptr},
                    LaunchCase{{"channel;7"}, "/global/play/channel", "7", nullptr, nullptr},
                    // Arguments are joined with "," before the "?" is looked for.
                    LaunchCase{{"zelvo://play?a", "b?channel;7"}, nullptr, nullptr, nullptr, nullptr},
                    LaunchCase{{"vod;12"}, nullptr, nullptr, nullptr, nullptr},
                    LaunchCase{{"content;34"}, nullptr, nullptr, nullptr, nullptr},
                    LaunchCase{{"channel;"}, nullptr, nullptr, nullptr, nullptr},
                    LaunchCase{{"radio;1"}, nullptr, nullptr, nullptr, nullptr},
                    LaunchCase{{}, nullptr, nullptr, nullptr, nullptr}));

class GateTest : public ControllerTest {
protected:
    // This runs after ClientTest's constructor, which turned the charge off, so the later call
    // wins. The test body starts the client after both.
    GateTest() { servers.setCommercial(true); }

    QList<demo::Received> asked(const char* path) { return servers.http().receivedAt(path); }
};

TEST_F(GateTest, WithoutACustomerTheBarHidesAndTheLoginDialogOpensWithoutAnyRequest)
{
    startClient();
    EXPECT_TRUE(controller().gateHolds());
    EXPECT_FALSE(view().playerControl().visible());
    // Without a stored customer there is nobody to ask about, so the gate goes straight to the
    // login dialog and sends no subscription request.
    EXPECT_TRUE(asked("customer/subscription").isEmpty());
    EXPECT_TRUE(stage.showing("btn_submit")) << "the login dialog";
    EXPECT_FALSE(controller().alert().isOpen());
}

TEST_F(GateTest, ASubscribedCustomerPassesAndALaunchLinkWaitsForIt)
{
    storeCustomer("viewer@zelvo.test");
    // The late answer leaves time to look at the waiting box and the hidden bar, and to try to
    // play, before the gate can open.
    servers.http().setFault("/api106/customer/subscription", {demo::Fault::Late, 1500ms});
    core::MainController::launchArguments = {"channel;101"};
    startClient();
    EXPECT_EQ(controller().alert().message(), "Please wait…");
    EXPECT_TRUE(controller().alert().isOpen());
    EXPECT_FALSE(controller().alert().btnClose()->visible());
    EXPECT_FALSE(view().playerControl().visible());

    // Nothing plays while the gate holds, neither the link nor a remote command.
    clock.advance(1000ms);
    // The clock has just reached the tick at which a launch link would otherwise play, and the
    // remote command arrives while the gate still holds. The two name different channels, 101 and
    // 102, so a later lookup shows which one it came from.
    controller().remotePlay({{"channel", QVariantMap{{"channel_id", "102"}}}, {"playListIdx", 0}}, false);
    support::processEvents();
    EXPECT_TRUE(lookups().isEmpty());

    ASSERT_EVENTUALLY(!controller().gateHolds());
    EXPECT_EQ(asked("customer/subscription").last().fields.value("customer_id"),
              servers.customers().accountByEmail("viewer@zelvo.test")->customerId);
    EXPECT_TRUE(view().playerControl().visible());
    EXPECT_FALSE(controller().alert().isOpen());
    // The messenger panel started: without a messenger account it shows only its reconnection area.
    EXPECT_TRUE(view().chatComponent()->reconnectContainer()->visible());
    EXPECT_FALSE(view().chatComponent()->chatContainer()->visible());
    // The link was held back and not dropped: a second after the gate opens it is looked up. There
    // is a single lookup and it names 101, so the remote command for 102 was not kept for later.
    clock.advance(1000ms);
    ASSERT_EVENTUALLY(lookups().size() == 1);
    EXPECT_EQ(lookups()[0].fields.value("channel_id"), "101");
}

TEST_F(GateTest, AFailedOrUnansweredCheckHoldsTheBarUntilItsBoxClosesAndThenAsksAgain)
{
    storeCustomer("viewer@zelvo.test");
    servers.http().setFault("/api106/customer/subscription", {demo::Fault::Failing});
    startClient();
    ASSERT_EVENTUALLY(controller().alert().message() == qtTrId("httprequesterror"));
    // A failed check does not count as a pass: the bar is both disabled and hidden, and the box
    // gets a close button so that the viewer can try again.
    EXPECT_FALSE(view().playerControl().enabled());
    EXPECT_FALSE(view().playerControl().visible());
    EXPECT_TRUE(controller().alert().btnClose()->visible());
    EXPECT_TRUE(controller().gateHolds());

    // Closed while the server answers nonsense: the gate asks again, and its box times out.
    servers.http().setFault("/api106/customer/subscription", {demo::Fault::Wrong, {}, "not an answer"});
    stage.settle();
    stage.tap(support::Stage::find("btnClose", controller().alert()));
    // The start sent the first request and closing the box sent the second. Closing the next box
    // makes it three, so the number of requests follows the number of closes.
    ASSERT_EVENTUALLY(asked("customer/subscription").size() == 2);
    EXPECT_EQ(controller().alert().message(), qtTrId("pleasewait"));
    // The unreadable answer does not end the wait. The box keeps its waiting text until
    // progressTimeout has passed on the manual clock, and then turns into a box that can be
    // closed.
    clock.advance(component::Alert::progressTimeout);
    ASSERT_EVENTUALLY(controller().alert().message() == qtTrId("progresstimeout"));
    EXPECT_TRUE(controller().gateHolds());
    EXPECT_FALSE(view().playerControl().visible());

    // The server is back: the close asks once more, the viewer passes and the bar works.
    servers.http().setFault("/api106/customer/subscription", {});
    stage.settle();
    stage.tap(support::Stage::find("btnClose", controller().alert()));
    ASSERT_EVENTUALLY(!controller().gateHolds());
    EXPECT_EQ(asked("customer/subscription").size(), 3);
    EXPECT_TRUE(view().playerControl().visible());
    EXPECT_TRUE(view().playerControl().enabled());
    EXPECT_FALSE(controller().alert().isOpen());
}

TEST_F(ControllerTest, AServiceThatDoesNotChargeRunsNoGate)
{
    // The base fixture has turned the charge off, so the client starts with no customer stored and
    // still shows its bar.
    startClient();
    EXPECT_FALSE(controller().gateHolds());
    EXPECT_TRUE(view().playerControl().visible());
    EXPECT_FALSE(stage.showing("btn_submit"));
}

// What is stored before the start, and how the control bar should look after it. A null id or name
// means that no such record is saved at all, which differs from saving an empty one.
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

// A channel shows its alias as the title. The id -1 changes that: the title comes from the last
// programme and the schedule button stays hidden. The test saves the alias "News 24" with whatever
// id it stores, so the empty title of the last row shows that the alias is not used for -1 even
// when no programme is stored. Play stays visible there, because something was stored.
INSTANTIATE_TEST_SUITE_P(Stored, LastViewedTest,
                         testing::Values(LastViewedCase{nullptr, nullptr, "", false, false},
                                         LastViewedCase{"101", nullptr, "News 24", true, true},
                                         LastViewedCase{"-1", "The Long Night", "The Long Night", true, false},
                                         LastViewedCase{"-1", nullptr, "", true, false}));

TEST_F(ControllerTest, PlayCompletesAMissingChannelFromTheLastOneThenTheDefault)
{
    startClient();
    // A server that does not answer keeps the lookup open, so the connecting box can be examined
    // without a race against the reply.
    servers.http().setFault("/global/play/channel", {demo::Fault::Silent});
    // No channel is given and none is stored, so the last fallback applies, the default channel
    // that the server named at the start.
    controller().play({}, programRecord("given"), 3, 40);
    ASSERT_EVENTUALLY(lookups().size() == 1);
    EXPECT_EQ(lookups()[0].fields.value("channel_id"), "101") << "the start answer's default channel";
    // The main player sends an empty vcodec; a lookup for the picture-in-picture window carries
    // "flv" instead, as the remote control test shows.
    EXPECT_EQ(lookups()[0].fields.value("vcodec"), "");
    const component::Alert& alert = controller().alert();
    EXPECT_EQ(alert.message(), "Connecting…");
    EXPECT_TRUE(alert.progressIndicator()->visible());
    EXPECT_FALSE(alert.btnClose()->visible());

    // A stored channel and programme win, from the start of the programme.
    const json::Value vod = {{"channel_id", "205"}, {"channel_type_id", 3}};
    core::UserActivity::getInstance().saveLastViewed(model::make<model::Channel>(&vod).get());
    core::UserActivity::getInstance().saveLastProgram(programRecord("77").get());
    servers.http().setFault("/api303/play/program",
                            {demo::Fault::Wrong, {}, R"({"rcode": 6, "message": "Nothing on air now"})"});
    // The arguments are the same as in the first call, but now a channel and a programme are
    // stored. The lookup goes to the programme path and asks for "77" on channel 205, and the
    // passed programme "given" is not used.
    controller().play({}, programRecord("given"), 3, 40);
    ASSERT_EVENTUALLY(alert.message() == "Nothing on air now");
    EXPECT_EQ(lookups().last().fields.value("channel_id"), "205");
    EXPECT_EQ(lookups().last().fields.value("program_id"), "77");
    // The refusal reuses the box that was waiting: the server's message replaces the text, the
    // progress indicator goes and the close button appears.
    EXPECT_TRUE(alert.btnClose()->visible());
    EXPECT_FALSE(alert.progressIndicator()->visible());
}

TEST_F(ControllerTest, WithoutAnyChannelTheBoxAsksForOneAndTheChannelMenuOpens)
{
    // This start answer names no default channel, and nothing was viewed before, so neither of
    // play()'s fallbacks has a channel to offer.
    servers.http().setFault("/global/apps/auth", {demo::Fault::Wrong, {}, R"({"status": 1, "iscom": 0})"});
    startClient();
    EXPECT_FALSE(bar().btnPlay()->visible()) << "nothing to play again";
    controller().play();
    EXPECT_EQ(controller().alert().message(), qtTrId("pleaseselectchannel"));
    EXPECT_TRUE(controller().alert().btnClose()->visible());
    EXPECT_TRUE(bar().btnChannel()->selected());
    // Pending events are handled first, so that a lookup sent by mistake would have been received
    // before the list is checked.
    support::processEvents();
    EXPECT_TRUE(lookups().isEmpty());
}

TEST_F(ControllerTest, OnlyTheNewestLookupIsHeardAndStopDropsIt)
{
    startClient();
    servers.http().setFault("/global/play/channel", {demo::Fault::Late, 300ms});
    controller().play(channelRecord("101"));
    controller().play(channelRecord("102"));
    // Both requests do reach the server. What is dropped is the answer to the older one, so the
    // player ends up with 102 and not with whichever reply comes last.
    ASSERT_EVENTUALLY(lookups().size() == 2);
    ASSERT_EVENTUALLY(player().channel());
    EXPECT_EQ(player().channel()->channel_id(), "102");
    ASSERT_EVENTUALLY(!controller().alert().isOpen());

    controller().pause();
    EXPECT_TRUE(bar().isPause());
    // The lookup for 103 is on its way when stop() is called. The pause before it makes sure that
    // stop() also has a paused bar to reset.
    controller().play(channelRecord("103"));
    controller().stop();
    EXPECT_TRUE(view().appsImage()->visible());
    EXPECT_FALSE(view().mainPlayer()->visible());
    EXPECT_EQ(bar().mode(), 0);
    EXPECT_FALSE(bar().isPause());
    (void)support::eventually([] { return false; }, 600ms);
    // The wait above is 600 ms, twice the delay of the answer, so the reply for 103 has had time
    // to arrive and be ignored. The player keeps the record of 102, although its picture has made
    // way for the application picture.
    EXPECT_EQ(player().channel()->channel_id(), "102") << "the answer after the stop plays nothing";
    EXPECT_TRUE(view().appsImage()->visible());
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
    // The page starts at y 58, which leaves 720 - 58 = 662 of the height. Both sides are then
    // scaled by 4/3: 480 becomes 640, and 662 becomes 882.67. The position itself is not scaled.
    const QRectF place = core::MainController::webViewRect({480, 720}, 18, 320);
    EXPECT_EQ(place.topLeft(), QPointF(0, 58));
    EXPECT_DOUBLE_EQ(place.width(), 640);
    EXPECT_NEAR(place.height(), 882.67, 0.01);
}

TEST_F(ControllerTest, TheScheduleToggleShowsTheLastChannelsScheduleOrOpensTheChannelMenu)
{
    startClient();
    // Nothing is stored and no channel is passed, so there is no schedule to show. The bar selects
    // the channel menu instead, and the box tells the viewer to pick a channel.
    controller().viewChannelSchedule(nullptr);
    EXPECT_TRUE(bar().btnChannel()->selected());
    EXPECT_FALSE(bar().btnSchedule()->selected());
    EXPECT_EQ(controller().alert().message(), qtTrId("pleaseselectchannel"));
    EXPECT_TRUE(controller().alert().btnClose()->visible());
    controller().alert().close();

    core::UserActivity::getInstance().saveLastViewed(channelRecord("103", "CIV").get());
    // The button is hidden when the client starts without a stored channel, and storing one
    // afterwards does not bring it back. The test shows it by hand, since a hidden button could
    // not be tapped.
    bar().btnSchedule()->show(true);
    stage.settle();
    stage.tap("btnSchedule");
    // The tap moves the selection from the channel panel to the schedule, and the schedule takes
    // its channel from the last viewed one.
    EXPECT_FALSE(bar().btnChannel()->selected());
    EXPECT_TRUE(bar().btnSchedule()->selected());
    ASSERT_TRUE(view().scheduleListComponent()->channel());
    EXPECT_EQ(view().scheduleListComponent()->channel()->channel_id(), "103");
    ASSERT_EVENTUALLY(!servers.http().receivedAt("channel_detail").isEmpty());
    EXPECT_EQ(servers.http().receivedAt("channel_detail").last().fields.value("channel_id"), "103");
}

TEST_F(ControllerTest, AChannelTappedInTheChannelMenuPlaysInTheMainPlayer)
{
    startClient();
    stage.tap("btnChannel");
    auto* menu = view().findChild<component::MenuList*>("menuListComponent");
    ASSERT_TRUE(menu);
    // The entries depend on the channel list from the server, so the first one may not exist yet
    // when the panel opens.
    ASSERT_EVENTUALLY(support::Stage::find("menuEntry0", *menu));
    stage.settle();
    QQuickItem* entry = support::Stage::find("menuEntry0", *menu);
    // The first tap opens the entry and plays nothing; playback starts from the play button inside
    // it.
    stage.tap(entry);
    EXPECT_EQ(entry->state(), "channelState");
    EXPECT_TRUE(bar().btnChannel()->selected()) << "a tap in the panel is no tap on the video below";
    stage.tap(support::Stage::find("btnPlay", *entry));
    ASSERT_EVENTUALLY(player().channel());
    EXPECT_EQ(player().channel()->channel_id(), "101");
    ASSERT_EVENTUALLY(bar().isPlay());
    // Playing also stores the channel as the last viewed one, which is what a later play() without
    // a channel falls back on.
    EXPECT_EQ(core::UserActivity::getInstance().getLastViewed()->channel_id(), "101");
}

TEST_F(ControllerTest, TheCameraScreenOpensOverEverythingAndGoesWhenItCloses)
{
    startClient();
    QPointer<broadcast::BroadcastControllerView> camera = openCameraScreen();
    ASSERT_TRUE(camera);
    EXPECT_EQ(camera->parentItem(), &stage.root()) << "on the top layer, beside the main view";
    EXPECT_GT(camera->z(), view().z());
    EXPECT_EQ(camera->size(), view().size());
    // The camera screen does not use the view's page area, which stays hidden.
    EXPECT_FALSE(view().pageHostShown());
    camera->closeBroadcast();
    // Closing and deleting are separate steps. The pointer turns null once the screen object is
    // really gone, so the test waits for that.
    ASSERT_EVENTUALLY(!camera);
}

TEST_F(ControllerTest, KeysOverTheCameraScreenReachTheMainScreenFirst)
{
    startClient();
    QPointer<broadcast::BroadcastControllerView> camera = openCameraScreen();
    ASSERT_TRUE(camera);
    bool panelsClosedFirst = false;
    // This is the context object of the connection below. It is declared after the flag that the
    // lambda writes to and so is destroyed before it, which ends the connection while the flag
    // still exists.
    const QObject watching;
    QObject::connect(camera, &broadcast::BroadcastControllerView::closed, &watching,
                     [&] { panelsClosedFirst = !bar().anyToggleSelected(); });

    stage.press(Qt::Key_Menu);
    EXPECT_TRUE(camera->parentItem()) << "Menu does nothing";
    EXPECT_FALSE(controller().alert().isOpen());

    bar().btnChannel()->selected(true);
    // One Back reaches both screens. The lambda looks at the panels at the moment the camera
    // screen reports that it has closed, and so records the order and not just the final state.
    stage.press(Qt::Key_Escape);
    ASSERT_EVENTUALLY(!camera);
    EXPECT_TRUE(panelsClosedFirst) << "the main screen closed its panels before the camera screen went";
    EXPECT_FALSE(controller().alert().isOpen());

    stage.press(Qt::Key_Escape);
    EXPECT_TRUE(controller().alert().isOpen()) << "the second Back reaches the main screen alone";
}

TEST_F(ControllerTest, BuyingWithACustomerOpensTheBuyDialogOnTheContentAndItsCloseResumesOrStops)
{
    storeCustomer("viewer@zelvo.test");
    startClient();
    const json::Value source = {{"content_id", "5002"}, {"title", "The Scarlet Summit"}};
    // With a customer stored, the call opens the buy dialog directly; without one it leads to the
    // login dialog, as BuyingWithoutACustomerAsksForALoginFirst shows.
    controller().openBuyDialog(*model::make<model::Content>(&source));
    auto* dialog = view().findChild<component::BuyDialog*>();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isOpen());
    EXPECT_EQ(dialog->size(), view().size());
    ASSERT_TRUE(dialog->content());
    EXPECT_EQ(dialog->content()->content_id(), "5002");
    // The bar gets a mode other than 0 first; otherwise the reset to 0 after the close would prove
    // nothing.
    bar().mode(2);
    stage.settle();
    stage.tap(support::Stage::find("btnClose", *dialog));
    EXPECT_EQ(bar().mode(), 0) << "a close without a purchase stops the main playback";
    EXPECT_TRUE(view().appsImage()->visible());
}

TEST_F(ControllerTest, TheClickSoundFollowsThePreference)
{
    startClient();
    core::UserActivity::getInstance().saveAudioClickPref(false);
    // Saving the preference does not touch the sound. This call reads it and sets the volume, to 0
    // when it is off and to 0.1 when it is on.
    controller().changeClickSoundEffect();
    EXPECT_EQ(view().soundEffect()->volume(), 0);
    core::UserActivity::getInstance().saveAudioClickPref(true);
    controller().changeClickSoundEffect();
    EXPECT_DOUBLE_EQ(view().soundEffect()->volume(), 0.1);
}

TEST_F(ControllerTest, MessageBoxesForOtherScreens)
{
    startClient();
    int first = 0;
    controller().onAlert("Saving", true, true, [&first] { ++first; });
    // The second opening reuses the same dialog: its text replaces the first one, but the callback
    // from the first opening stays. One tap on the close button therefore runs that callback once.
    controller().onAlert("Saved", false, true);
    const component::AlertDialog& dialog = controller().alertDialog();
    EXPECT_EQ(dialog.message(), "Saved");
    EXPECT_EQ(dialog.size(), view().size());
    stage.settle();
    stage.tap(support::Stage::find("btnClose", controller().alertDialog()));
    EXPECT_EQ(first, 1) << "an opening without a callback keeps the earlier one";
    EXPECT_FALSE(dialog.isOpen());

    controller().onAlert("Again", true, false);
    EXPECT_TRUE(dialog.progressIndicator()->visible());
    controller().closeAlert();
    EXPECT_FALSE(dialog.isOpen()) << "closing both closes the one open";

    // With a text alone the box can be closed from the start and shows no progress, unlike the
    // waiting box opened next.
    controller().showAlert("Notice");
    EXPECT_TRUE(controller().alert().btnClose()->visible());
    EXPECT_FALSE(controller().alert().progressIndicator()->visible());
    // The box with the time-out says so when nothing ends the wait.
    controller().showAlert("Waiting", false, true);
    // Nothing ends the wait, so after progressTimeout the box changes its text and shows its close
    // button. Without that the viewer could not get rid of it.
    clock.advance(component::Alert::progressTimeout);
    EXPECT_EQ(controller().alert().message(), qtTrId("progresstimeout"));
    EXPECT_TRUE(controller().alert().btnClose()->visible());
}

TEST_F(ControllerTest, APageOpensBelowTheHeaderAndItsCloseClearsTheScreen)
{
    startClient();
    controller().showMiscellaneous("tutorial");
    ASSERT_TRUE(controller().webView());
    // The tutorial address carries the language and a size as its query. The default language
    // en_US goes in unchanged, since no other was saved.
    EXPECT_EQ(controller().webView()->property("url").toUrl().toString(),
              services::Config::TUTORIAL_PATH + "?lang=en_US&w=1280&h=670");
    EXPECT_EQ(controller().webView()->position(), QPointF(0, 58));
    // The item fills the window below the header: it starts at y 58, and 720 - 58 = 662. The w and
    // h in the address are separate values from this size.
    EXPECT_EQ(controller().webView()->size(), QSizeF(1280, 662));
    stage.settle();
    EXPECT_TRUE(stage.showing("browserHeader"));
    EXPECT_EQ(stage.find("browserTitle")->property("text").toString(), "Tutorial");

    // Back with a panel open takes the page away and leaves the header.
    bar().btnChannel()->selected(true);
    stage.press(Qt::Key_Escape);
    // Events are handled before the check, so that a page whose deletion was put off is gone by
    // then.
    support::processEvents();
    EXPECT_FALSE(controller().webView());
    EXPECT_TRUE(view().browserHeader()->visible());

    // The shop page is set up through two static values. SHOP_PATH is opened as it stands, without
    // the query that the tutorial gets, and SHOP_ID becomes the title in the header.
    services::Config::SHOP_ID = "shop";
    services::Config::SHOP_PATH = "https://127.0.0.1:1/shop/";
    controller().showMiscellaneous("shop");
    ASSERT_TRUE(controller().webView());
    EXPECT_EQ(controller().webView()->property("url").toUrl().toString(), "https://127.0.0.1:1/shop/");
    EXPECT_EQ(view().browserTitle()->text(), "shop");
    EXPECT_FALSE(view().pageHostShown());
    // The header's own close button removes the page and the header together, whereas Back above
    // left the header in place.
    stage.tap("browserClose");
    support::processEvents();
    EXPECT_FALSE(controller().webView());
    EXPECT_FALSE(stage.showing("browserHeader"));
    EXPECT_FALSE(view().playerControl().visible()) << "the close is a tap on the video";
}

/// The gate in front of the real account and billing dialogs, the viewer typing on the form keyboard.
class LoginGateTest : public GateTest {
protected:
    /// Types into a field of the open dialog through its keyboard.
    void fill(const QString& field, const QString& text)
    {
        stage.tap(field);
        // A fatal assertion leaves this helper and not the calling test, so the message names the
        // field for which no keyboard came up.
        ASSERT_TRUE(stage.showing("btnDone")) << "no keyboard for " << field.toStdString();
        // Ctrl+A selects what the field already holds, so the typed text replaces it and is not
        // added to it.
        stage.press(Qt::Key_A, Qt::ControlModifier);
        stage.type(text);
        // The keyboard is closed before the helper returns, so that the next field or the submit
        // button can be tapped.
        stage.tap("btnDone");
        support::processEvents();
    }

    // Returns right after tapping the submit button. The caller has to wait for the outcome, such
    // as the gate opening or an error text.
    void logIn(const QString& email, const QString& password)
    {
        stage.settle();
        fill("email", email);
        fill("password", password);
        stage.tap("btn_submit");
    }

    /// The plan chooser that the gate opened, once it is open.
    template <class Chooser>
    Chooser* chooser()
    {
        // The dialog exists only after the gate has its answer, so the search is repeated until
        // one is found and open. If that does not happen in time, the failure is recorded and the
        // last result is returned, which may be null; callers therefore check the pointer before
        // using it.
        Chooser* found = nullptr;
        EXPECT_TRUE(support::eventually([&] {
            found = view().findChild<Chooser*>();
            return found && found->isOpen();
        }));
        stage.settle();
        return found;
    }
};

TEST_F(LoginGateTest, AForcedLoginRunsTheGateAgainAndTheAccountPagesLogoutAsksAtOnce)
{
    startClient();
    logIn("viewer@zelvo.test", "zelvo-demo-1");
    ASSERT_EVENTUALLY(!controller().gateHolds());
    EXPECT_FALSE(stage.showing("btn_submit")) << "the dialog closed";
    EXPECT_TRUE(view().playerControl().visible());
    // The start sent no check because no customer was stored, so this one request came from the
    // login.
    EXPECT_EQ(asked("customer/subscription").size(), 1);
    ASSERT_TRUE(core::UserActivity::getInstance().getCustomer());

    // The account page's logout stops the window and what was on its way, keeps the messenger account and asks
    // for a login at once.
    controller().playPip(channelRecord("104"), nullptr, 0, 0);
    // The window has to be connected before the logout, or its disconnection afterwards would show
    // nothing.
    ASSERT_EVENTUALLY(pip().connection() && pip().connection()->isConnected());
    core::UserActivity::getInstance().saveMirunUserFields({{"account_id", "a1"}, {"email", "viewer@zelvo.test"}});
    // The delay keeps the lookup for 101 on its way while doLogout() runs, so the logout has an
    // answer to drop as well as a window to stop.
    servers.http().setFault("/global/play/channel", {demo::Fault::Late, 300ms});
    controller().play(channelRecord("101"));
    controller().doLogout();
    EXPECT_FALSE(pip().connection()->isConnected());
    EXPECT_FALSE(view().pipComponent()->visible()) << "no stopped window keeps its last picture";
    // The messenger account survives this logout. The logout button of the plan chooser removes it
    // too, as a later test shows.
    EXPECT_FALSE(core::UserActivity::getInstance().getMirunUserFields().is_null());
    EXPECT_FALSE(core::UserActivity::getInstance().getCustomer());
    // The customer is held in two places, the stored preferences and the running service. Both
    // have to be empty, or one part of the client would still see a logged-in viewer.
    EXPECT_FALSE(services::CustomerServices::getInstance().customer());
    EXPECT_TRUE(controller().gateHolds()) << "nothing plays until a login passes the gate";
    stage.settle();
    EXPECT_TRUE(stage.showing("btn_submit"));
    (void)support::eventually([] { return false; }, 600ms);
    EXPECT_FALSE(player().channel()) << "the answer after the logout plays nothing";
    EXPECT_EQ(asked("customer/subscription").size(), 1) << "the gate does not run";
}

/// The messenger follows the customer's logins, as it does when more than the public chat runs.
class WholeMessengerGateTest : public LoginGateTest {
protected:
    // The flag is static and shared by the whole process. It is changed before the client starts
    // in the test body and set back in the destructor, so that later tests run with the public
    // chat alone again.
    WholeMessengerGateTest() { kit::MainView::CHAT_PUBLIC_ONLY = false; }
    ~WholeMessengerGateTest() override { kit::MainView::CHAT_PUBLIC_ONLY = true; }
};

TEST_F(WholeMessengerGateTest, TheDialogsLoginLogsTheMessengerInAndSaysWhyItFailed)
{
    servers.http().setFault("/1.0/api/users/authentication/zelvo",
                            {demo::Fault::Wrong, {}, R"({"rcode": "FAILED", "message": "No chat today"})"});
    startClient();
    logIn("viewer@zelvo.test", "zelvo-demo-1");
    messenger::IndexView& panel = *view().chatComponent();
    // The panel joins its own text and the server's message with " : ", so the viewer can read the
    // reason for the failure.
    EXPECT_EVENTUALLY(panel.reconnect_message()->text() == qtTrId("unalbetologintochatserver") + " : No chat today");
    EXPECT_TRUE(panel.reconnectContainer()->visible());
}

TEST_F(LoginGateTest, AVideoBoughtInTheProductListStartsTheMessengerPanel)
{
    // With the charge off no gate runs, and so none starts the messenger panel. That leaves
    // AccountHandOver as the one to start it here.
    servers.setCommercial(false);
    startClient();
    messenger::IndexView& panel = *view().chatComponent();
    EXPECT_TRUE(panel.menuArray().empty()) << "nothing has started it yet";
    component::AccountHandOver::startMessenger(nullptr);
    EXPECT_TRUE(panel.menuArray().empty()) << "a screen outside the main view asks nothing";
    component::AccountHandOver::startMessenger(&view());
    ASSERT_EQ(panel.menuArray().size(), 1);
    EXPECT_TRUE(panel.reconnectContainer()->visible()) << "started, without a messenger account";
}

TEST_F(LoginGateTest, BuyingWithoutACustomerAsksForALoginFirst)
{
    servers.setCommercial(false);
    startClient();
    EXPECT_FALSE(stage.showing("btn_submit"));
    // An empty content record is enough here: no customer is stored, so the call ends at the login
    // dialog.
    controller().openBuyDialog(model::Content());
    stage.settle();
    EXPECT_TRUE(stage.showing("btn_submit"));
}

TEST_F(LoginGateTest, ACustomerWithoutAPlanGetsTheChooserWhosePurchasePassesTheGate)
{
    storeCustomer("newcomer@zelvo.test");
    startClient();
    // This customer is known to the server but has no plan, so the check ends in the chooser and
    // not in an error box.
    auto* plans = chooser<component::SubscriptionDialog>();
    ASSERT_TRUE(plans);
    EXPECT_EQ(plans->message(), "Please select your plan");
    ASSERT_TRUE(plans->paymentTypeList());
    EXPECT_EQ(plans->paymentTypeList()->size(), 3);
    EXPECT_EQ(plans->size(), view().size());
    EXPECT_FALSE(controller().alert().isOpen());
    EXPECT_FALSE(view().playerControl().visible());
    EXPECT_TRUE(controller().gateHolds()) << "the chooser holds it";

    // Nothing plays behind the chooser, whichever way the play comes, and a tap beside its card shows no bar.
    stage.tapAt({4, 4});
    // This calls the view's tap handler directly, in addition to the real tap in the corner. Both
    // must leave the bar hidden while the gate holds.
    view().tapVideo();
    controller().play(channelRecord("101"));
    controller().playPip(channelRecord("102"), nullptr, 0, 0);
    controller().pipFullscreen();
    controller().remotePlay({{"channel", QVariantMap{{"channel_id", "103"}}}, {"playListIdx", 0}}, false);
    support::processEvents();
    EXPECT_TRUE(lookups().isEmpty());
    EXPECT_FALSE(view().playerControl().visible());
    EXPECT_FALSE(view().pipComponent()->visible());

    // The viewer buys the first plan through the first provider.
    stage.tap("plan0");
    // The same button moves the purchase on by one step at a time: from the plan to the providers,
    // from the provider to the payment fields, and from the fields to the purchase itself.
    stage.tap("btnSubscribe");
    stage.tap("provider0");
    stage.tap("btnSubscribe");
    stage.settle();
    fill("paymentField0", "4111111111111111");
    fill("paymentField1", "ada");
    stage.tap("btnSubscribe");
    // The purchase opens the gate within the running client; no restart or new login is needed.
    ASSERT_EVENTUALLY(!controller().gateHolds());
    EXPECT_TRUE(view().playerControl().visible());
    EXPECT_TRUE(plans->isOpen()) << "the chooser stays with its thanks";
    EXPECT_TRUE(view().chatComponent()->reconnectContainer()->visible()) << "the messenger panel started";
    controller().play(channelRecord("101"));
    // The same call was refused while the chooser was up. One lookup in total shows that the
    // earlier attempts were dropped and not queued for the moment the gate opened.
    ASSERT_EVENTUALLY(lookups().size() == 1);
}

TEST_F(LoginGateTest, TheChoosersLogoutForgetsTheViewerStopsThroughTheBarAndAsksForALogin)
{
    storeCustomer("newcomer@zelvo.test");
    core::UserActivity::getInstance().saveMirunUserFields({{"account_id", "a1"}, {"email", "newcomer@zelvo.test"}});
    startClient();
    // The chooser goes once it closes.
    const QPointer<component::SubscriptionDialog> plans = chooser<component::SubscriptionDialog>();
    ASSERT_TRUE(plans);
    // A mode other than 0 makes the stop visible, because the logout has to set it back to 0.
    bar().mode(1);
    stage.tap(support::Stage::find("btnLogout", *plans));
    // The chooser may already be deleted at this point, so a null pointer counts as closed and has
    // to be tested before isOpen() is called.
    EXPECT_TRUE(!plans || !plans->isOpen());
    EXPECT_FALSE(core::UserActivity::getInstance().getCustomer());
    // Unlike the account page's logout, this one also removes the stored messenger account.
    EXPECT_TRUE(core::UserActivity::getInstance().getMirunUserFields().is_null());
    EXPECT_EQ(bar().mode(), 0) << "playback stopped through the bar";
    EXPECT_FALSE(view().playerControl().visible());
    stage.settle();
    EXPECT_TRUE(stage.showing("btn_submit"));
}

TEST_F(LoginGateTest, TheOperatorEditionBillsThroughTheOperator)
{
    servers.http().setFault(
        "/global/apps/auth",
        {demo::Fault::Wrong, {}, R"({"status": 1, "iscom": 1, "apps_id": "com.norvane.zelvo.tesk"})"});
    // The replaced start answer keeps the charge on and carries another apps_id, so the same
    // customer without a plan now gets a different chooser.
    storeCustomer("newcomer@zelvo.test");
    startClient();
    auto* plans = chooser<component::SubscriptionPaymentDialog>();
    ASSERT_TRUE(plans);
    // The search for the other dialog type makes sure that it was not created as well, for
    // instance behind the open one.
    EXPECT_FALSE(view().findChild<component::SubscriptionDialog*>()) << "no provider list to choose from";
    EXPECT_EQ(plans->message(), "Please select your plan");
}

TEST_F(ControllerTest, TheRemoteControlJoinsTheGroupOfTheMobileIdAndPlaysWhatItIsSent)
{
    // A group of its own, apart from the clients of other tests that run at the same time.
    core::UserActivity::getInstance().saveMobileId(QUuid::createUuid().toString(QUuid::WithoutBraces));
    // The mobile id has to be stored before the start, because the client takes the name of its
    // remote group from it.
    startClient();
    const auto apps = services::AppsServices::getInstance().apps();
    // A neighbour in the same group: it hears the profile and sends a play command.
    peer::Group neighbour;
    QList<QJsonObject> heard;
    QObject::connect(&neighbour, &peer::Group::postingReceived,
                     [&heard](const QJsonObject& posting) { heard.push_back(posting); });
    neighbour.join({"remote/" + apps->mobile_id()});
    // Hearing the profile also shows that both sides are in the group, so the commands posted
    // below have a receiver.
    ASSERT_EVENTUALLY(!heard.isEmpty());
    const QJsonObject profile = heard.last();
    EXPECT_EQ(profile.value("code").toString(), "remote.apps_profile");
    EXPECT_EQ(profile.value("mobile_id").toString(), apps->mobile_id());
    EXPECT_EQ(profile.value("apps_id").toString(), apps->apps_id());
    EXPECT_EQ(profile.value("api_address").toString(), services::Config::BASE_PATH);

    neighbour.post({{"code", "remote.send.play"},
                    {"sender", "neighbour"},
                    {"timestamp", "1"},
                    {"channel", QJsonObject{{"channel_id", "102"}, {"channel_type_id", 2}}},
                    {"playListIdx", 0.7},
                    {"seekTime", 0}});
    // The command goes all the way through: the lookup is answered and the main player takes over
    // channel 102.
    ASSERT_EVENTUALLY(player().channel() && player().channel()->channel_id() == "102");
    neighbour.post({{"code", "remote.send.play.pip"},
                    {"sender", "neighbour"},
                    {"timestamp", "2"},
                    {"channel", QJsonObject{{"channel_id", "103"}}}});
    ASSERT_EVENTUALLY(lookups().size() == 2);
    // The second command is meant for the picture-in-picture window, and its lookup asks for
    // "flv", which tells it apart from one for the main player.
    EXPECT_EQ(lookups().last().fields.value("vcodec"), "flv");

    // An index past any integer wraps as a record's would, instead of overflowing into nonsense.
    neighbour.post({{"code", "remote.send.play"},
                    {"sender", "neighbour"},
                    {"timestamp", "3"},
                    {"channel", QJsonObject{{"channel_id", "104"}, {"channel_type_id", 2}}},
                    {"playListIdx", 4294967296.7},
                    {"seekTime", 0}});
    ASSERT_EVENTUALLY(player().channel() && player().channel()->channel_id() == "104");
    // 4294967296.7 is 2^32 plus 0.7. Dropping the fraction leaves 2^32, whose low 32 bits are all
    // zero, so the index becomes 0.
    EXPECT_EQ(player().playListIdx(), 0);
    // The list was declared after the group and so is destroyed before it. Leaving here happens
    // while the list that the lambda writes to still exists.
    neighbour.leave();
}

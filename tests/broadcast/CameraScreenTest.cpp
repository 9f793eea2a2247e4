/*
 * Drives the camera screen mostly by taps and compares the controls, the singletons behind them
 * and what the servers received. A typical test stores a customer, opens the screen, acts and then
 * waits, since answers, connections and pictures arrive through the event loop after the tap has
 * returned. Colours tell which camera's pictures made the way through the media server. Where
 * nothing may happen, a test clears a record or notes a state, lets a fixed time pass and
 * compares.
 */
#include "CameraFixture.h"
#include "broadcast/component/Alert.h"
#include "broadcast/component/BroadcastDialog.h"
#include "broadcast/component/LoginDialog.h"
#include "broadcast/component/VideoList.h"
#include "broadcast/manager/LanguageManager.h"
#include "broadcast/media/PlayerView.h"
#include "broadcast/services/ContentServices.h"
#include "core/UserActivity.h"
#include "demo/media/MediaPeer.h"
#include "platform/ui/HardwareKeys.h"

#include <QRegularExpression>
#include <QTest>

using cameratest::looksLike;
using cameratest::middle;

namespace {

class CameraScreen : public cameratest::CameraTest {
protected:
    demo::DemoAccount viewer = demo::Servers::demoAccounts()[0];
};

TEST_F(CameraScreen, LoginGateChecksTheFieldsThenStoresTheTypedPassword)
{
    auto& screen = openScreen();
    const QPointer<broadcast::LoginDialog> login = screen.controller()->loginDialog(); // it goes once closed
    ASSERT_TRUE(login && login->isOpen());
    EXPECT_FALSE(broadcast::TelephonyServices::getInstance().connection()) << "no call service before a login";
    EXPECT_FALSE(broadcast::UserActivity::getInstance().getMobileId().isEmpty());

    // Blanks, bars and quotes alone count as an empty field, so the first three attempts stop at
    // the field check. The last one has both fields filled and fails on the password itself.
    const struct {
        QString email, password, message;
    } refused[] = {{"   ", "x", "Email is mandatory"},
                   {"|\"|", "x", "Email is mandatory"},
                   {viewer.email, " \" ", "Password is mandatory"},
                   {viewer.email, "wrong password", "Invalid user id and password"}};
    for (const auto& attempt : refused) {
        login->email()->text(attempt.email);
        login->password()->text(attempt.password);
        stage.tap("btnLogin");
        ASSERT_EVENTUALLY(login->message()->text() == attempt.message) << attempt.message.toStdString();
        EXPECT_TRUE(login->isOpen());
    }
    login->email()->text(viewer.email);
    login->password()->text(viewer.password);
    stage.tap("btnLogin");
    // The dialog may be deleted while the loop waits, so the pointer is tested before each use.
    ASSERT_EVENTUALLY(!login || !login->isOpen());
    const auto stored = broadcast::UserActivity::getInstance().getCustomer();
    ASSERT_TRUE(stored);
    // The call service logs in from this stored record later on, so it must hold the password as
    // it was typed.
    EXPECT_EQ(stored->password(), viewer.password);
    // The rest of the client finds the whole customer, with what this module does not know.
    const auto shared = core::UserActivity::getInstance().getCustomer();
    ASSERT_TRUE(shared);
    EXPECT_EQ(shared->mobile_no(), "+46 70 123 45 67");
    EXPECT_EQ(shared->password(), viewer.password);
    EXPECT_EVENTUALLY(online(viewer.email)) << "the call service logs in with the stored customer";
}

TEST_F(CameraScreen, WritingTheStoredCustomerKeepsWhatTheModuleDoesNotKnow)
{
    // Two customer types share one stored record, and this one has fields that broadcast::Customer
    // lacks. Saving the smaller type must therefore merge into the record and not replace it.
    model::Customer full;
    full.customer_id("10001");
    full.email(viewer.email);
    full.mobile_no("+46 70 123 45 67");
    full.bod("1990-04-01");
    full.gender("f");
    core::UserActivity::getInstance().saveCustomer(&full);
    // Read, changed and written back under the same id, 10001, which makes the save an update of
    // the customer already there.
    auto same = broadcast::UserActivity::getInstance().getCustomer();
    ASSERT_TRUE(same);
    same->display_name("Maya");
    broadcast::UserActivity::getInstance().saveCustomer(same.get());
    auto stored = core::UserActivity::getInstance().getCustomer();
    EXPECT_EQ(stored->display_name(), "Maya");
    EXPECT_EQ(stored->mobile_no(), "+46 70 123 45 67");
    EXPECT_EQ(stored->bod(), "1990-04-01");
    EXPECT_EQ(stored->gender(), "f");
    // Another customer takes nothing of the one before.
    broadcast::Customer other;
    // The id differs from the stored 10001, so nothing may be merged: the phone number of the
    // first customer must be gone and not pass to the second.
    other.customer_id("10002");
    broadcast::UserActivity::getInstance().saveCustomer(&other);
    stored = core::UserActivity::getInstance().getCustomer();
    EXPECT_EQ(stored->customer_id(), "10002");
    EXPECT_TRUE(stored->mobile_no().isEmpty());
}

TEST_F(CameraScreen, StoredCustomerGoesStraightToTheCallService)
{
    storeCustomer(viewer);
    auto& screen = openScreen();
    // The stored customer takes the place of the login: there is no dialog, and the call service
    // connects without any tap.
    EXPECT_FALSE(screen.controller()->loginDialog());
    EXPECT_EVENTUALLY(online(viewer.email));
}

TEST_F(CameraScreen, BackOnADeviceClosesTheScreenAfterTheMainScreenHadThePress)
{
    // The main screen's watch, which began before the camera screen's.
    int mainScreenBacks = 0;
    bool closedAfterMainScreen = false;
    const ui::HardwareKeys mainScreen(nullptr, [&](ui::HardwareKeys::Key key) {
        // The comparison adds one for Back and nothing for another key.
        mainScreenBacks += key == ui::HardwareKeys::Key::Back;
        return true;
    });
    storeCustomer(viewer);
    auto& screen = openScreen();
    // Declared after the counters, this context object is destroyed before them and takes the
    // connection with it. The screen outlives the test body, and a late signal would otherwise
    // write to locals that are gone.
    const QObject watching;
    // The flag records the order of the two watchers. If the camera screen closed first, the count
    // would still be 0 here and the flag would stay false.
    QObject::connect(&screen, &broadcast::BroadcastControllerView::closed, &watching,
                     [&] { closedAfterMainScreen = mainScreenBacks == 1; });
    stage.press(Qt::Key_Escape);
    // Closing takes the item off its parent. The object itself still belongs to the fixture, so
    // the reference stays valid.
    EXPECT_FALSE(screen.parentItem()) << "Back closes the camera screen";
    EXPECT_TRUE(closedAfterMainScreen);
    stage.press(Qt::Key_Escape);
    EXPECT_EQ(mainScreenBacks, 2) << "a second Back reaches the main screen alone";
}

TEST_F(CameraScreen, TheScreensOwnStartWaitsBusyTellsAFailureAndStillTakesTheNextAnswer)
{
    storeCustomer(viewer);
    auto& screen = openScreen();
    broadcast::BroadcastController& controller = *screen.controller();
    auto& language = broadcast::LanguageManager::instance();
    // Kept so that the second half of the test can reach the start service again.
    const QString globalPath = services::Config::GLOBAL_PATH;
    // None of the test's servers answers at this local port, so the start request fails.
    services::Config::GLOBAL_PATH = "http://127.0.0.1:9/";
    // The emptied id shows whether a start answer was taken in: it stays empty after the failure
    // and is filled after the success.
    broadcast::UserActivity::getInstance().saveMobileId("");
    controller.init();
    // The request is still out when init() returns, so these checks see the alert in its waiting
    // state, which offers no close button.
    EXPECT_TRUE(controller.alert().isOpen());
    EXPECT_EQ(controller.alert().message()->text(), language.getTranslation("pleasewait"));
    EXPECT_FALSE(controller.alert().btnClose()->visible());
    ASSERT_EVENTUALLY(controller.alert().message()->text() == language.getTranslation("httprequesterror"));
    EXPECT_TRUE(controller.alert().btnClose()->visible());
    EXPECT_TRUE(broadcast::UserActivity::getInstance().getMobileId().isEmpty());
    // The next answer of the start service still runs the start decision.
    services::Config::GLOBAL_PATH = globalPath;
    // This goes to the service directly and not through the controller, which must therefore still
    // be listening after its own request has failed.
    services::AppsServices::getInstance().auth({{"apps_id", "zelvo.test"}, {"version", "1.0"}, {"mobile_id", ""}});
    EXPECT_EVENTUALLY(!broadcast::UserActivity::getInstance().getMobileId().isEmpty());
}

TEST_F(CameraScreen, PlayingABroadcastMovesThePreviewToTheCorner)
{
    storeCustomer(viewer);
    auto& screen = openScreen();
    screen.controller()->play("b1");
    // The corner frame measures a third of the 960 by 540 stage in each direction: 320 by 180.
    EXPECT_DOUBLE_EQ(screen.cameraWidth(), 320);
    EXPECT_DOUBLE_EQ(screen.cameraHeight(), 180);
    ASSERT_EVENTUALLY(screen.playerView()->player().netStream());
    // The name is made up of the content's id, b1, and the resolution, 360.
    EXPECT_EQ(screen.playerView()->player().streamName, "content-b1-360");
    EXPECT_EQ(screen.playerView()->player().connectionUrl, services::Config::BROADCAST_SERVER);
    EXPECT_EVENTUALLY(!screen.playerView()->player().playback()->frame().isNull());
    // The camera view and the player each have a btnStop, so the search starts from the player.
    stage.tap(support::Stage::find("btnStop", *screen.playerView()));
    EXPECT_DOUBLE_EQ(screen.cameraWidth(), 960);
    EXPECT_DOUBLE_EQ(screen.cameraHeight(), 540);
    EXPECT_FALSE(screen.playerPlace()->visible());
}

TEST_F(CameraScreen, TheCatalogueListsEachCategoryAndItsPlayerChangesResolutionAndPauses)
{
    storeCustomer(viewer);
    auto& screen = openScreen();
    stage.tap("btnVideoList");
    EXPECT_EQ(screen.soundEffect().source(), broadcast::BroadcastController::DING_SOUND) << "a toolbar tap dings";
    broadcast::VideoList* list = screen.channelListComponent();
    auto& contents = broadcast::ContentServices::getInstance();
    // The categories alone are not enough: the message line hides once the contents of the first
    // tab are in, and the next check counts those.
    ASSERT_EVENTUALLY(contents.contentCategoryList()->size() == 4 && !list->message()->visible());
    EXPECT_EQ(contents.contentList()->size(), 2);
    // The tabs came with the answer. They have to stand in their final places before a tap can aim
    // at them.
    stage.settle();
    // A category without contents says so; one with contents hides the line again.
    stage.tap("categoryTab1");
    ASSERT_EVENTUALLY(list->message()->text() == "Video [0]");
    EXPECT_TRUE(list->message()->visible());
    stage.tap("categoryTab2");
    ASSERT_EVENTUALLY(!list->message()->visible());
    ASSERT_EQ(contents.contentList()->size(), 1);
    stage.settle();
    // The tab on show, tapped again, is no change: nothing is asked.
    servers.http().forget();
    stage.tap("categoryTab2");
    EXPECT_FALSE(list->message()->visible());
    // A request sent by mistake would take a moment to reach the server, so the record is read
    // after a pause and not at once.
    QTest::qWait(200);
    EXPECT_TRUE(servers.http().receivedAt("content/content_list").isEmpty());
    EXPECT_EQ(support::Stage::find("status", *stage.find("content0"))->property("text").toString(),
              "Duration : 00:00:08");

    // The row's play picture plays the recording's first resolution.
    stage.tap("content0");
    stage.settle();
    stage.tap(support::Stage::find("btnPlay", *stage.find("content0")));
    broadcast::PlayerView& view = *screen.playerView();
    broadcast::Player& player = view.player();
    ASSERT_EVENTUALLY(player.netStream());
    EXPECT_EQ(player.streamName, "content-b1-360");
    ASSERT_EVENTUALLY(!player.playback()->frame().isNull());
    // The catalogue closes over the player.
    stage.tap("btnVideoList");
    stage.settle();
    EXPECT_FALSE(stage.showing("content0"));

    // Pause shows the play button, which resumes: the pictures go on.
    stage.tap(support::Stage::find("btnPause", view));
    ASSERT_EVENTUALLY(view.btnPlay()->visible());
    stage.settle();
    const qint64 shown = player.playback()->counters().picturesShown;
    QTest::qWait(500);
    // One more picture is let through, as it may have been on its way when the count was read.
    EXPECT_LE(player.playback()->counters().picturesShown, shown + 1) << "paused, the picture holds";
    stage.tap(support::Stage::find("btnPlay", view));
    // More than five pictures past the count cannot be mistaken for that single late one.
    ASSERT_EVENTUALLY(player.playback()->counters().picturesShown > shown + 5);

    // Another resolution plays on the same stream.
    rtmp::Stream* stream = player.netStream();
    stage.tap(support::Stage::find("btnSetting", view));
    stage.settle();
    stage.tap(support::Stage::find("res1", view));
    EXPECT_EQ(player.streamName, "content-b1-480");
    EXPECT_EQ(player.netStream(), stream);
    // The name changes with the tap, but the size follows only when pictures of the new resolution
    // have been decoded, hence the wait.
    EXPECT_EVENTUALLY(player.playback()->videoSize().height() == 480);
    // The resolution on show, tapped again, plays nothing anew.
    QSignalSpy played(&player, &broadcast::Player::broadcastEvent);
    stage.tap(support::Stage::find("res1", view));
    QTest::qWait(300);
    EXPECT_TRUE(played.empty());
}

TEST_F(CameraScreen, BroadcastGoesLiveWithItsTitleAndPlaysBack)
{
    storeCustomer(viewer);
    auto& screen = openScreen();
    auto& camera = *screen.cameraView();
    stage.tap("btnRecord");
    broadcast::BroadcastDialog* dialog = camera.dialog();
    ASSERT_TRUE(dialog && dialog->isOpen());
    // Confirm is tapped with a little more filled in each time, and each refusal names the first
    // thing still missing: no title, then a title of nothing but blanks, bar and quote, then no
    // category.
    stage.tap("btnConfirm");
    EXPECT_EQ(dialog->message()->text(), "Video Title is mandatory");
    dialog->videoTitle()->text(" |\" ");
    stage.tap("btnConfirm");
    EXPECT_EQ(dialog->message()->text(), "Video Title is mandatory");
    // The blanks round the title pass the check and must not be trimmed on the way: the update
    // further down is compared with them in place.
    dialog->videoTitle()->text("  Evening walk ");
    stage.tap("btnConfirm");
    EXPECT_EQ(dialog->message()->text(), "Category is mandatory");
    ASSERT_EVENTUALLY(broadcast::ContentServices::getInstance().contentCategoryList()->size() == 4);
    stage.tap("category_name");
    ASSERT_TRUE(dialog->contentCategoryList()->visible());
    // Row 0 is the category "All", and its id, 0, is what the server must find in
    // content_category_id below.
    dialog->contentCategoryList()->select(0);
    EXPECT_EQ(dialog->category_name()->text(), "All");
    EXPECT_FALSE(dialog->contentCategoryList()->visible());
    dialog->playPreview()->checked(true);
    // Clearing the record here makes the first content_update found below the one that belongs to
    // this broadcast.
    servers.http().forget();
    stage.tap("btnConfirm");

    EXPECT_FALSE(camera.btnRecord()->visible());
    EXPECT_TRUE(camera.isLive());
    // The name is made when the broadcast starts and differs from run to run, so only its form is
    // checked: thirteen digits and nothing else.
    EXPECT_TRUE(QRegularExpression("^[0-9]{13}$").match(camera.core().streamName).hasMatch());
    ASSERT_EVENTUALLY(camera.messadge()->text() == "Live");
    // The server names the content; its title and category are sent as typed.
    ASSERT_EVENTUALLY(!servers.http().receivedAt("content/content_update").isEmpty());
    const auto update = servers.http().receivedAt("content/content_update").first();
    EXPECT_EQ(update.fields.value("title"), "  Evening walk ");
    EXPECT_EQ(update.fields.value("content_category_id"), "0");
    EXPECT_TRUE(update.fields.value("content_id").startsWith("live-"));
    // The preview plays the own broadcast back: the red camera.
    ASSERT_EVENTUALLY(looksLike(middle(screen.playerView()->player().playback()->frame()), Qt::red));

    // Live on the same stream: no video, then the other camera, without a reconnection.
    rtmp::Stream* stream = camera.core().stream();
    // The two switches work differently. Video off takes the camera away from the publisher, while
    // audio off keeps the microphone and sets its gain to 0.
    camera.sendVideo()->toggle();
    EXPECT_FALSE(camera.core().publisher()->camera());
    camera.sendVideo()->toggle();
    EXPECT_TRUE(camera.core().publisher()->camera());
    camera.sendAudio()->toggle();
    EXPECT_EQ(camera.micSetting().mic()->gain(), 0);
    camera.sendAudio()->toggle();
    EXPECT_EQ(camera.micSetting().mic()->gain(), 50);
    screen.settingView()->switchCamera();
    EXPECT_EQ(screen.settingView()->cameraIndex(), 1);
    // The shared setting holds the new camera, and the publisher must have been given the same
    // one, or the viewers would go on seeing the old picture.
    EXPECT_EQ(camera.core().publisher()->camera(), broadcast::CameraSetting::getInstance().camera());
    EXPECT_EQ(camera.core().stream(), stream);
    // Blue shows here only after the pictures have gone to the media server and come back, so the
    // change is awaited.
    ASSERT_EVENTUALLY(looksLike(middle(screen.playerView()->player().playback()->frame()), Qt::blue));

    stage.tap(support::Stage::find("btnStop", camera));
    ASSERT_EVENTUALLY(camera.messadge()->text() == "Stop");
    EXPECT_TRUE(camera.btnRecord()->visible());
    EXPECT_FALSE(camera.isLive());
}

TEST_F(CameraScreen, TheOwnBroadcastPlaysBackInSightAndMutedWithBothStopsInReach)
{
    storeCustomer(viewer);
    auto& screen = openScreen();
    auto& camera = *screen.cameraView();
    broadcast::Player& player = screen.playerView()->player();
    stage.tap("btnRecord");
    broadcast::BroadcastDialog* dialog = camera.dialog();
    ASSERT_TRUE(dialog);
    dialog->videoTitle()->text("Harbour");
    ASSERT_EVENTUALLY(broadcast::ContentServices::getInstance().contentCategoryList()->size() == 4);
    stage.tap("category_name");
    dialog->contentCategoryList()->select(1);
    // The box is tapped and not set by code, so the control must be in reach and respond by
    // itself.
    stage.tap(dialog->playPreview()->objectName());
    ASSERT_TRUE(dialog->playPreview()->checked());
    stage.tap("btnConfirm");
    ASSERT_EVENTUALLY(camera.messadge()->text() == "Live");

    // The player shows the broadcast behind the corner frame, without its sound, which the microphone would hear.
    ASSERT_EVENTUALLY(looksLike(middle(player.playback()->frame()), Qt::red));
    stage.settle();
    EXPECT_TRUE(stage.showing("playerView"));
    EXPECT_TRUE(screen.playerPlace()->visible());
    EXPECT_DOUBLE_EQ(screen.cameraWidth(), 320);
    EXPECT_TRUE(player.playback()->muted());

    // The corner frame's own stop ends the broadcast; the player's gives the preview the whole screen again.
    stage.tap(support::Stage::find("btnStop", camera));
    ASSERT_EVENTUALLY(camera.messadge()->text() == "Stop");
    EXPECT_TRUE(stage.showing("btnRecord")) << "a broadcast can start again from the corner frame";
    stage.tap(support::Stage::find("btnStop", *screen.playerView()));
    EXPECT_DOUBLE_EQ(screen.cameraWidth(), 960);
    EXPECT_FALSE(screen.playerPlace()->visible());
    // A recording of the catalogue is heard again.
    screen.controller()->play("b1");
    ASSERT_EVENTUALLY(player.streamName == "content-b1-360");
    // The same player object serves the own broadcast and the catalogue, so the mute of the first
    // must be lifted for the second.
    EXPECT_FALSE(player.playback()->muted());
}

TEST_F(CameraScreen, ASwitchWithOneCameraKeepsThePreviewAndThePicturesGoingOut)
{
    // One file without a comma makes a list of one camera. It has to be set before the screen
    // opens and takes its camera.
    qputenv("ZELVO_CAMERA", capturetest::colourFile("#ff0000").toLocal8Bit());
    storeCustomer(viewer);
    auto& screen = openScreen();
    auto& camera = *screen.cameraView();
    // The guarded pointer turns null when the camera is deleted, so closing and reopening the same
    // device would also fail the comparisons below.
    const QPointer<capture::Camera> shown = camera.camera();
    ASSERT_TRUE(shown);
    // Someone waits for the broadcast at the media server.
    broadcast::Player watcher;
    watcher.connectionUrl = services::Config::BROADCAST_SERVER;
    watcher.streamName = "one-camera";
    watcher.play();
    // This goes live under a given name without the dialog, so the watcher can know the name
    // beforehand.
    camera.startTelephony(services::Config::BROADCAST_SERVER, "one-camera");
    ASSERT_EVENTUALLY(camera.messadge()->text() == "Live");
    ASSERT_EVENTUALLY(looksLike(middle(watcher.playback()->frame()), Qt::red));

    stage.tap("btnCamera");
    stage.settle();
    stage.tap("btnSwitchCamera");
    EXPECT_EQ(screen.settingView()->cameraIndex(), 0);
    EXPECT_EQ(broadcast::CameraSetting::getInstance().camera(), shown.data()) << "the one camera is kept";
    EXPECT_EQ(camera.camera(), shown.data());
    EXPECT_EQ(camera.core().publisher()->camera(), shown.data());
    // Both ends are counted, because pictures that the publisher counts as sent need not have been
    // shown to anyone. More than ten further ones are required on each side.
    const int sent = camera.core().publisher()->counters().picturesSent;
    const qint64 seen = watcher.playback()->counters().picturesShown;
    EXPECT_EVENTUALLY(camera.core().publisher()->counters().picturesSent > sent + 10 &&
                      watcher.playback()->counters().picturesShown > seen + 10);
}

TEST_F(CameraScreen, WrongServerCallsAreIgnored)
{
    storeCustomer(viewer);
    auto& screen = openScreen();
    ASSERT_EVENTUALLY(online(viewer.email));
    demo::MediaPeer* signalling = nullptr;
    // This finds the server's end of the client's call connection: the peer of the application
    // "Telephony" that connected with arguments. If several fit, the last one is taken.
    for (demo::MediaPeer* peer : servers.media().peers())
        if (peer->application() == "Telephony" && !peer->connectArguments().empty())
            signalling = peer;
    ASSERT_TRUE(signalling);
    using rtmp::amf::Value;
    // Missing and wrongly typed arguments, and an acceptance of a call that nobody placed or took.
    signalling->call("videoCallDialing", {});
    signalling->call("videoCallDialing", {Value(42.0)});
    signalling->call("videoCallDialingCancel", {Value::null()});
    signalling->call("videoCallAccepted", {Value("a")});
    signalling->call("videoCallAccepted", {Value(1.0), Value(true)});
    // Two strings get past a check of number and type, so only the absence of a call can turn this
    // acceptance away.
    signalling->call("videoCallAccepted", {Value("call-9-a"), Value("call-9-b")});
    signalling->call("videoCallRejected", {});
    signalling->call("onBWDone", {Value::object()});
    // An ignored call gives no sign, so a fixed pause leaves a wrong reaction time to show itself.
    QTest::qWait(300);
    EXPECT_FALSE(screen.controller()->callDialog()->isOpen());
    EXPECT_FALSE(screen.cameraView()->core().connection()) << "no camera goes live for a call nobody made";
    EXPECT_FALSE(screen.playerView()->player().connection());
    // Bad arguments must not cost the client its connection either, or it could no longer be
    // called.
    EXPECT_TRUE(broadcast::TelephonyServices::getInstance().connection()->isConnected());
}

TEST_F(CameraScreen, WithoutCameraOrMicrophoneABroadcastStillGoesOut)
{
    qputenv("ZELVO_CAMERA", "");
    qputenv("ZELVO_MICROPHONE", "");
    storeCustomer(viewer);
    auto& screen = openScreen();
    // Both devices are null, so the switch and the broadcast that follow have to cope without
    // them.
    EXPECT_FALSE(screen.cameraView()->camera());
    EXPECT_FALSE(screen.cameraView()->micSetting().mic());
    screen.settingView()->switchCamera();
    EXPECT_EQ(screen.settingView()->cameraIndex(), 0);
    screen.cameraView()->startTelephony(services::Config::BROADCAST_SERVER, "quiet");
    // The label tells of the published stream and not of pictures, so it is reached with nothing
    // to send.
    EXPECT_EVENTUALLY(screen.cameraView()->messadge()->text() == "Live");
}

TEST_F(CameraScreen, ACameraThatGoesAwayLeavesTheBroadcastRunning)
{
    // The camera gets a copy of its own, because the test deletes it and the original serves as a
    // source for other tests too.
    QTemporaryDir folder;
    const QString file = folder.filePath("camera.mkv");
    ASSERT_TRUE(QFile::copy(capturetest::colourFile("#00ff00"), file));
    qputenv("ZELVO_CAMERA", file.toLocal8Bit());
    storeCustomer(viewer);
    auto& screen = openScreen();
    ASSERT_TRUE(screen.cameraView()->camera());
    screen.cameraView()->startTelephony(services::Config::BROADCAST_SERVER, "vanishing");
    // The file is removed only once the broadcast is live, so the loss falls into a running stream
    // and not into its start.
    ASSERT_EVENTUALLY(screen.cameraView()->messadge()->text() == "Live");
    ASSERT_TRUE(QFile::remove(file));
    // The file camera reads its file again at each loop: now it is gone.
    ASSERT_EVENTUALLY(!broadcast::CameraSetting::getInstance().camera());
    // The view must let go of the camera together with the shared setting, while the label and the
    // connection stay as they were.
    EXPECT_FALSE(screen.cameraView()->camera());
    EXPECT_EQ(screen.cameraView()->messadge()->text(), "Live");
    EXPECT_TRUE(screen.cameraView()->core().connection()->isConnected());
}

} // namespace

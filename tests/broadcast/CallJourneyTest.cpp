/*
 * Plays whole video calls between this device's broadcast screen and a second device living in the
 * same process, joined by the demo servers. The fixture brings the screen online first and the
 * partner second; a test then starts a call from either side and follows it in the dialog, the
 * ring sound and the partner's list of events. What has to travel between the devices is awaited
 * with ASSERT_EVENTUALLY, while the screen's direct reaction to a tap is checked at once.
 */
#include "CameraFixture.h"
#include "broadcast/component/KringDialog.h"
#include "broadcast/media/BroadcastCore.h"
#include "broadcast/media/Player.h"

using cameratest::looksLike;
using cameratest::middle;

namespace {

/// The other device of a call: its own call service, publisher and player, with camera "1", wired as its camera
/// screen would wire them.
struct Partner {
    explicit Partner(const demo::DemoAccount& account) : camera(capture::Devices::openCamera("1"))
    {
        me.email(account.email);
        me.password(account.password);
        me.display_name("Partner");
        QObject::connect(&telephony, &broadcast::TelephonyServices::telephonyEvent,
                         [this](const broadcast::TelephonyEvents& event) {
                             // Recorded before the filter below, so each event reaches the list,
                             // as "type:message". One without a message ends in the colon, as in
                             // "videoCallAccept:".
                             events << event.type + ":" + event.message;
                             if (event.type != broadcast::TelephonyEvents::VIDEO_CALL_ACCEPT)
                                 return;
                             // Publishing and playing start only once a call is accepted, with the
                             // two stream names read from the call service at that moment.
                             publisher.connectionUrl = services::Config::TELEPHONY_SERVER;
                             publisher.streamName = telephony._broadcastStreamName();
                             publisher.camera = camera.get();
                             publisher.startBroadcast("Telephony", "1");
                             player.connectionUrl = services::Config::TELEPHONY_SERVER;
                             player.streamName = telephony._playerStreamName();
                             player.play();
                         });
        // Connected last, so that the customer's fields and the handler are in place before the
        // first event can arrive.
        telephony.connect(services::Config::TELEPHONY_SERVER, me);
    }

    // Compares whole entries, not parts of them, so a test must give the full message.
    bool heard(const QString& typeAndMessage) const { return events.contains(typeAndMessage); }

    broadcast::Customer me;
    // Declared before `publisher`, which is given its raw pointer: members are destroyed in
    // reverse order, so the camera outlives the publisher.
    std::unique_ptr<capture::Camera> camera;
    broadcast::TelephonyServices telephony;
    broadcast::BroadcastCore publisher;
    broadcast::Player player;
    QStringList events;
};

class CallJourney : public cameratest::CameraTest {
protected:
    void SetUp() override
    {
        // The first account is this device, the second the partner. Each is awaited online,
        // because a call to someone who is not online fails instead of ringing. A fatal failure in
        // here keeps the test body from running.
        const auto accounts = demo::Servers::demoAccounts();
        storeCustomer(accounts[0]);
        openScreen();
        ASSERT_EVENTUALLY(online(accounts[0].email));
        partner = std::make_unique<Partner>(accounts[1]);
        ASSERT_EVENTUALLY(online(accounts[1].email, partner->telephony));
        // This device as the partner addresses it in a call. The display name is the e-mail
        // address, so messages naming this side show the address.
        self.email(accounts[0].email);
        self.display_name(accounts[0].email);
    }

    broadcast::KringDialog& dialog() { return *screen->controller()->callDialog(); }

    /// The partner calls this device and the call dialog rings.
    void ringFromPartner()
    {
        // The state is "dial" for an incoming call and "call" for an outgoing one, each with its
        // own sound. The dialog's text names the caller by e-mail address, not by display name.
        partner->telephony.videoCall(self);
        ASSERT_EVENTUALLY(dialog().isOpen() && dialog().currentState() == "dial");
        EXPECT_EQ(dialog().message()->text(), "Video call from " + partner->me.email());
        EXPECT_EQ(screen->controller()->ringSound(), broadcast::BroadcastController::DIAL_SONG);
        EXPECT_EQ(screen->controller()->ringLoops(), broadcast::BroadcastController::RingLoops);
    }

    std::unique_ptr<Partner> partner;
    broadcast::Customer self;
};

TEST_F(CallJourney, AcceptedCallShowsEachSideTheOthersCamera)
{
    ringFromPartner();
    stage.tap("btnAccept");
    // Closing the dialog and stopping the sound do not wait for the partner, so neither is
    // awaited.
    EXPECT_FALSE(dialog().isOpen());
    EXPECT_TRUE(screen->controller()->ringSound().isEmpty());

    // The partner starts its camera and player on this event, so it comes before the wait for
    // pictures.
    ASSERT_EVENTUALLY(partner->heard("videoCallAccept:"));
    // Each side plays the other's stream: red from this screen's camera, blue from the partner's.
    ASSERT_EVENTUALLY(looksLike(middle(screen->playerView()->player().playback()->frame()), Qt::blue));
    ASSERT_EVENTUALLY(looksLike(middle(partner->player.playback()->frame()), Qt::red));
    EXPECT_TRUE(screen->playerPlace()->visible());
    EXPECT_DOUBLE_EQ(screen->cameraWidth(), 320);
    EXPECT_DOUBLE_EQ(screen->cameraHeight(), 180);
    EXPECT_TRUE(stage.showing("playerView"));
}

TEST_F(CallJourney, RejectedCallTellsTheCaller)
{
    ringFromPartner();
    stage.tap("btnReject");
    ASSERT_EVENTUALLY(partner->heard("videoCallReject:Video Call Rejected by " + self.display_name()));
    EXPECT_TRUE(screen->controller()->ringSound().isEmpty());
    EXPECT_FALSE(screen->cameraView()->core().connection()) << "a refused call starts no camera";
}

TEST_F(CallJourney, CallerGivingUpClosesTheRingingDialog)
{
    ringFromPartner();
    // The caller withdraws before an answer; nothing is tapped here, so the dialog has to close on
    // the partner's message alone.
    partner->telephony.videoCallCancel();
    ASSERT_EVENTUALLY(!dialog().isOpen());
    EXPECT_TRUE(screen->controller()->ringSound().isEmpty());
}

TEST_F(CallJourney, CallingSomeoneOfflineSaysSoAndCancels)
{
    broadcast::Customer nobody;
    // An address that no device in this test has brought online.
    nobody.email("nobody@zelvo.test");
    nobody.display_name("Nobody");
    screen->controller()->videoCall(nobody);
    ASSERT_TRUE(dialog().isOpen());
    EXPECT_EQ(dialog().currentState(), "call");
    EXPECT_EQ(screen->controller()->ringSound(), broadcast::BroadcastController::DIAL_SOUND);
    // The failure changes the text and stops the sound but leaves the dialog open, so the user can
    // read it; the tap on the button below closes it.
    ASSERT_EVENTUALLY(dialog().message()->text() == "Nobody Not Online");
    EXPECT_TRUE(screen->controller()->ringSound().isEmpty());
    servers.http().forget();
    stage.tap("btnCancel");
    EXPECT_FALSE(dialog().isOpen());
}

TEST_F(CallJourney, CallerSeesRejectionAndClosesWithClose)
{
    // This screen calls the partner, who refuses.
    broadcast::Customer callee;
    callee.email(partner->me.email());
    callee.display_name("Partner");
    screen->controller()->videoCall(callee);
    // The partner can only answer a call that has reached it, so its own event is awaited before
    // the response is sent.
    ASSERT_EVENTUALLY(partner->heard("videoCallDialing:Video call from " + self.email()));
    // "0" refuses the call, which the caller's dialog shows as "rejected".
    partner->telephony.videoCallResponse("0");
    ASSERT_EVENTUALLY(dialog().currentState() == "rejected");
    EXPECT_EQ(dialog().message()->text(), "Video Call Rejected by Partner");
    // The button that cancels a running call also dismisses a refused one; only its label changes.
    EXPECT_EQ(dialog().btnCancel()->label(), "Close");
    stage.tap("btnCancel");
    EXPECT_FALSE(dialog().isOpen());
}

TEST_F(CallJourney, ClosingTheScreenEndsItsCallsAndDevices)
{
    ringFromPartner();
    stage.tap("btnAccept");
    // Both directions must be running first; otherwise the checks after closing would hold without
    // anything having been shut down.
    ASSERT_EVENTUALLY(screen->cameraView()->core().stream() && screen->playerView()->player().netStream());
    screen->closeBroadcast();
    EXPECT_TRUE(screen->controller()->ringSound().isEmpty());
    EXPECT_FALSE(broadcast::CameraSetting::getInstance().camera()) << "the camera is let go";
    EXPECT_FALSE(screen->cameraView()->micSetting().mic()) << "the microphone is let go";
    // Waiting for the server to drop this device also prepares the last step: a call placed
    // earlier could still find it online.
    ASSERT_EVENTUALLY(!servers.broadcasts()->online().contains(self.email())) << "the signalling connection is closed";
    // The connection object may outlive the closing; either none at all or one that is no longer
    // connected will do.
    EXPECT_FALSE(screen->cameraView()->core().connection() && screen->cameraView()->core().connection()->isConnected());
    EXPECT_FALSE(screen->playerView()->player().connection() &&
                 screen->playerView()->player().connection()->isConnected());
    // A call now reaches nobody.
    partner->telephony.videoCall(self);
    // The partner's own connection is still up, so it gets the answer that this device is gone.
    ASSERT_EVENTUALLY(partner->heard("videoCallFailed:" + self.display_name() + " Not Online"));
}

} // namespace

/*
 * Takes the camera screen from its start decision through login to a connected call service, then
 * turns each call event into dialog, sound and stream changes. The application record decides
 * whether the start goes on, and a stored customer decides whether login comes first. Events
 * arrive through dispatch(); handlers for outgoing and incoming calls queue a reaction that runs
 * when the shared call dialog closes. shutdown() ends it all and takes effect once.
 */
#include "broadcast/core/BroadcastController.h"

#include "broadcast/component/Alert.h"
#include "broadcast/component/KringDialog.h"
#include "broadcast/component/LoginDialog.h"
#include "broadcast/core/BroadcastControllerView.h"
#include "broadcast/core/UserActivity.h"
#include "broadcast/manager/LanguageManager.h"
#include "broadcast/services/GeolocationServices.h"
#include "broadcast/services/TelephonyServices.h"
#include "platform/base/Log.h"
#include "platform/device/KeepAwake.h"
#include "platform/ui/Exit.h"
#include "platform/ui/HardwareKeys.h"
#include "services/AppsServices.h"
#include "services/Config.h"

namespace broadcast {

BroadcastController::BroadcastController(BroadcastControllerView& view) : QObject(&view), view_(view)
{
    deviceInit();
    UserActivity::getInstance();
    // The start is decided at once from the record that AppsServices already holds, without a
    // request. deviceInit() has to come first because it makes the alert.
    onAppsHttpCompleted("completed");
}

BroadcastController::~BroadcastController()
{
    shutdown();
}

void BroadcastController::deviceInit()
{
    if (!alert_)
        alert_ = new Alert(this);
    alert_->setSize(view_.size());
    device::keepAwake();
    // The screen's own start sets the device up again; the keys stay watched once.
    if (keys_ || !ui::HardwareKeys::onArmDevice())
        return;
    // The main screen's watch acts on the same Back too.
    keys_ = ui::HardwareKeys::forFullScreen(
        this, [this] { view_.closeBroadcast(); }, ui::HardwareKeys::BackDefault::Kept);
    connect(keys_, &ui::HardwareKeys::deactivated, this, [] { ui::Exit::quit(); });
}

void BroadcastController::init()
{
    deviceInit();
    LanguageManager::instance().applySavedLanguage();
    GeolocationServices::getInstance().startGeoTag();
    auto& apps = services::AppsServices::getInstance();
    // All three waits are set before auth() is called, so that no signal it raises can be missed.
    startSent_.begin().on(&apps, &services::AppsServices::HTTPProcessing, [this] {
        alert_->message()->text(LanguageManager::instance().getTranslation("pleasewait"));
        alert_->open(&view_, false);
        alert_->btnClose()->show(false);
    });
    // A failure is told once; the start decision still follows the next answer.
    startFailed_.begin().on(&apps, &services::AppsServices::HTTPError, [this] {
        alert_->message()->text(LanguageManager::instance().getTranslation("httprequesterror"));
        alert_->btnClose()->show(true);
    });
    startAnswered_.begin().on(&apps, &services::AppsServices::HTTPCompleted,
                              [this] { onAppsHttpCompleted("completed"); });
    apps.auth({{"apps_id", QCoreApplication::applicationName()},
               {"version", QCoreApplication::applicationVersion()},
               {"mobile_id", UserActivity::getInstance().getMobileId()}});
}

void BroadcastController::onAppsHttpCompleted(const QString&)
{
    // Ends the wait that init() began, so a later answer from the shared service doesn't run the
    // start again.
    startAnswered_.cancel();
    apps_ = services::AppsServices::getInstance().apps();
    // Without a record, or with status 0, the start stops here: no login and no call service.
    if (!apps_ || apps_->status() == 0)
        return;
    UserActivity::getInstance().saveMobileId(apps_->mobile_id());
    view_.cameraView()->resizeLayout(view_.width(), view_.height());
    view_.cameraWidth(view_.width());
    view_.cameraHeight(view_.height());
    if (!UserActivity::getInstance().getCustomer())
        loginView();
    else
        initTelephony();
}

void BroadcastController::loginView()
{
    auto* dialog = new LoginDialog(this);
    loginDialog_ = dialog;
    dialog->setSize(view_.size());
    connect(dialog, &ui::Popup::closed, this, [this, dialog](bool commit, const QVariant&) {
        // The dialog is still emitting closed() at this point, so it is deleted later from the
        // event loop and not directly.
        dialog->deleteLater();
        if (commit)
            initTelephony();
    });
    dialog->open(&view_, false);
}

void BroadcastController::initTelephony()
{
    // A late start answer must not reconnect the call service after shutdown() has disconnected
    // it.
    if (shutDown_)
        return;
    // Made before events are connected, as their handlers use callDialog_ without a null check. It
    // is made once, so closed() isn't connected twice.
    if (!callDialog_) {
        callDialog_ = new KringDialog(this);
        connect(callDialog_, &ui::Popup::closed, this, &BroadcastController::callDialogClosed);
    }
    callDialog_->setSize(view_.size());
    auto& telephony = view_.telephony();
    // This can run more than once; a second registration would dispatch each event twice.
    if (registrations_.isEmpty())
        registrations_ << connect(&telephony, &TelephonyServices::telephonyEvent, this, &BroadcastController::dispatch);
    if (const auto customer = UserActivity::getInstance().getCustomer())
        telephony.connect(services::Config::TELEPHONY_SERVER, *customer);
}

void BroadcastController::dispatch(const TelephonyEvents& event)
{
    if (event.type == TelephonyEvents::VIDEO_CALL)
        onVideoCall(event);
    else if (event.type == TelephonyEvents::VIDEO_CALL_FAILED)
        onVideoCallError(event);
    else if (event.type == TelephonyEvents::VIDEO_CALL_DIALING)
        onVideoCallDialing(event);
    else if (event.type == TelephonyEvents::VIDEO_CALL_DIALING_CANCEL)
        onVideoCallDialingCancel(event);
    else if (event.type == TelephonyEvents::VIDEO_CALL_ACCEPT)
        onVideoCallAccept(event);
    else if (event.type == TelephonyEvents::VIDEO_CALL_REJECT)
        onVideoCallReject(event);
}

void BroadcastController::callDialogClosed(bool commit, const QVariant& data)
{
    // The list is emptied before its reactions run, so one that queues another doesn't change the
    // vector being walked; the new one waits for the next close.
    const auto reactions = std::exchange(reactions_, {});
    for (const auto& reaction : reactions)
        reaction(commit, data.toMap());
}

void BroadcastController::play(const QString& contentId)
{
    view_.playerView()->play(contentId);
    cornerFrame();
}

void BroadcastController::cornerFrame()
{
    // A third of the width at 16:9: a view 960 wide gives a frame of 320 by 180.
    const double width = view_.width() / 3;
    const double height = width * 9 / 16;
    view_.cameraWidth(width);
    view_.cameraHeight(height);
    view_.cameraRight(0);
    view_.cameraView()->resizeLayout(width, height);
    view_.playing(true);
    view_.playerPlace()->show(true);
}

void BroadcastController::playerStop()
{
    // Undoes cornerFrame(): the preview fills the view again and the player's place is hidden.
    view_.cameraWidth(view_.width());
    view_.cameraHeight(view_.height());
    view_.cameraRight(0);
    view_.cameraView()->resizeLayout(view_.width(), view_.height());
    view_.playing(false);
    view_.playerPlace()->show(false);
}

void BroadcastController::videoCall(const Customer& partner)
{
    if (shutDown_)
        return;
    view_.telephony().videoCall(partner);
}

void BroadcastController::playSound(const QString& path, bool loop)
{
    ring_.play(path, loop ? RingLoops : 1);
}

void BroadcastController::stopSound()
{
    ring_.stop();
}

void BroadcastController::onVideoCall(const TelephonyEvents& event)
{
    callDialog_->message()->text(event.message);
    // Runs when the dialog closes. Closes made by the controller itself pass commit as false and
    // are skipped, having stopped the sound already; a button's close ends the ringing, and -1
    // also cancels the call.
    reactions_.push_back([this](bool commit, const QVariantMap& data) {
        if (!commit)
            return;
        if (data.value("rcode").toInt() == -1)
            view_.telephony().videoCallCancel();
        stopSound();
    });
    callDialog_->open(&view_, false);
    callDialog_->setState("call");
    playSound(DIAL_SOUND, true);
}

void BroadcastController::onVideoCallError(const TelephonyEvents& event)
{
    // The dialog stays open with the error text until the user closes it.
    if (callDialog_->isOpen())
        callDialog_->message()->text(event.message);
    stopSound();
}

void BroadcastController::onVideoCallDialing(const TelephonyEvents& event)
{
    callDialog_->message()->text(event.message);
    reactions_.push_back([this](bool commit, const QVariantMap& data) {
        if (!commit)
            return;
        stopSound();
        // The answer goes out as text: "1" for accept, "0" for reject.
        view_.telephony().videoCallResponse(QString::number(data.value("rcode").toInt()));
    });
    callDialog_->open(&view_, false);
    callDialog_->setState("dial");
    playSound(DIAL_SONG, true);
}

void BroadcastController::onVideoCallDialingCancel(const TelephonyEvents&)
{
    stopSound();
    // Closing without commit consumes the queued reaction without sending a response for a call
    // that the other side has withdrawn.
    if (callDialog_->isOpen())
        callDialog_->close(false);
}

void BroadcastController::onVideoCallAccept(const TelephonyEvents&)
{
    stopSound();
    // A commit close with -1 would cancel the call that was just accepted, so this one is made
    // without commit.
    if (callDialog_->isOpen())
        callDialog_->close(false);
    auto& telephony = view_.telephony();
    // The two stream names differ in direction: the camera publishes under the broadcast name, and
    // the player shows the stream under the player name, both on the same server.
    view_.cameraView()->startTelephony(services::Config::TELEPHONY_SERVER, telephony._broadcastStreamName());
    view_.playerView()->playPreview(services::Config::TELEPHONY_SERVER, telephony._playerStreamName());
    cornerFrame();
}

void BroadcastController::onVideoCallReject(const TelephonyEvents& event)
{
    stopSound();
    // The dialog is left open in its "rejected" state to show the reason.
    if (callDialog_->isOpen()) {
        callDialog_->setState("rejected");
        callDialog_->message()->text(event.message);
    }
}

void BroadcastController::shutdown()
{
    // closeBroadcast(), the view's destructor and this class's destructor all come here, so later
    // calls return at once.
    if (std::exchange(shutDown_, true))
        return;
    // Events are cut off before the service disconnects, so nothing raised by that reaches
    // dispatch() during the teardown.
    for (const auto& registration : std::as_const(registrations_))
        disconnect(registration);
    registrations_.clear();
    // The call service is this screen's: nobody else would answer a call that came in now.
    view_.telephony().disconnectService();
    stopSound();
    delete std::exchange(keys_, nullptr);
    // Cleared before the dialog is closed below, so that no reaction runs against a service
    // already disconnected.
    reactions_.clear();
    if (callDialog_ && callDialog_->isOpen())
        callDialog_->close(false);
    if (loginDialog_ && loginDialog_->isOpen())
        loginDialog_->close(false);
    view_.playerView()->player().stop();
    view_.cameraView()->shutdown();
}

} // namespace broadcast

#pragma once

#include "broadcast/component/KringDialog.h"
#include "broadcast/component/LoginDialog.h"
#include "broadcast/model/Customer.h"
#include "broadcast/services/TelephonyEvents.h"
#include "platform/base/Wait.h"

#include "broadcast/media/RingSound.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

namespace model {
class Apps;
}
namespace ui {
class HardwareKeys;
}

namespace broadcast {

class Alert;
class BroadcastControllerView;

/// The controller of one camera screen: the hardware keys, the start decision on the application record, the login
/// gate, the call service with its dialog and ring sounds, and where the camera preview sits.
class BroadcastController : public QObject {
    Q_OBJECT
public:
    static constexpr auto DIAL_SOUND = "/zelvo/assets/dial.mp3";
    static constexpr auto DIAL_SONG = "/zelvo/assets/dialsong.mp3";
    static constexpr auto DING_SOUND = "/zelvo/assets/ding.mp3";
    static constexpr int RingLoops = 100;

    explicit BroadcastController(BroadcastControllerView& view);
    ~BroadcastController() override;

    BroadcastControllerView& instance() const { return view_; }

    /// A start of the camera screen's own, asking the global server itself; nothing calls it.
    void init();
    void onAppsHttpCompleted(const QString& result);
    void loginView();
    void initTelephony();
    void play(const QString& contentId);
    void playerStop();
    /// The player behind, and the camera preview in the frame at the right edge, while something plays.
    void cornerFrame();

    void videoCall(const Customer& partner);
    void playSound(const QString& path, bool loop);
    void stopSound();
    void onVideoCall(const TelephonyEvents& event);
    void onVideoCallError(const TelephonyEvents& event);
    void onVideoCallDialing(const TelephonyEvents& event);
    void onVideoCallDialingCancel(const TelephonyEvents& event);
    void onVideoCallAccept(const TelephonyEvents& event);
    void onVideoCallReject(const TelephonyEvents& event);

    /// Ends what the screen started: publishing, playing, ringing, the devices, the call service's connection and
    /// every registration.
    void shutdown();

    Alert& alert() const { return *alert_; }
    KringDialog* callDialog() const { return callDialog_; }
    LoginDialog* loginDialog() const { return loginDialog_; }
    const std::shared_ptr<model::Apps>& apps() const { return apps_; }
    /// The ring sound being played, with the loops asked for; empty when none.
    QString ringSound() const { return ring_.source(); }
    int ringLoops() const { return ring_.loops(); }

private:
    void deviceInit();
    void dispatch(const TelephonyEvents& event);
    void callDialogClosed(bool commit, const QVariant& data);

    BroadcastControllerView& view_;
    Alert* alert_ = nullptr;
    QPointer<KringDialog> callDialog_;
    QPointer<LoginDialog> loginDialog_;
    ui::HardwareKeys* keys_ = nullptr;
    std::shared_ptr<model::Apps> apps_;
    RingSound ring_;
    /// What runs at the call dialog's next close, in order.
    std::vector<std::function<void(bool commit, const QVariantMap& data)>> reactions_;
    QList<QMetaObject::Connection> registrations_;
    base::Wait startSent_;
    base::Wait startAnswered_;
    base::Wait startFailed_;
    bool shutDown_ = false;
};

} // namespace broadcast

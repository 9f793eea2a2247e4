#pragma once

#include "component/kit/Alert.h"
#include "component/kit/AlertDialog.h"
#include "media/StreamItem.h"
#include "model/Apps.h"
#include "model/Channel.h"
#include "model/Content.h"
#include "model/Program.h"
#include "platform/base/Wait.h"
#include "util/ImageUtil.h"

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QVariantMap>

#include <functional>
#include <memory>

class QQuickItem;

namespace component {
class LoginDialogFull;
}
namespace model {
class Customer;
}
namespace ui {
class HardwareKeys;
class Popup;
} // namespace ui

namespace core {

class MainControllerView;

/// The controller of the main screen, one per main view. It takes over the device's keys and launch links, gates
/// playback behind login and subscription, hands play requests to the players, moves the view between its states
/// and panels, opens web pages, dialogs and pages, and shows the view's two message boxes.
class MainController : public QObject {
    Q_OBJECT
public:
    /// Runs the gate for any service and always opens the plan chooser.
    static inline bool DUMMY_SUBSCRIBE = false;
    /// The edition whose plan chooser bills through the operator.
    static constexpr auto OPERATOR_BILLING_APPS_ID = "com.norvane.zelvo.tesk";
    /// The design density of the screens, against which the in-app browser scales.
    static constexpr double DESIGN_DPI = 240;
    /// The arguments the client was launched with, taken as a launch link on the devices whose keys it takes.
    static inline QStringList launchArguments;
    /// What a web page is shown in, made at the first page so that the browser engine loads only then.
    static inline QByteArray webViewComponent = "import QtWebView\nWebView {}\n";

    /// Starts at once: takes over the device, prepares the view and runs the subscription gate.
    explicit MainController(MainControllerView& target);
    ~MainController() override;

    MainControllerView& instance() const { return target_; }
    component::Alert& alert() const { return *alert_; }
    component::AlertDialog& alertDialog() const { return *alertDialog_; }
    /// The application record current when the controller started.
    const std::shared_ptr<model::Apps>& apps() const { return apps_; }
    /// Whether the subscription gate is between its start and its pass.
    bool gateHolds() const { return gateHolds_; }

    // Start, keys, launch links and quit.
    /// The launch arguments of one launch or invocation; played at the first 1000 ms tick after the start answer
    /// is accepted and the gate has passed.
    void onInvoke(const QStringList& arguments);
    void back();
    void home();
    void askToQuit();

    // Subscription gate, login and logout.
    void prepareForSubscription();
    void onLogout();
    void doLogout();

    // Play requests.
    void play(std::shared_ptr<model::Channel> channel = {}, std::shared_ptr<model::Program> program = {},
              int playListIdx = 0, double seekTime = 0);
    void playPip(const std::shared_ptr<model::Channel>& channel, const std::shared_ptr<model::Program>& program,
                 int playListIdx, double seekTime);
    void pause();
    void playResume();
    void stop();
    void changeResolution(int index);
    void autoResToggle(bool on);
    /// A play command from the local-network remote control: `channel`, `program`, `playListIdx`, `seekTime`.
    void remotePlay(const QVariantMap& message, bool pictureInPicture);
    void pipSwitch();
    void pipFullscreen();
    void pipClose();
    /// Another item of the current playlist, from its start.
    void playVodList(int index);
    void seekBarChangeStart();
    void seekBarChangeEnd(int seconds);

    // Navigation, in-app browser, dialogs and message boxes.
    void openWeb(const QString& title, const QString& address);
    /// The web page's rectangle for a view of `viewSize` on a device of `dotsPerInch`, under a header that the
    /// font size `fontSize` sets.
    static QRectF webViewRect(const QSizeF& viewSize, int fontSize, double dotsPerInch);
    QQuickItem* webView() const { return webView_; }
    bool webViewCreated() const { return webViewCreated_; }
    void viewChannelSchedule(std::shared_ptr<model::Channel> channel);
    void viewVideoList(const QVariantMap& params);
    void contentDetail();
    void openVodView();
    void closeVodView();
    void openVodDetail(const model::Content& content);
    void openChannelDetail(const model::Channel& channel);
    void showMiscellaneous(const QString& pageId);
    void openLanguageDialog();
    void openVideoFormatDialog();
    void openFeedbackDialog();
    void openPaymentDialog();
    void openPackageDialog();
    void openBuyDialog(const model::Content& content);
    void openBroadcastView();
    /// Only on a device with a camera.
    void openQrScanView();
    /// What the scanner read; nothing uses it.
    void onQrCodeResult(const QString& text);
    void clearScreen();
    void changeClickSoundEffect();
    void showAlert(const QString& message, bool close = true, bool busy = false);
    void onAlert(const QString& message, bool busy, bool close, std::function<void()> callback = {});
    void closeAlert();

private:
    // Start
    void nativeEnv();
    void loadAppsImage();
    void prepareControlBar();
    void remoteEventListener();
    void playerControlEventListener();
    void playLaunchLink(const QStringList& arguments);

    // Gate
    void forceLogin();
    void openLoginDialog();
    void onLoginSuccess();
    void gatePassed();
    void gateFailed();
    void openPlanChooser();
    void resetPublicChat();
    /// The messenger account logs in for `customer` and the messenger panel hears how that went; after the
    /// login dialog a failure says what failed, after the account page it gives the server's message alone.
    void messengerLogin(const model::Customer& customer, bool fromLoginDialog);
    /// What the account pages hand on to the main view and the messenger.
    void accountHandOverListener();

    // Play
    void onPlayerPlay(const QVariantMap& message);
    void onPlayerPlaying(const QVariantMap& message);
    void handOver(const media::StreamItem& lookup, std::shared_ptr<model::Channel> channel,
                  std::shared_ptr<model::Program> program, int playListIdx, double seekTime);
    /// The bar's Play after a pause: the main player goes on and the bar offers Pause again.
    void resumeFromPause();

    // Navigation
    void closeWeb();
    void disposeWebView();
    /// A dialog made for one use, sized to the view and open over it.
    template <class Dialog>
    Dialog* openPopup()
    {
        auto* dialog = new Dialog;
        openOver(*dialog);
        return dialog;
    }
    void openOver(ui::Popup& dialog);
    /// Puts a full-screen module on the top layer of the display, above the view.
    void putOnTop(QQuickItem& module);

    MainControllerView& target_;
    std::unique_ptr<component::Alert> alert_;
    std::unique_ptr<component::AlertDialog> alertDialog_;
    std::shared_ptr<model::Apps> apps_;
    std::unique_ptr<ui::HardwareKeys> keys_;

    bool gateHolds_ = false;
    base::Wait subscriptionWait_;
    base::Wait messengerLoginWait_;
    QPointer<component::LoginDialogFull> loginDialog_;

    // Only the newest request of each player is heard: an older answer is dropped with its lookup.
    std::unique_ptr<media::StreamItem> mainLookup_;
    std::unique_ptr<media::StreamItem> pipLookup_;
    /// The main player refused the item just handed over: its message stays.
    bool refusedAtHandOver_ = false;
    /// What a tap on the ticker opens: the page of the item whose message it shows.
    QString tickerTitle_;
    QString tickerLink_;

    util::ImageUtil appsImageCache_;
    QPointer<QQuickItem> webView_;
    bool webViewCreated_ = false;
    QMetaObject::Connection browserCloseTap_;
};

} // namespace core

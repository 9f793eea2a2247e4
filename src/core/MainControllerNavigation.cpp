// Navigation between the view's states and panels, the in-app browser, dialogs, pages and the message boxes.
#include "component/BuyDialog.h"
#include "core/MainController.h"
#include "core/MainControllerView.h"
#include "core/NamedSignal.h"
#include "core/Parts.h"
#include "core/UserActivity.h"
#include "manager/LanguageManager.h"
#include "platform/base/Log.h"
#include "platform/device/Device.h"
#include "platform/ui/Popup.h"
#include "services/AppsServices.h"
#include "services/Config.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScreen>

namespace core {
namespace {

double deviceDpi(const QQuickItem& view)
{
    if (const auto posed = device::posedDpi())
        return *posed;
    const QScreen* screen = view.window() ? view.window()->screen() : nullptr;
    return screen ? screen->logicalDotsPerInch() : MainController::DESIGN_DPI;
}

/// Only web pages open in the browser: never a file, a script or an application's own scheme.
bool isWebAddress(const QUrl& address)
{
    return address.isValid() && !address.host().isEmpty() &&
           (address.scheme() == QLatin1String("http") || address.scheme() == QLatin1String("https"));
}

QSize stageSize(const QQuickItem& view)
{
    return view.window() ? view.window()->size() : view.size().toSize();
}

} // namespace

QRectF MainController::webViewRect(const QSizeF& viewSize, int fontSize, double dotsPerInch)
{
    const double scale = dotsPerInch / DESIGN_DPI;
    const double top = fontSize + 40;
    return {0, top, viewSize.width() * scale, (viewSize.height() - top) * scale};
}

void MainController::openWeb(const QString& title, const QString& address)
{
    const QUrl url(address, QUrl::StrictMode);
    if (!isWebAddress(url)) {
        qCDebug(debugLog) << "the browser opens web pages only";
        return;
    }
    target_.browserHeader()->show(true);
    target_.browserTitle()->text(title);
    disconnect(browserCloseTap_);
    browserCloseTap_ = connect(target_.browserClose(), &ui::Button::clicked, this, [this] { closeWeb(); });

    // The browser engine loads with the first page, never at start-up.
    QQmlEngine* engine = qmlEngine(target_.layout());
    QQuickItem* layer = target_.webLayer();
    if (!engine || !layer)
        return;
    QQmlComponent component(engine);
    component.setData(webViewComponent, QUrl(QStringLiteral("qrc:/core/InAppBrowser.qml")));
    auto* view = qobject_cast<QQuickItem*>(component.create(qmlContext(target_.layout())));
    if (!view) {
        qCDebug(debugLog) << "no web view:" << component.errorString();
        return;
    }
    disposeWebView();
    QQmlEngine::setObjectOwnership(view, QQmlEngine::CppOwnership);
    view->setObjectName("webView");
    view->setParent(layer);
    view->setParentItem(layer);
    const QRectF place = webViewRect(target_.size(), apps_ ? apps_->font_size() : 18, deviceDpi(target_));
    view->setPosition(place.topLeft());
    view->setSize(place.size());
    view->setProperty("url", url);
    webView_ = view;
    webViewCreated_ = true;
}

void MainController::closeWeb()
{
    target_.browserHeader()->show(false);
    disposeWebView();
    clearScreen();
    disconnect(browserCloseTap_);
}

void MainController::disposeWebView()
{
    if (webView_) {
        webView_->setVisible(false);
        webView_->deleteLater();
    }
}

void MainController::viewChannelSchedule(std::shared_ptr<model::Channel> channel)
{
    component::PlayerControl& bar = *target_.controlBar();
    if (!channel)
        channel = UserActivity::getInstance().getLastViewed();
    if (!channel) {
        alert_->open(&target_);
        alert_->setMessage(qtTrId("pleaseselectchannel"));
        alert_->showBusy(false);
        alert_->showClose(true);
        bar.btnSchedule()->selected(false);
        bar.btnChannel()->selected(true);
        return;
    }
    bar.btnChannel()->selected(false);
    bar.btnSchedule()->selected(true);
    if (QObject* schedule = target_.part("scheduleListComponent")) {
        const auto* tabs = qvariant_cast<ui::ListControl*>(schedule->property("scheduleTypeList"));
        schedule->setProperty("channel", QVariant::fromValue(channel));
        QMetaObject::invokeMethod(schedule, "getScheduleList",
                                  Q_ARG(int, tabs ? std::max(tabs->selectedIndex(), 0) : 0));
    }
}

void MainController::viewVideoList(const QVariantMap& params)
{
    target_.controlBar()->btnChannel()->selected(false);
    target_.setCurrentState("videoListState");
    if (QObject* list = target_.part("videoListComponent"))
        QMetaObject::invokeMethod(list, "getProductList", Q_ARG(QVariantMap, params));
}

void MainController::contentDetail()
{
    target_.setCurrentState("contentDetailState");
    QObject* detail = target_.part("contentDetailComponent");
    const MainPlayer* player = target_.playback().mainPlayer;
    if (!detail)
        return;
    // The panel shows records of the player's own list.
    QVariantList items;
    if (player)
        for (const auto& item : player->playList())
            items.push_back(QVariant::fromValue<QObject*>(item.get()));
    const auto current = player ? player->getContent() : nullptr;
    detail->setProperty("playList", items);
    detail->setProperty("playListIdx", player ? player->playListIdx() : 0);
    detail->setProperty("content", QVariant::fromValue<QObject*>(current.get()));
}

void MainController::openVodView()
{
    target_.setCurrentState("vodViewState");
    if (QObject* catalogue = target_.part("vodViewFrame");
        catalogue && catalogue->property("prevState") == "closeState")
        catalogue->setProperty("prevState", MainControllerView::DEFAULT_STATE);
}

void MainController::closeVodView()
{
    target_.setCurrentState(MainControllerView::DEFAULT_STATE);
}

void MainController::openVodDetail(const model::Content& content)
{
    target_.setCurrentState("vodViewState");
    if (QObject* catalogue = target_.part("vodViewFrame")) {
        catalogue->setProperty("vodDetail", QVariantMap{{"content_type", "content"},
                                                        {"content_id", content.content_id()},
                                                        {"channel_id", content.channel_id()}});
        catalogue->setProperty("prevState", "closeState");
    }
}

void MainController::openChannelDetail(const model::Channel& channel)
{
    target_.setCurrentState("vodViewState");
    if (QObject* catalogue = target_.part("vodViewFrame")) {
        catalogue->setProperty("vodDetail",
                               QVariantMap{{"content_type", "channel"}, {"content_id", channel.channel_id()}});
        catalogue->setProperty("prevState", "closeState");
    }
}

void MainController::showMiscellaneous(const QString& pageId)
{
    const QSize stage = stageSize(target_);
    if (pageId == "tutorial") {
        openWeb("Tutorial", services::Config::TUTORIAL_PATH +
                                "?lang=" + manager::LanguageManager::instance().getLanguage().value +
                                "&w=" + QString::number(stage.width()) + "&h=" + QString::number(stage.height() - 50));
    } else if (pageId == services::Config::SHOP_ID) {
        openWeb(pageId, services::Config::SHOP_PATH);
    } else if (pageId == "broadcast") {
        openBroadcastView();
    } else if (pageId != "mobileid") {
        target_.pageHostShown(true);
        if (Miscellaneous* host = target_.miscellaneousFrame())
            host->setState(pageId);
    }
}

QObject* MainController::openPopup(const QString& name)
{
    QObject* made = Parts::make(name, &target_);
    auto* popup = qobject_cast<ui::Popup*>(made);
    if (!popup) {
        delete made;
        return nullptr;
    }
    popup->setSize(target_.size());
    popup->open(&target_);
    // Made for one use.
    connect(popup, &ui::Popup::closed, popup, &QObject::deleteLater);
    return popup;
}

void MainController::openDialog(const QString& name)
{
    if (name == "language")
        openLanguageDialog();
    else if (name == "videoFormat")
        openVideoFormatDialog();
    else if (name == "feedback")
        openFeedbackDialog();
    else if (name == "payment")
        openPaymentDialog();
    else if (name == "package")
        openPackageDialog();
}

void MainController::openLanguageDialog()
{
    QObject* dialog = openPopup("LanguageDialog");
    onNamedSignal(dialog, "ChangeLanguageCompleted", dialog, [this] {
        callIfPresent(target_.part("customerMenuComponent"), "init");
        // The answer replaces the application record; nobody waits for it.
        const auto& current = services::AppsServices::getInstance().apps();
        services::AppsServices::getInstance().auth({{"apps_id", current ? current->apps_id() : QString()},
                                                    {"version", current ? current->version() : QString()},
                                                    {"mobile_id", UserActivity::getInstance().getMobileId()}});
    });
}

void MainController::openVideoFormatDialog()
{
    openPopup("VideoFormatDialog");
}

void MainController::openFeedbackDialog()
{
    openPopup("FeedbackDialog");
}

void MainController::openPaymentDialog()
{
    openPopup("PaymentTypeDialog");
}

void MainController::openPackageDialog()
{
    openPopup("PackageDialog");
}

void MainController::openBuyDialog(const model::Content& content)
{
    const auto customer = UserActivity::getInstance().getCustomer();
    if (!customer || customer->customer_id().isEmpty()) {
        openLoginDialog();
        return;
    }
    auto* dialog = qobject_cast<component::BuyDialog*>(openPopup("BuyDialog"));
    if (!dialog)
        return;
    dialog->content(model::copy(content));
    connect(dialog, &ui::Popup::closed, this, [this](bool commit) {
        if (commit)
            playResume();
        else
            stop();
    });
}

void MainController::openBroadcastView()
{
    QQuickWindow* window = target_.window();
    auto* module = qobject_cast<QQuickItem*>(Parts::make("BroadcastControllerView", window));
    if (!module || !window)
        return;
    module->setSize(target_.size());
    module->setParentItem(window->contentItem());
    module->setZ(target_.z() + 1);
}

void MainController::openQrScanView()
{
    QQuickWindow* window = target_.window();
    auto* scanner = qobject_cast<QQuickItem*>(Parts::make("QRCodeScanner", window));
    if (!scanner || !window)
        return;
    scanner->setSize(target_.size());
    scanner->setParentItem(window->contentItem());
    scanner->setZ(target_.z() + 1);
    // What was read is not used; the scanner goes either way.
    onNamedSignal(scanner, "succeed", scanner, [scanner] { scanner->deleteLater(); });
    onNamedSignal(scanner, "failure", scanner, [scanner] { scanner->deleteLater(); });
}

void MainController::clearScreen()
{
    component::PlayerControl& bar = *target_.controlBar();
    if (bar.anyToggleSelected() || target_.currentState() != MainControllerView::DEFAULT_STATE) {
        bar.deselectAll();
        target_.setCurrentState(MainControllerView::DEFAULT_STATE);
        return;
    }
    ui::Control& shown = target_.playerControl();
    shown.visible(!shown.visible());
}

void MainController::changeClickSoundEffect()
{
    target_.soundEffect()->volume(UserActivity::getInstance().getAudioClickPref() ? 0.1 : 0);
}

void MainController::showAlert(const QString& message, bool close, bool busy)
{
    alert_->open(&target_);
    alert_->setMessage(message);
    alert_->showBusy(busy);
    alert_->showClose(close);
}

void MainController::onAlert(const QString& message, bool busy, bool close, std::function<void()> callback)
{
    alertDialog_->open(&target_);
    alertDialog_->setMessage(message);
    alertDialog_->showBusy(busy);
    alertDialog_->showClose(close);
    if (callback)
        alertDialog_->setOnCloseClicked(std::move(callback));
}

void MainController::closeAlert()
{
    if (alert_->isOpen())
        alert_->close();
    if (alertDialog_->isOpen())
        alertDialog_->close();
}

} // namespace core

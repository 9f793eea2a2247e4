// Navigation between the view's states and panels, the in-app browser, dialogs, pages and the message boxes.
#include "broadcast/core/BroadcastControllerView.h"
#include "component/BuyDialog.h"
#include "component/ContentDetail.h"
#include "component/CustomerMenu.h"
#include "component/VideoListExt.h"
#include "component/VodView.h"
#include "component/account/FeedbackForm.h"
#include "component/account/LanguageForm.h"
#include "component/account/LoginDialogFull.h"
#include "component/account/VideoFormatForm.h"
#include "component/billing/PackageDialog.h"
#include "component/billing/PaymentTypeDialog.h"
#include "component/schedule/ScheduleList.h"
#include "core/MainController.h"
#include "core/MainControllerView.h"
#include "core/UserActivity.h"
#include "manager/LanguageManager.h"
#include "media/PlayerView.h"
#include "platform/base/Log.h"
#include "platform/capture/Sources.h"
#include "platform/device/Device.h"
#include "platform/ui/Popup.h"
#include "platform/ui/WebEngine.h"
#include "qrcode/QRCodeScanner.h"
#include "services/AppsServices.h"
#include "services/Config.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

namespace core {
namespace {

/// The density of the pixels that the view is laid out in. Qt lays every screen out in the window's own logical
/// pixels and scales those to the device itself, so a screen that poses as no device is drawn at the design density;
/// its reported density (96 on a desktop) would shrink the page into a corner.
double deviceDpi()
{
    // Without a posed device this equals DESIGN_DPI, so webViewRect gets a scale of exactly 1.
    return device::posedDpi().value_or(MainController::DESIGN_DPI);
}

/// Only web pages open in the browser: never a file, a script or an application's own scheme.
bool isWebAddress(const QUrl& address)
{
    return address.isValid() && !address.host().isEmpty() &&
           (address.scheme() == QLatin1String("http") || address.scheme() == QLatin1String("https"));
}

// Takes the window's size while the view is in a window, else the view's own size rounded to whole
// pixels.
QSize stageSize(const QQuickItem& view)
{
    return view.window() ? view.window()->size() : view.size().toSize();
}

} // namespace

// Places the page below the browser header. With a view of 1000 x 700, a font size of 18 and the
// design density, the scale is 1, top is 58 and the result is (0, 58, 1000, 642). The density
// scales the width and the height, while top stays in unscaled pixels.
QRectF MainController::webViewRect(const QSizeF& viewSize, int fontSize, double dotsPerInch)
{
    const double scale = dotsPerInch / DESIGN_DPI;
    const double top = fontSize + 40;
    return {0, top, viewSize.width() * scale, (viewSize.height() - top) * scale};
}

void MainController::openWeb(const QString& title, const QString& address)
{
    // Strict parsing makes a malformed address invalid, where QUrl's default mode would try to
    // repair it. The check below then refuses it before the header or the open page is touched.
    const QUrl url(address, QUrl::StrictMode);
    if (!isWebAddress(url)) {
        qCDebug(debugLog) << "the browser opens web pages only";
        return;
    }
    target_.browserHeader()->show(true);
    target_.browserTitle()->text(title);
    // Each opening replaces the handler of the one before. Left in place, the old one would run
    // closeWeb twice for one tap, and the second clearScreen could undo the visibility change of
    // the first.
    disconnect(browserCloseTap_);
    browserCloseTap_ = connect(target_.browserClose(), &ui::Button::clicked, this, [this] { closeWeb(); });

    // The browser engine loads with the first page, never at start-up.
    QQmlEngine* engine = qmlEngine(target_.layout());
    QQuickItem* layer = target_.webLayer();
    if (!engine || !layer)
        return;
    ui::prepareWebEngine();
    QQmlComponent component(engine);
    component.setData(webViewComponent, QUrl(QStringLiteral("qrc:/core/InAppBrowser.qml")));
    // The component is created in the layout's own QML context, so it sees the same context names
    // as the layout. The cast gives null when creation fails and also when the root object is not
    // a visual item.
    auto* view = qobject_cast<QQuickItem*>(component.create(qmlContext(target_.layout())));
    if (!view) {
        qCDebug(debugLog) << "no web view:" << component.errorString();
        return;
    }
    // The previous page goes only now that its successor exists, so a failed creation above does
    // not take the old one away.
    disposeWebView();
    // Keeps the QML garbage collector from deleting an object that this class still uses. The view
    // ends through disposeWebView, or with the layer, which becomes its QObject parent below.
    QQmlEngine::setObjectOwnership(view, QQmlEngine::CppOwnership);
    view->setObjectName("webView");
    view->setParent(layer);
    // The QObject parent set above governs lifetime only; an item is drawn and gets input through
    // its parent item, so both are needed.
    view->setParentItem(layer);
    view->setProperty("url", url);
    webView_ = view;
    webViewCreated_ = true;
    placeWebView();
    // The page keeps to the view through every new window size and every turn of the device.
    connect(&target_, &QQuickItem::widthChanged, view, [this] { placeWebView(); });
    // The view is the context object of both connections, so they end with it and pages opened in
    // turn do not pile up handlers.
    connect(&target_, &QQuickItem::heightChanged, view, [this] { placeWebView(); });
}

void MainController::placeWebView()
{
    if (!webView_)
        return;
    // Until there is an application record the font size counts as 18, which puts the page's top
    // edge at 58.
    const QRectF place = webViewRect(target_.size(), apps_ ? apps_->font_size() : 18, deviceDpi());
    webView_->setPosition(place.topLeft());
    webView_->setSize(place.size());
}

// Runs from the close button's own handler. The clearScreen call has two outcomes: with a toggle
// selected or another state showing, it returns to the default state; otherwise it flips the
// visibility of the player controls.
void MainController::closeWeb()
{
    target_.browserHeader()->show(false);
    disposeWebView();
    clearScreen();
    disconnect(browserCloseTap_);
}

// Hides the page at once because deleteLater frees it only when control is back in the event loop;
// until then it would still be drawn, over or under a new page.
void MainController::disposeWebView()
{
    if (webView_) {
        webView_->setVisible(false);
        webView_->deleteLater();
    }
}

// A null channel stands for the last viewed one. If there is none either, the user is asked to
// choose a channel and the bar's selection moves from the schedule button to the channel button.
void MainController::viewChannelSchedule(std::shared_ptr<model::Channel> channel)
{
    component::PlayerControl& bar = *target_.controlBar();
    if (!channel)
        channel = UserActivity::getInstance().getLastViewed();
    if (!channel) {
        alert_->open(&target_);
        alert_->message(qtTrId("pleaseselectchannel"));
        alert_->progressIndicator()->show(false);
        alert_->btnClose()->show(true);
        bar.btnSchedule()->selected(false);
        bar.btnChannel()->selected(true);
        return;
    }
    bar.btnChannel()->selected(false);
    bar.btnSchedule()->selected(true);
    component::ScheduleList& schedule = *target_.scheduleListComponent();
    schedule.setChannel(std::move(channel));
    // The channel has to be set before its list is requested. A negative index, as when no type is
    // selected, becomes 0, the first type.
    schedule.getScheduleList(std::max(schedule.scheduleTypeList()->selectedIndex(), 0));
}

void MainController::viewVideoList(const QVariantMap& params)
{
    target_.controlBar()->btnChannel()->selected(false);
    target_.setCurrentState("videoListState");
    if (component::VideoListExt* list = target_.videoListComponent())
        list->getProductList(params);
}

// Hands the detail panel the main player's playlist, position and current item, so it describes
// what that player holds at the moment of opening.
void MainController::contentDetail()
{
    target_.setCurrentState("contentDetailState");
    component::ContentDetail* detail = target_.contentDetailComponent();
    if (!detail)
        return;
    const media::PlayerView& player = *target_.playerView();
    detail->setPlayList(player.playList());
    detail->setPlayListIdx(player.playListIdx());
    detail->setContent(player.getContent());
}

void MainController::openVodView()
{
    // The two detail openers below leave "closeState" as the catalogue's previous state. Opening
    // the catalogue itself swaps that for the default state and keeps any other value.
    target_.setCurrentState("vodViewState");
    if (component::VodView* catalogue = target_.vodViewFrame(); catalogue && catalogue->prevState() == "closeState")
        catalogue->prevState(MainControllerView::DEFAULT_STATE);
}

void MainController::closeVodView()
{
    target_.setCurrentState(MainControllerView::DEFAULT_STATE);
}

void MainController::openVodDetail(const model::Content& content)
{
    target_.setCurrentState("vodViewState");
    if (component::VodView* catalogue = target_.vodViewFrame()) {
        // The request is a fresh record with just the type and the two ids; the remaining fields
        // of the caller's item are not passed on.
        auto item = model::make<model::Content>();
        item->content_type("content");
        item->content_id(content.content_id());
        item->channel_id(content.channel_id());
        catalogue->vodDetail(item);
        catalogue->prevState("closeState");
    }
}

void MainController::openChannelDetail(const model::Channel& channel)
{
    target_.setCurrentState("vodViewState");
    if (component::VodView* catalogue = target_.vodViewFrame()) {
        // A channel travels in the same record type as a video: content_type tells them apart, and
        // content_id carries the channel's id.
        auto item = model::make<model::Content>();
        item->content_type("channel");
        item->content_id(channel.channel_id());
        catalogue->vodDetail(item);
        catalogue->prevState("closeState");
    }
}

// Three page ids have openings of their own, "mobileid" opens nothing, and any other id is passed
// as a state to the page host.
void MainController::showMiscellaneous(const QString& pageId)
{
    const QSize stage = stageSize(target_);
    if (pageId == "tutorial") {
        // The page is told the language and the room it has: a stage of 1280 x 720 gives w=1280
        // and h=670.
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

// The dialog must come from the heap, since it is deleted through deleteLater once it reports
// closed. Its size is taken from the view once, at opening.
void MainController::openOver(ui::Popup& dialog)
{
    dialog.setParent(&target_);
    dialog.setSize(target_.size());
    dialog.open(&target_);
    // Made for one use.
    connect(&dialog, &ui::Popup::closed, &dialog, &QObject::deleteLater);
}

void MainController::openLanguageDialog()
{
    auto* dialog = openPopup<component::LanguageDialog>();
    connect(dialog, &component::LanguageDialog::ChangeLanguageCompleted, this, [this] {
        if (component::CustomerMenu* menu = target_.customerMenuComponent())
            menu->init();
        // The answer replaces the application record; nobody waits for it.
        const auto& current = services::AppsServices::getInstance().apps();
        // Without an application record the id and version go out as empty strings. The arguments
        // are read from the current record before the call starts, so its later replacement does
        // not affect them.
        services::AppsServices::getInstance().auth({{"apps_id", current ? current->apps_id() : QString()},
                                                    {"version", current ? current->version() : QString()},
                                                    {"mobile_id", UserActivity::getInstance().getMobileId()}});
    });
}

void MainController::openVideoFormatDialog()
{
    openPopup<component::VideoFormatDialog>();
}

void MainController::openFeedbackDialog()
{
    openPopup<component::FeedbackDialog>();
}

void MainController::openPaymentDialog()
{
    openPopup<component::PaymentTypeDialog>();
}

void MainController::openPackageDialog()
{
    openPopup<component::PackageDialog>();
}

void MainController::openBuyDialog(const model::Content& content)
{
    // Buying needs a customer with an id. Without one the login dialog opens instead and the
    // purchase is not remembered, so the user has to ask for it again.
    const auto customer = UserActivity::getInstance().getCustomer();
    if (!customer || customer->customer_id().isEmpty()) {
        openLoginDialog();
        return;
    }
    auto* dialog = openPopup<component::BuyDialog>();
    // The caller owns the item behind the reference, so the dialog, which outlives this call, is
    // given a copy.
    dialog->content(model::copy(content));
    // A committed purchase resumes the main player; closing the dialog in any other way stops it.
    connect(dialog, &ui::Popup::closed, this, [this](bool commit) {
        if (commit)
            playResume();
        else
            stop();
    });
}

void MainController::putOnTop(QQuickItem& module)
{
    // Outside a window there is no content item, so the view's own parent takes the module
    // instead.
    QQuickWindow* window = target_.window();
    QQuickItem* top = window ? window->contentItem() : target_.parentItem();
    module.setParent(top);
    module.setSize(target_.size());
    // The z value orders items that share a parent: beside a view at 0, the module gets 1 and
    // covers it.
    module.setZ(target_.z() + 1);
    // Set last, so the module enters the scene with its size and z already in place.
    module.setParentItem(top);
}

void MainController::openBroadcastView()
{
    auto* module = new broadcast::BroadcastControllerView;
    putOnTop(*module);
    // It takes itself off the display when it closes.
    connect(module, &broadcast::BroadcastControllerView::closed, module, &QObject::deleteLater);
}

void MainController::openQrScanView()
{
    // With no camera the request ends here and no scanner appears.
    if (capture::Devices::cameraNames().isEmpty())
        return;
    auto* scanner = new qrcode::QRCodeScanner;
    putOnTop(*scanner);
    connect(scanner, &qrcode::QRCodeScanner::succeed, this, [this, scanner](const services::QRCodeEvent& event) {
        // Deletion below is deferred, so the scanner could still report another code before it
        // goes. Disconnecting first limits it to one result.
        disconnect(scanner, &qrcode::QRCodeScanner::succeed, this, nullptr);
        onQrCodeResult(event.scanResult);
        scanner->deleteLater();
    });
    connect(scanner, &qrcode::QRCodeScanner::failure, scanner, &QObject::deleteLater);
}

void MainController::onQrCodeResult(const QString&) {}

// Works in two steps: the first call puts away selected toggles and open panels, and only a call
// that finds nothing to put away changes the visibility of the player controls.
void MainController::clearScreen()
{
    component::PlayerControl& bar = *target_.controlBar();
    if (bar.anyToggleSelected() || target_.currentState() != MainControllerView::DEFAULT_STATE) {
        bar.deselectAll();
        target_.setCurrentState(MainControllerView::DEFAULT_STATE);
        return;
    }
    // The bar stays hidden until the gate passes.
    ui::Control& shown = target_.playerControl();
    // Hiding works at any time, showing only once gateHolds_ is false: hidden controls with the
    // gate holding give true && false, so they stay hidden.
    shown.visible(!shown.visible() && !gateHolds_);
}

void MainController::changeClickSoundEffect()
{
    target_.soundEffect()->setOn(UserActivity::getInstance().getAudioClickPref());
}

// Uses alert_, the box that play and onPlayerPlay also write to. The flags come as close, then
// busy; onAlert takes them the other way round, and swapping two bools compiles without a warning.
void MainController::showAlert(const QString& message, bool close, bool busy)
{
    alert_->open(&target_);
    alert_->message(message);
    alert_->progressIndicator()->show(busy);
    alert_->btnClose()->show(close);
}

// Works on alertDialog_, a second box, so it does not overwrite a message that play shows in
// alert_.
void MainController::onAlert(const QString& message, bool busy, bool close, std::function<void()> callback)
{
    alertDialog_->open(&target_);
    alertDialog_->message(message);
    alertDialog_->progressIndicator()->show(busy);
    alertDialog_->btnClose()->show(close);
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

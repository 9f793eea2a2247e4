/*
 * Runs the start sequence of the client. completed() fills in the server paths and the language,
 * then starts a one-shot timer whose tick calls appsAuth(); the try-again button leads to the same
 * call. An answer with status 1 goes on to accepted(), which stores the service address, applies
 * the display preferences and only then builds the main view over the splash. The answer object
 * held by AppsServices is shared by these steps, and the preferences are written back into it.
 */
#include "ZelvoDemos.h"

#include "core/UserActivity.h"
#include "manager/LanguageManager.h"
#include "platform/device/Device.h"
#include "platform/ui/Translations.h"
#include "services/AppsServices.h"
#include "services/Config.h"
#include "services/GeolocationServices.h"
#include "util/ScreenUtil.h"

#include <QCoreApplication>
#include <QQuickWindow>

namespace zelvo {
namespace {

bool onIos()
{
    return device::platformVersion().contains("IOS");
}

/// The stage: what the top-level surface shows, in pixels.
QSize stageSize(const QQuickItem& item)
{
    // Without a window the item's own size, rounded to whole pixels, stands in.
    return item.window() ? item.window()->size() : item.size().toSize();
}

} // namespace

ZelvoDemos::ZelvoDemos()
{
    btnTryAgain()->show(false);
    btnTryAgain()->label(qtTrId("tryagain"));
    connect(btnTryAgain(), &ui::Button::clicked, this, [this] { appsAuth(); });
    connect(&splash_, &base::Timer::ticked, this, [this] { appsAuth(); });
}

ZelvoDemos::~ZelvoDemos() = default;

void ZelvoDemos::completed()
{
    using services::Config;
    const QString host = Config::globalHost();
    Config::GLOBAL_PATH = host + "/global/";
    Config::CHAT_PATH = host + "/ChatServer";
    Config::SUBSCRIPTION_SERVER = host + "/api106/";
    Config::FORCE_LOGIN = true;
    appsId_ = APPS_ID;
    version_ = QCoreApplication::applicationVersion();
    manager::LanguageManager& languages = manager::LanguageManager::instance();
    // The saved language has to be in use before the first qtTrId() below, or the waiting text
    // would be looked up in the previous one.
    languages.applySavedLanguage();
    ui::useLanguage(languages.getLanguage().value);
    message()->text(qtTrId("pleasewait"));
    splash_.start();
}

void ZelvoDemos::appsAuth()
{
    auto& start = services::AppsServices::getInstance();
    // The handlers are in place before auth() sends the request, so no answer can be missed.
    auth_.begin()
        .on(&start, &services::AppsServices::HTTPCompleted,
            [this, &start] {
                const auto& apps = start.apps();
                if (apps->status() == 0)
                    message()->text(apps->message());
                else if (apps->status() == 1)
                    accepted();
            })
        .on(&start, &services::AppsServices::HTTPError, [this] {
            // Only a failed request brings the button back; a refusal with status 0 just shows the
            // server's message.
            btnTryAgain()->show(true);
            message()->text(qtTrId("httprequesterror"));
        });
    start.auth(
        {{"apps_id", appsId_}, {"version", version_}, {"mobile_id", core::UserActivity::getInstance().getMobileId()}});
    progressBar()->show(true);
    btnTryAgain()->show(false);
    // Set again because completed() may have changed the language since the constructor set the
    // label.
    btnTryAgain()->label(qtTrId("tryagain"));
    message()->text(qtTrId("pleasewait"));
}

void ZelvoDemos::accepted()
{
    const auto apps = services::AppsServices::getInstance().apps();
    services::Config::BASE_PATH = apps->api_url();
    setDevicePreferences();
    // The splash stays beneath the main view for the life of the process.
    QQuickItem* top = window() ? window()->contentItem() : parentItem();
    auto* view = new core::MainControllerView;
    view->setParent(top);
    view->setSize(top->size());
    connect(top, &QQuickItem::widthChanged, view, [view, top] { view->setWidth(top->width()); });
    connect(top, &QQuickItem::heightChanged, view, [view, top] { view->setHeight(top->height()); });
    view->setZ(z() + 1);
    view->setParentItem(top);
    // Stored before the signal goes out, so that a slot on mainViewCreated can already call
    // mainView().
    mainView_ = view;
    // Covered for good: it draws nothing more, so its busy indicator costs nothing.
    setVisible(false);
    emit mainViewCreated();
    if (!apps->message().isEmpty()) {
        notice_ = std::make_unique<component::Alert>();
        notice_->setSize(view->size());
        notice_->open(view);
        notice_->message(apps->message());
        notice_->progressIndicator()->show(false);
        notice_->btnClose()->show(true);
    }
}

void ZelvoDemos::setDevicePreferences()
{
    const auto& apps = services::AppsServices::getInstance().apps();
    core::UserActivity& store = core::UserActivity::getInstance();
    const QSize stage = stageSize(*this);
    // A size the viewer stored wins over the server's. Otherwise iOS enlarges the server's size by
    // half: 14 becomes 14 + 7 = 21. Other platforms keep it as sent.
    if (const int stored = store.getFontSize(); stored > 0)
        apps->font_size(stored);
    else if (onIos())
        apps->font_size(apps->font_size() + apps->font_size() / 2);
    // The same rule as for the font, except that a stage of exactly 1426 by 1332 keeps the
    // server's icon size even on iOS.
    if (const int stored = store.getIconSize(); stored > 0)
        apps->icon_size(stored);
    else if (onIos() && stage != QSize(1426, 1332))
        apps->icon_size(apps->icon_size() + apps->icon_size() / 2);
    util::ScreenUtil::getInstance().setWidth(stage.width());
    util::ScreenUtil::getInstance().setHeight(stage.height());
    // A stage 899 pixels wide turns low power on; at 900 the stored choice is left as it is.
    if (stage.width() < 900)
        store.saveLowPower(1);
    services::GeolocationServices::getInstance().startGeoTag();
}

} // namespace zelvo

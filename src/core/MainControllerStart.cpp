// The controller's start: the device take-over, the application picture, the control bar from the last channel,
// the hardware keys, launch links and the quit question.
#include "core/AreaWiring.h"
#include "core/MainController.h"
#include "core/MainControllerView.h"
#include "core/UserActivity.h"
#include "platform/base/Log.h"
#include "platform/base/Timer.h"
#include "platform/device/KeepAwake.h"
#include "platform/ui/Exit.h"
#include "platform/ui/HardwareKeys.h"
#include "services/AppsServices.h"
#include "util/ScreenUtil.h"

#include <QQuickWindow>

namespace core {
namespace {

constexpr int launchTicks = 1000;

QSize stageSize(const QQuickItem& view)
{
    if (const QQuickWindow* window = view.window())
        return window->size();
    return view.size().toSize();
}

} // namespace

MainController::MainController(MainControllerView& target) : target_(target)
{
    nativeEnv();
    provideCatalogueDialogs();
    apps_ = services::AppsServices::getInstance().apps();
    const QSize stage = stageSize(target_);
    util::ScreenUtil::getInstance().setWidth(stage.width());
    util::ScreenUtil::getInstance().setHeight(stage.height());
    alert_ = std::make_unique<component::Alert>();
    alertDialog_ = std::make_unique<component::AlertDialog>();
    alert_->setSize(target_.size());
    alertDialog_->setSize(target_.size());
    loadAppsImage();
    prepareControlBar();
    remoteEventListener();
    playerControlEventListener();
    accountHandOverListener();
    prepareForSubscription();
    // The launch of the client is its first invocation.
    if (keys_)
        onInvoke(launchArguments);
}

MainController::~MainController() = default;

void MainController::nativeEnv()
{
    device::keepAwake();
    if (!ui::HardwareKeys::onArmDevice())
        return;
    // Each key taken is kept from its default action.
    keys_ = std::make_unique<ui::HardwareKeys>(nullptr, [this](ui::HardwareKeys::Key key) {
        if (key == ui::HardwareKeys::Key::Back)
            back();
        else if (key == ui::HardwareKeys::Key::Home)
            home();
        return true;
    });
    // Losing the focus is not deactivation; being suspended is.
    connect(keys_.get(), &ui::HardwareKeys::deactivated, this, [] { ui::Exit::quit(); });
}

void MainController::loadAppsImage()
{
    if (!apps_ || apps_->thumbnail().isEmpty())
        return;
    const QString address = apps_->thumbnail() + "&w=" + QString::number(stageSize(target_).width());
    // One answer ends the asking: a picture that the cache cannot keep shows from its bytes, an empty one not at all.
    const auto show = [this, address](const util::ImageUtilEvent& event) {
        disconnect(&appsImageCache_, nullptr, this, nullptr);
        if (const QUrl shown = util::ImageUtil::shownSource(address, event); !shown.isEmpty())
            target_.appsImageSource(shown);
    };
    connect(&appsImageCache_, &util::ImageUtil::imageFileCompleted, this, show);
    connect(&appsImageCache_, &util::ImageUtil::imageUrlCompleted, this, show);
    appsImageCache_.getImageFromUrl(address);
}

void MainController::prepareControlBar()
{
    component::PlayerControl& bar = *target_.controlBar();
    const auto channel = UserActivity::getInstance().getLastViewed();
    if (!channel) {
        bar.btnPlay()->show(false);
        bar.btnSchedule()->show(false);
    } else if (channel->channel_id() == "-1") {
        // A content played without a channel is named by its programme; without one the title stays empty.
        bar.btnSchedule()->show(false);
        const auto program = UserActivity::getInstance().getLastProgram();
        bar.title(program ? program->program_name() : QString());
    } else {
        bar.title(channel->alias());
    }
}

void MainController::back()
{
    component::PlayerControl& bar = *target_.controlBar();
    if (bar.anyToggleSelected()) {
        bar.deselectAll();
        if (webViewCreated_)
            disposeWebView();
        return;
    }
    askToQuit();
}

void MainController::home()
{
    ui::Exit::quit();
}

void MainController::askToQuit()
{
    // Over the view at its own size, upright too: turned, the box would reach past the window and its buttons with it.
    alert_->setSize(target_.size());
    alert_->message(qtTrId("quitconfirmation"));
    alert_->open(&target_);
    alert_->btnClose()->show(false);
    alert_->progressIndicator()->show(false);
    alert_->btnQuitFrame()->show(true);
}

void MainController::onInvoke(const QStringList& arguments)
{
    auto* timer = new base::Timer(1000ms, launchTicks);
    timer->setParent(this);
    connect(timer, &base::Timer::ticked, this, [this, timer, arguments] {
        // While the gate holds, the link waits for it to pass.
        if (apps_ && apps_->status() == 1 && !gateHolds_) {
            timer->stop();
            timer->deleteLater();
            playLaunchLink(arguments);
        } else if (!timer->running()) {
            timer->deleteLater();
        }
    });
    timer->start();
}

void MainController::playLaunchLink(const QStringList& arguments)
{
    if (arguments.isEmpty())
        return;
    const QString text = arguments.join(',');
    const qsizetype question = text.indexOf('?');
    const QStringList parts = (question < 0 ? text : text.mid(question + 1)).split(';');
    const auto id = [&parts](qsizetype index) { return index < parts.size() ? parts[index] : QString(); };
    const auto channel = [](const QString& channelId, int type) {
        json::Value source = json::Value::object();
        source["channel_id"] = channelId.toStdString();
        if (type)
            source["channel_type_id"] = type;
        return model::make<model::Channel>(&source);
    };
    const auto program = [](const QString& programId) {
        json::Value source = json::Value::object();
        source["program_id"] = programId.toStdString();
        return model::make<model::Program>(&source);
    };
    const QString kind = parts[0];
    // A link with fewer ids than its kind needs plays nothing.
    if (kind == "vod" && !id(1).isEmpty() && !id(2).isEmpty())
        play(channel(id(2), 3), program(id(1)), 0, 0);
    else if (kind == "channel" && !id(1).isEmpty())
        play(channel(id(1), 0), nullptr, 0, 0);
    else if (kind == "content" && !id(1).isEmpty() && !id(2).isEmpty())
        play(channel(id(1), 5), program(id(2)), 0, 0);
    else
        qCDebug(debugLog) << "launch link of no known kind, or short of ids";
}

} // namespace core

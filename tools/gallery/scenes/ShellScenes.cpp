// The client's start and its main screen: the splash with the start call's outcomes, the main view in each of its
// states, the page host and a web page, against the stand-in servers.

#include "gallery/Scene.h"

#include "ZelvoDemos.h"
#include "component/Chat.h"
#include "component/SNVideoList.h"
#include "component/VideoListExt.h"
#include "component/VodDetailPanel.h"
#include "component/account/SettingForm.h"
#include "component/kit/MainView.h"
#include "core/MainController.h"
#include "core/MainControllerView.h"
#include "core/UserActivity.h"
#include "demo/Library.h"
#include "demo/Servers.h"
#include "platform/ui/Theme.h"
#include "services/AppsServices.h"

#include <QElapsedTimer>
#include <QPointer>

using gallery::Context;

namespace {

/// A path of the stand-ins that answers otherwise while the scene shows.
class Answering : public QObject {
public:
    Answering(QString path, demo::Fault fault) : path_(std::move(path))
    {
        Context::servers().http().setFault(path_, std::move(fault));
    }
    ~Answering() override { Context::servers().http().setFault(path_, {}); }

private:
    QString path_;
};

/// The main view lives on the window's top layer, beside the splash; it goes with the scene, before the splash.
class Ending : public QObject {
public:
    explicit Ending(QQuickItem* view) : view_(view) {}
    ~Ending() override
    {
        delete view_.data();
        // The next scenes find a service that charges again, as the stand-ins start.
        Context::servers().setCommercial(true);
    }

private:
    QPointer<QQuickItem> view_;
};

/// Lets real time pass for what has no signal to wait for: pictures arriving, a page loading.
void letTimePass(Context& scene, int ms)
{
    QElapsedTimer waited;
    waited.start();
    scene.waitUntil([&] { return waited.elapsed() > ms; });
}

/// The splash, its timer run out so that the start call has gone.
zelvo::ZelvoDemos& splash(Context& scene)
{
    Context::servers();
    core::UserActivity::getInstance().saveCustomer(nullptr);
    auto& shown = scene.make<zelvo::ZelvoDemos>();
    shown.setParentItem(&scene.owner());
    shown.setSize(scene.owner().size());
    scene.settle();
    scene.advance(zelvo::ZelvoDemos::SPLASH_TIME);
    return shown;
}

/// The main view as the accepted start leaves it: a viewer who holds a plan, nothing played yet.
core::MainControllerView& mainView(Context& scene)
{
    demo::Servers& servers = Context::servers();
    // The scene looks at the main view itself, without the subscription gate over it.
    servers.setCommercial(false);
    core::UserActivity::getInstance().saveLastViewed(nullptr);
    auto& start = splash(scene);
    scene.waitUntil([&] { return start.mainView() && start.mainView()->controller(); });
    core::MainControllerView& view = *start.mainView();
    scene.make<Ending>(&view);
    // The application picture comes from the stand-ins.
    scene.waitUntil([&] { return !view.appsImageSource().isEmpty(); });
    letTimePass(scene, 300);
    return view;
}

/// The compiled switch the other way while the scene shows: the messenger panel stands below the public chat.
class WholeMessenger : public QObject {
public:
    WholeMessenger() { kit::MainView::CHAT_PUBLIC_ONLY = false; }
    ~WholeMessenger() override { kit::MainView::CHAT_PUBLIC_ONLY = true; }
};

/// Stores `channelId` as the last viewed channel, with a programme when one is given, as a play does.
void watched(const QString& channelId, int type, const QString& programId = {})
{
    model::Channel channel;
    channel.channel_id(channelId);
    channel.channel_type_id(type);
    core::UserActivity::getInstance().saveLastViewed(&channel);
    if (programId.isEmpty())
        return;
    model::Program program;
    program.program_id(programId);
    core::UserActivity::getInstance().saveLastProgram(&program);
}

/// The main view with the video-detail panel open; the page it shows, once its answer is in.
void videoDetail(Context& scene, const std::function<void()>& arrange)
{
    core::MainControllerView& view = mainView(scene);
    arrange();
    view.btnVodDetail().selected(true);
    component::VodDetailPanel* panel = view.vodDetailPanel();
    scene.waitUntil([panel] {
        if (auto* page = panel->vodDetailComponentIfMade(); page && panel->currentState() == "contentState")
            return page->content() && page->currentState() == "default";
        if (auto* page = panel->channelDetailComponentIfMade(); page && panel->currentState() == "channelState")
            return page->content() && page->currentState() == "default";
        return panel->currentState() == "default";
    });
    letTimePass(scene, 900);
}

/// The chat panel of the main view on channel 101, with a few lines of viewers as a poll brings them.
void publicChat(Context& scene)
{
    core::MainControllerView& view = mainView(scene);
    model::Customer customer;
    customer.customer_id("7");
    core::UserActivity::getInstance().saveCustomer(&customer);
    watched("101", 2);
    view.btnChat().selected(true);
    component::Chat& chat = *view.publicChat();
    chat.clearChat();
    chat.validateChat();
    chat.chatEnable();
    scene.waitUntil([&] { return chat.polling(); });
    const std::pair<const char*, const char*> lines[] = {
        {"Ana", "Kick-off in five minutes, who else is watching?"},
        {"Chen", "这场比赛太精彩了"},
        {"Dee", "That last save was unreal. The keeper read it from the moment the striker looked up."},
        {"Fay", "Goal!!!"},
    };
    for (const auto& [who, text] : lines)
        Context::servers().publicChat().post("101", who, text);
    scene.advance(kit::PublicChatView::PollInterval);
    scene.waitUntil([&] { return chat.lines().size() == int(std::size(lines)); });
    letTimePass(scene, 300);
}

/// The largest type that the settings page offers, while the scene shows: saved as the settings page saves it, so
/// that the start applies it, and set for what shows already.
class LargestType : public QObject {
public:
    LargestType() : saved_(store().getFontSize()), shown_(theme().fontSize())
    {
        store().saveFontSize(component::SettingForm::largestFont);
        theme().fontSize(component::SettingForm::largestFont);
    }
    ~LargestType() override
    {
        store().saveFontSize(saved_);
        theme().fontSize(shown_);
    }

private:
    static core::UserActivity& store() { return core::UserActivity::getInstance(); }
    static ui::Theme& theme() { return ui::Theme::of(ui::engine()); }

    int saved_;
    int shown_;
};

void channelMenu(Context& scene)
{
    core::MainControllerView& view = mainView(scene);
    view.btnChannel().selected(true);
    letTimePass(scene, 600);
}

void schedule(Context& scene)
{
    core::MainControllerView& view = mainView(scene);
    watched("101", 2);
    const auto asked = [] { return Context::servers().http().receivedAt("vod/channel_detail").size(); };
    const qsizetype before = asked();
    view.viewChannelSchedule(nullptr);
    scene.waitUntil([&] { return asked() > before; });
    letTimePass(scene, 900);
}

void settingsPage(Context& scene)
{
    core::MainControllerView& view = mainView(scene);
    view.btnUser().selected(true);
    view.showMiscellaneous("settings");
    letTimePass(scene, 600);
}

/// The content's page beside the video.
void contentPage(Context& scene)
{
    videoDetail(scene, [] {
        const demo::Json* content = Context::servers().library().content("c1002");
        watched(QString::fromStdString((*content)["channel_id"].get<std::string>()), 5, "c1002");
    });
}

void inState(Context& scene, const QString& state)
{
    core::MainControllerView& view = mainView(scene);
    view.setCurrentState(state);
    letTimePass(scene, 300);
}

} // namespace

ZELVO_SCENE("ZelvoDemos", [](Context& scene) {
    // The start call takes its time: the splash waits with its busy mark.
    scene.make<Answering>("/global/apps/auth", demo::Fault{demo::Fault::Silent, {}, {}});
    splash(scene);
});

ZELVO_SCENE("ZelvoDemos.refused", [](Context& scene) {
    scene.make<Answering>(
        "/global/apps/auth",
        demo::Fault{
            demo::Fault::Wrong,
            {},
            R"({"status": 0, "message": "Zelvo is being updated tonight and will be back by 06:00. Thank you for your patience."})"});
    auto& start = splash(scene);
    scene.waitUntil([&] { return start.message()->text().startsWith("Zelvo is being updated"); });
});

ZELVO_SCENE("ZelvoDemos.failed", [](Context& scene) {
    scene.make<Answering>("/global/apps/auth", demo::Fault{demo::Fault::Failing, {}, {}});
    auto& start = splash(scene);
    scene.waitUntil([&] { return start.btnTryAgain()->visible(); });
});

ZELVO_SCENE("MainControllerView.default", [](Context& scene) { mainView(scene); });

ZELVO_SCENE("MainControllerView.controlsHidden", [](Context& scene) {
    mainView(scene).tapVideo();
    letTimePass(scene, 300);
});

ZELVO_SCENE("MainControllerView.videoListState", [](Context& scene) {
    // As a video-list entry of the channel menu opens it: the first collection of the stand-ins.
    core::MainControllerView& view = mainView(scene);
    view.viewVideoList({{"menu_id", "21"}, {"title", "Trending Clips"}, {"page", 0}, {"limit", 3}});
    component::VideoListExt* list = view.videoListComponent();
    scene.waitUntil([list] { return list->message()->text() == "Trending Clips"; });
    letTimePass(scene, 900);
});
ZELVO_SCENE("MainControllerView.snVideoListState", [](Context& scene) {
    // The first category chosen, as a viewer's first tap does.
    core::MainControllerView& view = mainView(scene);
    view.setCurrentState("snVideoListState");
    auto* list = view.findChild<component::SNVideoList*>();
    list->programVodCategoryList()->select(1);
    scene.waitUntil([list] { return !list->vodList().empty(); });
    letTimePass(scene, 900);
});
ZELVO_SCENE("MainControllerView.vodViewState", [](Context& scene) { inState(scene, "vodViewState"); });
ZELVO_SCENE("MainControllerView.vodViewDetailState", [](Context& scene) { inState(scene, "vodViewDetailState"); });
ZELVO_SCENE("MainControllerView.channelViewDetailState",
            [](Context& scene) { inState(scene, "channelViewDetailState"); });

ZELVO_SCENE("MainControllerView.contentDetailState", [](Context& scene) {
    mainView(scene).contentDetail();
    letTimePass(scene, 300);
});

ZELVO_SCENE("MainControllerView.channelMenu", [](Context& scene) { channelMenu(scene); });

ZELVO_SCENE("MainControllerView.videoDetail", [](Context& scene) { videoDetail(scene, [] {}); });

ZELVO_SCENE("MainControllerView.videoDetailChannel",
            [](Context& scene) { videoDetail(scene, [] { watched("101", 2); }); });

ZELVO_SCENE("MainControllerView.videoDetailContent", [](Context& scene) { contentPage(scene); });

ZELVO_SCENE("MainControllerView.publicChat", [](Context& scene) { publicChat(scene); });

ZELVO_SCENE("MainControllerView.publicChatWithMessenger", [](Context& scene) {
    scene.make<WholeMessenger>();
    publicChat(scene);
});

ZELVO_SCENE("MainControllerView.userMenu", [](Context& scene) {
    mainView(scene).btnUser().selected(true);
    letTimePass(scene, 300);
});

ZELVO_SCENE("MainControllerView.schedule", [](Context& scene) { schedule(scene); });

// The largest type that the settings page offers, on the screens that hold the most text.
ZELVO_SCENE("MainControllerView.largestTypeChannelMenu", [](Context& scene) {
    scene.make<LargestType>();
    channelMenu(scene);
});
ZELVO_SCENE("MainControllerView.largestTypeSchedule", [](Context& scene) {
    scene.make<LargestType>();
    schedule(scene);
});
ZELVO_SCENE("MainControllerView.largestTypeVideoDetail", [](Context& scene) {
    scene.make<LargestType>();
    contentPage(scene);
});
ZELVO_SCENE("MainControllerView.largestTypePublicChat", [](Context& scene) {
    scene.make<LargestType>();
    publicChat(scene);
});
ZELVO_SCENE("Miscellaneous.largestTypeSettings", [](Context& scene) {
    scene.make<LargestType>();
    settingsPage(scene);
});

ZELVO_SCENE("Miscellaneous.profile", [](Context& scene) {
    // The first state shows only the background.
    mainView(scene).showMiscellaneous("profile");
    letTimePass(scene, 300);
});

ZELVO_SCENE("Miscellaneous.settings", [](Context& scene) { settingsPage(scene); });

ZELVO_SCENE("Miscellaneous.about", [](Context& scene) {
    core::MainControllerView& view = mainView(scene);
    view.btnUser().selected(true);
    view.showMiscellaneous("about");
    letTimePass(scene, 600);
});

ZELVO_SCENE("MainControllerView.webPage", [](Context& scene) {
    core::MainControllerView& view = mainView(scene);
    view.showMiscellaneous("tutorial");
    letTimePass(scene, 3000);
});

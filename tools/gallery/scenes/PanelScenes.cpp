// The panels of the main screen and the players' own controls, fed by the stand-in servers.

#include "gallery/Scene.h"

#include "gallery/Backdrop.h"

#include "component/Ads.h"
#include "component/Chat.h"
#include "component/ContentDetail.h"
#include "component/CustomerMenu.h"
#include "component/MenuList.h"
#include "component/PlayerControl.h"
#include "component/Setting.h"
#include "component/schedule/ScheduleList.h"
#include "core/UserActivity.h"
#include "demo/Servers.h"
#include "media/Alert.h"
#include "messenger/components/Chat.h"
#include "services/AppsServices.h"
#include "services/VodServices.h"

#include <QElapsedTimer>
#include <QSignalSpy>

using gallery::Context;

namespace {

/// Puts `panel` over the backdrop, filling it.
template <class Panel>
Panel& place(Context& scene)
{
    // The size is taken once, so the panel keeps it even if the owner is resized afterwards. The
    // scene keeps the object; the parent set here only decides where it is drawn.
    auto& panel = scene.make<Panel>();
    panel.setParentItem(&scene.owner());
    panel.setSize(scene.owner().size());
    return panel;
}

/// Nobody logged in and nothing played, as at a first start.
void fresh()
{
    // Both records sit in a singleton that the scenes share, so a customer or channel stored by an
    // earlier scene would still be there without these two calls.
    core::UserActivity::getInstance().saveCustomer(nullptr);
    core::UserActivity::getInstance().saveLastViewed(nullptr);
}

// Stores a customer that has nothing but an id, without any login request. Call it after fresh(),
// which would wipe the customer again.
void logIn()
{
    model::Customer customer;
    customer.customer_id("7");
    core::UserActivity::getInstance().saveCustomer(&customer);
}

/// Stores `channelId` as the last viewed channel, as a play does.
void watch(const QString& channelId, int type = kit::PublicChatView::CHANNEL_LIVE)
{
    // The id and the type are all that is filled in. The type matters as much as the id: Chat.vod
    // passes 3 in place of the default to get a chat that is refused.
    model::Channel channel;
    channel.channel_id(channelId);
    channel.channel_type_id(type);
    core::UserActivity::getInstance().saveLastViewed(&channel);
}

/// A path of the stand-ins that misbehaves while the scene shows.
class Misbehaving : public QObject {
public:
    // The fault is set under path_ and not under the parameter, which has been moved from by then.
    // The destructor needs the same path to lift the fault.
    Misbehaving(QString path, demo::Fault fault) : path_(std::move(path))
    {
        Context::servers().http().setFault(path_, std::move(fault));
    }
    // An empty fault puts the path back in order, so the object's lifetime is the length of the
    // disturbance: the whole scene when scene.make() creates it, or one call when it is a local,
    // as in start().
    ~Misbehaving() override { Context::servers().http().setFault(path_, {}); }

private:
    QString path_;
};

/// The start call, which gives the application record its schedule types, and its menu unless `menu` is off.
void start(Context& scene, bool menu = true)
{
    Context::servers();
    // Declared outside the `if` so that the fault lasts until the answer is in. It ends when the
    // function returns, and the next start call gets the full answer again.
    std::optional<Misbehaving> withoutMenu;
    if (!menu)
        withoutMenu.emplace("/global/apps/auth", demo::Fault{demo::Fault::Wrong, {}, R"({"status": 1})"});
    // The spy has to exist before auth() is called, or a quick answer could be missed. It counts
    // from zero, so completions of earlier scenes do not end the wait.
    QSignalSpy completed(&services::AppsServices::getInstance(), &services::AppsServices::HTTPCompleted);
    services::AppsServices::getInstance().auth({{"apps_id", "gallery"}, {"version", "1"}, {"mobile_id", ""}});
    scene.waitUntil([&] { return completed.size() == 1; });
}

/// A public chat on channel 101 with a few lines of viewers, as a poll brings them.
template <class ChatView>
void chatting(Context& scene, bool withLines)
{
    // The order matters: fresh() clears what logIn() and watch() then store, and both must be in
    // place before chatEnable() is called, since a chat without a customer or on another type of
    // channel is refused.
    demo::Servers& servers = Context::servers();
    fresh();
    logIn();
    watch("101");
    auto* backdrop = qobject_cast<gallery::Backdrop*>(&scene.owner());
    backdrop->chatToggle()->selected(true);
    // The messenger's chat sits inside the messenger panel.
    backdrop->panelBehind(std::is_same_v<ChatView, messenger::Chat>);
    auto& chat = place<ChatView>(scene);
    chat.chatEnable();
    // Posting starts only once the chat polls. The empty scenes stop here, with a chat that works
    // but has nothing to show.
    scene.waitUntil([&] { return chat.polling(); });
    if (!withLines)
        return;
    // The texts are picked for what a line must cope with: an emoji, Chinese, a text long enough
    // to wrap, and markup that has to appear as typed.
    const std::pair<const char*, const char*> lines[] = {
        {"Ana", "Kick-off in five minutes, who else is watching?"},
        {"Bo", "Here from the harbour! 🎉"},
        {"Chen", "这场比赛太精彩了"},
        {"Dee", "That last save was unreal. The keeper read it from the moment the striker looked up, and "
                "still had to stretch to the very tip of his glove."},
        {"Eli", "<b>markup shows as it stands</b>"},
        {"Fay", "Goal!!!"},
    };
    // The channel must be the one given to watch() above, or the chat would poll another channel
    // and never see these lines.
    for (const auto& [who, text] : lines)
        servers.publicChat().post("101", who, text);
    // Moves on by one poll interval so that a poll falls due after the posts. The wait below then
    // covers the time its answer takes, until all six lines are in.
    scene.advance(kit::PublicChatView::PollInterval);
    scene.waitUntil([&] { return chat.lines().size() == int(std::size(lines)); });
}

/// A chat that says why it cannot be used.
void refusedChat(Context& scene, const std::function<void()>& arrange)
{
    // `arrange` runs after fresh(), so that what it stores is not wiped, and before chatEnable(),
    // so that the chat meets that state. There is no wait for polling, because a refused chat does
    // not begin it.
    Context::servers();
    fresh();
    arrange();
    qobject_cast<gallery::Backdrop*>(&scene.owner())->chatToggle()->selected(true);
    place<component::Chat>(scene).chatEnable();
}

/// Gives the stand-ins' pictures time to arrive, and a busy mark time to fade in; nothing tells when either is done.
void letTimePass(Context& scene)
{
    // Measures real time, so each call adds a little over 600 ms to the scene.
    QElapsedTimer waited;
    waited.start();
    scene.waitUntil([&] { return waited.elapsed() > 600; });
}

/// The channel menu as the stand-ins serve it, with entry `entry` of tab `tab` selected.
void channelMenu(Context& scene, int tab, int entry)
{
    // The start call goes first because its answer carries the menu. Selecting must wait until the
    // menu array is there and loading is over, and the tab is chosen before the entry because
    // `entry` counts within that tab.
    start(scene);
    auto& menu = place<component::MenuList>(scene);
    scene.waitUntil([&] { return menu.menuArray() && !menu.loading(); });
    menu.menuList()->select(tab);
    menu.subMenuList()->select(entry);
    letTimePass(scene);
}

// Builds the model from JSON with just a name and a flag; `available` is 1 or 0.
std::shared_ptr<model::Res> resolution(const char* name, int available)
{
    const json::Value source = {{"res_name", name}, {"available", available}};
    return std::make_shared<model::Res>(&source);
}

/// The playlist of a series, its second episode playing.
void contentDetail(Context& scene, bool empty)
{
    // With `empty` the panel is left as it was made, without a play list or content.
    Context::servers();
    auto& panel = place<component::ContentDetail>(scene);
    if (empty)
        return;
    // Durations are in seconds: 3725 is 1:02:05. The third item has no description, so the list
    // also shows an entry with a field missing.
    const json::Value items = json::Value::array(
        {{{"title", "Harbour Lights: The Night Shift"},
          {"video_duration", 2710},
          {"prod_year", "2025"},
          {"description", "The harbour never sleeps. As the last ferry leaves, a crew of four keeps the lights "
                          "burning and the boats safe, while a storm gathers over the bay."}},
         {{"title", "Harbour Lights: Storm Warning"},
          {"video_duration", 3725},
          {"prod_year", "2025"},
          {"description", "The storm arrives early. With the radio down and a trawler missing, the crew must "
                          "choose between the rules and the lives at sea. A long, tense hour in which every "
                          "decision counts, and the sea keeps its own counsel until the very last minute."}},
         {{"title", "Harbour Lights: Morning"}, {"video_duration", 2580}, {"prod_year", "2025"}}});
    auto list = std::make_shared<component::ContentDetail::PlayList>(component::ContentDetail::PlayList::build(&items));
    // The index counts from zero, so 1 is "Storm Warning". The index and the content are set
    // separately and must name the same entry, or the marked episode and the details shown would
    // differ.
    panel.setPlayList(list);
    panel.setPlayListIdx(1);
    panel.setContent(list->at(1));
}

std::shared_ptr<model::Channel> channel(const char* id)
{
    const json::Value source = {{"channel_id", id}, {"channel_type_id", 2}};
    return model::make<model::Channel>(&source);
}

/// The schedule of channel 101; `loaded` waits for the stand-ins' answer.
component::ScheduleList& schedule(Context& scene, bool loaded)
{
    // Comes before the panel is made, since the schedule types arrive with the start call's
    // answer.
    start(scene);
    auto& panel = place<component::ScheduleList>(scene);
    // Watches before getScheduleList() asks, so that the answer cannot slip by.
    QSignalSpy done(&services::VodServices::getInstance(), &services::VodServices::HTTPChannelDetailCompleted);
    panel.setChannel(channel("101"));
    panel.getScheduleList(0);
    if (loaded) {
        scene.waitUntil([&] { return done.size() == 1; });
        letTimePass(scene);
    }
    return panel;
}

component::PlayerControl& controlBar(Context& scene, int mode)
{
    auto& bar = scene.make<component::PlayerControl>();
    bar.setParentItem(&scene.owner());
    bar.setSize(scene.owner().size());
    bar.title("Harbour News 24");
    bar.mode(mode);
    bar.isPlay(true);
    bar.resName("720p");
    return bar;
}

} // namespace

ZELVO_SCENE("Chat", [](Context& scene) { chatting<component::Chat>(scene, true); });
ZELVO_SCENE("Chat.empty", [](Context& scene) { chatting<component::Chat>(scene, false); });
// Only a channel is stored, so the missing customer is what the chat objects to.
ZELVO_SCENE("Chat.pleaselogin", [](Context& scene) { refusedChat(scene, [] { watch("101"); }); });
// Here a customer is stored, so the refusal comes from the channel's type.
ZELVO_SCENE("Chat.vod", [](Context& scene) {
    refusedChat(scene, [] {
        logIn();
        watch("301", 3);
    });
});

ZELVO_SCENE("MessengerChat", [](Context& scene) { chatting<messenger::Chat>(scene, true); });
ZELVO_SCENE("MessengerChat.empty", [](Context& scene) { chatting<messenger::Chat>(scene, false); });

ZELVO_SCENE("MenuList.channel", [](Context& scene) { channelMenu(scene, 0, 0); });
ZELVO_SCENE("MenuList.menu", [](Context& scene) { channelMenu(scene, 1, 0); });
// The fault must be in place before the panel asks for its menu, and the scene keeps it until the
// end. Starting without a menu in the record makes the panel send that request itself.
ZELVO_SCENE("MenuList.loading", [](Context& scene) {
    scene.make<Misbehaving>("/api303/menu/menu_list", demo::Fault{demo::Fault::Silent, {}, {}});
    start(scene, false);
    place<component::MenuList>(scene);
    letTimePass(scene);
});
// An empty list is still an answer: loading ends and the menu array exists, so the same wait as
// for a full menu works.
ZELVO_SCENE("MenuList.empty", [](Context& scene) {
    scene.make<Misbehaving>("/api303/menu/menu_list", demo::Fault{demo::Fault::Wrong, {}, R"({"menu_list": []})"});
    start(scene, false);
    auto& menu = place<component::MenuList>(scene);
    scene.waitUntil([&] { return menu.menuArray() && !menu.loading(); });
});
ZELVO_SCENE("MenuList.failed", [](Context& scene) {
    scene.make<Misbehaving>("/api303/menu/menu_list", demo::Fault{demo::Fault::Failing, {}, "{}"});
    start(scene, false);
    auto& menu = place<component::MenuList>(scene);
    scene.waitUntil([&] { return menu.failed(); });
});

ZELVO_SCENE("CustomerMenu.guest", [](Context& scene) {
    Context::servers();
    fresh();
    place<component::CustomerMenu>(scene);
});
ZELVO_SCENE("CustomerMenu.loggedIn", [](Context& scene) {
    Context::servers();
    fresh();
    logIn();
    place<component::CustomerMenu>(scene);
});

ZELVO_SCENE("ContentDetail", [](Context& scene) { contentDetail(scene, false); });
ZELVO_SCENE("ContentDetail.empty", [](Context& scene) { contentDetail(scene, true); });

ZELVO_SCENE("ScheduleList", [](Context& scene) { schedule(scene, true); });
ZELVO_SCENE("ScheduleList.loading", [](Context& scene) {
    scene.make<Misbehaving>("/api106/vod/channel_detail", demo::Fault{demo::Fault::Silent, {}, {}});
    schedule(scene, false);
    letTimePass(scene);
});
// The request completes even though its schedule is empty, so schedule() can wait for the signal
// as usual.
ZELVO_SCENE("ScheduleList.empty", [](Context& scene) {
    scene.make<Misbehaving>("/api106/vod/channel_detail",
                            demo::Fault{demo::Fault::Wrong, {}, R"({"channel_id": "101", "schedule_list": []})"});
    schedule(scene, true);
});

ZELVO_SCENE("PlayerControl", [](Context& scene) { controlBar(scene, 1); });
ZELVO_SCENE("PlayerControl.vod", [](Context& scene) {
    auto& bar = controlBar(scene, 2);
    bar.title("Harbour Lights: Storm Warning");
    // The maximum is set first so that the value lies within the range. The labels are not derived
    // from the bar: 1290 seconds is 21:30 and 3725 is 1:02:05, so change numbers and texts
    // together.
    bar.seekBar()->maximum(3725);
    bar.seekBar()->value(1290);
    bar.seekBarStart()->text("21:30");
    bar.seekBarEnd()->text("1:02:05");
});

ZELVO_SCENE("Setting", [](Context& scene) {
    auto& panel = place<component::Setting>(scene);
    // One of the three is marked unavailable, so both kinds of entry show.
    panel.setResolutions({resolution("360p", 1), resolution("480p", 0), resolution("720p", 1)});
});

ZELVO_SCENE("Ads", [](Context& scene) {
    // A thin strip across the top of the picture.
    auto& ads = scene.make<component::Ads>();
    ads.setParentItem(&scene.owner());
    ads.setSize({scene.owner().width(), 48});
    ads.onNewAds("Tonight at 20:45: the harbour final, live and only here. Subscribe now for the whole season.");
    // Stops a quarter of the way through the pass, to catch the text while it is moving.
    scene.advance(component::Ads::PassDuration / 4);
});

ZELVO_SCENE("MediaAlert", [](Context& scene) {
    auto& alert = scene.make<media::Alert>();
    alert.open(&scene.owner());
    alert.message()->text(qtTrId("pleasewait"));
});
ZELVO_SCENE("MediaAlert.timedout", [](Context& scene) {
    auto& alert = scene.make<media::Alert>();
    alert.open(&scene.owner());
    alert.message()->text(qtTrId("pleasewait"));
    // Runs the alert's full time out, which is the only difference from the scene above.
    scene.advance(media::Alert::TimeOut);
});

ZELVO_SCENE("ReplayAlert", [](Context& scene) {
    auto& alert = scene.make<media::ReplayAlert>();
    alert.open(&scene.owner());
    alert.message()->text(qtTrId("replay"));
});

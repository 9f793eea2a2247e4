// The camera screen, its panels and dialogs, and the QR-code scanner.

#include "gallery/Scene.h"

#include "broadcast/component/Alert.h"
#include "broadcast/component/BroadcastDialog.h"
#include "broadcast/component/KringDialog.h"
#include "broadcast/component/LoginDialog.h"
#include "broadcast/core/BroadcastControllerView.h"
#include "broadcast/services/ContentServices.h"
#include "broadcast/services/TelephonyServices.h"
#include "demo/media/DemoMedia.h"
#include "qrcode/QRCodeScanner.h"

using gallery::Context;

namespace {

std::shared_ptr<broadcast::ContentCategory> category(const QString& id, const QString& name)
{
    auto made = model::make<broadcast::ContentCategory>();
    made->content_category_id(id);
    made->category_name(name);
    return made;
}

// Status 1 is named "Live" and any other value "Recorded", so the name always agrees with the
// number.
std::shared_ptr<broadcast::Content> content(const QString& id, const QString& title, int status)
{
    auto made = model::make<broadcast::Content>();
    made->content_id(id);
    made->title(title);
    made->status(status);
    made->status_name(status == 1 ? "Live" : "Recorded");
    made->created_time_text("20:14");
    made->video_duration("00:12:40");
    // The same length as the text above: 12 × 60 + 40 = 760 seconds. The two are set separately
    // and have to be changed together.
    made->duration(760);
    // Gives each content three resolutions, with 720p marked as not available, so a list of them
    // shows both kinds of entry.
    for (const char* name : {"360p", "480p", "720p"}) {
        auto res = model::make<broadcast::Res>();
        res->res_name(name);
        res->available(QString(name) == "720p" ? 0 : 1);
        made->resList()->append(res);
    }
    return made;
}

// The last argument is stored as the status: 1 for a friend who is online, 0 for one who is not.
std::shared_ptr<broadcast::Customer> friendOf(const QString& name, const QString& email, int online)
{
    auto made = model::make<broadcast::Customer>();
    made->display_name(name);
    made->email(email);
    made->status(online);
    return made;
}

/// The catalogue and the friends as the stand-ins would give them.
void fillLists()
{
    // These lists belong to shared services and stay filled after the scene. They are assigned as
    // a whole, so a scene does not depend on which one ran before it.
    auto& contents = broadcast::ContentServices::getInstance();
    contents.contentCategoryList()->assign(
        {category("0", "All"), category("1", "Friends"), category("2", "Sports"), category("3", "Music")});
    // One live content and three recordings. The id "b1" is the one the playing scene asks the
    // controller for.
    contents.contentList()->assign({content("live-1", "Evening walk by the harbour", 1),
                                    content("b1", "Harbour at dawn", 2), content("b2", "Street band", 2),
                                    content("b3", "Five-a-side final, second half", 2)});
    broadcast::TelephonyServices::getInstance().friendList()->assign(
        {friendOf("Maya Lindqvist", "viewer@zelvo.test", 1), friendOf("Jonas Berg", "jonas@zelvo.test", 0),
         friendOf("Li Wei", "li.wei@zelvo.test", 1)});
}

/// A camera that shows moving colour bars, for what opens a camera while it is made.
class DemoCamera {
public:
    // The variable holds the path of a generated clip for as long as this object lives. The object
    // therefore has to be a named local: a temporary would clear the variable again at the end of
    // its own statement.
    DemoCamera() { qputenv("ZELVO_CAMERA", demo::DemoMedia::file({"Camera", {}, {640, 480}, 440, 8}).toUtf8()); }
    ~DemoCamera() { qunsetenv("ZELVO_CAMERA"); }
};

broadcast::BroadcastControllerView& cameraScreen(Context& scene)
{
    // The lists are filled before the screen is made, so its panels find the entries from the
    // start.
    fillLists();
    // Lives until the function returns, so the variable is set while the screen is made, settles
    // and runs its first half second. It is cleared before the calling scene goes on.
    const DemoCamera camera;
    auto& screen = scene.make<broadcast::BroadcastControllerView>();
    screen.setParentItem(&scene.owner());
    screen.setSize(scene.owner().size());
    scene.settle();
    screen.cameraView()->messadge()->text("Live");
    scene.advance(500ms);
    return screen;
}

// Sets up no camera itself. The caller decides, by holding a DemoCamera or not, what the scanner
// finds when it is made.
qrcode::QRCodeScanner& scanner(Context& scene)
{
    auto& scanner = scene.make<qrcode::QRCodeScanner>();
    scanner.setParentItem(&scene.owner());
    scanner.setSize(scene.owner().size());
    scene.settle();
    return scanner;
}

// Opens one of the side panels through its button and brings both lists into a known state, so the
// calling scene only has to mark an entry. Both lists are treated alike, whichever button was
// pressed.
void choose(broadcast::BroadcastControllerView& screen, ui::Button* toggle, Context& scene)
{
    toggle->click();
    scene.settle();
    // The lists are the scene's own: no answer is waited for.
    screen.channelListComponent()->message()->show(false);
    screen.friendListComponent()->message()->show(false);
    // The first category is "All" in fillLists, so the list is not narrowed to one subject.
    screen.channelListComponent()->contentCategoryList()->selectedIndex(0);
    screen.friendListComponent()->tabList()->selectedIndex(0);
    // Hidden a second time, after the tab was chosen, so that a message brought up by the change
    // of tab does not stay over the friends.
    screen.friendListComponent()->message()->show(false);
    // Lets a second pass so the panel's movement can finish before anything is marked or shown.
    scene.advance(1s);
}

// The dialog gets the owner's size before it opens, so its first layout is already made for the
// full area.
template <class Dialog>
Dialog& openOver(Context& scene)
{
    auto& dialog = scene.make<Dialog>();
    dialog.setSize(scene.owner().size());
    dialog.open(&scene.owner());
    return dialog;
}

} // namespace

ZELVO_SCENE("BroadcastControllerView", [](Context& scene) { cameraScreen(scene); });

ZELVO_SCENE("BroadcastControllerView.videoList", [](Context& scene) {
    auto& screen = cameraScreen(scene);
    choose(screen, screen.btnVideoList(), scene);
    // Marked only after choose() has selected the category, since the content list belongs to that
    // selection.
    screen.channelListComponent()->contentList()->selectedIndex(0);
});

ZELVO_SCENE("BroadcastControllerView.friendList", [](Context& scene) {
    auto& screen = cameraScreen(scene);
    choose(screen, screen.btnFriendList(), scene);
    screen.friendListComponent()->friendList()->selectedIndex(0);
});

ZELVO_SCENE("BroadcastControllerView.settings", [](Context& scene) {
    auto& screen = cameraScreen(scene);
    choose(screen, screen.btnCamera(), scene);
});

ZELVO_SCENE("BroadcastControllerView.playing", [](Context& scene) {
    auto& screen = cameraScreen(scene);
    // The recording is asked for by its id, which is one of those placed in the list by fillLists.
    screen.controller()->play("b1");
    screen.playerView()->btnSetting()->click();
    // Static because the option list keeps showing the recording's resolutions after this lambda
    // has returned. A local would drop its share of the content there, while the scene is still on
    // screen.
    static const auto recording = content("b1", "Harbour at dawn", 2);
    screen.playerView()->resOption()->setModel(recording->resList());
    // Marks the first resolution, 360p, which is one of the two available ones.
    screen.playerView()->resOption()->selectedIndex(0);
    scene.advance(1s);
});

// The look of a running broadcast is put together by hand: the live mark is set, the record button
// is hidden and the view is moved to its corner frame. The second that follows leaves time for
// that move.
ZELVO_SCENE("BroadcastControllerView.live", [](Context& scene) {
    auto& screen = cameraScreen(scene);
    screen.cameraView()->isLive(true);
    screen.cameraView()->btnRecord()->show(false);
    screen.controller()->cornerFrame();
    scene.advance(1s);
});

// Only the text is changed. The progress indicator is left as the box brings it, where the quit
// scene hides it.
ZELVO_SCENE("BroadcastAlert.busy", [](Context& scene) {
    auto& box = openOver<broadcast::Alert>(scene);
    box.message()->text("Please wait...");
});

ZELVO_SCENE("BroadcastAlert.quit", [](Context& scene) {
    auto& box = openOver<broadcast::Alert>(scene);
    box.message()->text("Do you really want to leave?");
    box.progressIndicator()->show(false);
    box.btnQuitFrame()->show(true);
});

ZELVO_SCENE("BroadcastLoginDialog", [](Context& scene) { openOver<broadcast::LoginDialog>(scene); });

// No login is attempted. The typed values and the refusal are both set directly, so the scene
// needs no answer from a server.
ZELVO_SCENE("BroadcastLoginDialog.refused", [](Context& scene) {
    auto& dialog = openOver<broadcast::LoginDialog>(scene);
    dialog.email()->text("viewer@zelvo.test");
    dialog.password()->text("wrong");
    dialog.message()->text("Invalid user id and password");
});

// The state is set before the text in each of the three call scenes. This one shows an outgoing
// call.
ZELVO_SCENE("KringDialog.call", [](Context& scene) {
    auto& dialog = openOver<broadcast::KringDialog>(scene);
    dialog.setState("call");
    dialog.message()->text("Calling Maya Lindqvist");
});

// Despite its name, the "dial" state is used here for an incoming call, as the text shows; "call"
// is the outgoing one.
ZELVO_SCENE("KringDialog.dial", [](Context& scene) {
    auto& dialog = openOver<broadcast::KringDialog>(scene);
    dialog.setState("dial");
    dialog.message()->text("Video call from Jonas Berg");
});

ZELVO_SCENE("KringDialog.rejected", [](Context& scene) {
    auto& dialog = openOver<broadcast::KringDialog>(scene);
    dialog.setState("rejected");
    dialog.message()->text("Video Call Rejected by Li Wei");
});

ZELVO_SCENE("BroadcastDialog", [](Context& scene) {
    // Comes before the dialog is made, so the categories it offers are already there.
    fillLists();
    openOver<broadcast::BroadcastDialog>(scene);
});

ZELVO_SCENE("BroadcastDialog.categories", [](Context& scene) {
    fillLists();
    auto& dialog = openOver<broadcast::BroadcastDialog>(scene);
    dialog.videoTitle()->text("Evening walk by the harbour");
    // Shows the list of categories directly, without a click on whatever normally opens it.
    dialog.contentCategoryList()->show(true);
});

// A title is given and the preview ticked, but no category is picked before confirm() is called.
// No text is set here, so the refusal shown has to come from the dialog itself.
ZELVO_SCENE("BroadcastDialog.refused", [](Context& scene) {
    fillLists();
    auto& dialog = openOver<broadcast::BroadcastDialog>(scene);
    dialog.videoTitle()->text("Evening walk by the harbour");
    dialog.playPreview()->checked(true);
    dialog.confirm();
});

ZELVO_SCENE("QRCodeScanner", [](Context& scene) {
    // Declared before the scanner is made and alive to the end of the lambda, so the colour bars
    // are there when the camera is opened and through the half second that follows.
    const DemoCamera camera;
    scanner(scene);
    scene.advance(500ms);
});

ZELVO_SCENE("QRCodeScanner.result", [](Context& scene) {
    const DemoCamera camera;
    auto& shown = scanner(scene);
    scene.advance(500ms);
    // The result is written in by hand after the camera picture has appeared; no code has to be
    // read from the colour bars.
    shown.resulttextarea()->text("https://zelvo.test/pair?code=4711\nPlease Wait...");
});

ZELVO_SCENE("QRCodeScanner.noCamera", [](Context& scene) { scanner(scene); });

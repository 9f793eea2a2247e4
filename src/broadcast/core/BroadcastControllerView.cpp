/*
 * Assembles the camera screen from five child screens, creates its controller when the screen is
 * complete and lets the toolbar show one panel at a time. The controller moves the preview and the
 * player through this view's properties, while the child screens reach the controller through
 * their parent screen. Closing or destroying the view shuts the controller down first.
 */
#include "broadcast/core/BroadcastControllerView.h"

namespace broadcast {

BroadcastControllerView::BroadcastControllerView()
    : cameraView_(new CameraView), settingView_(new SettingView), videoList_(new VideoList),
      playerView_(new PlayerView), friendList_(new FriendList), telephony_(&TelephonyServices::getInstance())
{
    // The parts are made with plain new; this QObject parent owns them and deletes them with the
    // view.
    for (ui::Screen* part :
         std::initializer_list<ui::Screen*>{cameraView_, settingView_, videoList_, playerView_, friendList_})
        part->setParent(this);
    cameraView_->setObjectName("cameraView");
    settingView_->setObjectName("settingView");
    videoList_->setObjectName("channelListComponent");
    playerView_->setObjectName("playerView");
    friendList_->setObjectName("friendListComponent");
    for (ui::Button* button : {btnCamera(), btnFriendList(), btnVideoList()}) {
        button->toggle(true);
        connect(button, &ui::Button::clicked, this, [this, button] { toggled(button); });
    }
    btnCamera()->label("Camera settings");
    btnFriendList()->label("Friends");
    btnVideoList()->label("Broadcasts");
    settingPlace()->show(false);
    friendListPlace()->show(false);
    videoListPlace()->show(false);
    playerPlace()->show(false);
}

BroadcastControllerView::~BroadcastControllerView()
{
    // Shutdown uses the player, the camera view and the call service, so it runs here while the
    // view's members and children still exist.
    if (controller_)
        controller_->shutdown();
}

void BroadcastControllerView::completed()
{
    // The controller reads the view as soon as it is made, and the check keeps a repeated
    // completion from replacing it.
    if (!controller_)
        controller_ = std::make_unique<BroadcastController>(*this);
}

void BroadcastControllerView::toggled(ui::Button* button)
{
    soundEffect_.play(BroadcastController::DING_SOUND, 1);
    // One panel at a time: choosing one puts the others away.
    if (button->selected())
        for (ui::Button* other : {btnCamera(), btnFriendList(), btnVideoList()})
            if (other != button)
                other->selected(false);
    // The places follow the buttons after the others are cleared. With Camera open, choosing
    // Friends deselects Camera, so the friend list alone shows; with no button selected, all three
    // are hidden.
    settingPlace()->show(btnCamera()->selected());
    friendListPlace()->show(btnFriendList()->selected());
    videoListPlace()->show(btnVideoList()->selected());
}

void BroadcastControllerView::closeBroadcast()
{
    // Everything is ended before closed() is emitted, because its receiver may drop the screen.
    if (controller_)
        controller_->shutdown();
    setParentItem(nullptr);
    setVisible(false);
    emit closed();
}

} // namespace broadcast

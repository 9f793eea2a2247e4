#pragma once

#include "broadcast/component/CameraView.h"
#include "broadcast/component/FriendList.h"
#include "broadcast/component/SettingView.h"
#include "broadcast/component/VideoList.h"
#include "broadcast/core/BroadcastController.h"
#include "broadcast/media/PlayerView.h"
#include "broadcast/media/RingSound.h"
#include "broadcast/services/TelephonyServices.h"
#include "platform/ui/Place.h"
#include "platform/ui/Screen.h"

namespace broadcast {

/// The camera screen over the main view: the camera preview with its broadcaster, the settings panel, the catalogue
/// of broadcasts with their player, and the friends to call. Its toolbar toggles the three panels.
class BroadcastControllerView : public ui::Screen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(broadcast::CameraView* cameraView READ cameraView CONSTANT)
    Q_PROPERTY(broadcast::SettingView* settingView READ settingView CONSTANT)
    Q_PROPERTY(broadcast::VideoList* channelListComponent READ channelListComponent CONSTANT)
    Q_PROPERTY(broadcast::PlayerView* playerView READ playerView CONSTANT)
    Q_PROPERTY(broadcast::FriendList* friendListComponent READ friendListComponent CONSTANT)
    /// Where the camera preview sits: its size and its offset from the right edge.
    ZELVO_PROPERTY(double, cameraWidth, 0)
    ZELVO_PROPERTY(double, cameraHeight, 0)
    ZELVO_PROPERTY(double, cameraRight, 0)
    /// The player shows while something plays in it.
    ZELVO_PROPERTY(bool, playing, false)
public:
    ZELVO_CONTROL(ui::Button, btnCamera)
    ZELVO_CONTROL(ui::Button, btnFriendList)
    ZELVO_CONTROL(ui::Button, btnVideoList)
    /// The places of the panels, shown while their toggles are selected, and of the player.
    ZELVO_CONTROL(ui::Control, settingPlace)
    ZELVO_CONTROL(ui::Control, friendListPlace)
    ZELVO_CONTROL(ui::Control, videoListPlace)
    ZELVO_CONTROL(ui::Control, playerPlace)

    BroadcastControllerView();
    ~BroadcastControllerView() override;

    /// Null until the screen is complete.
    BroadcastController* controller() const { return controller_.get(); }
    CameraView* cameraView() { return cameraView_; }
    SettingView* settingView() { return settingView_; }
    VideoList* channelListComponent() { return videoList_; }
    PlayerView* playerView() { return playerView_; }
    FriendList* friendListComponent() { return friendList_; }
    /// The packaged ding, played at each tap of the toolbar.
    RingSound& soundEffect() { return soundEffect_; }

    /// The call service that the controller uses: the process's own unless set before the screen is complete.
    TelephonyServices& telephony() const { return *telephony_; }
    void setTelephony(TelephonyServices& telephony) { telephony_ = &telephony; }

    /// Takes the screen off the display, ending what it started.
    void closeBroadcast();

signals:
    /// After `closeBroadcast`; the opener may drop the screen.
    void closed();

protected:
    void completed() override;

private:
    void toggled(ui::Button* button);

    CameraView* cameraView_;
    SettingView* settingView_;
    VideoList* videoList_;
    PlayerView* playerView_;
    FriendList* friendList_;
    TelephonyServices* telephony_;
    RingSound soundEffect_;
    std::unique_ptr<BroadcastController> controller_;
};

} // namespace broadcast

#pragma once

#include "media/StreamPlayer.h"
#include "platform/base/Timer.h"
#include "platform/ui/ClickSound.h"

namespace media {

/// The picture-in-picture window: a small, muted second player over the main screen. It reports nothing, never
/// reconnects and asks no replay question; its message frame and its three labels belong to the controller.
class PipView : public media::StreamPlayer {
    Q_OBJECT
    QML_ELEMENT
public:
    ZELVO_CONTROL(ui::Control, videoHolder)
    ZELVO_CONTROL(ui::Control, alertFrame)
    ZELVO_CONTROL(ui::Label, alertMessage)
    ZELVO_CONTROL(ui::Button, alertBtn)
    ZELVO_CONTROL(ui::Button, btnSwitch)
    ZELVO_CONTROL(ui::Button, btnFullscreen)
    ZELVO_CONTROL(ui::Button, btnClose)

    static constexpr base::Milliseconds StatusInterval = 1s;
    static constexpr int StatusTicks = 500;

    explicit PipView(QQuickItem* parent = nullptr);

    /// Plays the item at `playListIdx`, over a new connection each time.
    void play();
    void playNext();
    void stop();
    /// The sound level of every stream opened from now on: 0 silent, 1 full.
    void volume(int level);
    int soundLevel() const { return volume_; }

    const base::Timer& statusTimer() const { return statusTimer_; }

protected:
    int modeFor(int channelType) const override;
    void connectionStatus(const rtmp::amf::Value& info) override;

private:
    void openStream();
    void streamStatus(const rtmp::amf::Value& info);
    void statusTick();

    int volume_ = 1;
    base::Timer statusTimer_{StatusInterval, StatusTicks};
    /// The window's own click, heard as the viewer's click-sound setting says at each tap.
    ui::ClickSound clickSound_{this};
};

} // namespace media

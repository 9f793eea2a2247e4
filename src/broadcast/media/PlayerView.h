#pragma once

#include "broadcast/component/Slider.h"
#include "broadcast/media/Player.h"
#include "broadcast/model/Content.h"
#include "platform/ui/Screen.h"

namespace broadcast {

/// The camera screen's player of broadcasts and of a call partner's stream: play, pause and stop, the resolutions
/// of a recording, and a seek bar.
class PlayerView : public ui::Screen {
    Q_OBJECT
    QML_ELEMENT
    /// What the video surface shows: the player's playback once its stream plays, else nothing.
    Q_PROPERTY(av::Playback* shownPlayback READ shownPlayback NOTIFY shownPlaybackChanged)
    ZELVO_PROPERTY(double, holderWidth, 0)
    ZELVO_PROPERTY(double, holderHeight, 0)
public:
    ZELVO_CONTROL(ui::Control, playerHolder)
    ZELVO_CONTROL(ui::Button, btnPlay)
    ZELVO_CONTROL(ui::Button, btnPause)
    ZELVO_CONTROL(ui::Button, btnStop)
    ZELVO_CONTROL(ui::Button, btnSetting)
    ZELVO_CONTROL(ui::ListControl, resOption)
    ZELVO_CONTROL(ui::Label, isAuto)
    ZELVO_CONTROL(broadcast::Slider, seekBar)
    ZELVO_CONTROL(ui::Control, seekbarFrame)

    PlayerView();

    void play(const QString& contentId);
    /// Plays a named stream at once; muted for one's own broadcast.
    void playPreview(const QString& address, const QString& streamName, bool muted = false);
    void attachNetStream(rtmp::Stream* stream);
    void resizeLayout(double width, double height);
    void stop();

    Player& player() { return player_; }
    const std::shared_ptr<Content>& content() const { return content_; }
    int resSelectedIdx = 0;
    av::Playback* shownPlayback() const { return shown_; }
    /// The seek bar's tip for a position.
    Q_INVOKABLE QString timeText(double seconds) const;

signals:
    void shownPlaybackChanged();

private:
    void contentArrived();
    void playerEvent(const BroadcastEvents& event);

    Player player_;
    std::shared_ptr<Content> content_;
    model::RecordList<Res> noResolutions_;
    QPointer<av::Playback> shown_;
    QMetaObject::Connection waiting_;
    /// The index of the content's resolution being played; -1 for none.
    int playedRes_ = -1;
};

} // namespace broadcast

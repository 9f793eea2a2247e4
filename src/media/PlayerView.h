#pragma once

#include "media/Alert.h"
#include "media/PlayerEvent.h"
#include "media/StreamPlayer.h"
#include "platform/base/Timer.h"

namespace media {

/// The main player: plays one item of a playlist at a time from the media server, with its own message box
/// over the video area while it connects, reports each step as a PlayerEvent, moves on through the playlist,
/// offers a replay after the last item, and reconnects when its caller starts the reconnection timer.
///
/// While it plays it measures what arrives once a second, judges the stream's insufficient-bandwidth notices
/// every half minute and the download speed every five minutes, and steps the resolution down or up; each
/// switch goes through a bridging stream when the item has a bridging list, so that the picture never stops.
class PlayerView : public media::StreamPlayer {
    Q_OBJECT
    QML_ELEMENT
    /// The playback of the bridging stream, for the second video surface.
    Q_PROPERTY(av::Playback* bridgePlayback READ bridgePlayback CONSTANT)
    /// The video areas: the view's width, 16:9 unless the view is flatter, centred vertically.
    ZELVO_PROPERTY(int, areaTop, 0)
    ZELVO_PROPERTY(int, areaWidth, 0)
    ZELVO_PROPERTY(int, areaHeight, 0)
    /// Automatic resolution switching.
    ZELVO_PROPERTY(bool, isAuto, true)
    /// The viewer's flags, which the caller keeps.
    ZELVO_PROPERTY(bool, isBtnPause, false)
    ZELVO_PROPERTY(bool, isBtnStop, false)
    ZELVO_PROPERTY(bool, isBtnPlay, false)
    /// True while the viewer drags the seek bar.
    ZELVO_PROPERTY(bool, seekBarChangeStart, false)
    /// The status word of the status line.
    ZELVO_PROPERTY(QString, _netStreamStatus)
public:
    ZELVO_CONTROL(ui::Control, videoHolder)
    ZELVO_CONTROL(ui::Control, videoHolderTemp)

    static constexpr base::Milliseconds ReconnectInterval = 10s;
    static constexpr base::Milliseconds StatusInterval = 1s;
    static constexpr int StatusTicks = 500;
    /// The hand-over steps, after the bridging stream has started playing: 3 s and 6 s plus the buffer time.
    static constexpr base::Milliseconds FirstHandOver = 4s;
    static constexpr base::Milliseconds SecondHandOver = 7s;

    explicit PlayerView(QQuickItem* parent = nullptr);
    ~PlayerView() override;

    /// Plays the item at `playListIdx` with the resolution at `resListIdx`.
    void play();
    void pause();
    /// Resumes the main stream; when the line has gone since the pause, connects again.
    void playResume();
    /// Closes the connection; the playlist, the indices and the mode stay.
    void stop();
    /// The next item, or the replay question after the last.
    void playNext();
    /// Switches the playing item to the resolution at `index`, through the bridging stream when there is one.
    void changeResolution(int index);
    void autoResToggle(bool on) { isAuto(on); }
    /// Seeks the main stream to `seconds` and ends the drag; nothing without a stream.
    void seekBarChangeEnd(double seconds);
    /// One bandwidth test; its result is the speed that the next five-minute mark compares.
    void checkbw();
    /// The tick handler that the caller attaches to `_tryReconnectTimer`.
    void onTryReconnectTimer();

    /// Every 10 s without end, started only by the caller.
    base::Timer _tryReconnectTimer{ReconnectInterval};

    const std::shared_ptr<ResList>& resListTemp() const { return resListTemp_; }
    Alert& alert() { return *alert_; }
    /// The replay question while it is open.
    ReplayAlert* replayAlert() const { return replay_; }
    QQuickItem& videoArea() { return videoArea_; }
    av::Playback* bridgePlayback() { return &bridgePlayback_; }
    rtmp::Stream* bridgeStream() const { return bridgeStream_; }
    const base::Timer& statusTimer() const { return statusTimer_; }

    int lowBwCount() const { return lowBwCount_; }
    int downloadSpeed() const { return downloadSpeed_; }
    int bufferLength() const { return bufferLength_; }

signals:
    void playerEvent(const media::PlayerEvent& event);
    void ChangeResolution();

protected:
    int modeFor(int channelType) const override;
    void connectionStatus(const rtmp::amf::Value& info) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void emitEvent(const char* type, QVariantMap message);
    void connectToResolution();
    void openMainStream();
    void openBridgeStream();
    void mainStreamStatus(const rtmp::amf::Value& info);
    void bridgeStreamStatus(const rtmp::amf::Value& info);
    void firstHandOver();
    void secondHandOver();
    /// Ends a hand-over under way and shows the main area.
    void cancelHandOver();
    void statusTick();
    /// The resolution, the rate, the status word and the buffer, as the control bar shows them.
    QString statusLine() const;
    void replayClosed(bool commit, const QVariant& data);

    QQuickItem videoArea_;
    Alert* alert_;
    QPointer<ReplayAlert> replay_;
    std::shared_ptr<ResList> resListTemp_;
    QString connectionUrl_;

    av::Playback bridgePlayback_;
    playback::PlaybackSink bridgeSink_{bridgePlayback_};
    QPointer<rtmp::Stream> bridgeStream_;
    base::Timer stopMainStreamTimer_{FirstHandOver, base::Timer::Once};
    base::Timer startMainStreamTimer_{SecondHandOver, base::Timer::Once};

    base::Timer statusTimer_{StatusInterval, StatusTicks};
    int lowBwCount_ = 0;
    int downloadSpeed_ = 0;
    int bufferLength_ = 0;
    double bytePerSec_ = 0;
};

} // namespace media

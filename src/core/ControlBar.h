#pragma once

#include "platform/ui/Controls.h"

namespace core {

/// What the control bar shows and which of its side-panel toggles are on: the state that the main controller
/// drives and the bar's look draws. The bar's own `visible`, `includeInLayout` and `enabled` are those of the bar
/// as a whole.
class ControlBar : public ui::Control {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The main view holds the one control bar.")
    ZELVO_PROPERTY(QString, title)
    ZELVO_PROPERTY(QString, status)
    /// 1 live, 2 video on demand, 3 social-network video; 0 after a stop.
    ZELVO_PROPERTY(int, mode, 1)
    ZELVO_PROPERTY(bool, isPlay, false)
    ZELVO_PROPERTY(bool, isPause, false)
    /// The seek bar, in seconds.
    ZELVO_PROPERTY(double, seekValue, 0)
    ZELVO_PROPERTY(double, seekMaximum, 0)
public:
    ZELVO_CONTROL(ui::Button, btnPlay)
    ZELVO_CONTROL(ui::Button, btnPause)
    ZELVO_CONTROL(ui::Button, btnStop)
    ZELVO_CONTROL(ui::Button, btnContentDetail)
    ZELVO_CONTROL(ui::Button, btnFullscreen)
    ZELVO_CONTROL(ui::Label, seekBarEnd)
    // The six side-panel toggles: each side panel shows exactly while its toggle is selected.
    ZELVO_CONTROL(ui::Button, btnChannel)
    ZELVO_CONTROL(ui::Button, btnSchedule)
    ZELVO_CONTROL(ui::Button, btnVodDetail)
    ZELVO_CONTROL(ui::Button, btnChat)
    ZELVO_CONTROL(ui::Button, btnUser)
    ZELVO_CONTROL(ui::Button, btnSetting)

    explicit ControlBar(QObject* parent = nullptr);

    QList<ui::Button*> toggles() const;
    bool anyToggleSelected() const;
    void deselectAll();

    /// Clears the play and pause flags, sets the mode to 0 and asks the controller to stop.
    void stop();

    /// The viewer's drag of the seek bar.
    Q_INVOKABLE void seekDragStart() { emit seekBarChangeStart(); }
    Q_INVOKABLE void seekDragEnd(double value);

signals:
    void stopRequested();
    void seekBarChangeStart();
    void seekBarChangeEnd();
};

} // namespace core

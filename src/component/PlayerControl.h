#pragma once

#include "component/SeekBar.h"
#include "platform/ui/Screen.h"

namespace component {

/// The control bar of the main player: what plays (title, status line, resolution), play, pause and stop, the
/// seek bar of a video on demand, and the six toggles of the side panels, of which at most one is on after a tap.
/// The main controller registers on its buttons and writes its fields.
class PlayerControl : public ui::Screen {
    Q_OBJECT
    QML_ELEMENT
    ZELVO_PROPERTY(QString, title)
    ZELVO_PROPERTY(QString, status)
    Q_PROPERTY(QString resName READ resName WRITE resName NOTIFY resNameChanged)
    /// 1 live, 2 video on demand, 3 social-network video, 0 after a stop.
    ZELVO_PROPERTY(int, mode, 1)
    ZELVO_PROPERTY(bool, isPlay, false)
    ZELVO_PROPERTY(bool, isPause, false)
public:
    ZELVO_CONTROL(ui::Button, btnPlay)
    ZELVO_CONTROL(ui::Button, btnPause)
    ZELVO_CONTROL(ui::Button, btnStop)
    ZELVO_CONTROL(component::SeekBar, seekBar)
    ZELVO_CONTROL(ui::Label, seekBarStart)
    ZELVO_CONTROL(ui::Label, seekBarEnd)
    ZELVO_CONTROL(ui::Control, seekbarFrame)
    ZELVO_CONTROL(ui::Button, btnChannel)
    ZELVO_CONTROL(ui::Button, btnSchedule)
    ZELVO_CONTROL(ui::Button, btnVodDetail)
    ZELVO_CONTROL(ui::Button, btnChat)
    ZELVO_CONTROL(ui::Button, btnUser)
    ZELVO_CONTROL(ui::Button, btnSetting)
    ZELVO_CONTROL(ui::Button, btnFullscreen)
    ZELVO_CONTROL(ui::Button, btnContentDetail)

    explicit PlayerControl(QQuickItem* parent = nullptr);

    const QString& resName() const { return resName_; }
    /// Keeps the first four characters.
    void resName(const QString& name);

    /// The six side-panel toggles.
    QList<ui::Button*> toggles() const;
    bool anyToggleSelected() const;
    void deselectAll();
    /// Clears the pause and play flags, sets mode 0, and asks the main controller to stop.
    void stop();

signals:
    void resNameChanged();

private:
    QString resName_;
};

} // namespace component

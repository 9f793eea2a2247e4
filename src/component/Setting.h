#pragma once

#include "model/Res.h"
#include "platform/ui/Screen.h"

namespace component {

/// The resolution panel: the viewer picks the main player's resolution and turns automatic switching on or off.
/// It forwards both to the main controller, which marks the row of the resolution that actually plays.
class Setting : public ui::Screen {
    Q_OBJECT
    QML_ELEMENT
    /// Automatic switching, as the panel shows it.
    Q_PROPERTY(bool auto READ autoOn WRITE setAuto NOTIFY autoChanged)
public:
    using ResList = model::RecordList<model::Res>;

    ZELVO_CONTROL(ui::ListControl, resOption)
    ZELVO_CONTROL(ui::Button, isAuto)
    ZELVO_CONTROL(ui::ListControl, transOption)

    explicit Setting(QQuickItem* parent = nullptr);

    bool autoOn() const { return auto_; }
    void setAuto(bool on);

    /// The rows of `resOption`: the main player's resolutions, lowest bit rate first.
    void setResolutions(const QList<std::shared_ptr<model::Res>>& list);
    ResList& resolutions() { return resolutions_; }

signals:
    void autoChanged();
    /// The viewer chose another resolution row.
    void changeResolution(int index);
    /// The viewer flipped the switch; `on` is the new value.
    void autoResToggle(bool on);

protected:
    void completed() override;

private:
    void resolutionChosen(int index);

    ResList resolutions_;
    ResList transitions_;
    bool auto_ = true;
    int marked_ = -1;
    int markedBefore_ = -1;
    bool justMarked_ = false;
};

} // namespace component

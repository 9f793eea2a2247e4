#pragma once

#include "platform/av/SoundClip.h"
#include "platform/base/Property.h"

#include <QQmlEngine>
#include <QQuickItem>

#include <functional>

namespace ui {

/// The click of a tap: a short chime made here. Given to a screen, it sounds for the taps on the buttons, rows and
/// check boxes of that screen, of the screens placed within it and of the pop-ups opened over them, unless one of
/// those has a click of its own; a control may carry one too. The sound back end loads at the first click that is
/// heard, and a silent click never opens the device.
class ClickSound : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens hold their click sounds.")
    /// Its start and end volume; 0 silences it.
    ZELVO_PROPERTY(double, volume, 0)
public:
    /// The volume of a click that is on.
    static constexpr double OnVolume = 0.1;
    /// The chime: two partials that die away within this time.
    static constexpr base::Milliseconds Length = 60ms;

    /// The click of a screen, or of one control alone, such as the tiles of a strip.
    explicit ClickSound(QObject* owner);

    /// Volume `OnVolume` or silence.
    void setOn(bool on) { volume(on ? OnVolume : 0); }
    /// Asks `on` at every click instead, for a click that follows a setting by itself.
    void follow(std::function<bool()> on);

    /// Plays the chime at the volume, unless that is 0.
    void play();
    /// Plays the click that a tap on `control` makes, if any: its own, or the one of the nearest screen that has one.
    static void pressed(const QObject* control);
    /// Mono 16-bit samples of the chime at `rate`.
    static QByteArray chime(int rate);

private:
    std::function<bool()> on_;
    av::SoundClip clip_;
    QByteArray samples_;
    int rate_ = 0;
};

} // namespace ui

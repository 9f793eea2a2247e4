#pragma once

#include <QObject>

#include <functional>

namespace ui {

/// The hardware Back, Home and Menu keys while its owner lives (Esc is Back and Ctrl+Q is Home on a desktop), and
/// the runtime suspending the application.
class HardwareKeys : public QObject {
    Q_OBJECT
public:
    enum class Key { Back, Home, Menu };
    /// Gives whether the key's default action is prevented.
    using Handler = std::function<bool(Key)>;
    /// Whether Back on a full-screen screen also keeps the press from the window.
    enum class BackDefault { Prevented, Kept };

    HardwareKeys(QObject* owner, Handler handler);
    ~HardwareKeys() override;

    /// The keys of a screen that covers the application: Back ends the watch and calls `back` once the key's
    /// delivery is over, Home quits, and Menu does nothing.
    static HardwareKeys* forFullScreen(QObject* owner, std::function<void()> back,
                                       BackDefault backDefault = BackDefault::Prevented);

    /// Whether the device's keys are taken over: on ARM devices.
    static bool onArmDevice();

    /// Sees no more presses; the watch itself may go later.
    void end();

signals:
    void deactivated();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Handler handler_;
};

} // namespace ui

#pragma once

#include <QObject>

#include <functional>

namespace ui {

/// The hardware Back, Home and Menu keys while its owner lives (Esc is Back and Ctrl+Q is Home on a desktop), and
/// the runtime suspending the application.
///
/// Every watch sees every press, the oldest watch first, as the device hands a press to each of its listeners in
/// the order they came: the main screen acts on a press before the screen that lies over it. A watch that prevents
/// a key's default action keeps the press from the window, never from the other watches.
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

    /// Sees no more presses, also the rest of the one being handed out; the watch itself may go later.
    void end();

signals:
    void deactivated();

private:
    friend class KeyWatches;
    Handler handler_;
};

} // namespace ui

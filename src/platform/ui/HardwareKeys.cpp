#include "platform/ui/HardwareKeys.h"

#include "platform/device/Device.h"
#include "platform/ui/Exit.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWindow>

#include <optional>

namespace ui {

/// The application's one filter of key presses, which hands each press to the watches in the order they began.
/// One filter, not one per watch, because Qt asks the filter installed last first.
class KeyWatches : public QObject {
public:
    static KeyWatches& instance()
    {
        // A child of the application, so that it never outlives the filter list it is in.
        if (!existing()) {
            existing() = new KeyWatches(qApp);
            qApp->installEventFilter(existing());
        }
        return *existing();
    }
    static QPointer<KeyWatches>& existing()
    {
        static QPointer<KeyWatches> watches;
        return watches;
    }

    void add(HardwareKeys* keys) { watches_.append(keys); }
    void remove(HardwareKeys* keys) { watches_.removeOne(keys); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Each press once: as the window gets it.
        if (event->type() != QEvent::KeyPress || !qobject_cast<QWindow*>(watched))
            return false;
        const std::optional<HardwareKeys::Key> key = hardwareKey(*static_cast<QKeyEvent*>(event));
        if (!key)
            return false;
        // A handler may end or make watches: those that end miss the rest of the press, new ones wait for the next.
        const QList<QPointer<HardwareKeys>> seeing(watches_.begin(), watches_.end());
        bool prevented = false;
        for (const QPointer<HardwareKeys>& keys : seeing)
            if (keys && watches_.contains(keys.data()))
                prevented = keys->handler_(*key) || prevented;
        return prevented;
    }

private:
    using QObject::QObject;

    static std::optional<HardwareKeys::Key> hardwareKey(const QKeyEvent& press)
    {
        if (press.key() == Qt::Key_Back || press.key() == Qt::Key_Escape)
            return HardwareKeys::Key::Back;
        if (press.key() == Qt::Key_HomePage || (press.key() == Qt::Key_Q && press.modifiers() & Qt::ControlModifier))
            return HardwareKeys::Key::Home;
        if (press.key() == Qt::Key_Menu)
            return HardwareKeys::Key::Menu;
        return std::nullopt;
    }

    QList<HardwareKeys*> watches_;
};

HardwareKeys* HardwareKeys::forFullScreen(QObject* owner, std::function<void()> back, BackDefault backDefault)
{
    auto* keys = new HardwareKeys(owner, nullptr);
    keys->handler_ = [keys, owner, back = std::move(back), backDefault](Key key) {
        switch (key) {
        case Key::Back:
            keys->end();
            // `back` may end the watch's owner, so it runs after the press has been handed to every watch.
            QMetaObject::invokeMethod(owner, back, Qt::QueuedConnection);
            return backDefault == BackDefault::Prevented;
        case Key::Home:
            Exit::quit();
            return true;
        case Key::Menu:
            return true;
        }
        return false;
    };
    return keys;
}

HardwareKeys::HardwareKeys(QObject* owner, Handler handler) : QObject(owner), handler_(std::move(handler))
{
    KeyWatches::instance().add(this);
    if (auto* gui = qobject_cast<QGuiApplication*>(qApp))
        connect(gui, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationSuspended)
                emit deactivated();
        });
}

HardwareKeys::~HardwareKeys()
{
    end();
}

void HardwareKeys::end()
{
    if (KeyWatches* watches = KeyWatches::existing())
        watches->remove(this);
}

bool HardwareKeys::onArmDevice()
{
    return device::cpuArchitecture() == "ARM";
}

} // namespace ui

#include "platform/ui/HardwareKeys.h"

#include "platform/device/Device.h"
#include "platform/ui/Exit.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QWindow>

namespace ui {

HardwareKeys* HardwareKeys::forFullScreen(QObject* owner, std::function<void()> back, BackDefault backDefault)
{
    auto* keys = new HardwareKeys(owner, nullptr);
    keys->handler_ = [keys, owner, back = std::move(back), backDefault](Key key) {
        switch (key) {
        case Key::Back:
            keys->end();
            // `back` may end the watch's owner, so it runs after the press has been handed out.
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
    qApp->installEventFilter(this);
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
    if (qApp)
        qApp->removeEventFilter(this);
}

bool HardwareKeys::onArmDevice()
{
    return device::cpuArchitecture() == "ARM";
}

bool HardwareKeys::eventFilter(QObject* watched, QEvent* event)
{
    // Each press once: as the window gets it.
    if (event->type() != QEvent::KeyPress || !qobject_cast<QWindow*>(watched))
        return false;
    const auto* press = static_cast<QKeyEvent*>(event);
    std::optional<Key> key;
    if (press->key() == Qt::Key_Back || press->key() == Qt::Key_Escape)
        key = Key::Back;
    else if (press->key() == Qt::Key_HomePage ||
             (press->key() == Qt::Key_Q && press->modifiers() & Qt::ControlModifier))
        key = Key::Home;
    else if (press->key() == Qt::Key_Menu)
        key = Key::Menu;
    return key && handler_(*key);
}

} // namespace ui

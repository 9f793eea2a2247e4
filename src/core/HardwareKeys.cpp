#include "core/HardwareKeys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWindow>

namespace core {

HardwareKeys::HardwareKeys(Actions actions) : actions_(std::move(actions))
{
    QCoreApplication::instance()->installEventFilter(this);
}

HardwareKeys::~HardwareKeys()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

bool HardwareKeys::eventFilter(QObject* watched, QEvent* event)
{
    // A key reaches its window first and then the item with the focus: it is taken at the window.
    if (event->type() != QEvent::KeyPress || !qobject_cast<QWindow*>(watched))
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool control = key->modifiers() & Qt::ControlModifier;
    if (key->key() == Qt::Key_Back || (key->key() == Qt::Key_Escape && !control)) {
        actions_.back();
        return true;
    }
    if (key->key() == Qt::Key_HomePage || (key->key() == Qt::Key_Q && control)) {
        actions_.home();
        return true;
    }
    return key->key() == Qt::Key_Menu;
}

} // namespace core

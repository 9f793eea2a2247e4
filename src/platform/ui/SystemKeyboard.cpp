/*
 * Blocks the system's input panel in two ways: an event filter swallows requests for it, and a
 * signal handler hides it if it shows anyway.
 */
#include "platform/ui/SystemKeyboard.h"

#include <QEvent>
#include <QGuiApplication>
#include <QInputMethod>
#include <QPointer>

namespace ui {
namespace {

class SystemKeyboardBlocker : public QObject {
public:
    explicit SystemKeyboardBlocker(QGuiApplication* application) : QObject(application)
    {
        application->installEventFilter(this);
        QInputMethod* method = QGuiApplication::inputMethod();
        connect(method, &QInputMethod::visibleChanged, this, [method] {
            if (method->isVisible())
                method->hide();
        });
    }

    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::RequestSoftwareInputPanel; }
};

} // namespace

void suppressSystemKeyboard()
{
    static QPointer<SystemKeyboardBlocker> blocker; // one for each application object
    auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    // The blocker is a child of the application and dies with it, which empties the pointer and
    // lets a later application get its own.
    if (application && !blocker)
        blocker = new SystemKeyboardBlocker(application);
}

} // namespace ui

/*
 * Turns this thread's event loop for tests, either until a condition holds or once over what is
 * queued.
 */
#include "support/Waiting.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

namespace support {

bool eventually(const std::function<bool()>& condition, base::Milliseconds limit)
{
    const QDeadlineTimer deadline(limit);
    QTimer wakeUp; // for conditions that change without an event on this thread
    wakeUp.start(5ms);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // processEvents() does not itself carry out deleteLater() when no loop is running, so
        // those deletions are delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

void processEvents()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace support

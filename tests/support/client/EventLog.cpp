/*
 * Finds a service's signals through its meta-object, ties them all to one slot without parameters,
 * and lets that slot ask Qt which signal called it.
 */
#include "support/client/EventLog.h"

#include <QMetaMethod>

namespace support {

EventLog::EventLog(QObject* service)
{
    const QMetaObject* type = service->metaObject();
    const QMetaMethod slot = metaObject()->method(metaObject()->indexOfSlot("record()"));
    // Starting at methodOffset() leaves out inherited signals, such as destroyed().
    for (int i = type->methodOffset(); i < type->methodCount(); ++i) {
        const QMetaMethod method = type->method(i);
        if (method.methodType() == QMetaMethod::Signal && !method.name().endsWith("Changed"))
            connect(service, method, this, slot);
    }
}

void EventLog::record()
{
    names_.push_back(QString::fromLatin1(sender()->metaObject()->method(senderSignalIndex()).name()));
}

} // namespace support

/*
 * Connects to signals and calls methods by name through Qt's meta-object system. Both functions
 * share one lookup, which accepts only members without parameters.
 */
#include "core/NamedSignal.h"

#include <QMetaMethod>

namespace core {
namespace {

// Connecting through a QMetaMethod needs a slot that is itself a meta-method, which a
// std::function is not; this object supplies one.
class Relay : public QObject {
    Q_OBJECT
public:
    Relay(QObject* context, std::function<void()> action) : QObject(context), action_(std::move(action)) {}

public slots:
    void fire() { action_(); }

private:
    std::function<void()> action_;
};

QMetaMethod method(const QObject* target, const char* name, QMetaMethod::MethodType type)
{
    // The indexes include inherited members and start with the base classes, so a base member is
    // found before a derived one of the same name.
    const QMetaObject* meta = target->metaObject();
    for (int index = 0; index < meta->methodCount(); ++index) {
        const QMetaMethod candidate = meta->method(index);
        if (candidate.methodType() == type && candidate.name() == name && candidate.parameterCount() == 0)
            return candidate;
    }
    return {};
}

} // namespace

QObject* onNamedSignal(QObject* sender, const char* signal, QObject* context, std::function<void()> action)
{
    if (!sender)
        return nullptr;
    const QMetaMethod emitted = method(sender, signal, QMetaMethod::Signal);
    if (!emitted.isValid())
        return nullptr;
    auto* relay = new Relay(context, std::move(action));
    QObject::connect(sender, emitted, relay, relay->metaObject()->method(relay->metaObject()->indexOfSlot("fire()")));
    return relay;
}

bool callIfPresent(QObject* target, const char* name)
{
    if (!target)
        return false;
    // Invokable methods are tried before slots. The direct call runs in the caller's thread and
    // ends before this function returns.
    for (auto type : {QMetaMethod::Method, QMetaMethod::Slot}) {
        const QMetaMethod found = method(target, name, type);
        if (found.isValid())
            return found.invoke(target, Qt::DirectConnection);
    }
    return false;
}

} // namespace core

#include "NamedSignal.moc"

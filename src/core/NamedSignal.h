#pragma once

#include <QObject>

#include <functional>

namespace core {

/// Runs `action` at each emission of the signal called `signal` (a name such as "LoginSuccessCompleted") of an
/// object whose class is not known here. The connection ends with `context` or when the returned object is
/// deleted; null when the sender has no such signal.
QObject* onNamedSignal(QObject* sender, const char* signal, QObject* context, std::function<void()> action);

/// Calls the method `name` of `target` with no argument when it has one; tells whether it did.
bool callIfPresent(QObject* target, const char* name);

} // namespace core

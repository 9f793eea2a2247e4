/*
 * Keeps the bound remote control in a QPointer, so instance() returns null once that object is
 * deleted.
 */
#include "core/RemoteControl.h"

#include <QPointer>

namespace core {
namespace {

QPointer<RemoteControl>& bound()
{
    static QPointer<RemoteControl> remote;
    return remote;
}

} // namespace

void RemoteControl::bind(RemoteControl* remote)
{
    bound() = remote;
}

RemoteControl* RemoteControl::instance()
{
    return bound();
}

} // namespace core

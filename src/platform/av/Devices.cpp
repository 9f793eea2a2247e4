#include "platform/av/Devices.h"

#include "platform/av/QtDevices.h"

namespace av {

namespace {

Devices* replacement = nullptr;

} // namespace

Devices& Devices::machine()
{
    if (replacement)
        return *replacement;
    static QtDevices devices;
    return devices;
}

void Devices::replace(Devices* devices)
{
    replacement = devices;
}

} // namespace av

/*
 * Checks by the process's own memory map that the multimedia libraries come in with the first use
 * of the devices and not at program start.
 */
#include "platform/av/Devices.h"
#include "support/Testing.h"

#include <QFile>

namespace {

bool mapped(const char* library)
{
    QFile maps("/proc/self/maps");
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}

} // namespace

TEST(Devices, TheBackEndIsLoadedFromTheModuleBesideTheProgramsAtTheFirstUse)
{
    // Holds only as long as nothing earlier in the same process has used the devices.
    EXPECT_FALSE(mapped("zelvo_devices"));
    EXPECT_FALSE(mapped("libQt6Multimedia"));
    EXPECT_FALSE(mapped("libpulse"));

    av::Devices& devices = av::Devices::machine();
    (void)devices.defaultSoundOutput();
    EXPECT_TRUE(mapped("zelvo_devices"));
    EXPECT_TRUE(mapped("libQt6Multimedia"));
    EXPECT_EQ(&av::Devices::machine(), &devices) << "once";
}

#include "platform/av/Devices.h"

#include "platform/base/Log.h"

#include <QCoreApplication>
#include <QLibrary>

namespace av {

namespace {

Devices* replacement = nullptr;

/// A machine without devices, for when the module is missing.
class NoDevices : public Devices {
public:
    std::optional<DeviceInfo> defaultSoundOutput() override { return {}; }
    PcmFormat preferredFormat(const DeviceInfo&) override { return {}; }
    bool supports(const DeviceInfo&, const PcmFormat&) override { return false; }
    std::unique_ptr<SoundSink> openSink(const DeviceInfo&, const PcmFormat&) override { return nullptr; }
    std::optional<DeviceInfo> defaultSoundInput() override { return {}; }
    bool records(const DeviceInfo&, int) override { return false; }
    std::unique_ptr<SoundSource> openSource(const DeviceInfo&, int) override { return nullptr; }
    QList<DeviceInfo> cameras() override { return {}; }
    std::unique_ptr<CameraDevice> openCamera(const DeviceInfo&) override { return nullptr; }
};

/// The module that holds the back end lies in "modules" beside the folder of the programs, which the tests' folder
/// is one below.
Devices* load()
{
    using Entry = Devices* (*)();
    const QString programs = QCoreApplication::applicationDirPath();
    QStringList errors;
    for (const QString& folder : {programs + "/../modules", programs + "/../../modules"}) {
        QLibrary module(folder + "/zelvo_devices");
        if (const auto entry = reinterpret_cast<Entry>(module.resolve("zelvoDevices")))
            return entry();
        errors << module.errorString();
    }
    qCDebug(debugLog).noquote() << "No device module:" << errors.join("; ");
    static NoDevices none;
    return &none;
}

} // namespace

Devices& Devices::machine()
{
    if (replacement)
        return *replacement;
    static Devices* const loaded = load();
    return *loaded;
}

void Devices::replace(Devices* devices)
{
    replacement = devices;
}

} // namespace av

/*
 * Works out the platform, processor, density and window size to report, reading the environment
 * again on each call. A ZELVO_DEVICE value outside the table in posedPlatform counts as no pose,
 * so the host's own facts are used.
 */
#include "platform/device/Device.h"

#include <QHash>
#include <QSysInfo>

namespace device {
namespace {

QString posedPlatform()
{
    static const QHash<QString, QString> words{{"android", "AND"}, {"ios", "IOS"}, {"qnx", "QNX"}};
    return words.value(qEnvironmentVariable("ZELVO_DEVICE"));
}

QString hostPlatform()
{
    const QString product = QSysInfo::productType();
    return product == "android" ? "AND" : product == "ios" ? "IOS" : QSysInfo::kernelType().toUpper();
}

} // namespace

QString platformVersion()
{
    const QString posed = posedPlatform();
    // A kernel version such as "6.8.0-45-generic" is cut to "6.8.0".
    return (posed.isEmpty() ? hostPlatform() : posed) + ' ' + QSysInfo::kernelVersion().section('-', 0, 0);
}

QString cpuArchitecture()
{
    const QString host = QSysInfo::currentCpuArchitecture();
    return !posedPlatform().isEmpty() || host.startsWith("arm") ? "ARM" : host;
}

std::optional<int> posedDpi()
{
    return posedPlatform().isEmpty() ? std::nullopt : std::optional(240);
}

std::optional<QSize> requestedScreenSize()
{
    return parseSize(qEnvironmentVariable("ZELVO_SCREEN"));
}

std::optional<QSize> parseSize(const QString& text)
{
    const QSize size(text.section('x', 0, 0).toInt(), text.section('x', 1).toInt());
    // Text that is no number reads as 0, and a side below 1 makes the size empty, so "1280" and
    // "0x720" both give nothing.
    return size.isEmpty() ? std::nullopt : std::optional(size);
}

} // namespace device

#pragma once

#include <QSize>
#include <QString>

#include <optional>

/// Facts about the device. ZELVO_DEVICE and ZELVO_SCREEN let a desktop pose as a phone or tablet.
namespace device {

/// The platform word ("AND", "IOS", "QNX", or the host's own) followed by the system's version.
QString platformVersion();

/// "ARM" on the devices whose hardware keys the client takes over.
QString cpuArchitecture();

/// The density of a posed device; a real screen reports its own.
std::optional<int> posedDpi();

/// The window size that ZELVO_SCREEN asks for.
std::optional<QSize> requestedScreenSize();

/// Reads a size written as "1280x720".
std::optional<QSize> parseSize(const QString& text);

} // namespace device

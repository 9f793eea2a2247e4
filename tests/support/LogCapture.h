#pragma once

#include <QString>

namespace support {

/// Turns the debug log on and keeps every line written to it while the capture lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// Every line so far, one per line.
    const QString& text() const;
};

} // namespace support

#pragma once

#include <QtGlobal>

#include <atomic>

namespace av {

/// What one decoder did, kept by its worker thread and read from the UI thread.
struct DecodeCounters {
    /// Pictures or sample frames that came out.
    std::atomic<qint64> decoded{0};
    /// Packets, or pictures, that failed to decode.
    std::atomic<int> failed{0};
    /// Packets passed over while waiting for a key frame or for the codec's configuration.
    std::atomic<int> skipped{0};
    std::atomic<int> resets{0};
};

} // namespace av

#pragma once

#include "platform/av/format/MediaTag.h"

#include <optional>
#include <vector>

namespace av {

/// Lays the timestamps of a stream on one continuous line of media time, so that a stream that starts again at 0
/// or leaps ahead plays on without waiting. It also maps the line back to the stream's own timestamps.
class Timeline {
public:
    /// A step back beyond this, or ahead beyond `LeapAhead`, is a new run of timestamps, not a late tag.
    static constexpr qint64 StepBack = 250;
    static constexpr qint64 LeapAhead = 3000;

    /// Where a tag falls on the line.
    qint64 place(Kind kind, quint32 timestampMs);
    /// The stream's own timestamp at a point of the line.
    qint64 streamTime(qint64 lineMs) const;
    /// Starts afresh, as after a seek: the next tag sets the line.
    void reset();

private:
    struct Run {
        qint64 lineStart;
        qint64 offset; // line minus stream
    };

    std::optional<qint64> last_[2];
    qint64 offset_ = 0;
    std::vector<Run> runs_;
};

} // namespace av

#include "platform/av/Timeline.h"

#include <algorithm>
#include <climits>

namespace av {

namespace {

/// Older runs are kept for a position that lags a little behind the newest tag.
constexpr std::size_t RunsKept = 8;

/// Where a new run starts, past the newest tag: about one frame later.
constexpr qint64 RunGap = 20;

} // namespace

qint64 Timeline::place(Kind kind, quint32 timestampMs)
{
    auto& own = last_[kind == Kind::Audio ? 0 : 1];
    const auto& other = last_[kind == Kind::Audio ? 1 : 0];
    qint64 line = qint64(timestampMs) + offset_;
    // The two kinds are interleaved loosely, so against the other kind only a leap either way counts.
    const bool jumped = own ? (line < *own - StepBack || line > *own + LeapAhead)
                            : other && (line < *other - LeapAhead || line > *other + LeapAhead);
    if (runs_.empty() || jumped) {
        qint64 start = line;
        if (!runs_.empty())
            start = std::max(own.value_or(LLONG_MIN), other.value_or(LLONG_MIN)) + RunGap;
        offset_ = start - qint64(timestampMs);
        line = start;
        runs_.push_back({line, offset_});
        if (runs_.size() > RunsKept)
            runs_.erase(runs_.begin());
    }
    own = std::max(own.value_or(line), line);
    return line;
}

qint64 Timeline::streamTime(qint64 lineMs) const
{
    if (runs_.empty())
        return lineMs;
    auto run = std::ranges::find_if(runs_.rbegin(), runs_.rend(), [&](const Run& r) { return r.lineStart <= lineMs; });
    return lineMs - (run != runs_.rend() ? run->offset : runs_.front().offset);
}

void Timeline::reset()
{
    last_[0].reset();
    last_[1].reset();
    offset_ = 0;
    runs_.clear();
}

} // namespace av

#pragma once

#include "platform/av/Playback.h"
#include "platform/av/media/TestMedia.h"
#include "support/Testing.h"

namespace avtest {

/// A playback on the test clock, on a machine without a sound device, so the picture follows that clock.
class PlaybackTest : public testing::Test {
protected:
    PlaybackTest();

    void push(const Tags& tags);
    /// Waits until the decoders have done what they can.
    void settle();
    /// Moves the clock on in small steps, letting the decoders keep up.
    void play(base::Milliseconds span);
    /// Plays until `condition` holds, for at most `limit`.
    bool playUntil(const std::function<bool()>& condition, base::Milliseconds limit = 10s);
    /// The first picture of `tags`, shown at once.
    QImage firstPicture(const Tags& tags);

    support::ManualClock clock;
    av::Playback playback;
};

} // namespace avtest

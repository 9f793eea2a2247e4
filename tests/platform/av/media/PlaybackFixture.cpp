/*
 * Steps the playback and the manual clock together: the decoders work in real time, so each move
 * of the clock first waits for them. Tests can then expect exact positions and counts.
 */
#include "platform/av/media/PlaybackFixture.h"

namespace avtest {

namespace {

bool noSoundDevice()
{
    // Keeps a developer's sound server out of the tests.
    qputenv("PULSE_SERVER", "unix:/nonexistent");
    return true;
}

} // namespace

PlaybackTest::PlaybackTest()
{
    // A static local, so the variable is set once in a process however many tests run.
    [[maybe_unused]] static const bool silenced = noSoundDevice();
}

void PlaybackTest::push(const Tags& tags)
{
    for (const auto& tag : tags)
        playback.push(tag.kind, tag.timestampMs, tag.payload);
}

void PlaybackTest::settle()
{
    // A decoder is done when it has no packets left or its output queue is full. Without the
    // second case, waiting while paused would never end.
    ASSERT_EVENTUALLY([&] {
        const auto counters = playback.counters();
        return (counters.videoPacketsQueued == 0 || counters.picturesQueued >= av::Playback::PictureQueue) &&
               (counters.audioPacketsQueued == 0 || counters.soundQueued >= av::Playback::SoundQueue);
    }());
    support::processEvents();
}

void PlaybackTest::play(base::Milliseconds span)
{
    // Moves in whole steps, so a span of 15 ms plays 20.
    for (auto played = 0ms; played < span; played += 10ms) {
        settle();
        clock.advance(10ms);
    }
}

bool PlaybackTest::playUntil(const std::function<bool()>& condition, base::Milliseconds limit)
{
    for (auto played = 0ms; played < limit; played += 10ms) {
        if (condition())
            return true;
        settle();
        clock.advance(10ms);
    }
    // Looks once more, since the last step may have met the condition.
    return condition();
}

QImage PlaybackTest::firstPicture(const Tags& tags)
{
    // Read before the push, so that a picture shown immediately still counts as new.
    const qint64 shown = playback.counters().picturesShown;
    push(tags);
    EXPECT_EVENTUALLY(playback.counters().picturesShown > shown);
    return playback.frame();
}

} // namespace avtest

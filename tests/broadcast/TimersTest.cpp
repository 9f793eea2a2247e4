/*
 * Checks the time limits of the alert and of the ring sound on a clock moved by hand, so that no
 * test has to sit through the seconds it names.
 */
#include "broadcast/component/Alert.h"
#include "broadcast/core/BroadcastController.h"
#include "broadcast/manager/LanguageManager.h"
#include "broadcast/media/RingSound.h"
#include "support/Testing.h"

namespace {

TEST(CameraAlert, SaysItTimedOutAfterTwentySecondsWithoutAWayOut)
{
    // The clock is set up first, so that it is in place when the box starts its timer.
    support::ManualClock clock;
    broadcast::Alert box;
    box.message()->text("Please wait...");
    box.open(nullptr);
    clock.advance(19s);
    EXPECT_EQ(box.message()->text(), "Please wait...");
    // 19 + 1 makes exactly twenty seconds, so the limit itself already counts as timed out.
    clock.advance(1s);
    EXPECT_EQ(box.message()->text(), broadcast::LanguageManager::instance().getTranslation("progresstimeout"));
    EXPECT_TRUE(box.btnClose()->visible());

    // With its close label already on show it waits on.
    box.close();
    box.message()->text("Server message");
    // The close button that the timeout brought out is still there, so this opening has a way out
    // from the start.
    box.open(nullptr);
    clock.advance(30s);
    EXPECT_EQ(box.message()->text(), "Server message");
}

TEST(RingSound, StopsByItselfAfterItsLoops)
{
    support::ManualClock clock;
    broadcast::RingSound ring;
    ring.play(broadcast::BroadcastController::DIAL_SOUND, 2);
    ASSERT_TRUE(ring.playing());
    EXPECT_EQ(ring.loops(), 2);
    clock.advance(7s); // two loops of four seconds
    EXPECT_TRUE(ring.playing());
    // 7 + 2 makes nine seconds, one past the eight that the two loops last.
    clock.advance(2s);
    EXPECT_FALSE(ring.playing());
    EXPECT_TRUE(ring.source().isEmpty());
}

TEST(RingSound, AMissingSoundPlaysNothing)
{
    broadcast::RingSound ring;
    // With a hundred loops asked for, a sound that did start would still be playing at the check.
    ring.play("/zelvo/assets/none.mp3", 100);
    EXPECT_FALSE(ring.playing());
}

} // namespace

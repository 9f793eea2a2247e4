#include "platform/av/Timeline.h"
#include "support/Testing.h"

using av::Kind;
using av::Timeline;

TEST(Timeline, KeepsSoundAndPictureTogetherWhenTheStreamStartsAgain)
{
    Timeline timeline;
    EXPECT_EQ(timeline.place(Kind::Video, 5000), 5000);
    EXPECT_EQ(timeline.place(Kind::Audio, 5010), 5010);
    EXPECT_EQ(timeline.place(Kind::Video, 5040), 5040);
    EXPECT_EQ(timeline.place(Kind::Audio, 5033), 5033); // a little out of order: no new run

    // Both kinds start again at 0; the one that comes second follows the first's new run.
    const qint64 restart = timeline.place(Kind::Audio, 0);
    EXPECT_GT(restart, 5040);
    EXPECT_EQ(timeline.place(Kind::Video, 30), restart + 30);
    EXPECT_EQ(timeline.place(Kind::Audio, 23), restart + 23);
    EXPECT_EQ(timeline.streamTime(restart + 30), 30);
    EXPECT_EQ(timeline.streamTime(5040), 5040);

    // A leap ahead lands just after what came before.
    const qint64 leap = timeline.place(Kind::Video, 90'000);
    EXPECT_LT(leap, restart + 100);
    EXPECT_EQ(timeline.place(Kind::Audio, 90'010), leap + 10);
    EXPECT_EQ(timeline.streamTime(leap + 10), 90'010);

    timeline.reset();
    EXPECT_EQ(timeline.place(Kind::Audio, 700), 700);
}

#include "media/PipView.h"
#include "PlayerFixture.h"
#include "demo/media/DemoMedia.h"

using media::PipView;
using playertest::colourAt;
using playertest::looksLike;

namespace {

using PipWindow = playertest::PlayerTest;

} // namespace

TEST_F(PipWindow, PlaysMutedOverANewConnectionEachTime)
{
    support::Stage stage({640, 480}); // squarer than the picture
    PipView pip;
    stage.show(pip);
    QSignalSpy connected(&servers.media(), &demo::MediaServer::clientConnected);
    const auto play = [&](const QString& id) {
        pip.setVisible(true);
        pip.channel(channel(id, 2));
        pip.playList(lookUp(pip.channel()));
        pip.playListIdx(0);
        pip.resListIdx(0);
        pip.seekTime(0);
        pip.volume(0);
        pip.play();
    };

    play("105");
    EXPECT_EVENTUALLY(
        looksLike(colourAt(stage.window().grabWindow(), 0.1, 0.3), QColor(demo::DemoMedia::channelColour("105"))));
    EXPECT_TRUE(
        looksLike(colourAt(stage.window().grabWindow(), 0.1, 0.97), QColor(demo::DemoMedia::channelColour("105"))))
        << "the picture takes the whole window, not fitted to its shape";
    EXPECT_EQ(pip.soundLevel(), 0);
    EXPECT_EQ(pip.getPlayingInfo().items().at(10).toString(), "channel-105-360") << "the lowest resolution";
    rtmp::Connection* first = pip.connection();
    play("105");
    EXPECT_NE(pip.connection(), first) << "every play makes a new connection";
    EXPECT_EVENTUALLY(connected.size() == 2);

    // Transactional video on demand plays as live in the window: from the start, its position not followed.
    pip.channel(channel("-1", 6));
    EXPECT_EQ(pip.mode(), 1);
    pip.channel(channel("-1", 5));
    EXPECT_EQ(pip.mode(), 2);

    // A failed lookup's message and its button, which hides the frame.
    pip.alertFrame()->show(true);
    pip.alertMessage()->text("This channel is not available.");
    stage.tap("alertBtn");
    EXPECT_FALSE(pip.alertFrame()->visible());

    // No item, or an item without resolutions, plays nothing.
    pip.playListIdx(3);
    pip.play();
    EXPECT_EQ(pip.playListIdx(), 3);
    pip.stop();
}

/*
 * Runs a start whose first call gets no answer: the splash must show an error with a retry button,
 * and a tap on it must complete the start.
 */
#include "Client.h"

using shelltest::ClientTest;

namespace {

class StartTimeLimitTest : public ClientTest {
protected:
    // Set before the body calls startSplash, and unset afterwards so that later tests in this
    // process don't inherit it.
    StartTimeLimitTest() { qputenv("ZELVO_HTTP_TIME_LIMIT", "0.3"); }
    ~StartTimeLimitTest() override { qunsetenv("ZELVO_HTTP_TIME_LIMIT"); }
};

} // namespace

TEST_F(StartTimeLimitTest, AStartCallThatIsNeverAnsweredOffersTryAgain)
{
    servers.http().setFault("/global/apps/auth", {demo::Fault::Silent});
    startSplash();
    ASSERT_EVENTUALLY(stage.showing("btnTryAgain"));
    EXPECT_EQ(stage.find("message")->property("text").toString(), qtTrId("httprequesterror"));
    EXPECT_FALSE(splash.mainView());

    servers.http().setFault("/global/apps/auth", {});
    stage.tap("btnTryAgain");
    ASSERT_EVENTUALLY(splash.mainView());
    EXPECT_EQ(servers.http().receivedAt("apps/auth").size(), 2);
}

/*
 * Checks what the client reports about its device: platform code, pixel density and screen class.
 * The platform code and screen class come from process-wide state, an environment variable and
 * singletons, so each case sets its inputs just before it asks.
 */
#include "core/UserActivity.h"
#include "util/HttpUtil.h"
#include "util/ScreenUtil.h"

#include "support/Testing.h"

using util::HttpUtil;
using util::ScreenUtil;

TEST(DeviceFacts, PlatformCodeFollowsTheSystemAndOnAndroidTheLowPowerFlag)
{
    struct Case {
        const char* device;
        int lowPower;
        const char* code;
    };
    for (const Case& c : {Case{"ios", 0, "2"}, Case{"qnx", 1, "3"}, Case{"android", 0, "1"}, Case{"android", 1, "2"},
                          Case{"", 1, "1"}}) {
        qputenv("ZELVO_DEVICE", c.device);
        // The two android rows differ in this flag alone, and the code goes from 1 to 2.
        core::UserActivity::getInstance().saveLowPower(c.lowPower);
        EXPECT_EQ(HttpUtil::getOS(), c.code) << c.device << " " << c.lowPower;
    }
}

TEST(DeviceFacts, DensityAndScreenClasses)
{
    EXPECT_EQ(HttpUtil::getDPI(1024, 576, 200), 240);
    EXPECT_EQ(HttpUtil::getDPI(1024, 576, 240), 160);
    EXPECT_EQ(HttpUtil::getDPI(1280, 720, 200), 160);
    EXPECT_EQ(HttpUtil::getDPI(1280, 720, 100), 160);

    struct Case {
        int width;
        int height;
        int screenClass;
    };
    ScreenUtil& screen = ScreenUtil::getInstance();
    for (const Case& c : {Case{1136, 640, ScreenUtil::LARGE}, Case{640, 1136, ScreenUtil::LARGE},
                          Case{1024, 768, ScreenUtil::MEDIUM}, Case{960, 640, ScreenUtil::SMALL}}) {
        screen.setWidth(c.width);
        screen.setHeight(c.height);
        EXPECT_EQ(screen.getScreenClass(), c.screenClass) << c.width << "x" << c.height;
    }

    // The last case above left the width at 960, so setting 960 again signals nothing. Only 800
    // does, with the old width as first argument and the new one as second.
    QSignalSpy changed(&screen, &ScreenUtil::widthChanged);
    screen.setWidth(960);
    screen.setWidth(800);
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 960);
    EXPECT_EQ(changed.at(0).at(1).toInt(), 800);
}

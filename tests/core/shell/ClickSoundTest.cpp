#include "Client.h"

#include "component/account/SettingForm.h"
#include "support/sound/SoundDevices.h"

namespace {

std::shared_ptr<model::Channel> channel()
{
    const json::Value source = {{"channel_id", "104"}};
    return model::make<model::Channel>(&source);
}

class ClickSoundTest : public shelltest::ClientTest {
protected:
    support::SoundDevices devices;
};

} // namespace

TEST_F(ClickSoundTest, TheBarThePagesAndThePictureInPictureWindowClickUntilTheSettingTurnsItOff)
{
    startClient();
    EXPECT_EQ(devices.lookups(), 0) << "the start loads no sound back end";

    stage.tap("btnChannel");
    ASSERT_EQ(devices.opened(), 1);
    EXPECT_DOUBLE_EQ(devices.lastVolume(), 0.1);
    EXPECT_GT(devices.play(100).size(), 0);

    // The picture-in-picture window clicks with a sound of its own.
    servers.http().setFault("/global/play/channel", {demo::Fault::Wrong, {}, R"({"rcode": 0, "message": "Not now"})"});
    controller().playPip(channel(), nullptr, 0, 0);
    ASSERT_EVENTUALLY(pip().alertBtn()->visible());
    stage.settle();
    stage.tap(support::Stage::find("alertBtn", pip()));
    EXPECT_EQ(devices.opened(), 2);
    EXPECT_DOUBLE_EQ(devices.lastVolume(), 0.1);

    // The settings page's switch clicks as it turns the sound off; then every tap is silent.
    view().showMiscellaneous("settings");
    stage.settle();
    stage.tap("audioClickSettingList");
    EXPECT_FALSE(core::UserActivity::getInstance().getAudioClickPref());
    EXPECT_EQ(devices.opened(), 3);
    EXPECT_EQ(view().soundEffect()->volume(), 0);
    stage.tap("audioClickSettingList");
    EXPECT_EQ(devices.opened(), 3) << "the press that turns it on again is still silent";
    EXPECT_DOUBLE_EQ(view().soundEffect()->volume(), 0.1);
    stage.tap("audioClickSettingList");
    EXPECT_EQ(devices.opened(), 4);

    stage.tap("btnChannel");
    controller().playPip(channel(), nullptr, 0, 0);
    ASSERT_EVENTUALLY(pip().alertBtn()->visible());
    stage.settle();
    stage.tap(support::Stage::find("alertBtn", pip()));
    EXPECT_EQ(devices.opened(), 4);
}

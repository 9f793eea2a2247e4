/*
 * Taps controls on different screens and counts how often a sound device is opened, which tells
 * whose click is heard and when it stays silent. The fixture's SoundDevices takes the place of the
 * sound output, and its opened() count runs on through a test, so an expected number includes the
 * taps before it. The three tests cover clicks that stop when the settings page turns them off,
 * clicks that ignore the setting, and clicks that ask the setting at the tap.
 */
#include "Client.h"

#include "component/VideoListExt.h"
#include "component/VodChannelViewDetail.h"
#include "component/VodView.h"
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
    // An opened device alone does not prove a sound, so the test also draws data from it.
    EXPECT_GT(devices.play(100).size(), 0);

    // The picture-in-picture window clicks with a sound of its own.
    servers.http().setFault("/global/play/channel", {demo::Fault::Wrong, {}, R"({"rcode": 0, "message": "Not now"})"});
    controller().playPip(channel(), nullptr, 0, 0);
    // The refused lookup brings up the window's own message box, and its button is the control to
    // tap here.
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
    // The sound was on again before this tap, so the tap is heard, and it leaves the setting off
    // for the taps that follow.
    EXPECT_EQ(devices.opened(), 4);

    stage.tap("btnChannel");
    // The refusal set earlier still applies, so the same box comes up, but its tap adds nothing to
    // the count of 4.
    controller().playPip(channel(), nullptr, 0, 0);
    ASSERT_EVENTUALLY(pip().alertBtn()->visible());
    stage.settle();
    stage.tap(support::Stage::find("alertBtn", pip()));
    EXPECT_EQ(devices.opened(), 4);
}

TEST_F(ClickSoundTest, TheCatalogueTilesAndAChannelPageClickWhateverTheSetting)
{
    // With the setting off before the start, the main view's click is silent, so a device that
    // opens here belongs to a tile or page with its own sound.
    core::UserActivity::getInstance().saveAudioClickPref(false);
    startClient();

    controller().viewVideoList({{"title", "Highlights"}});
    component::VideoListExt& list = *view().videoListComponent();
    ASSERT_EVENTUALLY(support::Stage::find("product0", list));
    stage.settle();
    stage.tap(support::Stage::find("product0", list));
    EXPECT_EQ(list.currentState(), "videoDetail");
    EXPECT_EQ(devices.opened(), 1) << "a tile has a click of its own";
    EXPECT_DOUBLE_EQ(devices.lastVolume(), 0.1);
    stage.settle();
    stage.tap(support::Stage::find("likeButton", list));
    EXPECT_EQ(list.commentMessage()->text(), "Please login first");
    EXPECT_EQ(devices.opened(), 1) << "the list's other controls click with the main view";

    auto channel = std::make_shared<model::Channel>();
    channel->channel_id(QString::fromStdString(servers.library().vodChannels().at(0)["channel_id"].get<std::string>()));
    controller().openChannelDetail(*channel);
    component::VodChannelViewDetail& page = *view().vodViewFrame()->channelDetailComponent();
    ASSERT_EVENTUALLY(page.currentState() == "default");
    stage.settle();
    stage.tap(support::Stage::find("btnBack", page));
    EXPECT_EQ(devices.opened(), 2) << "a channel's page has a click of its own";
}

TEST_F(ClickSoundTest, TheCatalogueBrowserAndItsContentPageClickAsTheSettingSaysAtEachTap)
{
    core::UserActivity::getInstance().saveAudioClickPref(false);
    startClient();
    controller().openVodView();
    component::VodView& browser = *view().vodViewFrame();
    stage.settle();
    stage.tap(support::Stage::find("btnMenu", browser));
    EXPECT_EQ(devices.opened(), 0);

    // Their own clicks ask the setting at each tap; the main view's follows it only when the settings page says.
    core::UserActivity::getInstance().saveAudioClickPref(true);
    // Saving the preference leaves this volume alone; the controller's changeClickSoundEffect() is
    // what carries it over to the main view.
    EXPECT_EQ(view().soundEffect()->volume(), 0);
    stage.tap(support::Stage::find("btnMenu", browser));
    EXPECT_EQ(devices.opened(), 1);

    auto content = std::make_shared<model::Content>();
    const demo::Json& first = servers.library().contents().at(0);
    // Both ids come from the same library record, so the content really belongs to the channel it
    // names.
    content->content_id(QString::fromStdString(first["content_id"].get<std::string>()));
    content->channel_id(QString::fromStdString(first["channel_id"].get<std::string>()));
    controller().openVodDetail(*content);
    component::VodViewDetail& page = *browser.vodDetailComponent();
    ASSERT_EVENTUALLY(page.currentState() == "default");
    stage.settle();
    stage.tap(support::Stage::find("btnBack", page));
    EXPECT_EQ(devices.opened(), 2);
}

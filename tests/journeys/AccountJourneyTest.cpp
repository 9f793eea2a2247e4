// A newcomer's road through the whole client: log in, buy a plan, watch a channel, change the language, come back
// to the client later and leave it logged out.
#include "JourneyFixture.h"

#include "core/UserActivity.h"
#include "demo/media/DemoMedia.h"
#include "manager/LanguageManager.h"
#include "services/CustomerServices.h"

using journeys::JourneyTest;

namespace {

constexpr auto CardNumber = "4111111111111111";

class AccountJourney : public JourneyTest {
protected:
    QString storedEmail()
    {
        const auto customer = core::UserActivity::getInstance().getCustomer();
        return customer ? customer->email() : QString();
    }
};

} // namespace

TEST_P(AccountJourney, LogsInPaysWatchesSwitchesToChineseComesBackAndLogsOut)
{
    const auto newcomer = demo::Servers::demoAccounts().at(1);
    startClient();

    // Nobody is stored: the client asks for a login before anything plays.
    ASSERT_TRUE(showing("btn_submit")) << "the account dialog opens at the start";
    EXPECT_FALSE(view().playerControl().visible()) << "the control bar waits for the gate";
    typeInto("email", newcomer.email);
    typeInto("password", newcomer.password);
    tap("btn_submit");
    answered("/api303/customer/login");
    EXPECT_EVENTUALLY(storedEmail() == newcomer.email);

    // Without a plan the plan chooser follows; the provider's form is filled on the keyboard.
    ASSERT_TRUE(showing("plan0")) << "the plan chooser lists the plans";
    tap("plan1");
    tap("btnSubscribe");
    tap("provider0");
    tap("btnSubscribe");
    typeInto("paymentField0", CardNumber);
    typeInto("paymentField1", "Ada Byron");
    tap("btnSubscribe");
    answered("/pay/kestrel/subscribe");
    const auto paid = servers.http().receivedAt("/pay/kestrel/subscribe");
    ASSERT_EQ(paid.size(), 1);
    EXPECT_EQ(paid[0].fields.value("card_number"), CardNumber);
    EXPECT_EQ(paid[0].fields.value("email"), newcomer.email) << "the hidden field carries the stored e-mail";
    ASSERT_TRUE(showing("btnExit"));
    tap("btnExit");
    ASSERT_TRUE(showing("btnChannel")) << "the control bar is back once the plan is bought";

    // A channel of the menu plays in the main player: its picture fills the video area.
    tap("btnChannel");
    tap("menuEntry0");
    tapIn("menuEntry0", "btnPlay");
    ASSERT_EVENTUALLY(playingChannel());
    const QString channelId = playingChannel()->channel_id();
    EXPECT_TRUE(videoShows(QColor(demo::DemoMedia::channelColour(channelId)))) << "channel " << channelId.toStdString();

    // The settings page switches the client to Chinese.
    tap("btnUser");
    tap("menuItem3");
    swipeTo("中文");
    tapText("中文");
    EXPECT_EQ(manager::LanguageManager::instance().getLanguage().value, "zh_CN");
    EXPECT_TRUE(showsTextIn("menuItem3", "设置")) << "the user menu speaks Chinese at once";

    // A later start of the client finds the viewer logged in, subscribed and in Chinese.
    quitClient();
    startClient();
    EXPECT_EQ(storedEmail(), newcomer.email);
    ASSERT_TRUE(showing("btnChannel")) << "the gate passes without a login or a plan";
    EXPECT_FALSE(shown("btn_submit"));
    EXPECT_FALSE(shown("plan0"));
    tap("btnUser");
    EXPECT_TRUE(showsTextIn("menuItem3", "设置"));

    // The account page logs out, and the client asks for a login again.
    tap("menuItem0");
    swipeToItem("btnLogout");
    tap("btnLogout");
    EXPECT_EQ(storedEmail(), "");
    EXPECT_TRUE(showing("btn_submit"));
}

INSTANTIATE_TEST_SUITE_P(Sizes, AccountJourney, journeys::screenSizes, journeys::sizeName);

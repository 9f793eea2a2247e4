// The paywall as a viewer meets it: a newcomer without a plan tries every way to a picture while the plan chooser
// is open, then buys a plan and watches; a viewer whose gate check failed closes the box once the server is back.
#include "JourneyFixture.h"

#include "component/MenuList.h"
#include "core/UserActivity.h"
#include "demo/media/DemoMedia.h"
#include "platform/peer/Group.h"

#include <QJsonObject>
#include <QUuid>

using journeys::JourneyTest;

namespace {

constexpr auto CardNumber = "4111111111111111";

class GateJourney : public JourneyTest {
protected:
    GateJourney()
    {
        // A remote-control group of its own, apart from the clients of other tests that run at the same time.
        core::UserActivity::getInstance().saveMobileId(QUuid::createUuid().toString(QUuid::WithoutBraces));
    }

    qsizetype playRequests()
    {
        return servers.http().receivedAt("play/channel").size() + servers.http().receivedAt("play/content").size() +
               servers.http().receivedAt("play/program").size();
    }

    void logIn(const demo::DemoAccount& account)
    {
        ASSERT_TRUE(showing("btn_submit"));
        typeInto("email", account.email);
        typeInto("password", account.password);
        tap("btn_submit");
        answered("/api303/customer/login");
    }

    /// Nothing on its way to a picture: the bar hidden, no lookup asked, the player never handed anything.
    void expectDark(const char* after)
    {
        SCOPED_TRACE(after);
        // Long enough for a request to reach the stand-ins and its answer to come back.
        (void)support::eventually([] { return false; }, 500ms);
        EXPECT_FALSE(view().playerControl().visible());
        EXPECT_EQ(view().currentState(), "default");
        EXPECT_EQ(playRequests(), 0);
        EXPECT_FALSE(playingChannel());
    }

    void watchTheFirstChannel()
    {
        tap("btnChannel");
        tap("menuEntry0");
        tapIn("menuEntry0", "btnPlay");
        ASSERT_EVENTUALLY(playingChannel());
        const QString channelId = playingChannel()->channel_id();
        EXPECT_TRUE(videoShows(QColor(demo::DemoMedia::channelColour(channelId))))
            << "channel " << channelId.toStdString();
    }
};

} // namespace

TEST_P(GateJourney, WithoutAPlanNoWayLeadsToAPictureUntilAPlanIsBought)
{
    startClient();
    logIn(demo::Servers::demoAccounts().at(1));
    ASSERT_TRUE(showing("plan0")) << "the plan chooser opens for the account without a plan";
    // A neighbour on the local network that will ask for a play.
    peer::Group neighbour;
    bool heardProfile = false;
    QObject::connect(&neighbour, &peer::Group::postingReceived, [&heardProfile](const QJsonObject& posting) {
        heardProfile = heardProfile || posting.value("code") == "remote.apps_profile";
    });
    neighbour.join({"remote/" + controller().apps()->mobile_id()});

    // Taps beside the card: on the picture, where the catalogue button and the bar stand, at every edge.
    const QSizeF size = view().size();
    QQuickItem* catalogueButton = support::Stage::find("btnVodView", view());
    ASSERT_TRUE(catalogueButton);
    const QPointF beside[] = {
        {8, size.height() / 2},
        catalogueButton->mapToScene(QPointF(catalogueButton->width() / 2, catalogueButton->height() / 2)),
        {size.width() / 2, size.height() - 8},
        {size.width() - 8, size.height() / 2},
        {size.width() / 2, 8},
    };
    for (const QPointF& point : beside) {
        SCOPED_TRACE(testing::Message() << "a tap at " << point.x() << ", " << point.y());
        stage.tapAt(point.toPoint());
        stage.settle();
        EXPECT_FALSE(view().playerControl().visible());
        EXPECT_EQ(view().currentState(), "default");
        EXPECT_FALSE(catalogue()) << "the catalogue stays closed";
    }
    expectDark("taps beside the card");
    EXPECT_TRUE(showing("plan0")) << "the chooser stays";

    // The channel menu's Play, a play command of the neighbour and a launch link all wait behind the paywall.
    auto* menu = view().findChild<component::MenuList*>("menuListComponent");
    ASSERT_TRUE(menu);
    // Without an entry chosen the play falls back to the default channel: a play all the same.
    emit menu->btnPlay()->clicked();
    ASSERT_EVENTUALLY(heardProfile);
    neighbour.post({{"code", "remote.send.play"},
                    {"sender", "neighbour"},
                    {"timestamp", "1"},
                    {"channel", QJsonObject{{"channel_id", "102"}, {"channel_type_id", 2}}},
                    {"playListIdx", 0},
                    {"seekTime", 0}});
    neighbour.post({{"code", "remote.send.play.pip"},
                    {"sender", "neighbour"},
                    {"timestamp", "2"},
                    {"channel", QJsonObject{{"channel_id", "103"}, {"channel_type_id", 2}}}});
    controller().onInvoke({"zelvo://watch?channel;101"});
    (void)support::eventually([] { return false; }, 1500ms);
    expectDark("the menu, the remote control and a launch link");
    EXPECT_FALSE(view().pipComponent()->visible()) << "the picture-in-picture window stays closed";

    // A plan bought through the chooser lets the link play that waited, and the bar works.
    tap("plan1");
    tap("btnSubscribe");
    tap("provider0");
    tap("btnSubscribe");
    typeInto("paymentField0", CardNumber);
    typeInto("paymentField1", "Tomas Okafor");
    tap("btnSubscribe");
    answered("/pay/kestrel/subscribe");
    ASSERT_TRUE(showing("btnExit"));
    tap("btnExit");
    ASSERT_EVENTUALLY(!servers.http().receivedAt("play/channel").isEmpty()) << "the link plays once the gate passes";
    EXPECT_EQ(servers.http().receivedAt("play/channel").first().fields.value("channel_id"), "101");
    ASSERT_EVENTUALLY(playingChannel() && !controller().alert().isOpen());
    ASSERT_TRUE(showing("btnChannel")) << "the control bar is back";
    watchTheFirstChannel();
    neighbour.leave();
}

TEST_P(GateJourney, AFailedGateCheckAsksAgainWhenItsBoxClosesAndTheBarThenWorks)
{
    servers.http().setFault("/api106/customer/subscription", {demo::Fault::Failing});
    startClient();
    logIn(demo::Servers::demoAccounts().at(0));
    ASSERT_TRUE(showsText(qtTrId("httprequesterror")));
    EXPECT_FALSE(view().playerControl().visible());

    // The server is back; closing the box asks again, and the subscribed viewer passes.
    servers.http().setFault("/api106/customer/subscription", {});
    tap("btnClose");
    answered("/api106/customer/subscription", 2);
    ASSERT_TRUE(showing("btnChannel"));
    EXPECT_TRUE(view().playerControl().enabled());
    watchTheFirstChannel();
}

INSTANTIATE_TEST_SUITE_P(Sizes, GateJourney, journeys::screenSizes, journeys::sizeName);

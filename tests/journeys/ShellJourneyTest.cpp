// A viewer on the main view, at a tablet's and a phone's sizes, held either way: the user menu's pages one after
// another, the schedule of another day, the type and the icons grown on the settings page, a video list's comment
// sent where the catalogue button stands, and a turn of the phone while a page is open.
#include "JourneyFixture.h"

#include "component/CustomerMenu.h"
#include "component/account/SettingForm.h"
#include "component/schedule/ScheduleList.h"
#include "core/UserActivity.h"
#include "services/VodServices.h"

using journeys::JourneyTest;

namespace {

class ShellJourney : public JourneyTest {
protected:
    // The main view itself, without the subscription gate over it.
    ShellJourney() { servers.setCommercial(false); }

    /// Closes whatever is open with a tap on the bare picture, above the panels in the window's margin.
    void tapPicture() { stage.tapAt(QPoint(stage.window().width() / 2, 3)); }

    QQuickItem* page(const QString& id) { return qobject_cast<QQuickItem*>(view().miscellaneousFrame()->page(id)); }
};

} // namespace

TEST_P(ShellJourney, TheUserMenuOpensItsPagesOneAfterAnother)
{
    startClient();
    // Settings, closed with the toggle; settings again, closed with a tap on the picture; then about.
    for (const auto& close :
         std::initializer_list<std::function<void()>>{[&] { tap("btnUser"); }, [&] { tapPicture(); }}) {
        tap("btnUser");
        tap("menuItem1");
        ASSERT_TRUE(showing("fontSize")) << "the settings page opens";
        close();
        EXPECT_FALSE(showing("fontSize")) << "the page goes with the menu";
        EXPECT_EQ(view().customerMenuComponent()->menuList()->selectedIndex(), -1);
    }
    tap("btnUser");
    tap("menuItem1");
    ASSERT_TRUE(showing("fontSize"));
    tap("menuItem2");
    EXPECT_EQ(view().miscellaneousFrame()->currentState(), "about");
    EXPECT_FALSE(shown("fontSize"));
}

TEST_P(ShellJourney, TheScheduleShowsTheDayTheViewerChooses)
{
    model::Channel channel;
    channel.channel_id("101");
    channel.channel_type_id(2);
    core::UserActivity::getInstance().saveLastViewed(&channel);
    startClient();
    tap("btnSchedule");
    component::ScheduleList& schedule = *view().scheduleListComponent();
    answered("vod/channel_detail");
    // The busy mark is set before the request leaves and goes once its answer is handled.
    ASSERT_EVENTUALLY(!schedule.loading());
    const auto detail = services::VodServices::getInstance().channel();
    ASSERT_TRUE(detail && detail->scheduleList() && detail->scheduleList()->size() >= 2);
    ASSERT_EQ(schedule.schedule_list()->model(), detail->scheduleList()) << "the schedule lists this detail's days";
    const auto tomorrow = detail->scheduleList()->at(1);
    ASSERT_TRUE(showsTextIn("scheduleRow1", tomorrow->label())) << "the days show as the schedule opens";
    tap("scheduleRow1");
    EXPECT_EQ(schedule.schedule_list()->selectedIndex(), 1);
    EXPECT_EQ(schedule.schedule_detail_list()->model(), tomorrow->scheduleList());
    EXPECT_TRUE(showsTextIn("schedule_detail_list", tomorrow->scheduleList()->at(0)->program_name()));
}

TEST_P(ShellJourney, TypeAndIconsGrowTheMomentTheViewerAsks)
{
    startClient();
    tap("btnUser");
    tap("menuItem1");
    ASSERT_TRUE(showing("fontSize"));
    QQuickItem* title = shown("title");
    ASSERT_TRUE(title);
    const qreal titleHeight = title->height();
    const qreal toggleHeight = shown("btnUser")->height();

    // From the slider's middle to its right end: the largest sizes.
    stage.drag("fontSize", {int(shown("fontSize")->width()), 0});
    stage.drag("iconSize", {int(shown("iconSize")->width()), 0});
    EXPECT_EQ(core::UserActivity::getInstance().getFontSize(), component::SettingForm::largestFont);
    EXPECT_EQ(core::UserActivity::getInstance().getIconSize(), component::SettingForm::largestIcon);
    stage.settle();
    EXPECT_GT(title->height(), titleHeight * 1.4) << "the bar's title is painted in the larger type";
    EXPECT_GE(shown("btnUser")->height(), component::SettingForm::largestIcon) << "and its toggles at the icon size";
    EXPECT_GT(shown("btnUser")->height(), toggleHeight);
}

TEST_P(ShellJourney, ACommentIsSentWhereTheCatalogueButtonStands)
{
    startClient();
    controller().viewVideoList({{"menu_id", "21"}, {"title", "Trending Clips"}, {"page", 0}, {"limit", 3}});
    tap("product0");
    ASSERT_TRUE(showing("btnSendComment"));
    // The upper right of Send, where the catalogue button lay.
    QQuickItem* send = shown("btnSendComment");
    const QPointF corner = send->mapToScene(QPointF(send->width() - 4, 4));
    stage.tapAt(corner.toPoint());
    EXPECT_EQ(view().currentState(), "videoListState") << "the tap did not open the catalogue";
    if (QQuickItem* catalogue = shown("btnVodView")) {
        EXPECT_FALSE(catalogue->mapRectToScene(catalogue->boundingRect())
                         .intersects(send->mapRectToScene(send->boundingRect())));
    }
}

TEST_P(ShellJourney, AnOpenPageKeepsToTheWindowThroughATurn)
{
    startClient();
    tap("btnUser");
    tap("menuItem1");
    ASSERT_TRUE(showing("fontSize"));
    QQuickItem* settings = page("settings");
    ASSERT_TRUE(settings);
    const QSize size = GetParam();
    stage.window().resize(size.transposed());
    stage.settle();
    const QQuickItem* room = settings->parentItem();
    EXPECT_EQ(settings->size(), room->size()) << "the page fills the host after the turn";
    EXPECT_TRUE(QRectF(QPointF(), stage.window().size()).contains(settings->mapRectToScene(settings->boundingRect())))
        << "and lies inside the window";
    EXPECT_TRUE(showing("fontSize"));
    EXPECT_EQ(view().portrait(), size.width() > size.height());
}

INSTANTIATE_TEST_SUITE_P(Sizes, ShellJourney, journeys::allSizes, journeys::sizeName);

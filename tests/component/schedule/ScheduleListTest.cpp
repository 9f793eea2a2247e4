/*
 * Tests the schedule panel against a demo server: start supplies the schedule types that become
 * tabs, answerDetail sets the days a channel detail returns, and load gives the panel a channel
 * and waits for the answer. The tests then follow the selection of tab and day through loads,
 * taps, a renewed start answer, an empty list and a failure. AppsServices and VodServices are
 * shared instances, so the tests wait on signal spies created before the request they are to
 * count. The number of requests received shows whether an action loaded anything.
 */
#include "component/schedule/ScheduleList.h"
#include "../PanelTest.h"
#include "services/AppsServices.h"
#include "services/VodServices.h"

using component::ScheduleList;

namespace {

// The tests call start before they build a panel, so the tabs are known when it is placed, and
// answerDetail before the first load.
class ScheduleListTest : public PanelTest {
protected:
    /// A start answer with `types` schedule types, the second without a picture.
    void start(int types)
    {
        json::Value list = json::Value::array();
        for (int i = 0; i < types; ++i) {
            // The picture's address carries the index as its id, so the server's record tells
            // which tab asked. Index 1 gets an empty address and so leads to the placeholder.
            const QString picture = i == 1 ? "" : servers.contentHost() + "/media/type.png?id=" + QString::number(i);
            list.push_back({{"schedule_type_id", std::to_string(10 + i)},
                            {"schedule_type_name", "Type " + std::to_string(i)},
                            {"thumbnail", picture.toStdString()}});
        }
        const json::Value answer = {{"status", 1}, {"schedule_type_list", list}};
        // The fault is used here to put a chosen body in place of the server's usual start answer;
        // the request itself completes normally, as the wait below relies on.
        servers.http().setFault("/global/apps/auth", {demo::Fault::Wrong, {}, json::dump(answer)});
        QSignalSpy completed(&services::AppsServices::getInstance(), &services::AppsServices::HTTPCompleted);
        services::AppsServices::getInstance().auth({});
        ASSERT_EVENTUALLY(completed.size() == 1);
    }

    /// Answers the channel detail with `records` days of two programmes each.
    void answerDetail(int records)
    {
        // Day 0 becomes 2026-03-14 and day 2 becomes 2026-03-16. The digit is put together as
        // text, so up to six records give valid dates; a seventh would read 2026-03-110.
        json::Value days = json::Value::array();
        for (int day = 0; day < records; ++day)
            days.push_back({{"schedule_date", "2026-03-1" + std::to_string(4 + day)},
                            {"enable_play", 1},
                            {"enable_record", 1},
                            {"schedule_list",
                             {{{"start_time_text", "20:00"}, {"end_time_text", "21:00"}, {"program_name", "News"}},
                              {{"start_time_text", "21:00"},
                               {"end_time_text", "22:30"},
                               {"program_name", "Film " + std::to_string(day)}}}}});
        const QByteArray body = json::dump({{"channel_id", "101"}, {"schedule_list", days}});
        // The body is captured by value because the handler is called after this function has
        // returned.
        servers.http().handle("/api106/vod/channel_detail",
                              [body](const demo::Received&) { return demo::Answer{body}; });
    }

    static std::shared_ptr<model::Channel> channel(const char* id)
    {
        const json::Value source = {{"channel_id", id}, {"channel_type_id", 2}};
        return model::make<model::Channel>(&source);
    }

    void load(ScheduleList& panel, const char* channelId, int tab)
    {
        // Counts from here on, so the wait is for exactly one completed detail, whatever was
        // loaded earlier in the test.
        QSignalSpy done(&services::VodServices::getInstance(), &services::VodServices::HTTPChannelDetailCompleted);
        panel.setChannel(channel(channelId));
        panel.getScheduleList(tab);
        ASSERT_EVENTUALLY(done.size() == 1);
        stage.settle();
    }
};

} // namespace

TEST_F(ScheduleListTest, ALoadAsksForTheChannelAloneAndOpensItsFirstRecord)
{
    start(3);
    answerDetail(3);
    ScheduleList panel;
    place(panel);
    load(panel, "101", 2);

    const auto asked = servers.http().receivedAt("vod/channel_detail");
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked.at(0).fields.value("channel_id"), "101");
    EXPECT_EQ(asked.at(0).fields.size(), 10) << "the channel id besides the nine common parameters";
    EXPECT_EQ(panel.scheduleTypeList()->selectedIndex(), 2);
    ASSERT_TRUE(panel.scheduleType());
    // Types are numbered from 10, so the tab at index 2 has the id 12.
    EXPECT_EQ(panel.scheduleType()->schedule_type_id(), "12");
    EXPECT_EQ(panel.schedule_list()->selectedIndex(), 0);
    EXPECT_EQ(stage.find("scheduleRow0")->state(), "selected");
    EXPECT_TRUE(stage.showing("scheduleEntry1"));
    EXPECT_FALSE(stage.find("scheduleEntry1")->findChildren<QQuickItem*>().empty());

    // Another channel keeps the tab; a tap on an entry changes nothing and calls nothing.
    load(panel, "102", panel.scheduleTypeList()->selectedIndex());
    EXPECT_EQ(servers.http().receivedAt("vod/channel_detail").at(1).fields.value("channel_id"), "102");
    EXPECT_EQ(panel.scheduleTypeList()->selectedIndex(), 2);
    stage.tap("scheduleEntry0");
    EXPECT_TRUE(view.calls.empty());
    EXPECT_EQ(panel.schedule_list()->selectedIndex(), 0);

    // A tap on a tab loads again with that tab.
    stage.tap("scheduleTab0");
    // Two requests came from the calls to load, the third from this tap.
    ASSERT_EVENTUALLY(requests("vod/channel_detail") == 3);
    EXPECT_EQ(panel.scheduleTypeList()->selectedIndex(), 0);

    // A tap on the tab already selected selects nothing new: the day the viewer chose stays and nothing loads.
    ASSERT_EVENTUALLY(!panel.loading());
    stage.settle();
    // Moves the selection off the first day. If the next tap on the selected tab did load again,
    // the day would fall back to 0 and the request count would rise.
    stage.tap("scheduleRow1");
    stage.tap("scheduleTab0");
    // Gives a request sent by mistake the chance to reach the server before the count is read.
    support::processEvents();
    EXPECT_EQ(panel.schedule_list()->selectedIndex(), 1);
    EXPECT_EQ(requests("vod/channel_detail"), 3);

    // A new start answer brings new tabs, none selected: a tap on the first is a new choice again.
    start(3);
    stage.settle();
    EXPECT_EQ(panel.scheduleTypeList()->selectedIndex(), -1);
    stage.tap("scheduleTab0");
    ASSERT_EVENTUALLY(requests("vod/channel_detail") == 4);
}

TEST_F(ScheduleListTest, TabsShareTheWidthAtMostFiveWaysAndShowThePlaceholderWithoutAPicture)
{
    int shown = 0;
    // The number of types and the number of equal parts expected: with 7 types a tab takes a fifth
    // of the width, with 2 it takes half.
    for (const auto& [types, share] : {std::pair{7, 5}, std::pair{2, 2}}) {
        SCOPED_TRACE(types);
        start(types);
        ScheduleList panel;
        place(panel);
        EXPECT_DOUBLE_EQ(stage.find("scheduleTab0")->width(), stage.find("scheduleTypeList")->width() / share);
        EXPECT_EQ(stage.find("scheduleTabPicture1")->property("source").toUrl(), QUrl("qrc:/assets/apps48.png"));
        EXPECT_TRUE(stage.showing("scheduleTabPicture1")) << "a tab shows a picture and nothing else";
        // The address already has a query, so the height is appended with an ampersand.
        EXPECT_EQ(ScheduleList::tabPicture("http://h/p?id=1", 40), "http://h/p?id=1&h=40");
        ASSERT_EVENTUALLY(!servers.http().receivedAt("type.png").isEmpty());
        support::processEvents();
        // Overwritten by the second pass. The loop at the end holds the requests of both passes
        // against this one height, so the pictures must be equally high with 7 tabs and with 2.
        shown = qRound(stage.find("scheduleTabPicture0")->height());
        panel.setParentItem(nullptr);
    }
    // Pictures are asked for only at the height they are shown at, never before the tabs are laid out.
    for (const demo::Received& request : servers.http().receivedAt("type.png"))
        EXPECT_EQ(request.fields.value("h").toInt(), shown) << request.fields.value("id").toStdString();
}

TEST_F(ScheduleListTest, EmptyAndFailedLoadsLeaveNothingSelected)
{
    start(2);
    answerDetail(0);
    ScheduleList panel;
    place(panel);
    // Index 5 lies beyond the two types, so no tab is selected and there is no schedule type,
    // though the load itself completes. The answer has no days, so the day list has no selection
    // either.
    load(panel, "101", 5);
    EXPECT_EQ(panel.scheduleTypeList()->selectedIndex(), -1);
    EXPECT_FALSE(panel.scheduleType());
    EXPECT_EQ(panel.schedule_list()->selectedIndex(), -1);
    EXPECT_TRUE(stage.showing("schedule_emptyState"));

    // A load that fails still waits: the next detail from anywhere opens its first record.
    servers.http().setFault("/api106/vod/channel_detail", {demo::Fault::Failing, {}, "{}"});
    QSignalSpy failed(&services::VodServices::getInstance(), &services::VodServices::HTTPError);
    panel.getScheduleList(0);
    ASSERT_EVENTUALLY(failed.size() == 1);
    // An empty fault ends the failing one, so that the handler set next can answer.
    servers.http().setFault("/api106/vod/channel_detail", {});
    answerDetail(2);
    QSignalSpy done(&services::VodServices::getInstance(), &services::VodServices::HTTPChannelDetailCompleted);
    // Asked of the service directly, not through the panel. The panel reacts all the same, because
    // the load that failed left it waiting for a detail.
    services::VodServices::getInstance().getVodChannelDetail({{"channel_id", "101"}});
    ASSERT_EVENTUALLY(done.size() == 1);
    EXPECT_EQ(panel.schedule_list()->selectedIndex(), 0);
}

/*
 * Runs the menu panel against a local HTTP server whose menu answer each test sets before it
 * creates a panel. The panel requests its tree by itself and the answer arrives later, so the
 * tests wait for menuArray() before they look up tabs or entries. An answer also replaces the menu
 * in the application record, which outlives the single panel. Taps on an entry's buttons end as
 * calls recorded by the fixture's view.
 */
#include "component/MenuList.h"
#include "PanelTest.h"
#include "services/AppsServices.h"

#include <QBuffer>
#include <QImage>

using component::MenuList;

namespace {

// Makes a real PNG in memory. Its size of 64 by 40 is read back by the picture test, and the
// buffer needs no open() because save() opens a closed device for writing.
QByteArray png()
{
    QImage image(64, 40, QImage::Format_RGB32);
    image.fill(QColor(0x33, 0x66, 0x99));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    image.save(&buffer, "PNG");
    return bytes;
}

class MenuListTest : public PanelTest {
protected:
    MenuListTest()
    {
        servers.http().handle("/media/pictures/", [](const demo::Received& request) {
            if (request.path.endsWith("good.png"))
                return demo::Answer{png(), 200, "image/png"};
            // Status and content type both claim a picture, so nothing but decoding the bytes can
            // reveal that it is none.
            if (request.path.endsWith("garbage.png"))
                return demo::Answer{"<html>not a picture</html>", 200, "image/png"};
            return demo::Answer{"missing", 404, "text/plain"};
        });
    }

    void answerMenu(const json::Value& answer)
    {
        // The answer is turned into bytes here and captured by value, so the handler does not
        // depend on the caller's JSON, often a temporary. A further call sets the answer for the
        // panels that follow.
        const QByteArray body = json::dump(answer);
        servers.http().handle("/api303/menu/menu_list", [body](const demo::Received&) { return demo::Answer{body}; });
    }

    std::string picture(const char* name) const
    {
        return (servers.contentHost() + "/media/pictures/" + name).toStdString();
    }

    /// Three tabs: one with a picture, one whose picture is broken, one without; the first holds one entry of
    /// each kind.
    json::Value threeTabs() const
    {
        // Tabs and entries are looked up by position, not by id: menu_id 11, 12 and 13 become
        // menuEntry0 to menuEntry2. A new entry in the middle would shift the names the tests use.
        return {{"menu_list",
                 {{{"menu_id", "1"},
                   {"title", "Live"},
                   {"thumbnail", picture("good.png")},
                   {"sub_menu_list",
                    {{{"menu_id", "11"},
                      {"menu_type", "channel"},
                      {"title", "Harbour News 24"},
                      {"product_id", "101"},
                      {"thumbnail", picture("garbage.png")}},
                     {{"menu_id", "12"}, {"menu_type", "menu"}, {"title", "<b>Box sets</b>"}, {"product_id", "x"}},
                     {{"menu_id", "13"}, {"menu_type", "link"}, {"title", std::string(300, 'L')}}}}},
                  {{"menu_id", "2"}, {"title", "Films"}, {"thumbnail", picture("broken.png")}},
                  {{"menu_id", "3"}, {"title", "Kids"}, {"thumbnail", ""}}}}};
    }

    /// The start call, which gives the application record its own menu.
    void start()
    {
        QSignalSpy completed(&services::AppsServices::getInstance(), &services::AppsServices::HTTPCompleted);
        services::AppsServices::getInstance().auth({{"apps_id", "a"}, {"version", "1"}, {"mobile_id", ""}});
        ASSERT_EVENTUALLY(completed.size() == 1);
    }
};

} // namespace

TEST_F(MenuListTest, AsksOnceForTheTreeAndSharesTheTabWidthAtMostFiveWays)
{
    start();
    answerMenu(threeTabs());
    // Holds the panel's own answer back for 200 ms, so that the check right after place() still
    // meets the two entries from the start call.
    servers.http().setFault("/api303/menu/menu_list", {demo::Fault::Late, 200ms, {}});
    MenuList menu;
    place(menu);
    EXPECT_EQ(menu.menuList()->model()->rowCount(), 2) << "the start answer's menu until the panel's own";

    ASSERT_EVENTUALLY(menu.menuArray());
    stage.settle();
    ASSERT_EQ(requests("menu/menu_list"), 1);
    const auto asked = servers.http().receivedAt("menu/menu_list").at(0).fields;
    EXPECT_EQ(asked.value("menu_id"), "0");
    EXPECT_EQ(asked.value("menu_type"), "menu");
    // This compares pointers, not contents: the panel and the application record share one list.
    EXPECT_EQ(services::AppsServices::getInstance().apps()->menuList(), menu.menuArray());
    const qreal listWidth = stage.find("menuList")->width();
    EXPECT_DOUBLE_EQ(stage.find("tabHeader0")->width(), listWidth / 3);
    EXPECT_DOUBLE_EQ(stage.find("tabHeader0")->opacity(), 0.6) << "the first tab opens by itself";
    EXPECT_DOUBLE_EQ(stage.find("tabHeader1")->opacity(), 0.3);
    EXPECT_TRUE(stage.showing("menuEntry2"));

    json::Value seven = json::Value::array();
    for (int i = 0; i < 7; ++i)
        seven.push_back({{"menu_id", std::to_string(i)}});
    answerMenu({{"menu_list", seven}});
    // Both panels use the same object names, so the first one leaves the scene before the second
    // is searched for its tabs.
    menu.setParentItem(nullptr);
    MenuList wider;
    place(wider);
    ASSERT_EVENTUALLY(wider.menuArray());
    stage.settle();
    ASSERT_TRUE(stage.find("tabHeader4"));
    // Seven tabs do not shrink to a seventh each: the share stops at a fifth, so together they
    // take 1.4 times the width of the list.
    EXPECT_DOUBLE_EQ(stage.find("tabHeader4")->width(), listWidth / 5);
}

TEST_F(MenuListTest, EachKindOfEntryOffersItsButtonsAndHandsItsArgumentsToTheController)
{
    answerMenu(threeTabs());
    MenuList menu;
    place(menu);
    ASSERT_EVENTUALLY(menu.menuArray());

    stage.tap("menuEntry0");
    EXPECT_TRUE(view.calls.empty()) << "a selection calls nothing by itself";
    EXPECT_EQ(stage.find("menuEntry0")->state(), "channelState");
    EXPECT_FALSE(stage.showing("btnViewVideoList"));
    stage.tap("btnPlay");
    stage.tap("btnPlayPip");
    stage.tap("btnViewSchedule");
    ASSERT_EQ(view.callNames(), QStringList({"play", "playPip", "viewChannelSchedule"}));
    for (const auto& call : view.calls) {
        SCOPED_TRACE(call.name.toStdString());
        ASSERT_TRUE(call.channel);
        EXPECT_EQ(call.channel->channel_id(), "101");
        EXPECT_EQ(call.channel->channel_type_id(), 2);
        // The record is built from the entry's product_id and does not take over its title,
        // "Harbour News 24", so whoever receives the call cannot read a name from it.
        EXPECT_EQ(call.channel->channel_name(), "");
        EXPECT_EQ(call.channel->scheduleList()->size(), 0);
        EXPECT_FALSE(call.program);
        EXPECT_EQ(call.playListIdx, 0);
        EXPECT_EQ(call.seekTime, 0);
    }
    EXPECT_NE(view.calls.at(0).channel, view.calls.at(1).channel) << "each tap builds its own record";

    stage.tap("menuEntry1");
    EXPECT_EQ(stage.find("menuEntry0")->state(), "normal");
    EXPECT_FALSE(stage.showing("btnPlay"));
    stage.tap("btnViewVideoList");
    ASSERT_EQ(view.calls.size(), 4);
    // The title is handed on with its markup untouched, so the receiver has to show it as plain
    // text.
    EXPECT_EQ(view.calls.at(3).params,
              QVariantMap({{"menu_id", "12"}, {"title", "<b>Box sets</b>"}, {"page", 0}, {"limit", 3}}));

    stage.tap("menuEntry2");
    // A link has no actions here: the entry is marked as selected, every button stays hidden, and
    // the number of calls remains 4.
    EXPECT_EQ(stage.find("menuEntry2")->state(), "selected");
    for (const char* button : {"btnPlay", "btnPlayPip", "btnViewSchedule", "btnViewVideoList", "btnUrl", "btnAddFav"})
        EXPECT_FALSE(stage.showing(button)) << button;
    EXPECT_EQ(view.calls.size(), 4);
}

TEST_F(MenuListTest, PicturesFallBackToThePlaceholder)
{
    answerMenu(threeTabs());
    MenuList menu;
    place(menu);
    ASSERT_EVENTUALLY(menu.menuArray());
    const QUrl placeholder("qrc:/assets/apps48.png");
    // The source is checked before the status because a loaded placeholder would report status 1,
    // Ready, as well. The local file shows that the picture was downloaded first and is displayed
    // from disk.
    ASSERT_EVENTUALLY(stage.find("tabPicture0")->property("source").toUrl().isLocalFile());
    ASSERT_EVENTUALLY(stage.find("tabPicture0")->property("status").toInt() == 1);
    EXPECT_EQ(stage.find("tabPicture0")->property("sourceSize").toSize(), QSize(64, 40));
    ASSERT_EVENTUALLY(requests("broken.png") == 1);
    support::processEvents();
    EXPECT_EQ(stage.find("tabPicture2")->property("source").toUrl(), placeholder);
    ASSERT_EVENTUALLY(requests("garbage.png") == 1);
    // Time for its answer to arrive and be looked at; nothing tells when a picture is refused.
    (void)support::eventually([] { return false; }, 300ms);
    EXPECT_EQ(stage.find("thumbnail0")->property("source").toUrl(), placeholder) << "bytes that are no picture";
    // Tab 1 is the one whose picture is answered with 404. A failed image would report Error, so
    // Ready means that something loadable stands in its place.
    ASSERT_EVENTUALLY(stage.find("tabPicture1")->property("status").toInt() == 1) << "the placeholder itself loads";
}

TEST_F(MenuListTest, AnAnswerWithoutAMenuEmptiesItAndAFailureLeavesItAsItWas)
{
    start();
    // An empty list and an answer with no menu_list at all are treated alike: both count as
    // answered and give an empty menu, not a null one.
    for (const json::Value& answer : {json::Value{{"menu_list", json::Value::array()}}, json::Value{{"rcode", 1}}}) {
        answerMenu(answer);
        MenuList menu;
        place(menu);
        ASSERT_EVENTUALLY(menu.menuArray());
        EXPECT_EQ(menu.menuArray()->size(), 0);
        EXPECT_EQ(services::AppsServices::getInstance().apps()->menuList()->size(), 0);
        EXPECT_TRUE(stage.showing("menu_emptyState"));
        menu.setParentItem(nullptr);
    }

    answerMenu(threeTabs());
    // The handler still holds a full menu, but the fault answers in its place, so none of the
    // three tabs may appear.
    servers.http().setFault("/api303/menu/menu_list", {demo::Fault::Failing, {}, "{}"});
    MenuList failing;
    place(failing);
    // The wait is on loading() because a failed request leaves menuArray() null. Null thus means
    // that no menu was received, while an empty array means that the service answered with none.
    ASSERT_EVENTUALLY(!failing.loading());
    EXPECT_FALSE(failing.menuArray());
    EXPECT_TRUE(failing.failed());
}

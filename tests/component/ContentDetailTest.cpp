/*
 * Drives one detail panel from its empty state through three openings, each with a playlist built
 * from JSON. An opening hands over the list, the index and the item, then settles the stage, so
 * lookups see the finished layout. Because the panel is reused, the later openings also show that
 * nothing of an earlier list lingers.
 */
#include "component/ContentDetail.h"
#include "PanelTest.h"

using component::ContentDetail;

namespace {

class ContentDetailTest : public PanelTest {
protected:
    static std::shared_ptr<ContentDetail::PlayList> playList(const json::Value& items)
    {
        return std::make_shared<ContentDetail::PlayList>(ContentDetail::PlayList::build(&items));
    }

    /// What the controller does when the viewer opens the panel.
    void open(ContentDetail& panel, const std::shared_ptr<ContentDetail::PlayList>& list, int index)
    {
        panel.setPlayList(list);
        panel.setPlayListIdx(index);
        panel.setContent(list ? list->at(index) : nullptr);
        stage.settle();
    }
};

} // namespace

TEST_F(ContentDetailTest, ShowsNothingBeforeAPlayAndThePlayingItemAfterOne)
{
    ContentDetail panel;
    place(panel);
    EXPECT_FALSE(panel.playList());
    EXPECT_EQ(panel.playListIdx(), 0);
    EXPECT_EQ(panel.lblTitle()->text(), "");
    EXPECT_FALSE(stage.find("playListItem0"));

    const std::string longTitle(400, 'W');
    open(panel,
         playList(json::Value::array(
             {{{"title", "<i>Pilot</i>"}, {"video_duration", 2700}, {"prod_year", "2024"}},
              {{"title", longTitle}, {"video_duration", 3725}, {"description", std::string(2000, 'd')}}})),
         1);
    EXPECT_TRUE(stage.showing("playListItem0"));
    EXPECT_TRUE(stage.showing("playListItem1"));
    // 3725 s is 1 h, 2 min and 5 s: the hour has no leading zero, and below an hour it is left
    // out, as 60 s gives "1:00" further down.
    EXPECT_EQ(panel.lblInfo()->text(), "1:02:05");
    QQuickItem* title = stage.find("lblTitle");
    EXPECT_TRUE(title->property("truncated").toBool()) << "a very long title is elided";
    EXPECT_TRUE(stage.find("lblDescription")->property("truncated").toBool());
    EXPECT_LE(title->height(), 720);

    // A second opening shows the new playlist alone; a tap on an entry starts nothing.
    open(panel, playList(json::Value::array({{{"title", "Finale"}, {"video_duration", 60}}})), 0);
    // A lookup that finds nothing proves the second entry is gone, not merely hidden.
    EXPECT_FALSE(stage.find("playListItem1"));
    EXPECT_EQ(panel.lblTitle()->text(), "Finale");
    EXPECT_EQ(panel.lblInfo()->text(), "1:00");
    stage.tap("playListItem0");
    EXPECT_TRUE(view.calls.empty());

    // Markup in a title shows as it stands.
    open(panel, playList(json::Value::array({{{"title", "<i>Pilot</i>"}}})), 0);
    EXPECT_EQ(title->property("text").toString(), "<i>Pilot</i>");
    // The text property returns the raw string in any format, so it takes this check to show that
    // the tags are drawn and not interpreted.
    EXPECT_EQ(title->property("textFormat").toInt(), Qt::PlainText);
}

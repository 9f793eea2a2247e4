/*
 * Takes the catalogue browser through its grid, search, detail, gallery and login as a viewer
 * would, with taps, drags and typing on a stage. The Catalogue fixture builds a manual clock and
 * the browser and shows it, so the opening list is already on its way when a test body starts.
 * Tests then set faults on the demo server, act, and compare the requests received, the shared
 * VodServices lists and the calls recorded by the fake main view. Further tests, outside the
 * fixture, check poster loading and the greeting. Waits in real time are for network answers;
 * steps of the clock are for the load-more guard.
 */
#include "component/VodView.h"
#include "CatalogueStage.h"
#include "component/Pictures.h"
#include "component/Poster.h"
#include "platform/ui/Translations.h"
#include "services/VodServices.h"
#include "support/ManualClock.h"

#include <QQmlProperty>
#include <QSignalSpy>
#include <QTest>

using component::VodView;
using services::VodServices;
using support::eventually;

namespace {

class Catalogue : public vodtest::CatalogueTest {
protected:
    // The opening list counts as the first entry of listRequests(), so the first page pulled
    // afterwards is the second.
    Catalogue() { show(browser); }

    QList<demo::Received> listRequests() { return servers.http().receivedAt("vod/content_vod_list"); }
    int contents() const { return VodServices::getInstance().contentList()->size(); }

    /// Scrolls the grid to its end, then pulls it on past the end by a real drag.
    void pullPastTheEnd()
    {
        QQuickItem* grid = stage.find("contentList");
        ASSERT_TRUE(grid);
        QMetaObject::invokeMethod(grid, "positionViewAtEnd");
        stage.settle();
        stage.drag(grid, {0, -400});
    }

    /// Pulls past the end until a page is asked: a drag on a loaded machine may fall short of the pull it means.
    void pullForPage()
    {
        // Measured against the count before the first attempt, so a request that comes late from
        // an earlier pull still ends the loop.
        const auto asked = listRequests().size();
        for (int attempt = 0; attempt < 3; ++attempt) {
            pullPastTheEnd();
            if (eventually([&] { return listRequests().size() > asked; }, 2s))
                return;
        }
        ADD_FAILURE() << "no pull past the end asked for a page";
    }

    /// Types `text` into the search field through the form keyboard and closes it.
    void searchFor(const QString& text)
    {
        // The search button is tapped only while the field is hidden, so a second search in the
        // same test goes straight to the open field.
        if (!browser.searchTextFrame()->visible())
            stage.tap("btnSearch");
        stage.tap("searchText");
        // Select-all and backspace clear what an earlier search left, so `text` is the whole key
        // and an empty `text` leaves the field empty.
        stage.press(Qt::Key_A, Qt::ControlModifier);
        stage.press(Qt::Key_Backspace);
        stage.type(text);
        // Closing the keyboard is what starts the search; no other button is needed.
        stage.tap("btnDone");
    }

    support::ManualClock clock; // before the browser, whose load-more guard runs on it
    VodView browser;
};

TEST_F(Catalogue, OpensOnNewVideosAndShowsACategoryOrOneOfItsChannels)
{
    ASSERT_EVENTUALLY(listRequests().size() == 1);
    EXPECT_EQ(listRequests()[0].fields.value("page"), "0");
    EXPECT_EQ(listRequests()[0].fields.value("limit"), "24");
    ASSERT_EVENTUALLY(browser.contentListMessage()->text() == "New Videos");
    EXPECT_EQ(contents(), 24);
    ASSERT_EVENTUALLY(stage.find("tile0"));

    // A poster is fetched at the tile's width less the inset, and decoded from the cached file.
    auto* poster = qobject_cast<component::Poster*>([&] {
        for (QObject* child : stage.find("tile0")->findChildren<QObject*>())
            if (qobject_cast<component::Poster*>(child))
                return child;
        // The cast gives both returns of the lambda the type QObject*, without which its return
        // type could not be deduced. A tile without a poster gives null, which the assertion below
        // catches.
        return static_cast<QObject*>(nullptr);
    }());
    ASSERT_TRUE(poster);
    // The expected width is worked out from the list's real width, so the check holds for other
    // window sizes: a tile of 333 asks for a picture of 311.
    const int tileWidth = VodView::tileSize(static_cast<int>(stage.find("contentList")->width())).width();
    EXPECT_TRUE(poster->address().endsWith("&w=" + QString::number(tileWidth - 22))) << poster->address().toStdString();
    EXPECT_EVENTUALLY(poster->source().isLocalFile());

    stage.tap("btnMenu");
    ASSERT_EVENTUALLY(stage.showing("category0"));
    const auto category = VodServices::getInstance().channelCategoryList()->at(0);
    stage.tap(stage.find("categoryLabel", *stage.find("category0")));
    ASSERT_EVENTUALLY(listRequests().size() == 2);
    EXPECT_EQ(listRequests().last().fields.value("channel_category_id"), category->channel_category_id());
    ASSERT_EVENTUALLY(browser.contentListMessage()->text().startsWith(category->category_name()));

    ASSERT_EVENTUALLY(stage.showing("channel0"));
    const auto channel = category->channelList()->at(0);
    // Looked for inside category0, so the tap goes to a channel of the category whose list
    // `channel` was read from.
    stage.tap(stage.find("channel0", *stage.find("category0")));
    ASSERT_EVENTUALLY(listRequests().size() == 3);
    EXPECT_EQ(listRequests().last().fields.value("channel_id"), channel->channel_id());
    ASSERT_EVENTUALLY(
        browser.contentListMessage()->text().startsWith(category->category_name() + " : " + channel->alias()));
}

TEST_F(Catalogue, TileAndPictureSizesFollowTheListWidth)
{
    EXPECT_TRUE(browser.prevState().isEmpty()) << "no state was left yet";
    // A list without a width yet gets a fixed size. Up to 1000 the tiles stand three across: 1000
    // / 3 = 333, with a height of 333 * 3 / 2 = 499 after truncation. From 1001 they stand six
    // across: 1001 / 6 = 166, and 166 * 3 / 2 = 249.
    EXPECT_EQ(VodView::tileSize(0), QSize(200, 300));
    EXPECT_EQ(VodView::tileSize(1000), QSize(333, 499));
    EXPECT_EQ(VodView::tileSize(1001), QSize(166, 249));
    EXPECT_EQ(browser.posterAddress("p?id=a.jpg", 333), "p?id=a.jpg&w=311");
    // A picture is asked at its shown width, and not at all before it has one.
    EXPECT_EQ(component::Pictures::sized("p?id=a.jpg", 149.6), "p?id=a.jpg&w=150");
    EXPECT_EQ(component::Pictures::sized("p?id=a.jpg", 0), "");
    EXPECT_EQ(component::Pictures::sized("", 150), "");
    // These are the tile widths for 1000 and 1001, so for search pictures the step from three to
    // six across comes at a list 100 wider.
    EXPECT_EQ(browser.searchPictureWidth(1100), 333);
    EXPECT_EQ(browser.searchPictureWidth(1101), 166);
}

/// The source of the picture that `row` shows, as the viewer sees it.
QUrl shownPicture(QQuickItem& row)
{
    // The search goes through nested children too and takes the first visible image that has a
    // source; an empty address means there is none. The class is matched by name, since
    // QQuickImage is declared in Qt's private headers.
    for (QQuickItem* child : row.findChildren<QQuickItem*>())
        if (child->inherits("QQuickImage") && child->isVisible() && !child->property("source").toUrl().isEmpty())
            return child->property("source").toUrl();
    return {};
}

TEST_F(Catalogue, AnItemWithoutAPictureShowsTheApplicationMark)
{
    ASSERT_EVENTUALLY(stage.find("tile0"));
    // The item is changed in place, with no new request, so the tile has to follow the change of
    // its model.
    VodServices::getInstance().contentList()->at(0)->thumbnail({});
    stage.settle();
    EXPECT_EQ(shownPicture(*stage.find("tile0")), QUrl("qrc:/assets/apps48.png"));
    EXPECT_NE(shownPicture(*stage.find("tile0")), QUrl()) << "the mark is a real picture";

    searchFor("a");
    ASSERT_EVENTUALLY(!browser.searchProcessing());
    ASSERT_EVENTUALLY(stage.find("result0"));
    VodServices::getInstance().searchResultList()->at(0)->thumbnail({});
    stage.settle();
    EXPECT_EQ(shownPicture(*stage.find("result0")), QUrl("qrc:/assets/apps48.png"));
}

TEST_F(Catalogue, PagesOnARealDragPastTheEndWithItsGuard)
{
    ASSERT_EVENTUALLY(contents() == 24);
    pullForPage();
    ASSERT_EVENTUALLY(listRequests().size() == 2);
    // The page field is an offset in items: 0, then 24, 48 and 72 as pages of 24 come in.
    EXPECT_EQ(listRequests()[1].fields.value("page"), "24") << "the filter's page advanced by its limit";
    EXPECT_EQ(listRequests()[1].fields.value("limit"), "24");
    ASSERT_EVENTUALLY(contents() == 48);

    // While a page is awaited within the guard, pulls send nothing; its answer lets the next one go.
    servers.http().setFault("/api303/vod/content_vod_list", {demo::Fault::Late, 1500ms});
    pullForPage();
    ASSERT_EVENTUALLY(listRequests().size() == 3);
    pullPastTheEnd();
    QTest::qWait(200);
    EXPECT_EQ(listRequests().size(), 3) << "one page at a time";
    // The clock has not been moved in this test so far, so it is the answer and not the passing of
    // time that frees the next pull.
    ASSERT_EVENTUALLY(!browser.isRequestProcessing());
    servers.http().setFault("/api303/vod/content_vod_list", {});
    pullForPage();
    ASSERT_EVENTUALLY(listRequests().size() == 4);
    EXPECT_EQ(listRequests()[3].fields.value("page"), "72");

    // A page that never comes holds the next one back only for the guard's five seconds.
    ASSERT_EVENTUALLY(!browser.isRequestProcessing());
    servers.http().setFault("/api303/vod/content_vod_list", {demo::Fault::Silent});
    clock.advance(VodView::LoadMoreGuard);
    pullForPage();
    ASSERT_EVENTUALLY(listRequests().size() == 5);
    // The guard is tried on both sides of its end: one millisecond short of it a pull sends
    // nothing, and at exactly the full time the next one goes out.
    clock.advance(VodView::LoadMoreGuard - 1ms);
    pullPastTheEnd();
    QTest::qWait(200);
    EXPECT_EQ(listRequests().size(), 5);
    clock.advance(1ms);
    pullForPage();
    ASSERT_EVENTUALLY(listRequests().size() == 6);
}

TEST_F(Catalogue, AFailedPageIsAskedAgainAndAStalePageIsDropped)
{
    ASSERT_EVENTUALLY(contents() == 24);
    servers.http().setFault("/api303/vod/content_vod_list", {demo::Fault::Failing});
    pullForPage();
    ASSERT_EVENTUALLY(servers.http().receivedAt("vod/content_vod_list").size() == 2);
    // Real time for the failure to reach the browser; the guard, on the manual clock, has not
    // moved by then.
    QTest::qWait(200);
    servers.http().setFault("/api303/vod/content_vod_list", {});
    // A single plain pull, because no request is expected and pullForPage() would report that as a
    // failure.
    pullPastTheEnd();
    QTest::qWait(200);
    EXPECT_EQ(listRequests().size(), 2) << "a failed page is asked again after the guard";
    clock.advance(VodView::LoadMoreGuard);
    pullForPage();
    ASSERT_EVENTUALLY(listRequests().size() == 3);
    // The offset has not moved past the failed page: 24 is asked again, where going on would have
    // sent 48 and left a gap in the grid.
    EXPECT_EQ(listRequests()[2].fields.value("page"), "24") << "the failed page, not the one after it";
    ASSERT_EVENTUALLY(contents() == 48);

    // A page that comes after the viewer chose a category belongs to the list he left.
    servers.http().setFault("/api303/vod/content_vod_list", {demo::Fault::Late, 800ms});
    pullForPage();
    // pullForPage() returns once its request has been received, so that one stays late while the
    // category's list, asked next, is answered without delay.
    servers.http().setFault("/api303/vod/content_vod_list", {});
    stage.tap("btnMenu");
    ASSERT_EVENTUALLY(stage.showing("category0"));
    stage.tap(stage.find("categoryLabel", *stage.find("category0")));
    const auto category = VodServices::getInstance().channelCategoryList()->at(0);
    ASSERT_EVENTUALLY(browser.contentListMessage()->text().startsWith(category->category_name()));
    const int shown = contents();
    QTest::qWait(1200); // the late page arrives meanwhile
    EXPECT_EQ(contents(), shown);
    // An equal count alone would not show that items of the old list had taken the place of new
    // ones, so the category of each item is compared as well.
    for (const auto& item : *VodServices::getInstance().contentList())
        EXPECT_EQ(item->channel_category_id(), category->channel_category_id()) << item->title().toStdString();
}

TEST_F(Catalogue, AListThatFailedIsAskedAgainWhenTheViewerComesBack)
{
    ASSERT_EVENTUALLY(contents() == 24);
    servers.http().setFault("/api303/vod/content_vod_list", {demo::Fault::Failing});
    stage.tap("btnMenu");
    ASSERT_EVENTUALLY(stage.showing("category0"));
    stage.tap(stage.find("categoryLabel", *stage.find("category0")));
    const auto category = VodServices::getInstance().channelCategoryList()->at(0);
    ASSERT_EVENTUALLY(browser.contentListMessage()->text() == qtTrId("httprequesterror"));
    const auto asked = listRequests().size();
    servers.http().setFault("/api303/vod/content_vod_list", {});

    // Closed and opened again, as the main view does with the place that holds it.
    QQuickItem* place = browser.parentItem();
    ASSERT_TRUE(place);
    place->setVisible(false);
    stage.settle();
    EXPECT_EQ(listRequests().size(), asked) << "nothing is asked while it is closed";
    place->setVisible(true);
    ASSERT_EVENTUALLY(browser.contentListMessage()->text().startsWith(category->category_name()));
    EXPECT_EQ(listRequests().size(), asked + 1);
    EXPECT_EQ(listRequests().last().fields.value("channel_category_id"), category->channel_category_id());

    // The same closing and opening as before, but now the last list arrived, so coming back must
    // send nothing.
    place->setVisible(false);
    place->setVisible(true);
    QTest::qWait(200);
    EXPECT_EQ(listRequests().size(), asked + 1) << "a list that came is not asked again";
}

TEST_F(Catalogue, KeepsItsOwnFilterAfterASearch)
{
    ASSERT_EVENTUALLY(contents() == 24);
    searchFor("the");
    ASSERT_EVENTUALLY(!browser.searchProcessing());
    stage.tap("btnSearchBack");
    pullForPage();
    // The three are the opening list, the search and the grid's next page, which share one address
    // on the server. The offset of 24 shows that the search did not move the grid's own paging.
    ASSERT_EVENTUALLY(listRequests().size() == 3);
    EXPECT_FALSE(listRequests().last().fields.contains("search_key")) << "the grid's next page is its own";
    EXPECT_EQ(listRequests().last().fields.value("page"), "24");
}

TEST_F(Catalogue, SearchesByTextAndAFailedSearchSaysSoAndTakesTheNext)
{
    servers.http().setFault("/api303/vod/content_vod_list", {demo::Fault::Failing});
    searchFor("night");
    // The result page is shown as soon as the search starts, before its answer; searchProcessing()
    // tells when that has come.
    EXPECT_EQ(browser.currentState(), "searchResultState");
    ASSERT_EVENTUALLY(!browser.searchProcessing());
    EXPECT_EQ(browser.searchMessage()->text(), qtTrId("searchfailed"));

    servers.http().setFault("/api303/vod/content_vod_list", {});
    searchFor("night");
    ASSERT_EVENTUALLY(!browser.searchProcessing());
    EXPECT_EQ(listRequests().last().fields.value("search_key"), "night");
    // The count decides the wording: three hits give "Search result : 3", and none gives "Search
    // result : Not Found".
    const int found = VodServices::getInstance().searchResultList()->size();
    EXPECT_EQ(browser.searchMessage()->text(),
              found ? "Search result : " + QString::number(found) : QString("Search result : Not Found"));

    // While a search runs, closing the keyboard starts no other.
    servers.http().setFault("/api303/vod/content_vod_list", {demo::Fault::Held});
    searchFor("sea");
    searchFor("harbour");
    servers.http().release("/api303/vod/content_vod_list");
    ASSERT_EVENTUALLY(!browser.searchProcessing());
    EXPECT_EQ(listRequests().last().fields.value("search_key"), "sea");
    servers.http().setFault("/api303/vod/content_vod_list", {});

    searchFor("zzqx-no-such-title");
    ASSERT_EVENTUALLY(!browser.searchProcessing());
    EXPECT_EQ(browser.searchMessage()->text(), "Search result : Not Found");

    // An empty field starts nothing.
    const auto asked = listRequests().size();
    // The field is cleared and the keyboard closed as for a real search; the unchanged count shows
    // that no request followed.
    searchFor("");
    QTest::qWait(200);
    EXPECT_EQ(listRequests().size(), asked);
}

TEST_F(Catalogue, ADetailSearchesItsCrewAndGenresAndGoesBackWhereItCameFrom)
{
    ASSERT_EVENTUALLY(stage.find("tile0"));
    stage.tap(stage.find("poster", *stage.find("tile0")));
    EXPECT_EQ(browser.currentState(), "vodDetailState");
    ASSERT_EVENTUALLY(browser.vodDetailComponent()->currentState() == "default");
    const auto shown = browser.vodDetailComponent()->content();
    ASSERT_TRUE(shown);
    ASSERT_FALSE(shown->crewCategoryList()->empty());

    const auto person = shown->crewCategoryList()->at(0)->crewList()->at(0);
    stage.tap("crew_" + person->crew_id());
    EXPECT_EQ(browser.currentState(), "searchResultState");
    // A search by crew member shows the heading without a number, unlike a search by text.
    ASSERT_EVENTUALLY(browser.searchMessage()->text() == "Search result ");
    EXPECT_EQ(listRequests().last().fields.value("crew_id"), person->crew_id());
    ASSERT_EVENTUALLY(stage.find("result0"));
    stage.tap(stage.find("picture", *stage.find("result0")));
    ASSERT_EVENTUALLY(browser.vodDetailComponent()->currentState() == "default");

    stage.tap("btnBack");
    // The way here was grid, detail, search by crew, detail. Going back retraces one step at a
    // time: first to the results, then to the grid.
    EXPECT_EQ(browser.currentState(), "searchResultState") << "back to where the detail was opened from";
    stage.tap("btnSearchBack");
    EXPECT_EQ(browser.currentState(), "default");

    // Opened by the main controller, going back closes the browser.
    browser.setProperty("vodDetail", QVariantMap{{"content_type", "content"},
                                                 {"content_id", shown->content_id()},
                                                 {"channel_id", shown->channel_id()}});
    // With CLOSE_STATE as the state to return to, the back button acts on the main view and leaves
    // the browser's own state alone.
    browser.prevState(VodView::CLOSE_STATE);
    ASSERT_EVENTUALLY(browser.vodDetailComponent()->currentState() == "default");
    stage.tap("btnBack");
    EXPECT_EQ(main.currentState(), "default");
    EXPECT_EQ(browser.currentState(), "vodDetailState") << "the browser keeps its own state";
}

TEST_F(Catalogue, ADetailPlaysTheContentItsTrailerAndARelatedItem)
{
    ASSERT_EVENTUALLY(stage.find("tile0"));
    stage.tap(stage.find("poster", *stage.find("tile0")));
    ASSERT_EVENTUALLY(browser.vodDetailComponent()->currentState() == "default");
    const auto shown = browser.vodDetailComponent()->content();
    const QString channelId = shown->channel_id();

    stage.tap("btnPlay");
    ASSERT_EQ(main.plays().size(), 1);
    EXPECT_FALSE(main.plays()[0].pip());
    EXPECT_EQ(main.plays()[0].channel->channel_id(), channelId);
    EXPECT_EQ(main.plays()[0].channel->channel_type_id(), 5);
    EXPECT_EQ(main.plays()[0].program->program_id(), shown->content_id());
    EXPECT_EQ(main.currentState(), "default") << "playing closes the browser";

    // Playing took the main view out of the catalogue, so it is put back before the next button is
    // tapped. The same is needed after the trailer.
    main.setCurrentState("vodViewState");
    // A content may have no trailer, and then this part of the test is passed over.
    if (shown->trailer()) {
        stage.tap("btnPlayTrailerPip");
        EXPECT_TRUE(main.plays().last().pip());
        EXPECT_EQ(main.plays().last().program->program_id(), shown->trailer()->content_id());
        main.setCurrentState("vodViewState");
    }

    ASSERT_FALSE(shown->relatedList()->empty());
    const auto related = shown->relatedList()->at(0);
    ASSERT_EVENTUALLY(stage.find("related0"));
    // A tap needs the item on show, and related items may lie further down the page than the
    // window reaches.
    bringIntoView("related0");
    stage.tap("related0");
    ASSERT_EVENTUALLY(browser.vodDetailComponent()->currentState() == "default");
    ASSERT_EVENTUALLY(!servers.http().receivedAt("vod/content_related_detail").empty());
    const auto asked = servers.http().receivedAt("vod/content_related_detail").last().fields;
    EXPECT_EQ(asked.value("content_related_id"), related->content_related_id());
    // A related item plays with its own id as the programme but keeps the channel of the content
    // it was opened from.
    stage.tap("btnPlay");
    EXPECT_EQ(main.plays().last().program->program_id(), related->content_related_id());
    EXPECT_EQ(main.plays().last().channel->channel_id(), channelId) << "under the first content's channel";
}

TEST_F(Catalogue, CommentsNeedALoginAndARefusedOneIsNotShownAsMade)
{
    ASSERT_EVENTUALLY(stage.find("tile0"));
    stage.tap(stage.find("poster", *stage.find("tile0")));
    auto* detail = browser.vodDetailComponent();
    ASSERT_EVENTUALLY(detail->currentState() == "default");
    ASSERT_EVENTUALLY(!servers.http().receivedAt("vod/content_comment_list").empty());
    // Comments begin at page 1, whereas the page of a content list begins at 0.
    EXPECT_EQ(servers.http().receivedAt("vod/content_comment_list").last().fields.value("page"), "1");
    EXPECT_EQ(servers.http().receivedAt("vod/content_comment_list").last().fields.value("limit"), "4");

    detail->comment()->text("Lovely film");
    bringIntoView("btnSendComment");
    stage.tap("btnSendComment");
    // Nothing can be waited for when no request is expected, so a short pause gives a wrong one
    // time to show up.
    QTest::qWait(100);
    EXPECT_TRUE(servers.http().receivedAt("vod/content_comment").empty()) << "nobody is logged in";
    ASSERT_TRUE(stage.showing("btnFakeLogin"));
    stage.tap("btnFakeLogin");
    ASSERT_EVENTUALLY(component::customerLoggedIn());

    // Turned down by the server: nothing added, the text kept, the reason shown.
    servers.http().setFault("/api303/vod/content_comment",
                            {demo::Fault::Wrong, {}, R"({"rcode":0,"message":"Comments are closed"})"});
    // Taken before the refused attempt and used again for the accepted one, so the two together
    // must add exactly one comment.
    const int before = vodtest::commentsShown(*detail->commentList()).size();
    stage.tap("btnSendComment");
    ASSERT_EVENTUALLY(detail->commentMessage()->visible());
    EXPECT_EQ(detail->commentMessage()->text(), "Comments are closed");
    EXPECT_EQ(vodtest::commentsShown(*detail->commentList()).size(), before);
    EXPECT_EQ(detail->comment()->text(), "Lovely film");

    servers.http().setFault("/api303/vod/content_comment", {});
    stage.tap("btnSendComment");
    ASSERT_EVENTUALLY(vodtest::commentsShown(*detail->commentList()).size() == before + 1);
    const auto made = vodtest::commentsShown(*detail->commentList()).value(0);
    // The new comment stands at the top with the placeholder id "-1" and a fixed text for its
    // time.
    EXPECT_EQ(made->comment_id(), "-1");
    EXPECT_EQ(made->comment_text(), "Lovely film");
    EXPECT_EQ(made->created(), "Just Now");
    // The text stays in the field after an accepted comment here, while the product list empties
    // its field.
    EXPECT_EQ(detail->comment()->text(), "Lovely film");

    // A like refused by the server changes no count.
    const int likes = detail->content()->like();
    servers.http().setFault("/api303/vod/content_like", {demo::Fault::Wrong, {}, R"({"rcode":0,"message":"No"})"});
    detail->submitLike();
    ASSERT_EVENTUALLY(detail->commentMessage()->text() == "No");
    EXPECT_EQ(detail->content()->like(), likes);
}

TEST_F(Catalogue, TheGalleryHidesTheControlsAroundIt)
{
    ASSERT_EVENTUALLY(stage.find("tile0"));
    stage.tap(stage.find("poster", *stage.find("tile0")));
    auto* detail = browser.vodDetailComponent();
    ASSERT_EVENTUALLY(detail->currentState() == "default");
    ASSERT_TRUE(detail->btnMorePhotos()->visible());
    bringIntoView("btnMorePhotos");
    stage.tap("btnMorePhotos");
    EXPECT_EQ(detail->currentState(), "photoListState");
    // Selecting a photo hides the controls around the gallery, and selecting the same one again
    // brings them back.
    detail->photoListComponent()->select(0);
    EXPECT_FALSE(browser.btnVodView()->visible());
    EXPECT_FALSE(browser.rightMenuContainer()->visible());
    EXPECT_FALSE(detail->btnBack()->visible());
    detail->photoListComponent()->select(0);
    EXPECT_TRUE(browser.btnVodView()->visible());
    // From the gallery the back button leads to the content's page and not out of the detail.
    stage.tap("btnBack");
    EXPECT_EQ(detail->currentState(), "default");
}

TEST_F(Catalogue, AChannelDetailPlaysForALoggedInViewer)
{
    auto channel = std::make_shared<model::Content>();
    channel->content_type("channel");
    channel->content_id(servers.library().vodChannels().at(0)["channel_id"].get<std::string>().c_str());
    browser.vodDetail(channel);
    EXPECT_EQ(browser.currentState(), "channelDetailState");
    auto* detail = browser.channelDetailComponent();
    // The page is busy from the moment it is opened until the channel's data has come, so the
    // content is read only after the wait.
    EXPECT_EQ(detail->currentState(), "busyState");
    ASSERT_EVENTUALLY(detail->currentState() == "default");
    ASSERT_TRUE(detail->content());
    EXPECT_EQ(detail->content()->channel_id(), channel->content_id());

    stage.tap("btnPlay");
    EXPECT_TRUE(main.plays().empty());
    ASSERT_TRUE(stage.showing("btnFakeLogin"));
    stage.tap("btnFakeLogin");
    ASSERT_EVENTUALLY(component::customerLoggedIn());
    // Logging in does not resume the refused play: the single play recorded below is the
    // picture-in-picture one, asked for by this second tap.
    stage.tap("btnPlayPip");
    ASSERT_EQ(main.plays().size(), 1);
    EXPECT_TRUE(main.plays()[0].pip());
    EXPECT_EQ(main.plays()[0].channel->channel_id(), channel->content_id());
    // A channel plays with type 1 and no programme, while a content plays with type 5 and its id
    // as the programme.
    EXPECT_EQ(main.plays()[0].channel->channel_type_id(), 1);
    EXPECT_FALSE(main.plays()[0].program);
    EXPECT_EQ(main.currentState(), "default");
}

TEST_F(Catalogue, LogsInAndOutOnTheDeviceOnly)
{
    stage.tap("loginBtn");
    stage.tap("btnFakeLogin");
    ASSERT_EVENTUALLY(browser.logoutBtn()->visible());
    EXPECT_EQ(browser.loginMessage()->text(), "Hi, Maya Lindqvist");
    EXPECT_FALSE(browser.loginBtn()->visible());
    // Clears the requests recorded up to now, those of the login among them, so that an empty
    // record at the end shows that logging out sent none.
    servers.http().forget();
    stage.tap("logoutBtn");
    EXPECT_FALSE(component::customerLoggedIn());
    EXPECT_TRUE(browser.loginBtn()->visible());
    QTest::qWait(100);
    EXPECT_TRUE(servers.http().received().empty());

    stage.tap("btnVodView");
    EXPECT_EQ(main.count("closeVodView"), 1);
}

TEST(Poster, AReusedTileNeverShowsTheItemItShowedBefore)
{
    demo::Servers servers;
    servers.http().setFault("/media/thumbnail", {demo::Fault::Late, 600ms});
    component::Poster poster;
    const QString base = servers.contentHost() + "/media/thumbnail?id=poster-";
    poster.setAddress(base + "1.jpg&w=100");
    // The address changes while the first fetch is still delayed, as when a tile is reused during
    // scrolling. The source stays empty until the second picture arrives.
    poster.setAddress(base + "2.jpg&w=100");
    EXPECT_TRUE(poster.source().isEmpty());
    ASSERT_TRUE(eventually([&] { return !poster.source().isEmpty(); }));
    EXPECT_TRUE(poster.source().toString().contains("poster-2")) << poster.source().toString().toStdString();
    // Longer than the 600 ms delay, so the first answer has also had time to come before the
    // source is checked again.
    QTest::qWait(700);
    EXPECT_TRUE(poster.source().toString().contains("poster-2")) << "the first fetch's late answer lands nowhere";
}

TEST(Poster, AnAnswerThatHoldsNoPictureLeavesThePlaceholder)
{
    demo::Servers servers;
    servers.http().setFault("/media/thumbnail", {demo::Fault::Wrong, {}, "<html>busy</html>"});
    component::Poster poster;
    const QString base = servers.contentHost() + "/media/thumbnail?id=poster-";
    poster.setAddress(base + "3.jpg&w=100");
    ASSERT_TRUE(eventually([&] { return !servers.http().receivedAt("/media/thumbnail").isEmpty(); }));
    // The request has only been received at this point; the pause lets its answer reach the poster
    // before the source is found empty.
    QTest::qWait(300);
    EXPECT_TRUE(poster.source().isEmpty()) << poster.source().toString().toStdString();

    servers.http().setFault("/media/thumbnail", {});
    // The same poster takes another address, which shows that the unusable answer does not keep it
    // from loading a later picture.
    poster.setAddress(base + "4.jpg&w=100");
    EXPECT_TRUE(eventually([&] { return poster.source().isLocalFile(); }));
}

} // namespace

TEST(CatalogueGreeting, NamesTheCustomerByWhatTheAccountHolds)
{
    struct Case {
        json::Value customer;
        QString greeting;
    };
    // The order of choice is display name, then first and last name, then email. A display name of
    // one blank counts as missing, so the third customer is greeted by email. The last has none of
    // them and gets no greeting, yet is still logged in.
    const Case cases[] = {
        {{{"customer_id", "7"}, {"display_name", "Maya"}, {"first_name", "M"}, {"email", "m@x.test"}}, "Hi, Maya"},
        {{{"customer_id", "7"}, {"first_name", "Maya"}, {"last_name", "Lind"}, {"email", "m@x.test"}}, "Hi, Maya Lind"},
        {{{"customer_id", "7"}, {"display_name", " "}, {"email", "m@x.test"}}, "Hi, m@x.test"},
        {{{"customer_id", "7"}}, ""},
    };
    // The expected greetings are English, so the language is set here and not left to what ran
    // before.
    ui::useLanguage("en_US");
    support::Stage stage;
    for (const Case& each : cases) {
        core::UserActivity::getInstance().saveCustomer(model::make<model::Customer>(&each.customer).get());
        // A customer stored before the browser is made is greeted at once.
        VodView browser;
        // The browser is made anew for each case and shown only after the customer is stored, so
        // no login signal is needed for the greeting.
        stage.show(browser);
        EXPECT_EQ(browser.loginMessage()->text(), each.greeting) << each.customer.dump();
        EXPECT_EQ(browser.loginMessage()->visible(), !each.greeting.isEmpty()) << each.customer.dump();
        EXPECT_TRUE(browser.logoutBtn()->visible());
    }
}

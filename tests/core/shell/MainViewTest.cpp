/*
 * Starts the client against test servers and checks how its main view reacts to taps and
 * controller calls. Each test calls startClient() itself, so stored records and flags that the
 * start should see are put in place before that call. Input goes either through stage, as real
 * taps and keys, or straight to the controller, the bar and the view. Results are read from the
 * view's state, from the items found by name and from the requests the servers received. Layout is
 * settled before item visibility or geometry is judged, and answers from a server are waited for
 * with ASSERT_EVENTUALLY.
 */
#include "Client.h"

#include "component/Chat.h"
#include "component/CustomerMenu.h"
#include "component/MenuList.h"
#include "component/VideoListExt.h"
#include "component/VodView.h"
#include "component/account/LanguageForm.h"
#include "component/account/MyActivityForm.h"
#include "component/account/SettingForm.h"
#include "component/kit/MainView.h"
#include "messenger/components/ChatMessage.h"
#include "messenger/components/IndexView.h"
#include "messenger/manager/MirunUserManager.h"
#include "platform/ui/Popup.h"
#include "services/AppsServices.h"

using shelltest::ClientTest;

namespace {

// Leaves CHAT_PUBLIC_ONLY alone; the test of the public chat taking the whole holder relies on it
// being true.
class MainViewTest : public ClientTest {};

/// The messenger follows the customer's logins, as it does when more than the public chat runs.
class WholeMessengerTest : public ClientTest {
protected:
    // The flag is static and must be false before the test body calls startClient(), hence the
    // constructor.
    WholeMessengerTest() { kit::MainView::CHAT_PUBLIC_ONLY = false; }
    // Writes true rather than a remembered value. Being in the destructor, it also runs when a
    // failed ASSERT leaves the test body early, so later tests in the process don't inherit the
    // messenger mode.
    ~WholeMessengerTest() override { kit::MainView::CHAT_PUBLIC_ONLY = true; }

    // Replaces a field's text through the on-screen keyboard. A failed ASSERT here returns from
    // this helper only; the calling test carries on with its next line.
    void fill(const QString& field, const QString& text)
    {
        stage.tap(field);
        ASSERT_TRUE(stage.showing("btnDone")) << "no keyboard for " << field.toStdString();
        // Ctrl+A selects what the field already holds, so the typed text replaces it instead of
        // being added to it.
        stage.press(Qt::Key_A, Qt::ControlModifier);
        stage.type(text);
        stage.tap("btnDone");
        support::processEvents();
    }
};

} // namespace

// One tap does one thing: it closes open panels, or leaves a state, or toggles the bar. The bar
// starts visible, so the first tap hides it and the second brings it back.
TEST_F(MainViewTest, ATapOnThePictureTogglesTheBarUnlessAPanelOrAStateIsOpen)
{
    startClient();
    // Above the panels, in the window's margin: the picture there is bare whatever is open.
    const auto tapPicture = [&] { stage.tapAt(QPoint(int(view().item()->width()) / 2, 4)); };
    tapPicture();
    EXPECT_FALSE(view().playerControl().visible());
    tapPicture();
    EXPECT_TRUE(view().playerControl().visible());

    bar().btnUser()->click();
    bar().btnChannel()->click();
    EXPECT_FALSE(bar().btnUser()->selected()) << "a tap that selects one toggle deselects the others";
    // Setting the toggle from code bypasses the exclusive choice that click() makes, so two
    // toggles are now selected and the next tap on the picture has to clear both.
    bar().btnSchedule()->selected(true);
    EXPECT_TRUE(bar().btnChannel()->selected()) << "code selects one toggle alone";
    tapPicture();
    EXPECT_FALSE(bar().anyToggleSelected());
    EXPECT_TRUE(view().playerControl().visible()) << "closing the panels leaves the bar as it was";

    view().setCurrentState("contentDetailState");
    tapPicture();
    EXPECT_EQ(view().currentState(), "default");
    EXPECT_TRUE(view().playerControl().visible());
}

TEST_F(MainViewTest, ATapInAPanelStaysInThePanel)
{
    startClient();
    bar().btnChannel()->click();
    // The menu's rows may appear some time after the click, so the tap waits until the row shows.
    ASSERT_EVENTUALLY(stage.showing("menuEntry1"));
    stage.tap("menuEntry1");
    EXPECT_TRUE(bar().btnChannel()->selected()) << "the row's tap must not reach the picture below";
    const auto* menu = view().item()->findChild<component::MenuList*>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->subMenuList()->selectedIndex(), 1);
}

// One row of the state table. An empty state stands for the default one, and an empty statePanel
// means that no panel belongs to the state. The rows are filled by position, so swapping two
// neighbouring bool fields would still compile and silently change what is expected.
struct StateCase {
    const char* state;
    bool controlBar;
    bool panelArea;
    const char* statePanel;
    bool pageArea;
    bool sidePanels;
    bool catalogue;
};

class ViewStateTest : public ClientTest, public testing::WithParamInterface<StateCase> {};

TEST_P(ViewStateTest, EachStateHoldsItsParts)
{
    startClient();
    const StateCase& expected = GetParam();
    view().setCurrentState(expected.state);
    // An empty name is reported back as "default", so the row with "" expects the same parts as
    // the row named "default".
    EXPECT_EQ(view().currentState(), *expected.state ? expected.state : "default");
    EXPECT_EQ(view().controlBarPlace(), expected.controlBar);
    EXPECT_EQ(view().panelAreaPlace(), expected.panelArea);
    EXPECT_EQ(view().statePanel(), expected.statePanel);
    EXPECT_EQ(view().pageAreaPlace(), expected.pageArea);
    EXPECT_EQ(view().sidePanelPlace(), expected.sidePanels);
    EXPECT_EQ(view().cataloguePlace(), expected.catalogue);
    // The places above are read from the view at once; the items' own visibility is checked only
    // after the layout has settled.
    stage.settle();
    EXPECT_EQ(stage.find("vodViewFrame")->isVisible(), expected.catalogue);
    EXPECT_EQ(stage.find("sidePanelArea")->isVisible(), expected.sidePanels);
    if (*expected.statePanel) {
        EXPECT_TRUE(stage.find(expected.statePanel)->isVisible());
    }
    // Every place is there, named, in every state.
    for (const char* place : {"mainPlayer", "pipComponent", "adsComponent", "playerControlPlace", "menuListComponent",
                              "scheduleListComponent", "customerMenuComponent", "publicChat", "chatComponent",
                              "settingComponent", "miscellaneousFrame", "videoListComponent", "snVideoListComponent",
                              "contentDetailComponent", "vodViewFrame", "browserHeader"})
        EXPECT_TRUE(stage.find(place)) << place;
}

// Reading a row: "videoListState" expects no control bar, the panel area with videoListComponent
// in it, the page area and side panels still there, and no catalogue. "vodViewDetailState" expects
// none of the parts, not even the catalogue that "vodViewState" shows.
INSTANTIATE_TEST_SUITE_P(
    States, ViewStateTest,
    testing::Values(StateCase{"default", true, true, "", true, true, false},
                    StateCase{"", true, true, "", true, true, false},
                    StateCase{"videoListState", false, true, "videoListComponent", true, true, false},
                    StateCase{"snVideoListState", true, true, "snVideoListComponent", true, true, false},
                    StateCase{"vodViewState", false, false, "", false, false, true},
                    StateCase{"vodViewDetailState", false, false, "", false, false, false},
                    StateCase{"channelViewDetailState", true, true, "", true, true, false},
                    StateCase{"contentDetailState", false, true, "contentDetailComponent", true, true, false}));

TEST_F(MainViewTest, TheCatalogueAndTheVideoListAreMadeAtTheirFirstEntryAndKept)
{
    startClient();
    EXPECT_FALSE(view().vodViewFrame()) << "no catalogue before its state";
    EXPECT_FALSE(view().videoListComponent());
    stage.tap("btnVodView");
    EXPECT_EQ(view().currentState(), "vodViewState");
    // Kept to compare with the pointer after reopening, which shows that closing hides the
    // catalogue without replacing it.
    component::VodView* catalogue = view().vodViewFrame();
    ASSERT_TRUE(catalogue);
    stage.settle();
    EXPECT_TRUE(stage.showing("vodViewFrame"));
    EXPECT_FALSE(stage.showing("btnVodView"));

    // Its own back to a detail opened from outside closes it; the next opening shows its default again.
    catalogue->prevState("closeState");
    controller().closeVodView();
    EXPECT_EQ(view().currentState(), "default");
    stage.tap("btnVodView");
    EXPECT_EQ(view().vodViewFrame(), catalogue) << "the same catalogue comes back";
    EXPECT_EQ(catalogue->prevState(), "default");
    controller().closeVodView();
    EXPECT_EQ(view().currentState(), "default");

    // A panel toggle is selected first to show that entering the video list clears it.
    bar().btnChannel()->selected(true);
    controller().viewVideoList({{"menu_id", "m1"}, {"title", "Highlights"}, {"page", 0}, {"limit", 3}});
    EXPECT_EQ(view().currentState(), "videoListState");
    EXPECT_FALSE(bar().btnChannel()->selected());
    ASSERT_TRUE(view().videoListComponent()) << "made in the same step";
    // The list object exists as soon as the call returns, but its request reaches the server
    // later. The wait also guards last() below, which needs a non-empty list.
    ASSERT_EVENTUALLY(!servers.http().receivedAt("product/product_list").isEmpty());
    EXPECT_EQ(servers.http().receivedAt("product/product_list").last().fields.value("menu_id"), "m1");
}

TEST_F(MainViewTest, ThePageHostShowsTheChosenPageAndRefreshesTheListsAtEachShowing)
{
    storeCustomer("viewer@zelvo.test");
    startClient();
    core::Miscellaneous& host = *view().miscellaneousFrame();
    EXPECT_EQ(host.currentState(), "profile");

    // With the user menu closed, asking for a page leaves the host hidden. The next request comes
    // after btnUser is clicked and does show it.
    controller().showMiscellaneous("mobileid");
    EXPECT_FALSE(view().pageHostShown());
    bar().btnUser()->click();
    controller().showMiscellaneous("settings");
    EXPECT_TRUE(view().pageHostShown());
    EXPECT_EQ(host.currentState(), "settings");
    ASSERT_TRUE(qobject_cast<component::SettingForm*>(host.page("settings")));

    EXPECT_FALSE(host.myActivity());
    controller().showMiscellaneous("myactivity");
    // The second call asks for the page already showing, and still has to fetch again: two
    // showings, two customer_history requests, one page object.
    controller().showMiscellaneous("myactivity");
    auto* page = qobject_cast<component::MyActivityForm*>(host.myActivity());
    ASSERT_TRUE(page);
    ASSERT_EVENTUALLY(servers.http().receivedAt("customer/customer_history").size() == 2);
    stage.settle();
    EXPECT_TRUE(page->isVisible());
    EXPECT_FALSE(qobject_cast<QQuickItem*>(host.page("settings"))->isVisible());
    // A page finds the main view two documents up; a pop-up finds none.
    EXPECT_EQ(kit::mainControllerView(page), static_cast<kit::MainView*>(&view()));

    // An empty state falls back to "profile"; the activity page survives this and is handed out
    // again below.
    host.setState("");
    EXPECT_EQ(host.currentState(), "profile");
    controller().showMiscellaneous("myactivity");
    EXPECT_EQ(host.myActivity(), page) << "the same page comes back";

    bar().btnUser()->click();
    EXPECT_FALSE(view().pageHostShown()) << "the host goes with the user menu";
}

TEST_F(MainViewTest, WhileOnlyThePublicChatRunsItTakesTheMessengerPanelsRoom)
{
    startClient();
    messenger::IndexView* panel = view().chatComponent();
    ASSERT_TRUE(panel);
    EXPECT_EQ(kit::mainControllerView(panel), static_cast<kit::MainView*>(&view()));
    // The panel object is there in this mode too, but with no menu entries, and it stays hidden
    // when btnChat opens the chat.
    EXPECT_TRUE(panel->menuArray().items().isEmpty()) << "it does not start itself while only the public chat runs";
    stage.tap("btnChat");
    stage.settle();
    EXPECT_TRUE(stage.showing("publicChat"));
    EXPECT_FALSE(panel->isVisible());
    const QQuickItem* chat = view().publicChat();
    EXPECT_EQ(chat->height(), chat->parentItem()->height()) << "the chat has the whole holder";
}

TEST_F(WholeMessengerTest, TheMessengerPanelStandsBelowThePublicChat)
{
    startClient();
    stage.tap("btnChat");
    stage.settle();
    const QQuickItem* chat = view().publicChat();
    const QQuickItem* panel = view().chatComponent();
    EXPECT_TRUE(chat->isVisible());
    EXPECT_TRUE(panel->isVisible());
    // Both boxes are mapped to scene coordinates, since positions relative to different parents
    // can't be compared. The height check keeps a collapsed panel from passing, and touching edges
    // are accepted.
    const QRectF chatBox = chat->mapRectToScene(chat->boundingRect());
    const QRectF panelBox = panel->mapRectToScene(panel->boundingRect());
    EXPECT_GT(panelBox.height(), 0);
    EXPECT_GE(panelBox.top(), chatBox.bottom());
}

TEST_F(WholeMessengerTest, TheAccountPagesLoginReachesTheUserMenuThePublicChatAndTheMessengerPanel)
{
    core::UserActivity::getInstance().saveLastViewed(model::make<model::Channel>().get());
    startClient();
    component::CustomerMenu& menu = *view().customerMenuComponent();
    component::Chat& chat = *view().publicChat();
    messenger::IndexView& panel = *view().chatComponent();
    // Remembered so that the menu only has to grow at login; the test doesn't depend on an exact
    // number of entries.
    const qsizetype entriesBefore = menu.menuArray().size();
    EXPECT_EQ(chat.label_alert()->text(), qtTrId("pleaselogin"));
    EXPECT_TRUE(panel.reconnectContainer()->visible()) << "no messenger account yet";

    bar().btnUser()->click();
    controller().showMiscellaneous("login");
    stage.settle();
    fill("email", "viewer@zelvo.test");
    fill("password", "zelvo-demo-1");
    stage.tap("btnLogin");
    // The login is answered by the server, so the customer appears later. The user menu and the
    // public chat are then checked without another wait, while the messenger's own login gets a
    // separate one.
    ASSERT_EVENTUALLY(core::UserActivity::getInstance().getCustomer());
    EXPECT_GT(menu.menuArray().size(), entriesBefore) << "the user menu rebuilt for the customer";
    EXPECT_EQ(chat.label_alert()->text(), qtTrId("pleaseselectchannel")) << "the public chat checked again";

    // The messenger account logs in on the messenger server and the panel leaves its reconnection area.
    ASSERT_EVENTUALLY(panel.chatContainer()->visible());
    EXPECT_FALSE(panel.reconnectContainer()->visible());
    EXPECT_FALSE(servers.http().receivedAt("users/authentication/zelvo").isEmpty());
    ASSERT_TRUE(messenger::MirunUserManager::getInstance().getMirunUser());
    EXPECT_EQ(messenger::MirunUserManager::getInstance().getMirunUser()->email(), "viewer@zelvo.test");
}

// The climb counts documents, the view's own included. A probe inside three nested screens finds
// the view as the fourth document; inside four it would need a fifth and gets null.
TEST_F(MainViewTest, TheLookupClimbsAtMostFourDocuments)
{
    startClient();
    // Being owned by the view is not enough: the lookup still returns null for a pop-up, as it
    // does for a null argument.
    ui::Popup popup(&view());
    EXPECT_FALSE(kit::mainControllerView(&popup));
    EXPECT_FALSE(kit::mainControllerView(nullptr));

    // Screens nested in the view's layout, one document inside the other.
    QQuickItem* parent = view().layout();
    std::vector<std::unique_ptr<core::Miscellaneous>> nested;
    for (int depth = 1; depth <= 5; ++depth) {
        nested.push_back(std::make_unique<core::Miscellaneous>());
        // This sets the visual parent only; the unique_ptr remains the owner.
        nested.back()->setParentItem(parent);
        parent = nested.back().get();
        QQuickItem probe(parent);
        EXPECT_EQ(kit::mainControllerView(&probe) != nullptr, depth <= 3) << depth;
    }
    // Removes the innermost screen first, so no screen is destroyed while another still sits
    // inside it. The vector's own destructor promises no such order.
    while (!nested.empty())
        nested.pop_back();
}

TEST_F(MainViewTest, AChosenLanguageRepeatsTheStartCallWithTheRecordsIds)
{
    startClient();
    controller().openLanguageDialog();
    auto* dialog = view().findChild<component::LanguageDialog*>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->size(), view().size());
    stage.settle();
    // Created after the start and before the taps, so it counts only the answer to the repeated
    // call and can't miss it.
    QSignalSpy answered(&services::AppsServices::getInstance(), &services::AppsServices::HTTPCompleted);
    // The search is limited to the dialog, so a row of the same name elsewhere in the window can't
    // be tapped instead.
    stage.tap(support::Stage::find("row1", *dialog));
    stage.tap(support::Stage::find("btnApply", *dialog));
    ASSERT_EVENTUALLY(answered.size() == 1);
    const auto& apps = services::AppsServices::getInstance().apps();
    const auto calls = servers.http().receivedAt("apps/auth");
    // The server's list also holds the call made at the start: calls[0] is that one and calls[1]
    // the repeat. Stopping here on another count keeps the index below valid.
    ASSERT_EQ(calls.size(), 2);
    EXPECT_EQ(calls[1].fields.value("mobile_id"), apps->mobile_id());
    EXPECT_EQ(calls[1].fields.value("apps_id"), "com.norvane.zelvo.kestrum");
}

#include "Client.h"
#include "Dialogs.h"

#include "component/VodView.h"
#include "component/kit/MainView.h"
#include "core/Parts.h"
#include "platform/ui/Popup.h"
#include "services/AppsServices.h"

using shelltest::ClientTest;

namespace {

/// A page of the page host as the account area will provide one: it counts its refreshes.
class CountingPage : public QQuickItem {
    Q_OBJECT
public:
    using QQuickItem::QQuickItem;
    Q_INVOKABLE void init() { ++inits; }
    int inits = 0;
};

class MainViewTest : public ClientTest {
protected:
    ~MainViewTest() override { core::Parts::forget(); }
};

} // namespace

TEST_F(MainViewTest, ATapOnThePictureTogglesTheBarUnlessAPanelOrAStateIsOpen)
{
    startClient();
    stage.tap("appsImage");
    EXPECT_FALSE(view().playerControl().visible());
    stage.tap("appsImage");
    EXPECT_TRUE(view().playerControl().visible());

    bar().btnUser()->click();
    bar().btnChannel()->click();
    EXPECT_FALSE(bar().btnUser()->selected()) << "a tap that selects one toggle deselects the others";
    bar().btnSchedule()->selected(true);
    EXPECT_TRUE(bar().btnChannel()->selected()) << "code selects one toggle alone";
    stage.tap("menuListComponent");
    EXPECT_TRUE(bar().btnChannel()->selected()) << "a tap that a panel takes does not reach the picture";
    // Beside the panels, which open on the left.
    const QPoint picture(stage.window().width() * 17 / 20, stage.window().height() / 2);
    stage.tapAt(picture);
    EXPECT_FALSE(bar().anyToggleSelected());
    EXPECT_TRUE(view().playerControl().visible()) << "closing the panels leaves the bar as it was";

    view().setCurrentState("contentDetailState");
    stage.tapAt(picture);
    EXPECT_EQ(view().currentState(), "default");
    EXPECT_TRUE(view().playerControl().visible());
}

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
    EXPECT_EQ(view().currentState(), *expected.state ? expected.state : "default");
    EXPECT_EQ(view().controlBarPlace(), expected.controlBar);
    EXPECT_EQ(view().panelAreaPlace(), expected.panelArea);
    EXPECT_EQ(view().statePanel(), expected.statePanel);
    EXPECT_EQ(view().pageAreaPlace(), expected.pageArea);
    EXPECT_EQ(view().sidePanelPlace(), expected.sidePanels);
    EXPECT_EQ(view().cataloguePlace(), expected.catalogue);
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

TEST_F(MainViewTest, TheCatalogueButtonOpensItsStateOverTheWholeViewAndItsCloseLeavesIt)
{
    startClient();
    stage.tap("btnVodView");
    EXPECT_EQ(view().currentState(), "vodViewState");
    auto* catalogue = qobject_cast<component::VodView*>(view().part("vodViewFrame"));
    ASSERT_TRUE(catalogue) << "made at the first entry";
    stage.tap("appsImage");
    EXPECT_EQ(view().currentState(), "vodViewState") << "the catalogue covers the picture";
    stage.tap(stage.find("btnVodView", *catalogue));
    EXPECT_EQ(view().currentState(), "default");
    controller().viewVideoList({{"menu_id", "m1"}});
    EXPECT_EQ(view().currentState(), "videoListState");
    controller().closeVodView();
    EXPECT_EQ(view().currentState(), "default");
}

TEST_F(MainViewTest, ThePageHostShowsTheChosenPageAndRefreshesTheListsAtEachShowing)
{
    core::Parts::provide("MyActivityForm", [](QObject* owner) {
        auto* page = new CountingPage;
        page->setParent(owner);
        page->setObjectName("activityPage");
        return page;
    });
    startClient();
    core::Miscellaneous& host = *view().miscellaneousFrame();
    EXPECT_EQ(host.currentState(), "profile");

    controller().showMiscellaneous("mobileid");
    EXPECT_FALSE(view().pageHostShown());
    bar().btnUser()->click();
    controller().showMiscellaneous("settings");
    EXPECT_TRUE(view().pageHostShown());
    EXPECT_EQ(host.currentState(), "settings");
    stage.settle();
    EXPECT_TRUE(stage.showing("pageHostBackground")) << "a page not provided shows only the background";

    EXPECT_FALSE(host.myActivity());
    controller().showMiscellaneous("myactivity");
    controller().showMiscellaneous("myactivity");
    auto* page = qobject_cast<CountingPage*>(host.myActivity());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->inits, 2);
    stage.settle();
    EXPECT_TRUE(stage.showing("activityPage"));
    // A page finds the main view two documents up; a pop-up finds none.
    EXPECT_EQ(kit::mainControllerView(page), static_cast<kit::MainView*>(&view()));

    controller().showMiscellaneous("about");
    EXPECT_FALSE(page->isVisible());
    host.setState("");
    EXPECT_EQ(host.currentState(), "profile");
    controller().showMiscellaneous("myactivity");
    EXPECT_EQ(host.myActivity(), page) << "the same page comes back";

    bar().btnUser()->click();
    EXPECT_FALSE(view().pageHostShown()) << "the host goes with the user menu";
}

TEST_F(MainViewTest, TheLookupClimbsAtMostFourDocuments)
{
    startClient();
    ui::Popup popup(&view());
    EXPECT_FALSE(kit::mainControllerView(&popup));
    EXPECT_FALSE(kit::mainControllerView(nullptr));

    // Screens nested in the view's layout, one document inside the other.
    QQuickItem* parent = view().layout();
    std::vector<std::unique_ptr<core::Miscellaneous>> nested;
    for (int depth = 1; depth <= 5; ++depth) {
        nested.push_back(std::make_unique<core::Miscellaneous>());
        nested.back()->setParentItem(parent);
        parent = nested.back().get();
        QQuickItem probe(parent);
        EXPECT_EQ(kit::mainControllerView(&probe) != nullptr, depth <= 3) << depth;
    }
    while (!nested.empty())
        nested.pop_back();
}

TEST_F(MainViewTest, AChosenLanguageRepeatsTheStartCallWithTheRecordsIds)
{
    core::Parts::provide("LanguageDialog", [](QObject* owner) { return new shelltest::LanguageDialog(owner); });
    startClient();
    controller().openDialog("language");
    QSignalSpy answered(&services::AppsServices::getInstance(), &services::AppsServices::HTTPCompleted);
    stage.tap("btnChoose");
    ASSERT_EVENTUALLY(answered.size() == 1);
    const auto& apps = services::AppsServices::getInstance().apps();
    EXPECT_EQ(servers.http().receivedAt("apps/auth")[1].fields.value("mobile_id"), apps->mobile_id());
}

#include "MainViewTest.moc"

/*
 * Drives the account pages through taps and checks the texts on their rows, the requests that
 * reach the demo servers and the preferences kept in core::UserActivity. A test puts its page into
 * the main view with show(), calls init() where the page loads a list, waits until the service
 * holds that list and settles the stage before it reads rows. Requests are counted from the start
 * of the test or from the last forget(), so the place of a forget() decides what a count covers.
 * Dialogs are opened on the stage's root instead of the main view.
 */
#include "AccountFixture.h"
#include "component/account/LanguageForm.h"
#include "component/account/MyActivityForm.h"
#include "component/account/MyGroupForm.h"
#include "component/account/SettingForm.h"
#include "component/account/TransactionHistoryForm.h"
#include "component/account/Tutorial.h"
#include "component/account/VideoFormatForm.h"
#include "manager/LanguageManager.h"
#include "services/AppsServices.h"

using component::AccountHandOver;

namespace accounttest {
namespace {

class PagesTest : public AccountTest {
protected:
    template <class Page>
    Page& show(Page& page)
    {
        stage.show(view);
        view.hold(page);
        stage.settle();
        return page;
    }

    // Searches the whole stage. The settings page has two lists on show and both have a row1, so
    // the test there looks inside the list instead.
    QQuickItem* row(int index) { return stage.find(QString("row%1").arg(index)); }
    // A missing row or a missing part reads "(none)", so a wrong name fails as a text mismatch
    // instead of ending in a null pointer. Part names repeat from row to row, hence the search
    // inside the row.
    QString rowText(int index, const char* name)
    {
        QQuickItem* at = row(index);
        QQuickItem* item = at ? support::Stage::find(name, *at) : nullptr;
        return item ? item->property("text").toString() : QString("(none)");
    }

    FakeMainView view;
};

} // namespace

TEST_F(PagesTest, HistoryRowsTellWhatWasWatchedAndPlayItAgain)
{
    logIn("viewer@zelvo.test", "zelvo-demo-1");
    component::MyActivityForm page;
    show(page);
    EXPECT_TRUE(stage.showing("emptyNote"));
    page.init();
    ASSERT_EVENTUALLY(service().customerHistoryList().size() == 3);
    stage.settle();
    EXPECT_EQ(rowText(0, "rowNumber"), "1");
    EXPECT_EQ(rowText(2, "rowNumber"), "3");
    EXPECT_EQ(rowText(0, "title"), "HN24") << "a live entry shows its channel";
    EXPECT_EQ(rowText(0, "descr"), "Evening Bulletin");
    EXPECT_EQ(rowText(0, "time"), "Time 2026-12-27 20:00:00 [00:30.00]");
    EXPECT_EQ(rowText(0, "res"), "Resolusion 720p");
    EXPECT_EQ(rowText(0, "watchFrom"), "Watch From demo-device-1");
    EXPECT_EQ(rowText(2, "title"), "The Lighthouse Keeper");
    EXPECT_FALSE(support::Stage::find("descr", *row(2))->isVisible()) << "a content has no second line";
    EXPECT_EQ(rowText(2, "time"), "Time 2026-12-24 21:15:00 [01:42.00]");

    EXPECT_FALSE(support::Stage::find("btnPlay", *row(0))->isVisible()) << "only a chosen row offers its buttons";
    // The row is tapped first because its buttons stay hidden until it is chosen; the button is
    // then looked up inside that row, as the other rows have buttons of the same name.
    stage.tap("row0");
    stage.tap(support::Stage::find("btnPlay", *row(0)));
    stage.tap("row2");
    stage.tap(support::Stage::find("btnPlayPip", *row(2)));
    const auto plays = view.plays();
    ASSERT_EQ(plays.size(), 2);
    EXPECT_EQ(plays[0].channel->channel_id(), "101");
    EXPECT_EQ(plays[0].channel->channel_type_id(), 2);
    EXPECT_FALSE(plays[0].program) << "a channel plays live";
    EXPECT_FALSE(plays[0].pip());
    EXPECT_EQ(plays[1].channel->channel_type_id(), 5);
    ASSERT_TRUE(plays[1].program);
    EXPECT_EQ(plays[1].program->program_id(), "5001");
    EXPECT_TRUE(plays[1].pip());
}

TEST_F(PagesTest, GroupTicksFollowTapsAtOnce)
{
    logIn("viewer@zelvo.test", "zelvo-demo-1");
    component::MyGroupForm page;
    show(page);
    page.init();
    ASSERT_EVENTUALLY(service().myGroupList().size() == 5);
    stage.settle();
    // Looks the row up anew at each call, so it reads what is on show at that moment and not an
    // item from before a tap.
    const auto ticked = [&](int index) { return support::Stage::find("checked", *row(index))->isVisible(); };
    EXPECT_TRUE(ticked(0));
    EXPECT_FALSE(ticked(1));
    // The tick is read straight after the tap, before anything waits for the server; the wait that
    // follows checks the account itself. Row 1 stands for group "2". The second tap comes only
    // after the first has reached the account, so joining and leaving cannot overtake each other.
    stage.tap("row1");
    EXPECT_TRUE(ticked(1)) << "the tick does not wait for the answer";
    ASSERT_EVENTUALLY(servers.customers().accountByEmail("viewer@zelvo.test")->groups.contains("2"));
    stage.tap("row1");
    EXPECT_FALSE(ticked(1));
    ASSERT_EVENTUALLY(!servers.customers().accountByEmail("viewer@zelvo.test")->groups.contains("2"));
    EXPECT_EQ(servers.http().receivedAt("customer/add_mygroups").size(), 1);
    EXPECT_EQ(servers.http().receivedAt("customer/remove_mygroups").size(), 1);

    // Zero counts as no membership as a number, as text, as an empty text and as a boolean; 1 and
    // "yes" show the tick.
    for (const auto& [selected, shown] :
         {std::pair{QVariant(0), false}, std::pair{QVariant("0"), false}, std::pair{QVariant(""), false},
          std::pair{QVariant(false), false}, std::pair{QVariant(1), true}, std::pair{QVariant("yes"), true}})
        EXPECT_EQ(component::MyGroupForm::ticked(QVariantMap{{"selected", selected}}), shown)
            << selected.toString().toStdString();
    EXPECT_TRUE(component::MyGroupForm::ticked(QVariantMap{})) << "an entry without the key shows its tick";
}

TEST_F(PagesTest, AGroupWhoseMembershipIsNullShowsItsTickAndATapLeavesIt)
{
    logIn("viewer@zelvo.test", "zelvo-demo-1");
    answerWith("/api303/customer/mygroup_list",
               R"({"group_list":[{"customer_category_id":"7","category_name":"News","selected":null}]})");
    component::MyGroupForm page;
    show(page);
    page.init();
    ASSERT_EVENTUALLY(service().myGroupList().size() == 1);
    stage.settle();
    EXPECT_TRUE(support::Stage::find("checked", *row(0))->isVisible()) << "null is not 0";
    // Clears the login and list requests, so the checks below see the tap alone. Null counts as
    // membership for the tap too: it sends a removal and no addition.
    servers.http().forget();
    stage.tap("row0");
    EXPECT_FALSE(support::Stage::find("checked", *row(0))->isVisible());
    ASSERT_EVENTUALLY(servers.http().receivedAt("customer/remove_mygroups").size() == 1);
    EXPECT_TRUE(servers.http().receivedAt("customer/add_mygroups").empty());
}

TEST_F(PagesTest, TransactionsAskForTheSummaryThenTheHistory)
{
    logIn("viewer@zelvo.test", "zelvo-demo-1");
    component::TransactionHistoryForm page;
    show(page);
    // Without this the login's requests would come first, and received()[0] would not be the
    // page's.
    servers.http().forget();
    page.init();
    ASSERT_EVENTUALLY(service().summaryTransactionList().size() == 3 && service().transactionHistoryList().size() == 4);
    ASSERT_GE(servers.http().received().size(), 2);
    EXPECT_TRUE(servers.http().received()[0].path.endsWith("customer/summary_transaction"));
    EXPECT_TRUE(servers.http().received()[1].path.endsWith("customer/transaction_history"));
    stage.settle();
    EXPECT_EQ(rowText(1, "month"), "November 2026");
    EXPECT_EQ(rowText(1, "price"), "13.48");
    EXPECT_EQ(rowText(1, "rowNumber"), "2");
}

TEST_F(PagesTest, SettingsTakeEffectAtOnceAndTheLanguageSwitchesTheTexts)
{
    services::AppsServices::getInstance();
    component::SettingForm page;
    show(page);
    QSignalSpy menus(&handOver, &AccountHandOver::userMenuStale);
    QSignalSpy tabs(&handOver, &AccountHandOver::messengerTabsStale);
    EXPECT_TRUE(page.audioClickSettingList()->checked());
    EXPECT_EQ(page.languageList()->selectedIndex(), 0);
    EXPECT_EQ(page.videoFormatList()->selectedIndex(), 0);
    EXPECT_TRUE(showsText("Video format"));

    stage.tap("audioClickSettingList");
    EXPECT_FALSE(core::UserActivity::getInstance().getAudioClickPref());
    EXPECT_EQ(view.count("changeClickSoundEffect"), 1);

    // The control is moved to a fraction while the preference is a whole number: 23.7 is cut to
    // 23, not rounded to 24.
    page.fontSize()->move(23.7);
    EXPECT_EQ(core::UserActivity::getInstance().getFontSize(), 23) << "saved without its fraction";

    stage.tap(support::Stage::find("row1", *stage.find("videoFormatList")));
    EXPECT_EQ(core::UserActivity::getInstance().getLowPower(), 1);

    stage.tap(support::Stage::find("row0", *stage.find("languageList")));
    EXPECT_EQ(menus.size(), 0) << "the language in use changes nothing";
    servers.http().forget();
    stage.tap(support::Stage::find("row1", *stage.find("languageList")));
    stage.settle();
    EXPECT_EQ(manager::LanguageManager::instance().getLanguage().value, "zh_CN");
    EXPECT_EQ(qtTrId("settings"), QString::fromUtf8("设置"));
    EXPECT_TRUE(showsText(QString::fromUtf8("视频格式"))) << "the page's own texts switch";
    EXPECT_FALSE(showsText("Video format"));
    EXPECT_EQ(menus.size(), 1);
    EXPECT_EQ(tabs.size(), 1);
    // Gives a request sent late the chance to arrive before its absence is checked.
    support::processEvents();
    EXPECT_TRUE(servers.http().receivedAt("apps/auth").isEmpty()) << "the settings page repeats no start";
}

TEST_F(PagesTest, TheLanguagePageRepeatsTheStartAndTheDialogAnnouncesItsApply)
{
    component::LanguageForm page;
    show(page);
    QSignalSpy tabs(&handOver, &AccountHandOver::messengerTabsStale);
    // No row is chosen, so the current language is applied; the page still reports stale tabs and
    // asks apps/auth again, which the settings page does not do.
    stage.tap("btnApply");
    EXPECT_EQ(tabs.size(), 1) << "the language in use is applied again";
    ASSERT_EVENTUALLY(servers.http().receivedAt("apps/auth").size() == 1);

    auto* dialog = new component::LanguageDialog(&stage.root());
    QSignalSpy applied(dialog, &component::LanguageDialog::ChangeLanguageCompleted);
    QSignalSpy closed(dialog, &ui::Popup::closed);
    dialog->open(&stage.root());
    stage.settle();
    // Row and button are looked up inside the dialog's form, because the page underneath is still
    // on show with items of the same names.
    stage.tap(support::Stage::find("row1", *dialog->languageForm()));
    stage.tap(support::Stage::find("btnApply", *dialog->languageForm()));
    // The second apply changes no language and is announced all the same, hence two signals.
    stage.tap(support::Stage::find("btnApply", *dialog->languageForm()));
    EXPECT_EQ(applied.size(), 2);
    EXPECT_EQ(tabs.size(), 1) << "the dialog leaves the messenger tabs";
    EXPECT_EQ(manager::LanguageManager::instance().getLanguage().value, "zh_CN");
    EXPECT_TRUE(dialog->isOpen());
    stage.tap("btnClose");
    ASSERT_EQ(closed.size(), 1);
    EXPECT_FALSE(closed[0][0].toBool());
}

TEST_F(PagesTest, VideoFormatAndTutorialSwitchTheLowPowerFlag)
{
    auto* dialog = new component::VideoFormatDialog(&stage.root());
    dialog->open(&stage.root());
    stage.settle();
    EXPECT_EQ(dialog->videoFormatForm()->videoFormatList()->selectedIndex(), 0);
    stage.tap(support::Stage::find("row1", *dialog->videoFormatForm()));
    EXPECT_EQ(core::UserActivity::getInstance().getLowPower(), 0) << "only the apply saves";
    stage.tap("btnApply");
    EXPECT_EQ(core::UserActivity::getInstance().getLowPower(), 1);
    EXPECT_TRUE(dialog->isOpen());
    dialog->closeDialog();

    // 7 is neither 0 nor 1: the page reads it as off, so the next switch goes to 1 and not to 0.
    core::UserActivity::getInstance().saveLowPower(7);
    component::Tutorial tutorial;
    show(tutorial);
    EXPECT_FALSE(tutorial.isLowPower());
    stage.tap("btnVideoFormat");
    EXPECT_EQ(core::UserActivity::getInstance().getLowPower(), 1) << "any other flag counts as off";
    // The stored flag changes without the page being told, while its last switch was to on. The
    // tap turns the stored 0 into 1; had it gone by the page's own state, the result would be 0.
    core::UserActivity::getInstance().saveLowPower(0);
    stage.tap("btnVideoFormat");
    EXPECT_TRUE(tutorial.isLowPower()) << "switched from the stored flag";
    stage.tap("btnVideoFormat");
    EXPECT_FALSE(tutorial.isLowPower());
    EXPECT_EQ(core::UserActivity::getInstance().getLowPower(), 0);
}

} // namespace accounttest

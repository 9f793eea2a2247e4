/*
 * Checks which entries the menu offers by login and language, and which page a tap opens. The
 * entries are rebuilt by init(), which the tests call after a login, a logout or a saved language.
 * A tap ends as a call recorded by the fixture's view, with the entry's id as its text.
 */
#include "component/CustomerMenu.h"
#include "PanelTest.h"
#include "manager/LanguageManager.h"

using component::CustomerMenu;

namespace {

QStringList field(const CustomerMenu& menu, const char* name)
{
    QStringList values;
    for (const QVariantMap& entry : menu.menuArray())
        values << entry.value(name).toString();
    return values;
}

class CustomerMenuTest : public PanelTest {};

} // namespace

TEST_F(CustomerMenuTest, OffersThreeEntriesToAGuestAndFiveOnceLoggedIn)
{
    CustomerMenu menu;
    place(menu);
    EXPECT_EQ(field(menu, "menu_id"), QStringList({"login", "settings", "about"}));
    EXPECT_EQ(field(menu, "title"), QStringList({"Log in", "Settings", "About"}));

    logIn();
    menu.init();
    EXPECT_EQ(field(menu, "menu_id"), QStringList({"login", "myactivity", "subscription", "settings", "about"}));
    // The id stays "login" while the caption turns from "Log in" to "Profile", so entries are to
    // be told apart by id.
    EXPECT_EQ(field(menu, "title").first(), "Profile");
    stage.settle();
    EXPECT_TRUE(stage.showing("menuItem4"));

    logOut();
    menu.init();
    EXPECT_EQ(field(menu, "menu_id"), QStringList({"login", "settings", "about"}));
}

TEST_F(CustomerMenuTest, AChoiceOpensItsPageAndATapBesideTheEntriesLetsItBeChosenAgain)
{
    logIn();
    CustomerMenu menu;
    place(menu);

    stage.tap("menuItem0");
    // The entry is already selected, so this tap changes no selection and calls nothing.
    stage.tap("menuItem0");
    EXPECT_EQ(view.callNames(), QStringList{"showMiscellaneous"});
    EXPECT_EQ(view.calls.at(0).text, "login") << "the first entry is the login page whatever its caption";
    EXPECT_EQ(stage.find("menuItem0")->state(), "selected");

    stage.tapAt({640, 700});
    EXPECT_EQ(menu.menuList()->selectedIndex(), -1);
    EXPECT_EQ(stage.find("menuItem0")->state(), "normal");
    stage.tap("menuItem0");
    // Index 3 is "settings" in the five entries of a logged-in viewer; a guest has it at index 1.
    stage.tap("menuItem3");
    ASSERT_EQ(view.calls.size(), 3);
    EXPECT_EQ(view.calls.at(1).text, "login");
    EXPECT_EQ(view.calls.at(2).text, "settings");
}

TEST_F(CustomerMenuTest, ARebuildSpeaksTheSavedLanguage)
{
    CustomerMenu menu;
    place(menu);
    manager::LanguageManager::instance().saveLanguage(manager::Language{"中文", "zh_CN"});
    EXPECT_EQ(field(menu, "title").first(), "Log in") << "captions change only with the next rebuild";

    menu.init();
    EXPECT_EQ(field(menu, "title"), QStringList({"登录", "设置", "关于"}));
    EXPECT_EQ(manager::LanguageManager::instance().currentLocale(), "zh_CN");
    // The manager is shared by the whole process, so a locale left at zh_CN would carry over into
    // later tests.
    manager::LanguageManager::instance().setLocaleChain("en_US");
}

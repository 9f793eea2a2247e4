/*
 * Fills the user menu for the saved language and the present login state, and passes the id of a
 * chosen entry to the main view. The entries are a snapshot: init() has to run again before a
 * login, a logout or another language shows in them.
 */
#include "component/CustomerMenu.h"

#include "component/kit/MainView.h"
#include "core/UserActivity.h"
#include "manager/LanguageManager.h"

namespace component {

CustomerMenu::CustomerMenu(QQuickItem* parent) : Screen(parent)
{
    menuList()->setModel(&menuArray_);
    connect(menuList(), &ui::ListControl::selectedIndexChanged, this, [this] { choose(menuList()->selectedIndex()); });
}

void CustomerMenu::init(const QVariant&)
{
    manager::LanguageManager& language = manager::LanguageManager::instance();
    // Comes before the entries are built, because their titles are translated at that moment and
    // stored as plain text.
    language.applySavedLanguage();
    const bool loggedIn = core::UserActivity::getInstance().getCustomer() != nullptr;
    const auto entry = [&language](const char* id, const char* key) {
        return QVariantMap{{"menu_id", QString::fromLatin1(id)}, {"title", language.getTranslation(key)}};
    };
    // The first entry keeps the id "login" in both states; only its title changes.
    QList<QVariantMap> entries{entry("login", loggedIn ? "profile" : "login")};
    if (loggedIn)
        entries << entry("myactivity", "activity") << entry("subscription", "subscription");
    entries << entry("settings", "settings") << entry("about", "about");
    menuList()->selectedIndex(-1);
    menuArray_.assign(entries);
}

void CustomerMenu::frameTapped()
{
    menuList()->selectedIndex(-1);
}

void CustomerMenu::choose(int index)
{
    // Clearing the selection also arrives here, as -1, and must not open a page.
    if (!menuArray_.holds(index))
        return;
    if (kit::MainView* view = kit::mainControllerView(this))
        view->showMiscellaneous(menuArray_.at(index).value("menu_id").toString());
}

} // namespace component

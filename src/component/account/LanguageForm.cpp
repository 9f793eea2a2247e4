#include "component/account/LanguageForm.h"

#include "component/account/AccountHandOver.h"
#include "component/account/LanguageChange.h"
#include "component/kit/MainView.h"
#include "core/UserActivity.h"
#include "services/AppsServices.h"

namespace component {

using manager::LanguageManager;

LanguageForm::LanguageForm()
{
    languageList()->setModel(&LanguageManager::instance().availableLanguage());
    connect(btnApply(), &ui::Button::clicked, this, &LanguageForm::changeLanguage);
}

void LanguageForm::init()
{
    selectedLangIndex(LanguageManager::instance().getSelectedIndex());
    languageList()->selectedIndex(selectedLangIndex());
}

void LanguageForm::changeLanguage()
{
    const auto& languages = LanguageManager::instance().availableLanguage();
    const int index = languageList()->selectedIndex();
    if (!languages.holds(index))
        return;
    applyLanguage(languages.at(index));
    emit applied();
    if (inDialog_)
        return;
    kit::MainView* view = kit::mainControllerView(this);
    AccountHandOver::refreshUserMenu(view);
    AccountHandOver::refreshMessengerTabs(view);
    // Nobody waits for the answer: it replaces the application record, whatever it says.
    services::AppsServices& apps = services::AppsServices::getInstance();
    apps.auth({{"apps_id", apps.apps() ? apps.apps()->apps_id() : QString()},
               {"version", apps.apps() ? apps.apps()->version() : QString()},
               {"mobile_id", core::UserActivity::getInstance().getMobileId()}});
}

LanguageDialog::LanguageDialog(QObject* owner) : Popup(owner)
{
    languageForm()->serveDialog();
    connect(languageForm(), &LanguageForm::applied, this, &LanguageDialog::ChangeLanguageCompleted);
    connect(btnClose(), &ui::Button::clicked, this, &LanguageDialog::closeDialog);
}

} // namespace component

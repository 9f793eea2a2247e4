/*
 * Connects the setting controls to the stored preferences, the application record and the main
 * view. init() loads the saved choices into the controls, and each handler writes a change to the
 * store before passing it on. The sizes also go to the application record when there is one, and a
 * new click sound setting goes to the main view. A language change goes through the language
 * manager's list and then refreshes the user menu and the messenger tabs.
 */
#include "component/account/SettingForm.h"

#include "component/account/AccountHandOver.h"
#include "component/account/LanguageChange.h"
#include "component/kit/MainView.h"
#include "core/UserActivity.h"
#include "services/AppsServices.h"

namespace component {
namespace {

core::UserActivity& store()
{
    return core::UserActivity::getInstance();
}

/// The saved size, else the application record's, else the given one.
int startingSize(int saved, int (model::Apps::*recorded)() const, int fallback)
{
    // Zero or less counts as never saved. With 0 saved and no application record, a fallback of 18
    // is used; a saved 20 wins over both.
    if (saved > 0)
        return saved;
    const auto& apps = services::AppsServices::getInstance().apps();
    return apps ? (apps.get()->*recorded)() : fallback;
}

} // namespace

SettingForm::SettingForm()
{
    // Slider::move() clamps to these bounds, so they also limit which sizes a viewer can save.
    fontSize()->from(smallestFont);
    fontSize()->to(largestFont);
    iconSize()->from(smallestIcon);
    iconSize()->to(largestIcon);
    languageList()->setModel(&manager::LanguageManager::instance().availableLanguage());
    videoFormatList()->setModel(&videoFormatArray_);
    // Slider::move() emits moved, while init() sets the value directly, so loading a size does not
    // save it again.
    connect(fontSize(), &Slider::moved, this, &SettingForm::onChangeFontSize);
    connect(iconSize(), &Slider::moved, this, &SettingForm::onChangeIconSize);
    connect(audioClickSettingList(), &ui::CheckBox::toggled, this, &SettingForm::onChangeAudioClick);
    connect(languageList(), &ui::ListControl::chosen, this, &SettingForm::onChangeLanguage);
    connect(videoFormatList(), &ui::ListControl::chosen, this, &SettingForm::onChangeVideoFormat);
}

void SettingForm::init()
{
    selectedAudioIndex(store().getAudioClickPref() ? 1 : 0);
    audioClickSettingList()->checked(selectedAudioIndex() == 1);
    selectedLangIndex(manager::LanguageManager::instance().getSelectedIndex());
    languageList()->selectedIndex(selectedLangIndex());
    // Filled before the selection is set, since that is an index into these rows.
    videoFormatArray_.assign(videoFormats());
    // The low-power flag doubles as the row index, and onChangeVideoFormat() saves the chosen
    // index back as the flag.
    selectedFormatIndex(store().getLowPower());
    videoFormatList()->selectedIndex(selectedFormatIndex());
    fontSize()->value(startingSize(store().getFontSize(), &model::Apps::font_size, 18));
    iconSize()->value(startingSize(store().getIconSize(), &model::Apps::icon_size, 60));
}

void SettingForm::onChangeFontSize()
{
    // The cast drops the fraction, so 18.7 is saved as 18.
    store().saveFontSize(static_cast<int>(fontSize()->value()));
    if (const auto& apps = services::AppsServices::getInstance().apps())
        apps->font_size(store().getFontSize());
}

void SettingForm::onChangeIconSize()
{
    store().saveIconSize(static_cast<int>(iconSize()->value()));
    if (const auto& apps = services::AppsServices::getInstance().apps())
        apps->icon_size(store().getIconSize());
}

void SettingForm::onChangeAudioClick()
{
    store().saveAudioClickPref(audioClickSettingList()->checked());
    if (kit::MainView* view = kit::mainControllerView(this))
        view->changeClickSoundEffect();
}

void SettingForm::onChangeLanguage(int index)
{
    // Choosing the current language again skips both the change and the refreshes.
    if (index == selectedLangIndex())
        return;
    selectedLangIndex(index);
    applyLanguage(manager::LanguageManager::instance().availableLanguage().at(index));
    kit::MainView* view = kit::mainControllerView(this);
    AccountHandOver::refreshUserMenu(view);
    AccountHandOver::refreshMessengerTabs(view);
}

void SettingForm::onChangeVideoFormat(int index)
{
    selectedFormatIndex(index);
    store().saveLowPower(index);
}

} // namespace component

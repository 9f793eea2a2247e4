#include "component/account/LanguageChange.h"

#include "platform/ui/Translations.h"

namespace component {

void applyLanguage(const manager::Language& language)
{
    manager::LanguageManager& languages = manager::LanguageManager::instance();
    languages.saveLanguage(language);
    // The manager's bundle serves lookups by key in the service client; the chain of the layouts adds English
    // for keys that the language lacks and retranslates what is on screen.
    languages.setLocaleChain(language.value);
    ui::useLanguage(language.value);
}

} // namespace component

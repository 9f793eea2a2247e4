/*
 * Copies the shared manager's languages into a new list and relabels the first copy, so the shared
 * entry keeps its own label.
 */
#include "broadcast/manager/LanguageManager.h"

namespace broadcast {

LanguageManager& LanguageManager::instance()
{
    static LanguageManager manager;
    return manager;
}

QList<manager::Language> LanguageManager::availableLanguage() const
{
    QList<manager::Language> languages;
    for (const manager::Language& language : shared().availableLanguage())
        languages << language;
    if (!languages.isEmpty())
        languages.first().label = "English";
    return languages;
}

} // namespace broadcast

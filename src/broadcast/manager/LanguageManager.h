#pragma once

#include "manager/LanguageManager.h"

namespace broadcast {

/// The camera module's language manager: the client's own, with its first language labelled "English".
class LanguageManager {
public:
    static LanguageManager& instance();

    QList<manager::Language> availableLanguage() const;
    manager::Language getLanguage() const { return shared().getLanguage(); }
    void saveLanguage(const std::optional<manager::Language>& language) { shared().saveLanguage(language); }
    int getSelectedIndex() const { return shared().getSelectedIndex(); }
    void applySavedLanguage() { shared().applySavedLanguage(); }
    QString getTranslation(const QString& key) const { return shared().getTranslation(key); }

private:
    LanguageManager() = default;
    static manager::LanguageManager& shared() { return manager::LanguageManager::instance(); }
};

} // namespace broadcast

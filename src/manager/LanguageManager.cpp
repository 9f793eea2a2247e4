/*
 * Keeps the chosen language in the preferences and looks texts up in the bundle of the current
 * locale. Saving and applying are separate steps: saveLanguage() writes the choice and announces
 * it, but once a locale is loaded, getTranslation() keeps using it until setLocaleChain() or
 * applySavedLanguage() is called.
 */
#include "manager/LanguageManager.h"

#include "platform/base/Log.h"
#include "platform/storage/Preferences.h"

#include <QCoreApplication>

namespace manager {

LanguageManager& LanguageManager::instance()
{
    return base::instance<LanguageManager>();
}

LanguageManager::LanguageManager()
    : availableLanguage_({{"Eng", "en_US"}, {QString::fromUtf8("中文"), "zh_CN"}}),
      translator_(std::make_unique<QTranslator>())
{
}

LanguageManager::~LanguageManager()
{
    QCoreApplication::removeTranslator(translator_.get());
}

void LanguageManager::saveLanguage(const std::optional<Language>& language)
{
    json::Value stored;
    if (language)
        stored = {{"label", language->label.toStdString()}, {"value", language->value.toStdString()}};
    storage::Preferences::instance().setValue(KEY, stored);
    emit LanguageEventChange();
}

Language LanguageManager::getLanguage() const
{
    const json::Value stored = storage::Preferences::instance().value(KEY);
    if (!stored.is_object())
        return getDefaultLanguage();
    // A member missing from the stored object gives a null text; the default language stands in
    // only when no object is stored.
    const json::Value* label = json::member(stored, "label");
    const json::Value* value = json::member(stored, "value");
    return {label ? json::toText(*label) : QString(), value ? json::toText(*value) : QString()};
}

Language LanguageManager::getDefaultLanguage() const
{
    return default_.value_or(Language{"Default", "en_US"});
}

void LanguageManager::setDefaultLanguage(const QString& code)
{
    default_ = Language{"Default", code.isEmpty() ? "en_US" : code};
}

int LanguageManager::getSelectedIndex() const
{
    const QString value = getLanguage().value;
    for (int i = 0; i < availableLanguage_.size(); ++i)
        if (availableLanguage_.at(i).value == value)
            return i;
    // The saved code is not among those offered. With nothing saved and no other default set,
    // "en_US" matches the first entry and gives 0.
    return -1;
}

void LanguageManager::setLocaleChain(const QString& code)
{
    QCoreApplication::removeTranslator(translator_.get());
    // Starting from an empty translator means that a failed load leaves no texts of the previous
    // locale behind; lookups then come back null.
    translator_ = std::make_unique<QTranslator>();
    locale_ = code;
    if (!translator_->load(":/i18n/Translation_" + code + ".qm"))
        qCDebug(debugLog) << "no translation bundle for" << code;
    QCoreApplication::installTranslator(translator_.get());
    emit localeChanged();
}

QString LanguageManager::getTranslation(const QString& key) const
{
    // The first lookup loads the saved language by itself, and so also emits localeChanged.
    if (locale_.isEmpty())
        const_cast<LanguageManager*>(this)->applySavedLanguage();
    // Asks this translator directly, so other translators installed in the application cannot
    // supply the text.
    const QString text = translator_->translate(nullptr, key.toUtf8().constData());
    return text.isEmpty() ? QString() : text;
}

} // namespace manager

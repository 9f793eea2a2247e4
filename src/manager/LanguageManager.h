#pragma once

#include "platform/base/Instance.h"
#include "platform/base/ObservableList.h"

#include <QObject>
#include <QTranslator>

#include <memory>

namespace manager {

/// A language the client offers: a label and a locale code.
struct Language {
    Q_GADGET
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString value MEMBER value)
public:
    QString label;
    QString value;

    bool operator==(const Language&) const = default;
};

/// The offered languages, the saved choice and the lookup of translated texts by key.
class LanguageManager : public QObject {
    Q_OBJECT
public:
    static constexpr auto KEY = "zelvo-language";

    static LanguageManager& instance();
    ~LanguageManager() override;

    /// "en_US" (label "Eng") and "zh_CN" (label "中文").
    base::ObservableList<Language>& availableLanguage() { return availableLanguage_; }

    /// Stores the choice, or forgets it, then announces "LanguageEventChange".
    void saveLanguage(const std::optional<Language>& language);
    Language getLanguage() const;
    Language getDefaultLanguage() const;
    void setDefaultLanguage(const QString& code);
    int getSelectedIndex() const;

    /// Makes `code` the one locale of the chain: translated texts come from its bundle alone.
    void setLocaleChain(const QString& code);
    /// The saved language's code as the one locale of the chain.
    void applySavedLanguage() { setLocaleChain(getLanguage().value); }
    QString currentLocale() const { return locale_; }

    /// The text of `key` in the current bundle; a null text when the bundle lacks it.
    QString getTranslation(const QString& key) const;

signals:
    void LanguageEventChange();
    /// After the chain changed, so that shown texts are looked up again.
    void localeChanged();

private:
    friend LanguageManager& base::instance<LanguageManager>();
    LanguageManager();

    base::ObservableList<Language> availableLanguage_;
    std::optional<Language> default_;
    std::unique_ptr<QTranslator> translator_;
    QString locale_;
};

} // namespace manager

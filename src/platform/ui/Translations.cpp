/*
 * Holds the installed translators and the current language code in one shared object.
 * useLanguage() replaces the whole chain, then sets the default locale and has the shared engine
 * evaluate its translated bindings again, in that order, so that they see the new language.
 */
#include "platform/ui/Translations.h"

#include "platform/base/Instance.h"
#include "platform/base/Log.h"
#include "platform/ui/Screen.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include <memory>
#include <vector>

namespace ui {
namespace {

constexpr auto fallback = "en_US";

class Chain {
public:
    QString code = QString::fromLatin1(fallback);
    std::vector<std::unique_ptr<QTranslator>> translators; // removed from the application when destroyed

private:
    friend Chain& base::instance<Chain>();
    Chain() = default;
};

std::unique_ptr<QTranslator> load(const QString& code)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral(":/i18n/Translation_%1.qm").arg(code))) {
        qCDebug(debugLog) << "no translation for" << code;
        return nullptr;
    }
    QCoreApplication::installTranslator(translator.get());
    return translator;
}

} // namespace

void useLanguage(const QString& code)
{
    Chain& chain = base::instance<Chain>();
    chain.translators.clear();
    // The last one installed is asked first.
    for (const QString& link : {QString::fromLatin1(fallback), code}) {
        // For "en_US" both links are the same, so the second is skipped once the first has loaded.
        if (link == fallback && !chain.translators.empty())
            continue;
        if (auto translator = load(link))
            chain.translators.push_back(std::move(translator));
    }
    // Kept even if no translation was found for it; the texts then come from the fallback.
    chain.code = code;
    QLocale::setDefault(QLocale(code));
    engine().retranslate();
}

QString language()
{
    return base::instance<Chain>().code;
}

} // namespace ui

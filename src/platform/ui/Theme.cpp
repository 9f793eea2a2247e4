#include "platform/ui/Theme.h"

#include <QFont>
#include <QFontDatabase>

namespace ui {
namespace {

QString loadIconFont()
{
    static const QString family = [] {
        const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/MaterialIcons-Regular.ttf"));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        return families.isEmpty() ? QString() : families.front();
    }();
    return family;
}

} // namespace

Theme::Theme(QObject* parent) : QObject(parent), iconFamily_(loadIconFont())
{
    // Han text in the simplified forms, and emoji in colour, whatever the fallback order of the system.
    QFont::insertSubstitutions(fontFamily(), {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Noto Color Emoji")});
}

Theme& Theme::of(QQmlEngine& engine)
{
    return *engine.singletonInstance<Theme*>(qmlTypeId("ui", 1, 0, "Theme"));
}

QString Theme::fontFamily() const
{
    return QStringLiteral("Noto Sans");
}

} // namespace ui

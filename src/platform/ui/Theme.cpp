/*
 * Loads the icon font, sets substitutes for the text font and gives C++ code the theme that an
 * engine's layouts use.
 */
#include "platform/ui/Theme.h"

#include <QFont>
#include <QFontDatabase>
#include <QQmlComponent>

#include <memory>

namespace ui {
namespace {

QString loadIconFont()
{
    // Runs once per process, however many themes are made; a font that cannot be loaded leaves the
    // name empty.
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
    // The engine creates and owns the singleton, so a small QML object reads it out; that object
    // goes on return, the theme stays.
    QQmlComponent reader(&engine);
    reader.setData("import ui\nimport QtQml\nQtObject { readonly property QtObject theme: Theme }\n",
                   QUrl(QStringLiteral("qrc:/layouts/ThemeReader.qml")));
    const std::unique_ptr<QObject> object(reader.create());
    return *qobject_cast<Theme*>(object->property("theme").value<QObject*>());
}

QString Theme::fontFamily() const
{
    return QStringLiteral("Noto Sans");
}

} // namespace ui

/*
 * Gives a C++ screen its QML layout. componentComplete() and a change of parent lead to
 * ensureLayout(), which finds an engine, takes the component cached there for the screen's class
 * and creates the item with the screen as an initial property. The item is parented and sized
 * before completed() runs, and later follows the screen's geometry. View states are passed on to
 * ViewStates.
 */
#include "platform/ui/Screen.h"

#include "platform/base/Instance.h"
#include "platform/base/Log.h"
#include "platform/ui/SystemKeyboard.h"

#include <QQmlComponent>
#include <QQmlContext>

namespace ui {
namespace {

class SharedEngine {
public:
    QQmlEngine engine;

private:
    friend SharedEngine& base::instance<SharedEngine>();
    SharedEngine() = default;
};

/// "component::Alert" gives the module "component" and the type "AlertLayout".
std::pair<QString, QString> layoutName(const QMetaObject& type)
{
    QStringList parts = QString::fromLatin1(type.className()).split(QStringLiteral("::"));
    const QString name = parts.takeLast() + QStringLiteral("Layout");
    return {parts.join(u'.'), name};
}

QQmlComponent* layoutComponent(QQmlEngine& engine, const QMetaObject& type)
{
    // The component is a child of the engine and is found again by class name, so each engine
    // compiles a layout once and frees it with itself.
    const QString key = QString::fromLatin1(type.className());
    if (auto* cached = engine.findChild<QQmlComponent*>(key, Qt::FindDirectChildrenOnly))
        return cached;
    const auto [module, name] = layoutName(type);
    auto* component = new QQmlComponent(&engine, &engine);
    component->setObjectName(key);
    component->setData(QStringLiteral("import %1\n%2 {}\n").arg(module, name).toUtf8(),
                       QUrl(QStringLiteral("qrc:/layouts/%1.qml").arg(name)));
    return component;
}

} // namespace

QQmlEngine& engine()
{
    return base::instance<SharedEngine>().engine;
}

Screen::Screen(QQuickItem* parent) : QQuickItem(parent)
{
    suppressSystemKeyboard();
}

Screen::~Screen()
{
    delete layout_; // before the controls that its bindings read
}

void Screen::setCurrentState(const QString& name)
{
    if (states_.enter(name))
        emit currentStateChanged();
}

void Screen::defineStates(QList<ViewState> states)
{
    states_.define(std::move(states));
    // Emitted even if the new first state has the old one's name, since its values may differ.
    emit currentStateChanged();
}

Screen* Screen::parentScreen() const
{
    for (QQuickItem* item = parentItem(); item; item = item->parentItem())
        if (auto* screen = qobject_cast<Screen*>(item))
            return screen;
    return nullptr;
}

QQmlEngine* Screen::findEngine() const
{
    // An item made in C++ has no engine of its own, so the nearest ancestor with one decides
    // before the shared engine does.
    for (const QQuickItem* item = this; item; item = item->parentItem())
        if (QQmlEngine* found = qmlEngine(item))
            return found;
    return &engine();
}

void Screen::ensureLayout()
{
    // loading_ stops a second start while creation is still running and layout_ is null.
    if (layout_ || loading_)
        return;
    loading_ = true;
    QQmlEngine* owner = findEngine();
    QQmlComponent* component = layoutComponent(*owner, *metaObject());
    QQmlContext* context = qmlContext(this) ? qmlContext(this) : owner->rootContext();
    QObject* made = component->createWithInitialProperties(
        {{QStringLiteral("screen"), QVariant::fromValue<QObject*>(this)}}, context);
    layout_ = qobject_cast<QQuickItem*>(made);
    if (!layout_) {
        qWarning().noquote() << "No layout for" << metaObject()->className() << component->errorString();
        delete made;
        loading_ = false;
        return;
    }
    // The destructor deletes the item, so QML's garbage collector must leave it alone.
    QQmlEngine::setObjectOwnership(layout_, QQmlEngine::CppOwnership);
    layout_->setParent(this);
    layout_->setParentItem(this);
    layout_->setSize(size());
    loading_ = false;
    completed();
}

void Screen::componentComplete()
{
    QQuickItem::componentComplete();
    ensureLayout();
}

void Screen::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    // While QML is still building the screen, componentComplete() makes the layout instead; a
    // screen made in C++ counts as complete from the start.
    if (change == ItemParentHasChanged && data.item && isComponentComplete())
        ensureLayout();
}

void Screen::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (layout_)
        layout_->setSize(newGeometry.size());
}

QQuickItem* findItem(QQuickItem& within, const QString& name)
{
    // Searches level by level, so the visible match nearest to the root wins.
    QList<QQuickItem*> pending{&within};
    QQuickItem* hidden = nullptr;
    while (!pending.empty()) {
        QQuickItem* item = pending.takeFirst();
        if (item->objectName() == name) {
            if (item->isVisible())
                return item;
            // Keeps the first hidden match, in case no visible one follows.
            hidden = hidden ? hidden : item;
        }
        pending << item->childItems();
    }
    return hidden;
}

} // namespace ui

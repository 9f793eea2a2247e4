#pragma once

#include "platform/ui/Controls.h"
#include "platform/ui/ViewState.h"

#include <QQuickItem>

namespace ui {

/// A screen: a C++ class that holds its named controls, its view states and all of its behaviour, and a layout that
/// places and paints them. The layout of `area::Name` is the QML type `NameLayout` of the module `area`; it declares
/// `required property Name screen` and binds its looks to the screen's controls.
///
///     class PlayerControl : public ui::Screen {
///         Q_OBJECT
///         QML_ELEMENT
///     public:
///         ZELVO_CONTROL(ui::Button, btnPlay)
///
///     IconButton { control: screen.btnPlay; glyph: Icons.play }
///
/// The layout is made when the screen joins an item tree, as a child the size of the screen, and lives as long as
/// the screen does.
class Screen : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each screen is a class of its own.")
    Q_PROPERTY(QString currentState READ currentState WRITE setCurrentState NOTIFY currentStateChanged)
public:
    explicit Screen(QQuickItem* parent = nullptr);
    ~Screen() override;

    /// The item that the layout made; null until then.
    QQuickItem* layout() const { return layout_; }
    /// Makes the layout now, unless it exists.
    void ensureLayout();

    /// The screen in whose layout this one is placed, or null, as for a pop-up, which opens above every screen.
    Screen* parentScreen() const;

    const QString& currentState() const { return states_.current(); }
    /// One of the names of `defineStates`, or "" for the first.
    void setCurrentState(const QString& name);
    Q_INVOKABLE bool visited(const QString& state) const { return states_.visited(state); }

signals:
    void currentStateChanged();

protected:
    /// Runs once, when the layout has been made and sized: the place for work that needs the parts on screen.
    virtual void completed() {}

    void defineStates(QList<ViewState> states);

    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    QQmlEngine* findEngine() const;

    QPointer<QQuickItem> layout_;
    ViewStates states_;
    bool loading_ = false;
};

/// The item of that objectName in the visual tree of `within`, where screens and pop-ups stand without being QObject
/// children; a visible one before a hidden namesake. Null when there is none.
QQuickItem* findItem(QQuickItem& within, const QString& name);

/// The engine of the screens made from C++ outside any QML tree: the client's one engine.
QQmlEngine& engine();

} // namespace ui

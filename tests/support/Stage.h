#pragma once

#include <QQuickItem>
#include <QQuickWindow>

#include <memory>

namespace support {

/// A window without a display in which a test drives screens as a viewer does: it taps what it sees and types on
/// a physical keyboard. A tap on something that is not on show, or that another item covers, fails the test.
class Stage {
public:
    explicit Stage(QSize size = {1280, 720});
    ~Stage();

    QQuickWindow& window() { return *window_; }
    /// The item that screens are put on; the owner of what opens over the whole window.
    QQuickItem& root() { return *window_->contentItem(); }

    /// Puts `screen` on the stage, filling it.
    void show(QQuickItem& screen);

    /// The item of that objectName anywhere in the window, or within `within`, such as one row of a list; or null.
    QQuickItem* find(const QString& name) const;
    static QQuickItem* find(const QString& name, QQuickItem& within);
    /// Whether the item of that name is on show: visible, not transparent, inside the window.
    bool showing(const QString& name);

    /// Taps the middle of the item, in the window, after the window has laid itself out.
    void tap(const QString& name);
    void tap(QQuickItem* item);
    /// Presses the window at `point`, as a finger on an empty place would.
    void tapAt(QPoint point);

    /// Types on a physical keyboard into whatever has the focus.
    void type(const QString& text);
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    /// Waits until layouts and pending polish are done.
    void settle();

private:
    /// Waits until the item keeps its place and opacity, as a finger or an eye would.
    bool rest(QQuickItem* item);

    std::unique_ptr<QQuickWindow> window_;
};

} // namespace support

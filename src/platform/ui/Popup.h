#pragma once

#include "platform/ui/Screen.h"

namespace ui {

/// A screen that opens over an owner, at the owner's place and, unless the opener sized it, at its size, above
/// everything else in the window. It closes with a commit flag and data for whoever waits on it.
class Popup : public ui::Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each pop-up is a class of its own.")
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY isOpenChanged)
public:
    explicit Popup(QObject* owner = nullptr);

    /// A pop-up that is open stays where it is. A modal one takes every press within its bounds; otherwise presses
    /// that its layout does not take reach what lies below.
    virtual void open(QQuickItem* owner, bool modal = false);
    virtual void close(bool commit = false, const QVariant& data = {});

    bool isOpen() const { return open_; }
    QQuickItem* owner() const { return owner_; }

signals:
    void isOpenChanged();
    void closed(bool commit, const QVariant& data);
    /// A press in the window that landed outside the pop-up while it was open.
    void pressedOutside();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void touchEvent(QTouchEvent* event) override;

private:
    void follow();

    QPointer<QQuickItem> owner_;
    QPointer<QQuickWindow> watched_;
    QList<QMetaObject::Connection> following_;
    bool open_ = false;
    bool fitsOwner_ = false;
};

} // namespace ui

#pragma once

#include "platform/ui/Controls.h"

#include <QPointer>
#include <QQuickItem>

namespace ui {

/// Where a layout puts a part that its screen owns, such as a panel that is a screen of its own:
/// `Place { part: layout.screen.menuListComponent; control: layout.screen.menuPlace }`. The part fills the place and
/// shows while the control does; it lives with the screen that owns it, not with the place.
class Place : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* part READ part WRITE setPart NOTIFY partChanged)
    Q_PROPERTY(ui::Control* control READ control WRITE setControl NOTIFY controlChanged)
public:
    using QQuickItem::QQuickItem;
    ~Place() override;

    QQuickItem* part() const { return part_; }
    void setPart(QQuickItem* part);
    ui::Control* control() const { return control_; }
    void setControl(ui::Control* control);

signals:
    void partChanged();
    void controlChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    QPointer<QQuickItem> part_;
    QPointer<ui::Control> control_;
    QMetaObject::Connection following_;
};

namespace detail {

/// A part of a screen, made at its first use.
template <class T>
class PartSlot {
public:
    PartSlot(QObject* owner, const char* name) : owner_(owner), name_(name) {}

    T* made() const { return part_; }

    template <class Made>
    T* get(Made made)
    {
        if (!part_) {
            part_ = new T;
            part_->setParent(owner_);
            part_->setObjectName(QString::fromLatin1(name_));
            made();
        }
        return part_;
    }

private:
    QObject* owner_;
    const char* name_;
    T* part_ = nullptr;
};

} // namespace detail

} // namespace ui

/// Declares a part of a screen that is made at its first use, such as the panel of a view state that is created when
/// the state is first entered and kept, with its data, when the state is left: `ZELVO_PART(VideoList, videoList)`.
/// `videoList()` makes it; the layout reads it as `screen.videoList` (null until made) and puts it in a Place.
/// Leaves the class in its public section.
#define ZELVO_PART(Type, name)                                                                                         \
private:                                                                                                               \
    Q_PROPERTY(Type* name READ name##IfMade NOTIFY name##Made)                                                         \
    ::ui::detail::PartSlot<Type> name##_{this, #name};                                                                 \
                                                                                                                       \
public:                                                                                                                \
    Type* name()                                                                                                       \
    {                                                                                                                  \
        return name##_.get([this] { emit name##Made(); });                                                             \
    }                                                                                                                  \
    Type* name##IfMade() const                                                                                         \
    {                                                                                                                  \
        return name##_.made();                                                                                         \
    }                                                                                                                  \
    Q_SIGNAL void name##Made();

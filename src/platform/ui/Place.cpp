/*
 * Fits the part to the place's size and copies the control's visibility to the place; neither is
 * owned here, only pointed to.
 */
#include "platform/ui/Place.h"

namespace ui {

Place::~Place()
{
    // The part outlives its place, as it does a view state that is left.
    if (part_)
        part_->setParentItem(nullptr);
}

void Place::setPart(QQuickItem* part)
{
    if (part_ == part)
        return;
    if (part_)
        part_->setParentItem(nullptr);
    part_ = part;
    if (part_) {
        part_->setParentItem(this);
        part_->setPosition({});
        part_->setSize(size());
    }
    emit partChanged();
}

void Place::setControl(ui::Control* control)
{
    if (control_ == control)
        return;
    // The old control must no longer drive this place's visibility.
    disconnect(following_);
    control_ = control;
    if (control_) {
        following_ = connect(control_, &Control::visibleChanged, this, [this] { setVisible(control_->visible()); });
        // The signal reports changes only, so the current value is applied at once.
        setVisible(control_->visible());
    }
    emit controlChanged();
}

void Place::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (part_)
        part_->setSize(newGeometry.size());
}

} // namespace ui

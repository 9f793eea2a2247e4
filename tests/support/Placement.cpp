/*
 * Walks the tree of visual items to report named ones that are partly cut off, and scrolls a page
 * to bring an item into view. The walk carries the area still visible, in scene coordinates, from
 * parent to child.
 */
#include "support/Placement.h"

#include <QQuickItem>

#include <algorithm>

namespace support {
namespace {

QRectF sceneRect(const QQuickItem& item)
{
    return item.mapRectToScene(QRectF(0, 0, item.width(), item.height()));
}

bool contains(const QRectF& outer, const QRectF& inner)
{
    // Half a pixel either way for positions that layouts round.
    return outer.adjusted(-0.5, -0.5, 0.5, 0.5).contains(inner);
}

void collect(const QQuickItem& item, const QRectF& visibleArea, QStringList& misplaced)
{
    // A hidden or fully transparent item hides its children too, so the whole branch is skipped.
    if (!item.isVisible() || item.opacity() <= 0)
        return;
    const QRectF area = sceneRect(item);
    if (!item.objectName().isEmpty() && !area.isEmpty() && !contains(visibleArea, area))
        misplaced << QStringLiteral("%1 at %2,%3 %4×%5")
                         .arg(item.objectName())
                         .arg(area.x())
                         .arg(area.y())
                         .arg(area.width())
                         .arg(area.height());
    if (item.inherits("QQuickFlickable"))
        return;
    // Only clipping items narrow the area; other parents let their children draw outside them.
    const QRectF inner = item.clip() ? visibleArea.intersected(area) : visibleArea;
    for (const QQuickItem* child : item.childItems())
        collect(*child, inner, misplaced);
}

} // namespace

QStringList misplacedControls(QQuickWindow& window)
{
    QStringList misplaced;
    collect(*window.contentItem(), QRectF(QPointF(), window.size()), misplaced);
    return misplaced;
}

void scrollIntoView(QQuickItem& item)
{
    for (QQuickItem* at = item.parentItem(); at; at = at->parentItem()) {
        // A vertical Flickable, found by its properties.
        auto* content = at->property("contentItem").value<QQuickItem*>();
        const double height = at->property("contentHeight").toDouble();
        if (!content || !at->inherits("QQuickFlickable") || height <= at->height() ||
            at->property("contentWidth").toDouble() > at->width() + 1)
            continue;
        const QPointF place = item.mapToItem(content, QPointF(0, item.height()));
        // Leaves 20 pixels below the item. With its foot at 900, a page 400 high and content of
        // 1000, contentY is 900 - 400 + 20 = 520, within the limit of 600.
        at->setProperty("contentY", std::clamp(place.y() - at->height() + 20, 0.0, height - at->height()));
        return;
    }
}

} // namespace support

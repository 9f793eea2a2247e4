#include "support/Placement.h"

#include <QQuickItem>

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

} // namespace support

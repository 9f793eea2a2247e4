#include "LaunchScreen.h"

#include "platform/ui/Palette.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace zelvo {

LaunchScreen::LaunchScreen(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setOpaquePainting(true);
    setAntialiasing(true);
    for (auto changed : {&QQuickItem::widthChanged, &QQuickItem::heightChanged}) {
        connect(this, changed, this, &LaunchScreen::markChanged);
        connect(this, changed, this, [this] { update(); });
    }
}

QRectF LaunchScreen::mark() const
{
    const int side = qRound(height() * 0.16);
    return QRect(qRound((width() - side) / 2), qRound(height() * 0.26), side, side);
}

void LaunchScreen::paint(QPainter* painter)
{
    using namespace ui;
    painter->setRenderHint(QPainter::Antialiasing);

    // A deep glow from above.
    QLinearGradient backdrop(0, 0, 0, height());
    backdrop.setColorAt(0, QColor(palette::glow));
    backdrop.setColorAt(0.55, QColor(palette::background));
    backdrop.setColorAt(1, Qt::black);
    painter->fillRect(boundingRect(), backdrop);

    // The mark: a play sign on a rounded square.
    const QRectF square = mark();
    QLinearGradient fill(square.topLeft(), square.topRight());
    fill.setColorAt(0, QColor(palette::accent));
    fill.setColorAt(1, QColor(palette::accentGlow));
    painter->setPen(Qt::NoPen);
    painter->setBrush(fill);
    painter->drawRoundedRect(square, square.width() * 0.28, square.width() * 0.28);

    // The play sign of a 24-unit icon grid, set a little right of the middle as the eye expects of a triangle.
    const qreal unit = square.width() * 0.7 / 24;
    const QPointF origin = square.center() - QPointF(12 * unit, 12 * unit);
    QPainterPath play;
    play.moveTo(origin + QPointF(8 * unit, 5 * unit));
    play.lineTo(origin + QPointF(8 * unit, 19 * unit));
    play.lineTo(origin + QPointF(19 * unit, 12 * unit));
    play.closeSubpath();
    painter->setBrush(QColor(palette::onAccent));
    painter->drawPath(play);
}

} // namespace zelvo

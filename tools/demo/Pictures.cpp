/*
 * Paints seven soft lights over a dark backdrop and returns the result as PNG bytes. The name's
 * hash seeds a small number generator that decides where the lights lie, how wide they are and how
 * strong.
 */
#include "demo/Pictures.h"

#include <QBrush>
#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <algorithm>

namespace demo {

QByteArray picture(const QString& name, int width)
{
    // Zero or a negative width becomes 1280; others are held to 64 to 2560, so 10 gives a 64 by 36
    // picture.
    width = std::clamp(width > 0 ? width : 1280, 64, 2560);
    const int height = width * 9 / 16;
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(0x0b, 0x0d, 0x12));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The same lights for the same name.
    quint32 seed = qHash(name);
    const auto next = [&seed] {
        // The unsigned product wraps at 32 bits by design. The upper 24 bits are then scaled to a
        // number from 0 to just under 1.
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) / double(1 << 24);
    };
    const QColor palette[] = {{0xff, 0x3d, 0x5f}, {0x6a, 0x4c, 0xff}, {0x1f, 0xb6, 0xff}, {0xff, 0x8a, 0x3d}};
    for (int light = 0; light < 7; ++light) {
        const QPointF centre(next() * width, next() * height);
        const double radius = (0.25 + next() * 0.45) * width;
        QColor colour = palette[light % 4];
        QRadialGradient glow(centre, radius);
        colour.setAlphaF(0.22 + next() * 0.2);
        glow.setColorAt(0, colour);
        colour.setAlphaF(0);
        glow.setColorAt(1, colour);
        painter.fillRect(image.rect(), glow);
    }
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

} // namespace demo

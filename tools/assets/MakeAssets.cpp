// Draws the client's packaged pictures into the folder named on the command line.

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

namespace {

/// The placeholder of a picture that is missing or not yet loaded: a dark tile with a play mark.
QImage placeholder(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x2a, 0x30, 0x3d));
    painter.drawRoundedRect(QRectF(0, 0, size, size), size * 0.2, size * 0.2);
    QPainterPath mark;
    mark.moveTo(size * 0.40, size * 0.30);
    mark.lineTo(size * 0.72, size * 0.50);
    mark.lineTo(size * 0.40, size * 0.70);
    mark.closeSubpath();
    painter.setBrush(QColor(0xa8, 0xb0, 0xbf));
    painter.drawPath(mark);
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: zelvo-assets FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    return placeholder(48).save(folder + "/apps48.png") ? 0 : 1;
}

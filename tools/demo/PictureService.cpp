/*
 * Draws pictures on demand from a library entry's kind, title, caption and seed, and encodes them
 * as JPEG or PNG. The thumbnail handler passes the asked name and size to draw(), which settles
 * the final size, looks in the cache, and otherwise paints with the helper for the kind. The
 * helpers take their colours and shapes from a hash of the seed and their measures from the area,
 * so a picture looks alike at each size. Encoded bytes are cached under the name and the final
 * size.
 */
#include "demo/PictureService.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>

namespace demo {
namespace {

constexpr int MaxSide = 1920;

/// Width over height of each kind.
double aspect(const QString& kind)
{
    if (kind == "poster")
        return 2.0 / 3.0;
    if (kind == "logo" || kind == "icon")
        return 1.0;
    if (kind == "label")
        return 3.0;
    // Any other kind, such as a still or a photo, takes the widescreen shape.
    return 16.0 / 9.0;
}

// Turns the seed into a colour whose hue is moved by `shift` degrees, so the parts of one picture
// stay related. The modulo keeps the hue in the 0 to 359 that QColor accepts: seed 350 with shift
// 40 gives 30.
QColor hue(quint32 seed, int shift, int saturation, int value)
{
    return QColor::fromHsv(static_cast<int>((seed + shift) % 360), saturation, value);
}

// Sizes are computed from the picture's sides and can reach 0 for tiny ones; Qt wants a pixel size
// above zero, so 6 is the floor.
QFont font(int pixels, bool bold)
{
    QFont out("Noto Sans");
    out.setPixelSize(std::max(6, pixels));
    out.setBold(bold);
    return out;
}

// Paints from back to front: sky, sun, three rows of hills, then the words. The order matters, as
// each part covers what lies behind it.
void drawPoster(QPainter& painter, const QRect& area, const Library::Picture& picture, quint32 seed)
{
    QLinearGradient sky(area.topLeft(), area.bottomLeft());
    sky.setColorAt(0, hue(seed, 0, 170, 230));
    sky.setColorAt(1, hue(seed, 40, 220, 50));
    painter.fillRect(area, sky);
    // A low sun and the silhouettes of hills, different for every title.
    painter.setPen(Qt::NoPen);
    painter.setBrush(hue(seed, 180, 90, 250));
    const int sun = area.width() / 3;
    // The sun's centre lies between 20 and 79 percent of the width: seed 45 on a 300 pixel poster
    // puts it at 65 percent, x = 195.
    painter.drawEllipse(QPoint(area.width() * int(20 + seed % 60) / 100, area.height() * 38 / 100), sun / 2, sun / 2);
    for (int layer = 0; layer < 3; ++layer) {
        QPainterPath hills;
        // The rows start at 55, 64 and 73 percent of the height. Each nearer row is lower and
        // darker, so the farther ones stay visible above it.
        const int base = area.height() * (55 + layer * 9) / 100;
        hills.moveTo(0, area.height());
        hills.lineTo(0, base);
        // Each curve returns to `base`, and its control point is raised by 0 to 8 sixtieths of the
        // height, read from shifted bits of the seed. Shifting by the layer as well keeps the rows
        // from sharing one outline. The seventh curve ends beyond the right edge, where the
        // painter clips it.
        for (int x = 0; x <= 6; ++x)
            hills.quadTo(area.width() * (x + 0.5) / 6, base - area.height() * int((seed >> (x + layer)) % 9) / 60.0,
                         area.width() * (x + 1) / 6.0, base);
        hills.lineTo(area.width(), area.height());
        painter.setBrush(hue(seed, 40 + layer * 10, 200, 90 - layer * 25));
        painter.drawPath(hills);
    }
    painter.setPen(Qt::white);
    const int margin = area.width() / 12;
    painter.setFont(font(area.width() / 9, true));
    // The title is aligned to the bottom of its box, so a wrapped title grows upwards and stays
    // clear of the caption, which starts at 91 percent of the height.
    const QRect titleArea(margin, area.height() * 62 / 100, area.width() - 2 * margin, area.height() * 28 / 100);
    painter.drawText(titleArea, Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWordWrap, picture.title.toUpper());
    painter.setFont(font(area.width() / 16, false));
    painter.setPen(QColor(255, 255, 255, 200));
    painter.drawText(QRect(margin, area.height() * 91 / 100, area.width() - 2 * margin, area.height() * 8 / 100),
                     Qt::AlignCenter, picture.caption);
}

// Paints a diagonal gradient, seven translucent discs placed by the seed, and a band with the
// title and caption at the left.
void drawStill(QPainter& painter, const QRect& area, const Library::Picture& picture, quint32 seed)
{
    QLinearGradient light(area.topLeft(), area.bottomRight());
    light.setColorAt(0, hue(seed, 200, 140, 200));
    light.setColorAt(1, hue(seed, 260, 200, 60));
    painter.fillRect(area, light);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 7; ++i) {
        painter.setBrush(QColor::fromHsv(int((seed + i * 47) % 360), 120, 240, 60));
        const int r = area.height() * int(10 + (seed >> i) % 30) / 100;
        // Each disc reads its place from other bits of the seed. The largest shift is 18, well
        // inside the 32 bits.
        painter.drawEllipse(QPoint(area.width() * int((seed >> (i * 3)) % 100) / 100,
                                   area.height() * int((seed >> (i * 2)) % 100) / 100),
                            r, r);
    }
    // The half-transparent band goes over the discs and under the words, so white text stays
    // readable on light colours.
    painter.fillRect(QRect(0, area.height() * 72 / 100, area.width(), area.height() * 28 / 100), QColor(0, 0, 0, 110));
    painter.setPen(Qt::white);
    const int margin = area.width() / 24;
    painter.setFont(font(area.height() / 9, true));
    painter.drawText(QRect(margin, area.height() * 72 / 100, area.width() - 2 * margin, area.height() * 16 / 100),
                     Qt::AlignLeft | Qt::AlignVCenter, picture.title);
    painter.setFont(font(area.height() / 14, false));
    painter.drawText(QRect(margin, area.height() * 86 / 100, area.width() - 2 * margin, area.height() * 12 / 100),
                     Qt::AlignLeft | Qt::AlignVCenter, picture.caption);
}

// Paints a coloured face with a margin of a tenth on each side and the title in its middle.
// `round` picks an ellipse, which becomes a circle in a square picture, instead of a rounded
// rectangle.
void drawBadge(QPainter& painter, const QRect& area, const Library::Picture& picture, quint32 seed, bool round)
{
    painter.fillRect(area, QColor(18, 20, 28));
    painter.setPen(Qt::NoPen);
    QLinearGradient face(area.topLeft(), area.bottomRight());
    face.setColorAt(0, hue(seed, 0, 200, 240));
    face.setColorAt(1, hue(seed, 50, 230, 150));
    painter.setBrush(face);
    const QRect inner = area.adjusted(area.width() / 10, area.height() / 10, -area.width() / 10, -area.height() / 10);
    if (round)
        painter.drawEllipse(inner);
    else
        painter.drawRoundedRect(inner, std::min(inner.width(), inner.height()) / 6.0,
                                std::min(inner.width(), inner.height()) / 6.0);
    painter.setPen(Qt::white);
    // Counting at least three letters keeps a one-letter title from getting huge type, and an
    // empty one from dividing by zero. A 300 pixel square has an inner width of 240, so eight
    // letters start at min(240 * 2 / 8, 240 / 3) = 60 pixels.
    const int letters = std::max<int>(3, static_cast<int>(picture.title.size()));
    const QRect text = inner.adjusted(inner.width() / 12, 0, -inner.width() / 12, 0);
    constexpr int flags = Qt::AlignCenter | Qt::TextWordWrap;
    // A long word shrinks until it fits, rather than lose its ends at the edges.
    QFont lettering = font(std::min(inner.width() * 2 / letters, inner.height() / 3), true);
    // Measured with the same flags as the drawing below, so wrapped lines count too. The floor of
    // 6 ends the loop even when the title still does not fit.
    while (lettering.pixelSize() > 6 &&
           !text.contains(QFontMetrics(lettering).boundingRect(text, flags, picture.title)))
        lettering.setPixelSize(lettering.pixelSize() - 1);
    painter.setFont(lettering);
    painter.drawText(text, flags, picture.title);
}

// The generator has a fixed seed, so the same size gives the same noise each time.
QImage noise(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<quint32*>(image.scanLine(y));
        // The top byte is set to 0xff, as Format_RGB32 expects of its pixels.
        for (int x = 0; x < width; ++x)
            line[x] = random.generate() | 0xff000000U;
    }
    return image;
}

} // namespace

// The library is held by reference and the handler captures `this`, so both must outlive the
// server's use of the handler.
PictureService::PictureService(HttpServer& http, const Library& library) : library_(library)
{
    http.handle("/media/thumbnail", [this](const Received& request) {
        const QString id = request.fields.value("id");
        if (id.isEmpty())
            return Answer{"no picture named", 404, "text/plain"};
        // A missing or unreadable size becomes 0, which draw() takes as a side to be worked out.
        const QByteArray bytes = draw(id, request.fields.value("w").toInt(), request.fields.value("h").toInt());
        const bool jpeg = id.endsWith(".jpg", Qt::CaseInsensitive) || id.endsWith(".jpeg", Qt::CaseInsensitive);
        return Answer{bytes, 200, jpeg ? "image/jpeg" : "image/png"};
    });
}

// Settles the size before anything else, because the cache key is built from it. When both sides
// are given they are kept even if they do not match the kind's shape.
QByteArray PictureService::draw(const QString& id, int width, int height) const
{
    const Library::Picture picture = library_.picture(id);
    const double ratio = aspect(picture.kind);
    // With no size asked, a poster becomes 300 by 450 and a widescreen picture 480 by 270.
    if (width <= 0 && height <= 0)
        width = picture.kind == "poster" ? 300 : 480;
    if (width <= 0)
        width = static_cast<int>(height * ratio);
    if (height <= 0)
        height = static_cast<int>(width / ratio);
    // Past the largest side, the picture shrinks as a whole and keeps its shape.
    const double scale = std::min(1.0, double(MaxSide) / std::max(width, height));
    // A request for 3840 by 2160 has scale 0.5 and becomes 1920 by 1080. The minimum of 8 keeps a
    // very flat or narrow request from ending in an empty image.
    width = std::max(8, static_cast<int>(width * scale));
    height = std::max(8, static_cast<int>(height * scale));

    // The final size is used, not the asked one, so a poster asked for without a size and one
    // asked for at width 300 share an entry.
    const QString key = QString("%1@%2x%3").arg(id).arg(width).arg(height);
    if (const QByteArray* kept = drawn_.object(key))
        return *kept;

    QImage image;
    if (id == "check.png") {
        image = noise(width, height);
    } else {
        image = QImage(width, height, QImage::Format_RGB32);
        // The painter lives in this block alone, so it has finished with the image before the
        // image is encoded.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        const quint32 seed = qHash(picture.seed);
        const QRect area(0, 0, width, height);
        if (picture.kind == "poster")
            drawPoster(painter, area, picture, seed);
        else if (picture.kind == "logo" || picture.kind == "icon" || picture.kind == "label")
            drawBadge(painter, area, picture, seed, picture.kind == "logo");
        else
            drawStill(painter, area, picture, seed);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const bool jpeg = id.endsWith(".jpg", Qt::CaseInsensitive) || id.endsWith(".jpeg", Qt::CaseInsensitive);
    image.save(&buffer, jpeg ? "JPG" : "PNG", jpeg ? 85 : -1);
    // The cache takes ownership of the new object and counts its bytes against the 64 MiB limit.
    // An insert may evict older entries, or drop this one if it is too large, so the local copy is
    // what gets returned.
    drawn_.insert(key, new QByteArray(bytes), static_cast<int>(std::min<qsizetype>(bytes.size(), 1 << 30)));
    return bytes;
}

} // namespace demo

// The catalogue's poster grid: a scrolled frame of a grid of 5,000 posters costs at most 1.2 times a frame of a
// grid of 48, and at most 1.5 times its memory. Both grids move alike through cached posters: down by the same
// distance per frame over the first rows, which a grid of 48 also has, then back to the top, again and again.

#include "bench/Bench.h"

#include "component/VodView.h"
#include "platform/storage/Paths.h"
#include "services/VodServices.h"
#include "util/ImageUtil.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <malloc.h>

namespace {

constexpr int PosterPictures = 60;
constexpr int Frames = 240;
constexpr double ScrollPerFrame = 47;
/// Within the rows that a grid of 48 has at 1280 by 720.
constexpr double ScrollRange = 2000;

struct Figures {
    double frameMs = 0;
    double memoryMb = 0;
};

/// The heap in use, in megabytes: what the process holds now, unlike its resident size, which keeps what an
/// earlier measurement freed.
double heapMb()
{
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0);
}

/// Posters in the picture cache, as a run that has seen them before has them; nothing answers at the address.
QString posterAddress(int index)
{
    return QStringLiteral("http://127.0.0.1:9/media/thumbnail?id=poster-%1.jpg").arg(index % PosterPictures);
}

void cachePosters()
{
    for (int i = 0; i < PosterPictures; ++i) {
        QImage picture(400, 600, QImage::Format_RGB32);
        picture.fill(QColor::fromHsv((i * 37) % 360, 160, 200));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "JPG", 85);
        util::ImageUtil::saveImageToDisc(
            storage::storageFolder() + "/thumbnail/" + util::ImageUtil::fetchedCacheName(posterAddress(i)), bytes);
    }
}

void fillCatalogue(int count)
{
    QList<std::shared_ptr<model::Content>> items;
    items.reserve(count);
    for (int i = 0; i < count; ++i) {
        const json::Value source = {{"content_type", "content"},
                                    {"content_id", std::to_string(i)},
                                    {"channel_id", "1"},
                                    {"title", "Title number " + std::to_string(i)},
                                    {"thumbnail", posterAddress(i).toStdString()}};
        items.push_back(model::make<model::Content>(&source));
    }
    services::VodServices::getInstance().contentList(
        std::make_shared<model::RecordList<model::Content>>(std::move(items)));
}

Figures scroll(int count)
{
    Figures figures;
    const double before = heapMb();
    {
        QQuickWindow window;
        window.resize(1280, 720);
        window.show();
        component::VodView browser;
        browser.setParentItem(window.contentItem());
        browser.setSize(window.size());
        fillCatalogue(count);
        QCoreApplication::processEvents();
        QQuickItem* grid = browser.findChild<QQuickItem*>("contentList");
        if (!grid)
            return figures;
        const auto render = [&window] {
            QCoreApplication::processEvents();
            (void)window.grabWindow();
        };
        render();
        const double end = std::min(ScrollRange, grid->property("contentHeight").toDouble() - grid->height());
        double y = 0;
        qint64 spent = 0;
        for (int frame = 0; frame < Frames; ++frame) {
            y = y + ScrollPerFrame > end ? 0 : y + ScrollPerFrame;
            QElapsedTimer clock;
            clock.start();
            grid->setProperty("contentY", y);
            render();
            spent += clock.nsecsElapsed();
        }
        figures.frameMs = double(spent) / 1e6 / Frames;
        // With the grid and its records still alive.
        figures.memoryMb = heapMb() - before;
        browser.setParentItem(nullptr);
    }
    services::VodServices::getInstance().contentList(std::make_shared<model::RecordList<model::Content>>());
    QCoreApplication::processEvents();
    return figures;
}

} // namespace

ZELVO_BENCH("poster-grid", [] {
    const QTemporaryDir home;
    const QByteArray formerHome = qgetenv("ZELVO_HOME");
    qputenv("ZELVO_HOME", home.path().toUtf8());
    cachePosters();
    {
        // The engine and the layouts' types load once, before either grid is measured.
        QQuickWindow window;
        component::VodView warmUp;
        warmUp.setParentItem(window.contentItem());
        warmUp.setSize({1280, 720});
        QCoreApplication::processEvents();
        warmUp.setParentItem(nullptr);
    }
    const Figures few = scroll(48);
    const Figures many = scroll(5000);
    if (formerHome.isEmpty())
        qunsetenv("ZELVO_HOME");
    else
        qputenv("ZELVO_HOME", formerHome);
    if (few.frameMs <= 0 || few.memoryMb <= 0) {
        bench::report("poster-grid", "no grid to scroll");
        return;
    }
    bench::report("poster-grid",
                  QStringLiteral("a scrolled frame of 5,000 posters: %1 ms; of 48: %2 ms; ratio %3 (limit 1.2)")
                      .arg(many.frameMs, 0, 'f', 2)
                      .arg(few.frameMs, 0, 'f', 2)
                      .arg(many.frameMs / few.frameMs, 0, 'f', 2));
    bench::report("poster-grid", QStringLiteral("memory of 5,000 posters: %1 MB; of 48: %2 MB; ratio %3 (limit 1.5)")
                                     .arg(many.memoryMb, 0, 'f', 1)
                                     .arg(few.memoryMb, 0, 'f', 1)
                                     .arg(many.memoryMb / few.memoryMb, 0, 'f', 2));
});

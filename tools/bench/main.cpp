// zelvo-bench: the client's performance figures, each printed beside its reference, measured in the same run.
//
//   zelvo-bench [--benchmark_filter=REGEX]
//
// The poster grid: a frame of scrolling a grid of 5,000 posters costs at most 1.2 times a frame of a grid of 48,
// and at most 1.5 times its memory. Both grids move alike through cached posters: down by the same distance per
// frame over the first rows, which a grid of 48 also has, then back to the top, again and again.

#include "component/VodView.h"
#include "platform/base/Instance.h"
#include "platform/storage/Paths.h"
#include "services/VodServices.h"
#include "util/ImageUtil.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <malloc.h>
#include <map>

namespace {

constexpr int PosterPictures = 60;
constexpr double ScrollPerFrame = 47;
/// Within the rows that a grid of 48 has at 1280 by 720.
constexpr double ScrollRange = 2000;

struct Figures {
    double frameMs = 0;
    double memoryMb = 0;
};
std::map<int, Figures> measured;

/// The heap memory in use, in megabytes: what the process holds now, unlike its resident size, which keeps
/// what an earlier measurement freed.
double residentMb()
{
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0);
}

/// Posters in the picture cache, as a run that has seen them before has them.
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

void posterGrid(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const double before = residentMb();
    {
        QQuickWindow window;
        window.resize(1280, 720);
        window.show();
        component::VodView browser;
        browser.setParentItem(window.contentItem());
        browser.setSize(window.size());
        fillCatalogue(count);
        QCoreApplication::processEvents();
        QQuickItem* grid = nullptr;
        for (QQuickItem* item : browser.findChildren<QQuickItem*>())
            if (item->objectName() == "contentList")
                grid = item;
        if (!grid) {
            state.SkipWithError("no grid");
            return;
        }
        const auto render = [&window] {
            QCoreApplication::processEvents();
            (void)window.grabWindow();
        };
        render();
        double y = 0;
        QElapsedTimer clock;
        qint64 spent = 0;
        qint64 frames = 0;
        for (auto _ : state) {
            y = y + ScrollPerFrame > std::min(ScrollRange, grid->property("contentHeight").toDouble() - grid->height())
                    ? 0
                    : y + ScrollPerFrame;
            clock.start();
            grid->setProperty("contentY", y);
            render();
            spent += clock.nsecsElapsed();
            ++frames;
        }
        Figures& figures = measured[count];
        figures.frameMs = frames ? spent / 1e6 / frames : 0;
        // With the grid and its records still alive.
        figures.memoryMb = residentMb() - before;
        state.counters["frame_ms"] = figures.frameMs;
        state.counters["memory_mb"] = figures.memoryMb;
    }
    services::VodServices::getInstance().contentList(nullptr);
    QCoreApplication::processEvents();
}

void report(const char* what, double value, double reference, double limit, const char* unit)
{
    const double ratio = reference > 0 ? value / reference : 0;
    std::printf("%-40s %9.2f %s   reference %9.2f %s   ratio %.2f (at most %.2f)  %s\n", what, value, unit, reference,
                unit, ratio, limit, ratio <= limit ? "ok" : "TOO HIGH");
}

} // namespace

BENCHMARK(posterGrid)->Arg(48)->Arg(5000)->Iterations(240)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QTemporaryDir home;
    qputenv("ZELVO_HOME", home.path().toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    cachePosters();
    {
        // The engine and the layouts' types load once, before either grid is measured.
        component::VodView warmUp;
        QQuickWindow window;
        warmUp.setParentItem(window.contentItem());
        warmUp.setSize({1280, 720});
        QCoreApplication::processEvents();
    }

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    if (measured.count(48) && measured.count(5000)) {
        std::printf("\n");
        report("poster grid of 5000, a scrolled frame", measured[5000].frameMs, measured[48].frameMs, 1.2, "ms");
        report("poster grid of 5000, memory", measured[5000].memoryMb, measured[48].memoryMb, 1.5, "MB");
    }
    base::destroyInstances();
    return 0;
}

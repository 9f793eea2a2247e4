// Adding a chat line and painting it: the cost must not grow with the lines the view holds.

#include "bench/Bench.h"

#include "component/Chat.h"

#include <QElapsedTimer>
#include <QQuickWindow>

namespace {

/// The median time, in milliseconds, of adding one line to a chat that holds `held` and painting the window.
double lineCost(int held)
{
    QQuickWindow window;
    window.resize(1280, 720);
    window.show();
    component::Chat chat;
    chat.setParentItem(window.contentItem());
    chat.setSize(window.size());
    using Style = kit::PublicChatView::Style;
    for (int i = 0; i < held; ++i)
        chat.addLine(Style::Message, QStringLiteral("Viewer %1: what a save, did you see that?").arg(i));
    window.grabWindow(); // the first paint makes the rows

    std::vector<double> costs;
    for (int i = 0; i < 40; ++i) {
        QElapsedTimer timer;
        timer.start();
        chat.addLine(Style::Message, QStringLiteral("Newcomer %1: hello from the stands").arg(i));
        window.grabWindow();
        costs.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    chat.setParentItem(nullptr);
    return bench::median(costs);
}

} // namespace

ZELVO_BENCH("chat", [] {
    const double few = lineCost(100);
    const double many = lineCost(10'000);
    bench::report("chat", QStringLiteral("a line added and painted with 10,000 held: %1 ms; with 100: %2 ms; ratio "
                                         "%3 (limit 1.5)")
                              .arg(many, 0, 'f', 2)
                              .arg(few, 0, 'f', 2)
                              .arg(many / few, 0, 'f', 2));
});

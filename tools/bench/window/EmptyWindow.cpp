// zelvo-empty-window: an empty Qt Quick window that says "painted" at its first frame, and links nothing but Qt
// Quick: the reference of the client's start. It draws as the client does without a GPU, the cheaper way.

#include "bench/window/EmptyWindow.h"

int main(int argc, char** argv)
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication application(argc, argv);
    return bench::showEmptyWindow();
}

// zelvo-empty-window: an empty Qt Quick window that says "painted" at its first frame, and links nothing but Qt
// Quick: the reference of the client's start. It draws as the client does without a GPU, the cheaper way.

#include <QGuiApplication>
#include <QQuickWindow>

#include <cstdio>

int main(int argc, char** argv)
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication application(argc, argv);
    QQuickWindow window;
    window.resize(1280, 720);
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [] {
            std::printf("painted\n");
            std::fflush(stdout);
        },
        Qt::SingleShotConnection);
    window.show();
    return QGuiApplication::exec();
}

#pragma once

#include <QGuiApplication>
#include <QQuickWindow>

#include <cstdio>

namespace bench {

/// Shows an empty Qt Quick window, says "painted" at its first frame and runs until ended: the reference that the
/// start and idle figures are measured against. Header-only, so that its own program links nothing but Qt Quick.
inline int showEmptyWindow()
{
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

} // namespace bench

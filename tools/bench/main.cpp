// zelvo-bench: prints each performance figure beside its reference, measured in the same run.
//
//   zelvo-bench [NAME...]      runs every entry, or those named
//   zelvo-bench --list         names the entries
//   zelvo-bench --empty-window shows an empty Qt Quick window and says "painted" at its first frame: the reference
//                              of the idle figures (the start figure's is zelvo-empty-window, which loads less)
//   zelvo-bench --MODE ...     the child of an entry that measures a process of its own (see ChildMode)
//   zelvo-bench --watch ...    plays a stream for an entry that measures it from outside (bench/Watch.h)
//   zelvo-bench --NAME=VALUE   sets an option of the entries, such as --soak-changes=200

#include "bench/Bench.h"
#include "bench/Watch.h"
#include "bench/window/EmptyWindow.h"

#include "platform/ui/Translations.h"

#include <QGuiApplication>
#include <QQuickWindow>

#include <cstdio>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication application(argc, argv);
    ui::useLanguage("en_US");
    QStringList names = application.arguments().mid(1);
    if (names.value(0) == "--empty-window")
        return bench::showEmptyWindow();
    if (const auto* mode = bench::childMode(names.value(0)))
        return (*mode)(names.mid(1));
    if (names.value(0) == "--watch")
        return bench::watch(names.mid(1));
    for (const QString& name : std::exchange(names, {})) {
        if (name.startsWith("--") && name.contains('='))
            bench::setOption(name.mid(2).section('=', 0, 0), name.section('=', 1));
        else
            names << name;
    }
    if (names.value(0) == "--list") {
        for (const bench::Entry& entry : bench::entries())
            std::printf("%s\n", qPrintable(entry.name));
        return 0;
    }
    int ran = 0;
    for (const bench::Entry& entry : bench::entries()) {
        if (!names.isEmpty() && !names.contains(entry.name))
            continue;
        entry.run();
        ++ran;
    }
    if (ran == 0) {
        std::fprintf(stderr, "Name entries of --list\n");
        return 2;
    }
    return 0;
}

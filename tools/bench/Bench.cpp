// Prints each performance figure beside its reference, measured in the same run.
#include "Figures.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    // Every figure works in a home of its own, which goes at the end.
    QTemporaryDir home;
    qputenv("ZELVO_HOME", home.path().toUtf8());
    benchmark::Initialize(&argc, argv);
    bench::registerMessengerStore();
    bench::Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::printf("\n%-58s %14s   %s\n", "Figure", "Measured", "Reference");
    for (const bench::Figure& figure : bench::figures())
        std::printf("%-58s %14s   %s\n", figure.name.c_str(), figure.measured().c_str(), figure.reference.c_str());
    return 0;
}

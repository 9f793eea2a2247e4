#include "demo/Servers.h"

#include <QGuiApplication>
#include <QSocketNotifier>

#include <cstdio>
#include <unistd.h>

// Runs every stand-in server on loopback until standard input closes or the process is ended.
int main(int argc, char** argv)
{
    // The picture service draws with fonts, which need a GUI application but no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    demo::Servers servers;
    if (QString why; !servers.startChat(&why))
        std::fprintf(stderr, "The chat server cannot start, so the messenger carries no messages: %s\n",
                     qPrintable(why));
    for (const auto& [name, value] : servers.clientEnvironment())
        std::printf("%s=%s\n", name.constData(), value.constData());
    for (const demo::DemoAccount& account : demo::Servers::demoAccounts())
        std::printf("# Demo account, %s: %s / %s\n", qPrintable(account.description), qPrintable(account.email),
                    qPrintable(account.password));
    std::printf("\n");
    std::fflush(stdout);

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &application, [&] {
        char buffer[256];
        if (read(STDIN_FILENO, buffer, sizeof buffer) <= 0)
            QCoreApplication::quit();
    });
    return QCoreApplication::exec();
}

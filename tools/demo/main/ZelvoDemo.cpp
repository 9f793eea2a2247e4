#include "demo/Servers.h"

#include <QDir>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QUrl>

#include <cstdio>
#include <unistd.h>

namespace {

/// The port of a host setting in the environment ("scheme://host:port", or "host:port" when `scheme` is given),
/// or 0 when it is not set.
quint16 portOf(const char* name, const QString& scheme = {})
{
    const QString value = qEnvironmentVariable(name);
    return value.isEmpty() ? 0 : quint16(QUrl(scheme + value).port(0));
}

/// The chat server's CA, beside which the stand-ins keep their users: an earlier run's, or one in a folder of this
/// run that outlives it however it ends, so that a restart with the printed settings finds them again.
QString caFile()
{
    if (const QString earlier = qEnvironmentVariable("ZELVO_CA_FILE"); !earlier.isEmpty())
        return earlier;
    QTemporaryDir kept(QDir::temp().filePath("zelvo-demo-state-XXXXXX"));
    kept.setAutoRemove(false);
    return kept.isValid() ? kept.filePath("ca.crt") : QString();
}

/// The settings of an earlier run, when they are in the environment, bring the servers back where a client that
/// still runs looks for them; without them every server takes a free port.
demo::ServerPlaces placesFromEnvironment()
{
    return {portOf("ZELVO_GLOBAL_HOST"), portOf("ZELVO_MEDIA_HOST"), portOf("ZELVO_CHAT_HOST", "xmpp://"), caFile()};
}

} // namespace

// Runs every stand-in server on loopback until standard input closes or the process is ended.
int main(int argc, char** argv)
{
    // The picture service draws with fonts, which need a GUI application but no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const demo::ServerPlaces places = placesFromEnvironment();
    demo::Servers servers(places);
    if (places.media && servers.media().port() != places.media) {
        std::fprintf(stderr, "The media server cannot listen on port %u.\n", unsigned(places.media));
        return 1;
    }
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

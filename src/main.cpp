// The program: shows the launch screen at once, then loads the client behind it, so that the viewer sees the
// first picture before the media engine and the rest of the client are mapped.

#include "ClientStart.h"
#include "platform/device/Device.h"
#include "splash/LaunchScreen.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QLibrary>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

#include <optional>
#include <unistd.h>

namespace {

/// A GPU shows itself as a render node. Without one Mesa emulates OpenGL on the processor, where the software
/// renderer costs a fraction; asking Mesa would load it, and that alone takes longer than the whole splash.
bool hasGpu()
{
    return !QDir("/dev/dri").entryList({"renderD*"}, QDir::System).isEmpty();
}

void say(const char* line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

/// Loads the client beside this program and starts it; null when it cannot be loaded.
QObject* startClient(const zelvo::ClientStart& start)
{
    QLibrary library(QCoreApplication::applicationDirPath() + "/../lib/libzelvo-client.so");
    auto* enter = reinterpret_cast<decltype(&zelvoStartClient)>(library.resolve("zelvoStartClient"));
    if (!enter) {
        std::fprintf(stderr, "zelvo: %s\n", qPrintable(library.errorString()));
        return nullptr;
    }
    return enter(start);
}

} // namespace

int main(int argc, char** argv)
{
    const bool software = qgetenv("QT_QPA_PLATFORM") == "offscreen" || !hasGpu();
    if (software)
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    else // the web view shares the window's graphics context; its engine loads with the first web page
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // The browser engine's sandbox cannot run as root; as anybody else it stays on.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QGuiApplication application(argc, argv);
    QCoreApplication::setApplicationName("zelvo");
    QCoreApplication::setApplicationVersion(ZELVO_VERSION);

    QCommandLineParser options;
    options.setApplicationDescription("The Zelvo client.");
    options.addHelpOption();
    const QCommandLineOption walkthrough(
        "walkthrough", "Walks the main road off screen and saves a picture of each step in DIR.", "DIR");
    options.addOption(walkthrough);
    const QCommandLineOption sayPainted("say-painted", "Says \"painted\" on standard output once the first picture "
                                                       "is on the screen, and \"splash\" once the splash is.");
    options.addOption(sayPainted);
    options.addPositionalArgument("LAUNCH-LINK", "A channel or content to play, such as zelvo://play?channel;101.");
    options.process(application);

    // The walk starts as a first start does, in a home of its own unless one is named.
    std::optional<QTemporaryDir> walkHome;
    if (options.isSet(walkthrough) && qEnvironmentVariableIsEmpty("ZELVO_HOME")) {
        walkHome.emplace();
        qputenv("ZELVO_HOME", walkHome->path().toUtf8());
    }

    QQuickWindow window;
    window.setColor(Qt::black);
    window.setTitle("Zelvo");
    window.resize(device::requestedScreenSize().value_or(QSize(1280, 720)));
    auto* launchScreen = new zelvo::LaunchScreen(window.contentItem());
    launchScreen->setSize(window.size());
    QObject::connect(window.contentItem(), &QQuickItem::widthChanged, launchScreen,
                     [&] { launchScreen->setWidth(window.contentItem()->width()); });
    QObject::connect(window.contentItem(), &QQuickItem::heightChanged, launchScreen,
                     [&] { launchScreen->setHeight(window.contentItem()->height()); });

    std::unique_ptr<QObject> client;
    const zelvo::ClientStart start{.window = &window,
                                   .launchScreen = launchScreen,
                                   .launchArguments = options.positionalArguments(),
                                   .walkthroughFolder = options.value(walkthrough),
                                   .saySplash = options.isSet(sayPainted)};
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [&] {
            if (options.isSet(sayPainted))
                say("painted");
            // After this frame is on the screen, not in the middle of it.
            QTimer::singleShot(0, &window, [&] {
                client.reset(startClient(start));
                if (!client)
                    QCoreApplication::exit(1);
            });
        },
        Qt::SingleShotConnection);
    window.show();
    const int status = QGuiApplication::exec();
    client.reset(); // before the window that shows it
    return status;
}

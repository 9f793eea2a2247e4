#include "Walkthrough.h"
#include "ZelvoDemos.h"
#include "core/MainController.h"
#include "platform/device/Device.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTemporaryDir>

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

} // namespace

int main(int argc, char** argv)
{
    // On a GPU the web view shares the window's graphics context; its engine loads with the first web page.
    const bool software = qgetenv("QT_QPA_PLATFORM") == "offscreen" || !hasGpu();
    if (software)
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    else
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
    const QCommandLineOption sayPainted("say-painted",
                                        "Says \"painted\" on standard output once the splash is on the screen.");
    options.addOption(sayPainted);
    options.addPositionalArgument("LAUNCH-LINK", "A channel or content to play, such as zelvo://play?channel;101.");
    options.process(application);
    core::MainController::launchArguments = options.positionalArguments();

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
    zelvo::ZelvoDemos splash;
    splash.setSize(window.size());
    QObject::connect(window.contentItem(), &QQuickItem::widthChanged, &splash,
                     [&] { splash.setWidth(window.contentItem()->width()); });
    QObject::connect(window.contentItem(), &QQuickItem::heightChanged, &splash,
                     [&] { splash.setHeight(window.contentItem()->height()); });
    splash.setParentItem(window.contentItem());

    std::unique_ptr<zelvo::Walkthrough> walk;
    if (options.isSet(walkthrough))
        walk = std::make_unique<zelvo::Walkthrough>(
            window, splash, options.value(walkthrough),
            zelvo::Walkthrough::Account{qEnvironmentVariable("ZELVO_WALKTHROUGH_EMAIL"),
                                        qEnvironmentVariable("ZELVO_WALKTHROUGH_PASSWORD")});
    if (options.isSet(sayPainted)) {
        // The first frames may come before the splash has its layout; the one that shows it counts.
        auto said = std::make_shared<QMetaObject::Connection>();
        *said = QObject::connect(&window, &QQuickWindow::frameSwapped, &splash, [&splash, said] {
            if (!splash.layout() || !splash.layout()->isVisible())
                return;
            std::printf("painted\n");
            std::fflush(stdout);
            QObject::disconnect(*said);
        });
    }
    window.show();
    return QGuiApplication::exec();
}

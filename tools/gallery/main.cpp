// zelvo-gallery: every screen of the client in each of its states, for developers.
//
//   zelvo-gallery --list                                   names the scenes
//   zelvo-gallery [--running-clock] NAME                   opens one in a window
//   zelvo-gallery --shots DIR [--size WxH] [--lang CODE] [--font-size PX] [PREFIX...]
//                                                          saves NAME.png of each (or of those whose names begin
//                                                          with a PREFIX), without a display
//   --font-size PX                                         the viewer's font size, as the settings page saves it

#include "gallery/Backdrop.h"
#include "gallery/Scene.h"
#include "platform/base/Instance.h"

#include "component/account/SettingForm.h"
#include "core/UserActivity.h"
#include "manager/LanguageManager.h"
#include "platform/device/Device.h"
#include "platform/ui/Theme.h"
#include "platform/ui/Translations.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <cstdio>
#include <optional>
#include <unistd.h>

namespace {

// In --shots a warning of the QML engine is a broken scene, and the run fails.
int qmlWarnings = 0;
QtMessageHandler defaultHandler = nullptr;

void countQmlWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const QByteArrayView category(context.category ? context.category : "");
    if ((type == QtWarningMsg || type == QtCriticalMsg) &&
        (category.startsWith("qml") || category.startsWith("js") || message.contains(QLatin1String(".qml:")) ||
         message.contains(QLatin1String("qrc:"))))
        ++qmlWarnings;
    defaultHandler(type, context, message);
}

struct Show {
    QQuickWindow window;
    gallery::Backdrop backdrop;
    std::unique_ptr<gallery::Context> context;

    Show(QSize size, const gallery::Scene& scene, gallery::Context::Time time = gallery::Context::Time::Held)
    {
        window.resize(size);
        window.setColor(Qt::black);
        window.setTitle(QStringLiteral("Zelvo gallery: %1").arg(scene.name));
        backdrop.setParentItem(window.contentItem());
        backdrop.setSize(size);
        QObject::connect(window.contentItem(), &QQuickItem::widthChanged, &backdrop,
                         [this] { backdrop.setSize(window.contentItem()->size()); });
        QObject::connect(window.contentItem(), &QQuickItem::heightChanged, &backdrop,
                         [this] { backdrop.setSize(window.contentItem()->size()); });
        context = std::make_unique<gallery::Context>(backdrop, time);
        window.show();
        scene.build(*context);
        context->settle();
    }

    ~Show()
    {
        context.reset();
        backdrop.setParentItem(nullptr);
    }
};

int saveShots(const QString& folder, QSize size, const QStringList& prefixes)
{
    QDir().mkpath(folder);
    defaultHandler = qInstallMessageHandler(countQmlWarnings);
    ui::Theme::of(ui::engine()).animated(false);
    int failures = 0;
    int saved = 0;
    for (const gallery::Scene& scene : gallery::scenes()) {
        if (!prefixes.isEmpty() &&
            std::ranges::none_of(prefixes, [&](const QString& prefix) { return scene.name.startsWith(prefix); }))
            continue;
        ++saved;
        Show show(size, scene);
        for (int i = 0; i < 5; ++i)
            show.context->settle();
        const QString file = QDir(folder).filePath(scene.name + QStringLiteral(".png"));
        if (!show.window.grabWindow().save(file)) {
            std::fprintf(stderr, "Could not save %s\n", qPrintable(file));
            ++failures;
        }
    }
    std::printf("%d scenes in %s\n", saved, qPrintable(folder));
    if (qmlWarnings > 0)
        std::fprintf(stderr, "%d QML warnings\n", qmlWarnings);
    return failures == 0 && qmlWarnings == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    const bool shots = std::any_of(argv + 1, argv + argc, [](const char* arg) { return qstrcmp(arg, "--shots") == 0; });
    const bool display = !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if ((shots || !display) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    // The web page of the in-app browser shares the window's graphics context, as in the client.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QGuiApplication application(argc, argv);
    // The process-wide objects go before the application does, as at the end of a run of the client.
    const auto destroyInstances = qScopeGuard([] { base::destroyInstances(); });
    // What the scenes store stays out of the developer's own settings, in a folder of their own unless one is named.
    std::optional<QTemporaryDir> home;
    if (qEnvironmentVariableIsEmpty("ZELVO_HOME")) {
        home.emplace();
        qputenv("ZELVO_HOME", home->path().toUtf8());
    }

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Every screen of the client in each of its states."));
    parser.addHelpOption();
    const QCommandLineOption list(QStringLiteral("list"), QStringLiteral("Names the scenes."));
    const QCommandLineOption shotsOption(QStringLiteral("shots"), QStringLiteral("Saves NAME.png of each scene."),
                                         QStringLiteral("DIR"));
    const QCommandLineOption sizeOption(QStringLiteral("size"), QStringLiteral("The window's size."),
                                        QStringLiteral("WxH"), QStringLiteral("1280x720"));
    const QCommandLineOption langOption(QStringLiteral("lang"), QStringLiteral("The language, en_US or zh_CN."),
                                        QStringLiteral("CODE"), QStringLiteral("en_US"));
    const QCommandLineOption fontSizeOption(
        QStringLiteral("font-size"),
        QStringLiteral("The viewer's font size in pixels, as the settings page saves it (%1 to %2).")
            .arg(component::SettingForm::smallestFont)
            .arg(component::SettingForm::largestFont),
        QStringLiteral("PX"));
    const QCommandLineOption runningClock(QStringLiteral("running-clock"),
                                          QStringLiteral("Lets the scene's timers run on the system clock, as for "
                                                         "the viewer: polls go out, tickers move."));
    parser.addOptions({list, shotsOption, sizeOption, langOption, fontSizeOption, runningClock});
    parser.addPositionalArgument(QStringLiteral("NAME"), QStringLiteral("The scene to open."));
    parser.process(application);

    const auto size = device::parseSize(parser.value(sizeOption));
    if (!size) {
        std::fprintf(stderr, "--size takes WxH, such as 800x480\n");
        return 2;
    }
    if (parser.isSet(fontSizeOption)) {
        bool number = false;
        const int fontSize = parser.value(fontSizeOption).toInt(&number);
        if (!number || fontSize < component::SettingForm::smallestFont ||
            fontSize > component::SettingForm::largestFont) {
            std::fprintf(stderr, "--font-size takes %d to %d\n", component::SettingForm::smallestFont,
                         component::SettingForm::largestFont);
            return 2;
        }
        // Saved, so that the start of the main view applies it as it applies the viewer's; set, for the others.
        core::UserActivity::getInstance().saveFontSize(fontSize);
        ui::Theme::of(ui::engine()).fontSize(fontSize);
    }
    ui::useLanguage(parser.value(langOption));
    // The screens that follow the viewer's saved language find none saved, and take the gallery's.
    manager::LanguageManager::instance().setDefaultLanguage(parser.value(langOption));
    manager::LanguageManager::instance().applySavedLanguage();

    if (parser.isSet(list)) {
        for (const gallery::Scene& scene : gallery::scenes())
            std::printf("%s\n", qPrintable(scene.name));
        return 0;
    }
    if (parser.isSet(shotsOption))
        return saveShots(parser.value(shotsOption), *size, parser.positionalArguments());

    const QStringList names = parser.positionalArguments();
    const auto all = gallery::scenes();
    const auto found = std::ranges::find(all, names.value(0), &gallery::Scene::name);
    if (names.size() != 1 || found == all.end()) {
        std::fprintf(stderr, "Name one scene of --list\n");
        return 2;
    }
    Show show(*size, *found,
              parser.isSet(runningClock) ? gallery::Context::Time::Running : gallery::Context::Time::Held);
    return QGuiApplication::exec();
}

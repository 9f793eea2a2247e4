#include "gallery/Scene.h"

#include "demo/Servers.h"
#include "services/Config.h"
#include "support/ManualClock.h"
#include "support/Waiting.h"

#include <QEventLoop>
#include <QTimer>

#include <algorithm>

namespace gallery {
namespace {

std::vector<Scene>& registry()
{
    static std::vector<Scene> all;
    return all;
}

} // namespace

Registration::Registration(QString name, std::function<void(Context&)> build)
{
    // A second scene of a name would overwrite the first one's picture and hide behind it in the list.
    if (std::ranges::any_of(registry(), [&](const Scene& scene) { return scene.name == name; }))
        qFatal("Two gallery scenes are named %s", qPrintable(name));
    registry().push_back({std::move(name), std::move(build)});
}

std::vector<Scene> scenes()
{
    std::vector<Scene> sorted = registry();
    std::ranges::sort(sorted, {}, &Scene::name);
    return sorted;
}

namespace {

/// One held clock for every scene: the services that outlive a scene keep their timers on it.
support::ManualClock& heldClock()
{
    static support::ManualClock clock;
    return clock;
}

} // namespace

Context::Context(QQuickItem& owner, Time time) : owner_(owner), clock_(time == Time::Held ? &heldClock() : nullptr) {}

Context::~Context()
{
    while (!kept_.empty())
        kept_.pop_back(); // the newest first: a pop-up before its opener
}

void Context::advance(std::chrono::milliseconds span)
{
    if (clock_) {
        clock_->advance(span);
        return;
    }
    // The event loop alone, woken by nothing but the scene's own timers, so that a figure taken meanwhile is the
    // scene's.
    QEventLoop loop;
    QTimer::singleShot(span, &loop, &QEventLoop::quit);
    loop.exec();
}

void Context::settle()
{
    support::processEvents();
}

void Context::waitUntil(const std::function<bool()>& condition)
{
    if (!support::eventually(condition, 10s))
        qWarning("A scene waited in vain for the stand-ins");
}

demo::Servers& Context::servers()
{
    static const std::unique_ptr<demo::Servers> started = [] {
        auto servers = std::make_unique<demo::Servers>();
        for (const auto& [name, value] : servers->clientEnvironment())
            qputenv(name.constData(), value);
        return servers;
    }();
    // Each scene starts from fresh settings, which name these stand-ins.
    services::Config::reset();
    services::Config::GLOBAL_PATH = started->globalHost() + "/global/";
    services::Config::SUBSCRIPTION_SERVER = started->globalHost() + "/api106/";
    services::Config::CHAT_PATH = started->globalHost() + "/ChatServer";
    services::Config::BASE_PATH = started->contentHost() + "/api303/";
    return *started;
}

} // namespace gallery

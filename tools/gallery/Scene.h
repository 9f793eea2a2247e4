#pragma once

#include <QQuickItem>

#include <functional>
#include <memory>
#include <vector>

namespace demo {
class Servers;
}
namespace support {
class ManualClock;
}

namespace gallery {

/// What a scene is built on: the owner that its pop-ups open over (a stand-in for the main view, the size of the
/// window), the objects it keeps for as long as it shows, and a clock that it moves on by hand, or the system's.
class Context {
public:
    enum class Time { Held, Running };
    explicit Context(QQuickItem& owner, Time time = Time::Held);
    ~Context();

    QQuickItem& owner() { return owner_; }

    /// Makes an object that lives as long as the scene.
    template <class T, class... Args>
    T& make(Args&&... args)
    {
        auto object = std::make_unique<T>(std::forward<Args>(args)...);
        T& made = *object;
        kept_.push_back(std::move(object));
        return made;
    }

    /// Lets the scene's time pass, firing its timers; with the system's clock, only runs the event loop that long.
    void advance(std::chrono::milliseconds span);
    /// Runs what the event loop has queued, such as a keyboard's completion.
    void settle();
    /// Runs the event loop until `condition` holds, such as an answer of the stand-ins having arrived.
    void waitUntil(const std::function<bool()>& condition);

    /// The stand-in servers, started in process by the first scene that asks and kept for the others; the
    /// service client's settings point at them.
    static demo::Servers& servers();

private:
    QQuickItem& owner_;
    support::ManualClock* clock_;
    std::vector<std::unique_ptr<QObject>> kept_;
};

struct Scene {
    QString name; ///< "Class" or "Class.state"
    std::function<void(Context&)> build;
};

/// Every scene, in the order of their names.
std::vector<Scene> scenes();

struct Registration {
    Registration(QString name, std::function<void(Context&)> build);
};

} // namespace gallery

#define ZELVO_SCENE_JOIN(a, b) a##b
#define ZELVO_SCENE_NAME(line) ZELVO_SCENE_JOIN(scene_, line)

/// Adds a scene to the gallery: `ZELVO_SCENE("Alert.busy", [](gallery::Context& scene) { ... });`
#define ZELVO_SCENE(name, ...) static const ::gallery::Registration ZELVO_SCENE_NAME(__LINE__)(name, __VA_ARGS__)

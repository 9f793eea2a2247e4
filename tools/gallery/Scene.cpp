#include "gallery/Scene.h"

#include "support/ManualClock.h"
#include "support/Waiting.h"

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
    registry().push_back({std::move(name), std::move(build)});
}

std::vector<Scene> scenes()
{
    std::vector<Scene> sorted = registry();
    std::ranges::sort(sorted, {}, &Scene::name);
    return sorted;
}

Context::Context(QQuickItem& owner) : owner_(owner), clock_(std::make_unique<support::ManualClock>()) {}

Context::~Context()
{
    while (!kept_.empty())
        kept_.pop_back(); // the newest first: a pop-up before its opener
}

void Context::advance(std::chrono::milliseconds span)
{
    clock_->advance(span);
}

void Context::settle()
{
    support::processEvents();
}

} // namespace gallery

/*
 * Keeps the destroyers in order of creation and runs them from the back.
 */
#include "platform/base/Instance.h"

#include <vector>

namespace base {
namespace {

std::vector<std::function<void()>>& destructors()
{
    static std::vector<std::function<void()>> list;
    return list;
}

} // namespace

void detail::rememberInstance(std::function<void()> destroy)
{
    destructors().push_back(std::move(destroy));
}

void destroyInstances()
{
    while (!destructors().empty()) {
        // Taken off the list first, because running it may add new instances.
        const auto destroy = std::move(destructors().back());
        destructors().pop_back();
        destroy();
    }
}

} // namespace base

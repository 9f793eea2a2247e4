#pragma once

#include <functional>

namespace base {

namespace detail {
void rememberInstance(std::function<void()> destroy);
}

/// The one `T` of the process, made at first use. A class keeps its constructor private with
/// `friend T& base::instance<T>();`.
template <class T>
T& instance()
{
    static T* object = nullptr;
    if (!object) {
        object = new T;
        detail::rememberInstance([] {
            delete object;
            object = nullptr;
        });
    }
    return *object;
}

/// Destroys every instance, the newest first. What follows starts as a new run of the program would.
void destroyInstances();

} // namespace base
